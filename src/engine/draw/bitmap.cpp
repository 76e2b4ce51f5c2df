/*
 * Decodes picture files into `Bitmap`s and writes them back as PNG. Decoding passes through SDL
 * surfaces to RGBA bytes and multiplies the colours by alpha; `Pixel` and `WritePng` divide it out
 * again. Surfaces sit in owning pointers, so a throw part of the way still frees them.
 */
#include "engine/draw/bitmap.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <fstream>

#include "base/bad_input.h"
#include "engine/device/quiet_probe.h"

namespace quenzel {
namespace {

// Within this limit an RGBA bitmap takes at most 4096 * 4096 * 4 = 67108864 bytes, so the products
// in `Bitmap`, which are computed as int, do not overflow.
constexpr int MaxSide = 4096;
constexpr std::string_view PngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view JpegSignature = "\xff\xd8\xff";

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

bool IsSaneSize(glm::ivec2 size) {
    return size.x > 0 && size.y > 0 && size.x <= MaxSide && size.y <= MaxSide;
}

}  // namespace

Color Bitmap::Pixel(int x, int y) const {
    const std::uint8_t* pixel = At(x, y);
    // A fully transparent pixel would otherwise divide by zero. Red 64 at alpha 128 gives 0.5.
    const float alpha = std::max<float>(pixel[3], 1);
    return {pixel[0] / alpha, pixel[1] / alpha, pixel[2] / alpha, pixel[3] / 255.0f};
}

void Bitmap::FlipRows() {
    // Stops at half the height, or the rows would be swapped back; with an odd height the middle
    // row stays.
    for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(At(0, y), At(0, y + 1), At(0, size.y - 1 - y));
}

Bitmap DecodeBitmap(std::string_view bytes, std::string_view source) {
    if (!bytes.starts_with(PngSignature) && !bytes.starts_with(JpegSignature)) {
        throw BadInput("The picture {} is neither PNG nor JPEG", source);
    }
    const Surface decoded = [&] {
        // The image library tells standard error about a damaged file as well; the message below says it better.
        const QuietProbe quiet;
        return Own(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), Count(bytes)), /*freesrc=*/1));
    }();
    // A failed decode passes through as null, so that one check serves both steps.
    const Surface rgba = Own(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba) throw BadInput("The picture {} cannot be decoded: {}", source, SDL_GetError());
    if (!IsSaneSize({rgba->w, rgba->h})) throw BadInput("The picture {} is too large", source);

    Bitmap bitmap({rgba->w, rgba->h});
    for (int y = 0; y < rgba->h; ++y) {
        // SDL may pad its rows, so each starts a pitch, not a width, after the last.
        const auto* from = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        std::uint8_t* to = bitmap.At(0, y);
        for (int x = 0; x < rgba->w; ++x, from += 4, to += 4) {
            // Adding 127 rounds to the nearest: 101 at alpha 128 becomes 51, where plain division
            // gives 50.
            for (int i = 0; i < 3; ++i) to[i] = static_cast<std::uint8_t>((from[i] * from[3] + 127) / 255);
            to[3] = from[3];
        }
    }
    return bitmap;
}

glm::ivec2 ReadPngSize(const std::filesystem::path& path) {
    struct {
        char signature[8];
        char chunk[8];
        std::int32_t width, height;
    } header{};
    // A missing or short file leaves zeros in the header, which then fails on its signature or its
    // size.
    std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(&header), sizeof header);
    // PNG stores its numbers with the high byte first.
    const glm::ivec2 size(SDL_SwapBE32(header.width), SDL_SwapBE32(header.height));
    if (std::string_view(header.signature, sizeof header.signature) != PngSignature || !IsSaneSize(size)) {
        throw BadInput("The picture {} is no usable PNG file", path.string());
    }
    return size;
}

void WritePng(const Bitmap& bitmap, const std::filesystem::path& path) {
    Bitmap straight = bitmap;
    for (std::size_t i = 0; i < straight.bytes.size(); i += Bitmap::Rgba) {
        std::uint8_t* pixel = &straight.bytes[i];
        // Fully transparent pixels are left alone, as there is nothing to divide by. The cap holds
        // for colours that exceed their alpha.
        for (int c = 0; c < 3 && pixel[3] > 0; ++c) pixel[c] = std::min(pixel[c] * 255 / pixel[3], 255);
    }
    // The surface borrows the bytes of `straight`, which therefore has to outlive it.
    const Surface surface = Own(SDL_CreateRGBSurfaceWithFormatFrom(
        straight.bytes.data(), bitmap.size.x, bitmap.size.y, 32, bitmap.size.x * Bitmap::Rgba, SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw BadInput("The picture {} cannot be written: {}", path.string(), SDL_GetError());
    }
}

}  // namespace quenzel
