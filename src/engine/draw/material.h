#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/maths.h"

namespace quenzel {

struct Picture;

/// Values for a shader's uniforms, by name. Those that the shader does not declare are ignored.
class ShaderValues {
public:
    using Value = std::variant<float, Vec2, Vec3, Vec4, Color, Mat4, std::vector<Vec4>, std::shared_ptr<const Picture>>;
    using Entry = std::pair<std::string, Value>;

    void Set(std::string_view name, Value value);
    void SetFloat(std::string_view name, float value) { Set(name, value); }

    /// Null when the value is missing or of another type.
    template <class T>
    const T* Find(std::string_view name) const {
        const auto entry = std::ranges::find(entries, name, &Entry::first);
        return entry == entries.end() ? nullptr : std::get_if<T>(&entry->second);
    }

    /// 0 when there is no such value.
    float GetFloat(std::string_view name) const;

    const std::vector<Entry>& Entries() const { return entries; }

private:
    std::vector<Entry> entries;
};

/// A shader and its values. It is plain data, so it needs no display; a copy is a material of its own.
class Material : public ShaderValues {
public:
    /// When things are drawn in the 3D view, in this order.
    enum class Pass {
        /// The nearest first.
        Opaque,
        /// Fills what is still uncovered, the nearest first. It is never culled.
        Backdrop,
        /// Mixed with what is behind it, the farthest first. Shaders give premultiplied colours.
        Blended,
    };

    /// "greyscale" is `shaders/greyscale.glsl` among the assets. A shader that fails is logged once and draws nothing.
    explicit Material(std::string shader, Pass pass = Pass::Opaque) : shader(std::move(shader)), pass(pass) {}

    std::string shader;
    Pass pass;
    /// Whether it hides what is drawn behind it later, as all that is opaque does.
    bool solid = false;
    bool twoSided = false;
};

}  // namespace quenzel
