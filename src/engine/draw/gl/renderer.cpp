/*
 * Draws a frame in two layers, the shot's meshes and then the UI, into a target that is kept
 * between frames. Pictures are uploaded before any drawing starts, since making one may itself
 * draw a shot and change OpenGL's bindings. Programs, textures and geometries are made on first
 * use and cached; those whose picture or mesh has gone are dropped at the start of the next frame.
 * Colours are premultiplied by alpha throughout.
 */
#include "engine/draw/gl/renderer.h"

#include <glm/gtc/type_ptr.hpp>

#include "base/bad_input.h"
#include "base/log.h"

namespace quenzel::gl {
namespace {

constexpr int SmoothingSamples = 4;

using Pass = Material::Pass;

// These overloads let `Apply` send a value of whatever type it holds. They write to the program in
// use, so `Use` has to come first.
void Upload(GLint place, float value) {
    glUniform1f(place, value);
}

void Upload(GLint place, Vec2 value) {
    glUniform2f(place, value.x, value.y);
}

void Upload(GLint place, Vec3 value) {
    glUniform3f(place, value.x, value.y, value.z);
}

void Upload(GLint place, Vec4 value) {
    glUniform4f(place, value.x, value.y, value.z, value.w);
}

void Upload(GLint place, Color value) {
    glUniform4f(place, value.r, value.g, value.b, value.a);
}

void Upload(GLint place, const Mat4& value) {
    glUniformMatrix4fv(place, 1, GL_FALSE, glm::value_ptr(value));
}

void Upload(GLint place, const std::vector<Vec4>& values) {
    // An empty list has no front to point to, so the uniform keeps its former value.
    if (!values.empty()) glUniform4fv(place, Count(values), glm::value_ptr(values.front()));
}

void Switch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

/// A software renderer shades and bins triangles on this thread and fills pixels on others, one batch of work after
/// the other. Handing over the work every few thousand triangles lets the filling of one batch overlap the binning of
/// the next.
class HandOver {
public:
    explicit HandOver(bool software) : software(software) {}

    void Sent(std::size_t indices) {
        constexpr std::size_t TrianglesPerBatch = 4000;
        triangles += indices / 3;
        // The count is of triangles since the last hand-over, so one large mesh can exceed it by
        // far; a mesh is never split.
        if (triangles > TrianglesPerBatch) Now();
    }

    void Now() {
        // Without new triangles there is nothing to flush, so calling this repeatedly costs
        // nothing. On hardware only the count is reset.
        if (software && triangles > 0) glFlush();
        triangles = 0;
    }

private:
    bool software;
    std::size_t triangles = 0;
};

std::vector<const Shot::Item*> InDrawingOrder(const Shot& shot) {
    std::vector<const Shot::Item*> items;
    for (const Shot::Item& item : shot.items) items.push_back(&item);
    // Passes go in the order of their enum. Within one, depths 2 and 5 are drawn as 2, 5, but as
    // 5, 2 when blended, since blending depends on what is already there. Equal items keep the
    // shot's order.
    std::ranges::stable_sort(items, {}, [](const Shot::Item* item) {
        const Pass pass = item->material->pass;
        return std::pair(pass, pass == Pass::Blended ? -item->depth : item->depth);
    });
    return items;
}

}  // namespace

Renderer::Renderer() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    isSoftware = name.starts_with("llvmpipe") || name.starts_with("softpipe");
    // The source factor is one because colours already contain their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Lets a later item draw over an earlier one at exactly the same depth.
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);
    glDisable(GL_DITHER);
}

const Target& Renderer::DrawFrame(glm::ivec2 pixels, Vec2 screenSize, const Shot& shot, const Painter& painter,
                                  bool smooth) {
    const auto isOrphan = [](const auto& entry) { return entry.first.expired(); };
    // Destroying an entry deletes its OpenGL objects. The maps order their keys by owner, which
    // does not change when a key expires, so lookups stay valid.
    std::erase_if(textures, isOrphan);
    std::erase_if(geometries, isOrphan);

    Prepare(shot);
    for (const Painter::Batch& batch : painter.Batches()) {
        Prepare(batch.brush.picture);
        if (batch.brush.material) Prepare(*batch.brush.material);
    }
    // Leaves the plain target bound, which `DrawUi` relies on both to draw into and to copy the
    // backdrop from.
    DrawShot(shot, frame, pixels, smooth);
    DrawUi(painter, pixels, screenSize);
    return *frame.plain;
}

Bitmap Renderer::Develop(const Picture& picture) try {
    if (const auto* pixels = std::get_if<Picture::Pixels>(&picture.source)) return (*pixels)();

    const Shot shot = std::get<Picture::Scene>(picture.source)();
    // Nested pictures use the same studio, so they have to be finished and uploaded before this
    // shot is drawn there.
    Prepare(shot);
    DrawShot(shot, studio, picture.size, /*smooth=*/true);
    return studio.plain->Read();
} catch (const BadInput& fault) {
    Log::Error("{}", fault.what());
    // One transparent pixel, so that the caller still has something to upload.
    return Bitmap({1, 1});
}

void Renderer::Prepare(const Shot& shot) {
    Prepare(shot.values);
    for (const Shot::Item& item : shot.items) Prepare(*item.material);
}

void Renderer::Prepare(const ShaderValues& values) {
    for (const auto& [name, value] : values.Entries()) {
        if (const auto* picture = std::get_if<std::shared_ptr<const Picture>>(&value)) Prepare(*picture);
    }
}

void Renderer::Prepare(const std::shared_ptr<const Picture>& picture) {
    if (!picture) return;
    PictureCopy& copy = textures[picture];
    // The revision is stored before the picture is developed. A picture that fails is thus not
    // tried again until its revision changes, and one whose scene shows itself ends here instead
    // of recursing forever.
    if (std::exchange(copy.revision, picture->revision) == picture->revision) return;
    copy.texture.Upload(Develop(*picture), picture->mipmapped, picture->repeats);
}

