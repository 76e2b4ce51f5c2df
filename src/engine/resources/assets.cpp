/*
 * Finds assets by name in a stack of folders and reads them as bytes, unpacked gzip or JSON. The
 * readers go through `Find`, so they share its search order and its limits on names; `Find` itself
 * reports a missing file as no path, which `Read` turns into `BadInput`.
 */
#include "engine/resources/assets.h"

#include <zlib.h>

#include "base/bad_input.h"
#include "base/files.h"
#include "base/json.h"

namespace quenzel {

namespace fs = std::filesystem;

Assets::Assets(std::vector<fs::path> folders) : folders(std::move(folders)) {
    // The parameter has been moved from by now, so the loop needs the member.
    for (const fs::path& folder : this->folders) {
        if (!fs::is_directory(folder)) throw BadInput("{} is no folder of assets", folder.string());
    }
}

fs::path Assets::ShippedFolder() {
    const fs::path beside = ProgramFolder() / "assets";
    const fs::path installed = ProgramFolder().parent_path() / "share/quenzel/assets";
    for (const fs::path& folder : {beside, installed}) {
        if (fs::is_directory(folder)) return folder;
    }
    throw BadInput("The game's assets are neither in {} nor in {}", beside.string(), installed.string());
}

std::optional<fs::path> Assets::Find(std::string_view name) const {
    const fs::path relative = fs::path(name).lexically_normal();
    // Normalising first brings any way out to the front: "design/../../x" becomes "../x" and is
    // refused, while "design/../x" becomes "x" and is looked for.
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return std::nullopt;
    for (const fs::path& folder : folders | std::views::reverse) {
        std::error_code ignored;
        if (fs::is_regular_file(folder / relative, ignored)) return folder / relative;
    }
    return std::nullopt;
}

std::string Assets::Read(std::string_view name) const {
    const auto path = Find(name);
    if (!path) throw BadInput("The asset {} is missing", name);
    return ReadFile(*path);
}

std::string Assets::ReadGzip(std::string_view name) const {
    constexpr int GzipWindowBits = MAX_WBITS + 16;
    std::string packed = Read(name);
    z_stream stream{.next_in = reinterpret_cast<Bytef*>(packed.data()), .avail_in = static_cast<uInt>(packed.size())};

    std::string text;
    int result = inflateInit2(&stream, GzipWindowBits);
    // Cut-off data ends the loop with an error once `inflate` can get no further, and a failed
    // `inflateInit2` skips it. Either way the result is not `Z_STREAM_END`, and `inflateEnd` comes
    // before the throw so that zlib's memory is freed.
    for (std::array<char, 1 << 16> chunk; result == Z_OK;) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        result = inflate(&stream, Z_NO_FLUSH);
        text.append(chunk.data(), chunk.size() - stream.avail_out);
    }
    inflateEnd(&stream);
    if (result != Z_STREAM_END) throw BadInput("The asset {} is not intact gzip data", name);
    return text;
}

Json Assets::ReadJson(std::string_view name) const {
    return ParseJson(Read(name), name);
}

}  // namespace quenzel
