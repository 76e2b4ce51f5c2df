#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quenzel {

/// The opponent of a match.
struct OpponentInfo {
    /// Reads "Rival:hard:Clownfish_2:Tang_1". A text without a difficulty is logged and gives nobody; a malformed fish
    /// throws `BadInput`.
    explicit OpponentInfo(std::string_view config);

    std::string name;
    std::string difficulty;
    std::vector<std::string> fishIds;
    std::vector<int> fishTiers;
};

}  // namespace quenzel