void Renderer::DrawShot(const Shot& shot, Easel& easel, glm::ivec2 pixels, bool smooth) {
    // A target cannot be resized, so a new size replaces it.
    if (!easel.plain || easel.plain->Size() != pixels) easel.plain.emplace(pixels);
    if (smooth && (!easel.smooth || easel.smooth->Size() != pixels)) easel.smooth.emplace(pixels, SmoothingSamples);

    (smooth ? easel.smooth : easel.plain)->Bind();
    DrawItems(shot);
    if (smooth) easel.smooth->CopyTo(easel.plain->Framebuffer());
    // `CopyTo` left the smooth target bound for reading; later copies and reads need the plain
    // one.
    easel.plain->Bind();
}

void Renderer::DrawItems(const Shot& shot) {
    const Color clear = shot.background;
    // Clearing obeys the depth mask, which the last item drawn may have switched off; the old
    // depths would then remain.
    glDepthMask(GL_TRUE);
    glClearColor(clear.r * clear.a, clear.g * clear.a, clear.b * clear.a, clear.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);

    ShaderValues common = shot.values;
    common.Set("viewProjection", shot.projection * shot.view);
    // The last column of the inverted view is the camera's position in the world.
    common.Set("eye", Vec3(glm::inverse(shot.view)[3]));

    const Program* previous = nullptr;
    int firstFreeUnit = 0;
    std::optional<Pass> pass;
    HandOver handOver(isSoftware);
    for (const Shot::Item* item : InDrawingOrder(shot)) {
        const Material& material = *item->material;
        // On a change of pass the work so far is handed over, however little it is.
        if (std::exchange(pass, material.pass) != material.pass) handOver.Now();
        Program* program = Use(material.shader);
        if (!program) continue;
        // Values common to the shot are sent once for each run of items with the same program. If
        // they take texture unit 0, each material's pictures start at unit 1 and leave the common
        // one bound.
        if (std::exchange(previous, program) != program) firstFreeUnit = Apply(*program, common, 0);
        Apply(*program, material, firstFreeUnit);
        Upload(program->Locate("model"), item->model);
        Switch(GL_BLEND, material.pass == Pass::Blended);
        Switch(GL_CULL_FACE, !material.twoSided);
        // Blended items that are not solid are tested against the depth buffer but do not write to
        // it, so they do not hide what is drawn after them.
        glDepthMask(material.pass == Pass::Opaque || material.solid);
        // The mesh is uploaded only when it is not yet in the map.
        geometries.try_emplace(item->mesh, *item->mesh).first->second.Draw(0, item->mesh->indices.size());
        handOver.Sent(item->mesh->indices.size());
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    handOver.Now();
}

void Renderer::DrawUi(const Painter& painter, glm::ivec2 pixels, Vec2 screenSize) {
    const auto& batches = painter.Batches();
    // Copied once, before any UI is drawn, so every batch that shows the backdrop sees the shot
    // alone.
    if (std::ranges::any_of(batches, [](const auto& batch) { return batch.brush.showsBackdrop; })) {
        backdrop.CopyTarget(pixels);
    }
    const Geometry geometry(batches);
    const Vec2 toPixels = Vec2(pixels) / screenSize;
    glEnable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);

    std::size_t nextIndex = 0;
    HandOver handOver(isSoftware);
    for (const Painter::Batch& batch : batches) {
        // Advances even if the batch is then skipped, or later ones would draw the wrong indices.
        // After batches of 6 and 12 indices the third starts at 18.
        const std::size_t firstIndex = std::exchange(nextIndex, nextIndex + batch.indices.size());
        const Brush& brush = batch.brush;
        Program* program = Use(brush.shader);
        if (!program) continue;
        Upload(program->Locate("screenSize"), screenSize);
        if (brush.picture) textures[brush.picture].texture.Bind(0);
        // Comes after the picture and shares its unit, so the backdrop wins if a brush has both.
        // The material's pictures start at unit 1.
        if (brush.showsBackdrop) backdrop.Bind(0);
        if (brush.material) Apply(*program, *brush.material, 1);

        // Corners are rounded, not sizes, so clips that share an edge meet exactly: at 1.25 pixels
        // per unit an edge at 101 falls on pixel 126 for both.
        const glm::ivec2 min = glm::round(batch.clip.min * toPixels), max = glm::round(batch.clip.max * toPixels);
        glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
        geometry.Draw(firstIndex, batch.indices.size());
        handOver.Sent(batch.indices.size());
    }
    // The scissor would also limit the next frame's clear.
    glDisable(GL_SCISSOR_TEST);
}

Program* Renderer::Use(std::string_view shader) {
    auto entry = programs.find(shader);
    // An unusable program is kept too, so its fault is logged once and not at every draw.
    if (entry == programs.end()) entry = programs.try_emplace(std::string(shader), shader).first;
    if (!entry->second.IsUsable()) return nullptr;
    entry->second.Use();
    return &entry->second;
}

int Renderer::Apply(Program& program, const ShaderValues& values, int unit) {
    for (const auto& [name, value] : values.Entries()) {
        const GLint place = program.Locate(name);
        // A value that the shader does not use takes up no texture unit.
        if (place < 0) continue;
        const auto apply = [&]<class T>(const T& held) {
            if constexpr (std::is_same_v<T, std::shared_ptr<const Picture>>) {
                textures[held].texture.Bind(unit);
                glUniform1i(place, unit++);
            } else {
                Upload(place, held);
            }
        };
        std::visit(apply, value);
    }
    return unit;
}

}  // namespace quenzel::gl
