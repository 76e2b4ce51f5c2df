#pragma once

#include "base/json_fwd.h"

/// Where the saved game and the statistics lie in the settings.
namespace quenzel::SaveSlot {

inline constexpr const char* GameKey = "SAVE";
inline constexpr const char* StatsKey = "STATS";
/// The saved game as it was when it last loaded.
inline constexpr const char* LastGoodKey = "SAVE.LastGood";
/// Followed by 1, 2, ...: saved games that could not be read.
inline constexpr const char* UnreadableKeyPrefix = "SAVE.Unreadable";

/// The saved game, or null. One that cannot be read is logged and moved to another key, and the last copy that
/// loaded takes its place, as it does where the saved game is missing.
Json Load();

}  // namespace quenzel::SaveSlot
