#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace quenzel {
class PuzzleScene;
}

/// What a player could see and reach just now.
namespace quenzel::view {

struct Target {
    std::string name;
    /// A point at which a touch reaches it.
    Vec2 point;
    Ref<SceneObject> object;
};

/// The object that a press at the point goes to, or null.
SceneObject* PressTargetAt(Vec2 point);

/// The buttons that would answer a tap, in drawing order.
std::vector<Target> Buttons();

/// The puzzle screen while it is the active one, else null.
PuzzleScene* PuzzleScreen();

/// The wheel's tiles, named by their letters. None unless a touch would reach them all.
std::vector<Target> Tiles();

/// The texts that are on screen and not empty, in drawing order. Those behind a scrim or a panel count too.
std::vector<const Text*> Texts();

}  // namespace quenzel::view
