/*
 * Holds the game's version as text; `fullVersion` must stay `version`, a dot and `buildNumber`.
 */
#pragma once

#include <string_view>

namespace quenzel::CurrentBundleVersion {

inline constexpr std::string_view version = "1.2.2";
inline constexpr std::string_view buildNumber = "0";
inline constexpr std::string_view fullVersion = "1.2.2.0";

}  // namespace quenzel::CurrentBundleVersion
