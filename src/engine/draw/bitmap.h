#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "base/maths.h"

namespace quenzel {

/// Pixels in memory, the top row first.
struct Bitmap {
    static constexpr int Grey = 1;
    /// Red, green and blue premultiplied by alpha, then alpha.
    static constexpr int Rgba = 4;

    Bitmap() = default;
    explicit Bitmap(glm::ivec2 size, int channels = Rgba)
        : size(size), channels(channels), bytes(static_cast<std::size_t>(size.x * size.y * channels)) {}

    std::uint8_t* At(int x, int y) { return &bytes[static_cast<std::size_t>((y * size.x + x) * channels)]; }
    const std::uint8_t* At(int x, int y) const { return &bytes[static_cast<std::size_t>((y * size.x + x) * channels)]; }
    /// The colour of a pixel of an `Rgba` bitmap.
    Color Pixel(int x, int y) const;
    void FlipRows();

    glm::ivec2 size{0};
    int channels = Rgba;
    std::vector<std::uint8_t> bytes;
};

/// Decodes a PNG or JPEG file's bytes. Throws `BadInput` naming `source` if they are neither, or absurdly large.
Bitmap DecodeBitmap(std::string_view bytes, std::string_view source);

/// The size that a PNG file's header gives. Throws `BadInput` naming the file if it has none.
glm::ivec2 ReadPngSize(const std::filesystem::path& path);

/// Throws `BadInput` naming the file if it cannot be written.
void WritePng(const Bitmap& bitmap, const std::filesystem::path& path);

}  // namespace quenzel
