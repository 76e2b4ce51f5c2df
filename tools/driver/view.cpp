/*
 * Answers what a player could press or read at this moment, by walking the scene tree and sending
 * trial points through the engine's hit test. Buttons and tiles count only if a press would land
 * on the object that handles it, while texts are judged by opacity, clipping and screen bounds
 * alone. Nothing is cached, so an answer holds until the scene next changes.
 */
#include "driver/view.h"

#include "engine/scene/world.h"
#include "engine/screen.h"
#include "engine/ui/hit_test.h"
#include "puzzle/input/drag_submission_widget.h"
#include "puzzle/puzzle_scene.h"
#include "ui/root/ui_manager.h"

namespace quenzel::view {
namespace {

Rect WholeScreen() {
    return {Vec2(0), Screen::Get().Size()};
}

// Strict on both axes: rectangles that share just an edge do not overlap, and one of no width or
// height overlaps nothing.
bool Overlap(Rect a, Rect b) {
    return glm::all(glm::lessThan(glm::max(a.min, b.min), glm::min(a.max, b.max)));
}

bool IsVisible(const Graphic& graphic) {
    const Rect bounds = graphic.Object().WorldRect();
    float opacity = graphic.color.a;
    for (const SceneObject* object = &graphic.Object(); object; object = object->Parent()) {
        // Opacities multiply up the tree. A colour alpha of 0.5 on an object at 0.1 under a parent
        // at 0.2 gives 0.01, which is under the limit of 0.02 and counts as unseen.
        opacity *= object->opacity;
        if (object->Find<Clipper>() && !Overlap(bounds, object->WorldRect())) return false;
    }
    return graphic.IsActiveAndEnabled() && opacity > 0.02f && Overlap(bounds, WholeScreen());
}

std::optional<Vec2> ReachablePoint(const SceneObject& object) {
    // The middle first; then near the edges, for what is partly covered.
    constexpr Vec2 Spots[] = {{0.5f, 0.5f}, {0.5f, 0.06f}, {0.5f, 0.94f}, {0.06f, 0.5f}, {0.94f, 0.5f}};
    const Rect bounds = object.WorldRect();
    for (const Vec2 spot : Spots) {
        // For bounds from (100, 200) to (300, 300), the spot (0.5, 0.06) gives the point (200,
        // 206).
        const Vec2 point = bounds.min + bounds.Size() * spot;
        if (WholeScreen().Contains(point) && PressTargetAt(point) == &object) return point;
    }
    return std::nullopt;
}

}  // namespace

SceneObject* PressTargetAt(Vec2 point) {
    const auto hits = HitTest(point);
    // The hit may be a picture or text inside a button, so the walk goes up to the nearest object
    // with a PressHandler.
    SceneObject* object = hits.empty() ? nullptr : hits.front();
    while (object && !object->Find<PressHandler>()) object = object->Parent();
    return object;
}

std::vector<Target> Buttons() {
    std::vector<Target> targets;
    for (const Button* button : World::Get().Root().FindAllBelow<Button>()) {
        if (!button->IsActiveAndEnabled() || !button->IsInteractable()) continue;
        SceneObject& object = button->Object();
        if (const auto point = ReachablePoint(object)) targets.push_back({object.name, *point, object});
    }
    return targets;
}

PuzzleScene* PuzzleScreen() {
    return UIManager::Instance ? dynamic_cast<PuzzleScene*>(UIManager::Instance->ActiveScene.Get()) : nullptr;
}

std::vector<Target> Tiles() {
    const PuzzleScene* scene = PuzzleScreen();
    if (!scene) return {};
    std::vector<Target> targets;
    for (const auto& tile : scene->Wheel().AllLetters()) {
        const Vec2 point = tile->Object().WorldPosition();
        // The wheel takes the presses for its tiles, so it is the target to expect. One covered
        // tile empties the whole list, and callers never get part of a wheel.
        if (PressTargetAt(point) != &scene->Wheel().Object()) return {};
        targets.push_back({tile->Letter(), point, tile->Object()});
    }
    return targets;
}

std::vector<const Text*> Texts() {
    std::vector<const Text*> texts;
    for (const Text* text : World::Get().Root().FindAllBelow<Text>()) {
        if (!text->text.empty() && IsVisible(*text)) texts.push_back(text);
    }
    return texts;
}

}  // namespace quenzel::view
