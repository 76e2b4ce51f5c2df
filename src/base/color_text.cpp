#include "base/color_text.h"

#include <fmt/format.h>

#include <charconv>

namespace quenzel {

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so `#12G456` is refused. Eight
    // digits at most fit 32 bits.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    // `#33669980` splits into 336699 and an alpha of 128/255.
    return text.size() == 7 ? Color::Hex(value) : Color::Hex(value >> 8, static_cast<float>(value & 0xFF) / 255);
}

// Alpha is dropped, and no `#` is written, though `ParseColor` needs one.
std::string HexDigits(Color color) {
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

}  // namespace quenzel
