/*
 * Splits a colon-separated text into an opponent's name and difficulty and two parallel lists, the
 * fish and their tiers.
 */
#include "state/puzzles/opponent_info.h"

#include <span>

#include "base/bad_input.h"
#include "base/log.h"
#include "base/text.h"

namespace quenzel {

OpponentInfo::OpponentInfo(std::string_view config) {
    const auto parts = Split(config, ':');
    if (parts.size() < 2) {
        Log::Error("Invalid opponent defined: ({})", config);
        return;
    }

    name = parts[0];
    difficulty = parts[1];
    for (const std::string& fish : std::span(parts).subspan(2)) {
        const auto halves = Split(fish, '_');
        const auto tier = halves.size() == 2 ? ParseInt(halves[1]) : std::nullopt;
        // Thrown before either push, so that fishIds and fishTiers keep the same length and one
        // index fits both.
        if (!tier) throw BadInput("\"{}\" is not a fish and its tier, like Clownfish_2", fish);
        fishIds.push_back(halves[0]);
        fishTiers.push_back(*tier);
    }
}

}  // namespace quenzel
