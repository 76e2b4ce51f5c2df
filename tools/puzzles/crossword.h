#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/random.h"

namespace quenzel {

/// The largest board whose letters still read well on a phone.
constexpr int MostColumns = 10;
constexpr int MostRows = 8;

struct Placement {
    std::string word;
    int column = 0;
    int row = 0;
    bool isAcross = true;
};

/// A connected, compact crossword of `count` of the words, with its top left corner at (0, 0), or none if no attempt
/// finds one. It holds the first word, and prefers the earlier of the others.
std::optional<std::vector<Placement>> LayOutCrossword(std::span<const std::string> words, int count, Random& random);

}  // namespace quenzel
