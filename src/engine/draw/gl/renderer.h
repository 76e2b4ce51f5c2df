#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/draw/gl/objects.h"
#include "engine/draw/gl/program.h"
#include "engine/draw/pictures.h"
#include "engine/draw/shot.h"

namespace quenzel::gl {

/// Draws shots and painted UI. It owns every OpenGL object and only watches the pictures and meshes that they were made
/// from, so the game's objects and the display may each outlive the other.
class Renderer {
public:
    Renderer();

    /// Draws the UI, which covers `screenSize` units, over the shot.
    const Target& DrawFrame(glm::ivec2 pixels, Vec2 screenSize, const Shot& shot, const Painter& painter, bool smooth);
    /// Smoothing the edges of meshes is nearly free on hardware, and doubles a frame's cost in software.
    bool SmoothsCheaply() const { return !isSoftware; }
    /// Empty, and logged, if its pixels cannot be had.
    Bitmap Develop(const Picture& picture);

private:
    template <class Source, class Copy>
    using Copies = std::map<std::weak_ptr<const Source>, Copy, std::owner_less<>>;

    struct PictureCopy {
        Texture texture;
        std::optional<int> revision;
    };

    /// Targets that are kept for as long as their size will do, since making them is slow.
    struct Easel {
        std::optional<Target> plain;
        /// Drawn into first when edges are to be smoothed.
        std::optional<Target> smooth;
    };

    /// Uploads the pictures that are new, which may take a target of its own.
    void Prepare(const Shot& shot);
    void Prepare(const ShaderValues& values);
    void Prepare(const std::shared_ptr<const Picture>& picture);

    /// Leaves the result in the easel's plain target, and that bound.
    void DrawShot(const Shot& shot, Easel& easel, glm::ivec2 pixels, bool smooth);
    void DrawItems(const Shot& shot);
    void DrawUi(const Painter& painter, glm::ivec2 pixels, Vec2 screenSize);
    /// Null if the shader is not usable.
    Program* Use(std::string_view shader);
    /// Pictures are bound from `unit` on. Returns the next free unit.
    int Apply(Program& program, const ShaderValues& values, int unit);

    std::map<std::string, Program, std::less<>> programs;
    Copies<Picture, PictureCopy> textures;
    Copies<Mesh, Geometry> geometries;
    Easel frame;
    /// For pictures that are made from shots.
    Easel studio;
    Texture backdrop;
    bool isSoftware;
};

}  // namespace quenzel::gl
