#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace quenzel {

/// The two lines in which a running event's advert tells the whole days left. In each pattern "{0}" stands for their
/// number, as a word up to seven, and "{1}" for "DAY" or "DAYS". The last day has a line of its own.
std::pair<std::string, std::string> EventDaysLeftTexts(std::string firstPattern, std::string secondPattern,
                                                       std::int64_t secondsLeft);

}  // namespace quenzel
