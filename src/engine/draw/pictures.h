#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/draw/bitmap.h"
#include "engine/service.h"

namespace quenzel {

struct Shot;

/// A picture's size, and a way to get its pixels when it is first drawn.
struct Picture {
    /// May throw `BadInput`; the picture then draws nothing.
    using Pixels = std::function<Bitmap()>;
    using Scene = std::function<Shot()>;

    glm::ivec2 size;
    std::variant<Pixels, Scene> source;
    /// Whether smaller copies are kept, so that it stays clean when it is drawn small.
    bool mipmapped = true;
    /// Whether it goes on beyond its edges.
    bool repeats = false;
    /// Raising it has the pixels fetched again.
    int revision = 0;
};

/// Pictures by id: those that code has provided, and `pictures/ID.png` among the assets. None of this needs a display.
class Pictures : public Service<Pictures> {
public:
    bool Has(std::string_view id) const;
    /// Null for an empty id, and for one that names no picture, which is logged once.
    std::shared_ptr<const Picture> Find(std::string_view id);
    /// In pixels; zero when `Find` finds nothing.
    Vec2 Size(std::string_view id);

    /// Adds a picture, or replaces one.
    void Provide(std::string id, Picture picture);
    /// Provides a picture from the bytes of a PNG or JPEG file. Logs a warning and returns false if they are neither.
    bool Decode(std::string id, std::string_view bytes);

private:
    std::map<std::string, std::shared_ptr<const Picture>, std::less<>> pictures;
};

}  // namespace quenzel
