/*
 * Keeps pictures by id in one map, filled by Provide and Decode and, for files, by Find on the
 * first request. A file's size is read at once, but its pixels are decoded only when the picture's
 * source is called.
 */
#include "engine/draw/pictures.h"

#include "base/bad_input.h"
#include "base/files.h"
#include "base/log.h"
#include "engine/resources/assets.h"

namespace quenzel {
namespace {

std::optional<std::filesystem::path> FindFile(std::string_view id) {
    return Assets::Get().Find(fmt::format("pictures/{}.png", id));
}

std::shared_ptr<const Picture> Load(std::string_view id) try {
    const auto path = FindFile(id);
    if (!path) throw BadInput("The picture {} is missing", id);
    const Picture::Pixels decode = [path] { return DecodeBitmap(ReadFile(*path), path->string()); };
    return std::make_shared<Picture>(Picture{ReadPngSize(*path), decode});
} catch (const BadInput& fault) {
    Log::Error("{}", fault.what());
    return nullptr;
}

}  // namespace

bool Pictures::Has(std::string_view id) const {
    // Asking does not load anything. An id known with a null picture has failed to load before, so
    // it counts as missing.
    const auto known = pictures.find(id);
    return known != pictures.end() ? known->second != nullptr : FindFile(id).has_value();
}

std::shared_ptr<const Picture> Pictures::Find(std::string_view id) {
    if (id.empty()) return nullptr;
    const auto known = pictures.find(id);
    // A failed load is stored as null too, so it is neither tried nor logged again; Provide can
    // still replace it.
    return (known != pictures.end() ? known : pictures.emplace(id, Load(id)).first)->second;
}

Vec2 Pictures::Size(std::string_view id) {
    const auto picture = Find(id);
    return picture ? Vec2(picture->size) : Vec2(0);
}

void Pictures::Provide(std::string id, Picture picture) {
    // Whoever holds the previous picture keeps it, as only the map's pointer changes.
    pictures[std::move(id)] = std::make_shared<Picture>(std::move(picture));
}

bool Pictures::Decode(std::string id, std::string_view bytes) try {
    // Decoded right away, so that bad bytes are reported here and not at the first drawing.
    const Bitmap bitmap = DecodeBitmap(bytes, id);
    Provide(std::move(id), {bitmap.size, Picture::Pixels([bitmap] { return bitmap; })});
    return true;
} catch (const BadInput& fault) {
    Log::Warning("{}", fault.what());
    return false;
}

}  // namespace quenzel
