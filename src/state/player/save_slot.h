#pragma once

#include <string>

#include "base/json_fwd.h"

/// Where the saved game and the statistics lie in the settings.
namespace quenzel::SaveSlot {

inline constexpr const char* GameKey = "SAVE";
inline constexpr const char* StatsKey = "STATS";
/// The saved game as it was when it last loaded.
inline constexpr const char* LastGoodKey = "SAVE.LastGood";
/// Followed by 1, 2, ...: saved games that could not be read.
inline constexpr const char* UnreadableKeyPrefix = "SAVE.Unreadable";

/// The saved game, or null. One that cannot be read is logged and moved to another key, named in `keptAs`, and the
/// newest earlier one that can be read takes its place: the last copy that loaded, or the one that the settings' own
/// copy holds. So it does where the saved game is missing.
Json Load(std::string& keptAs);

}  // namespace quenzel::SaveSlot
