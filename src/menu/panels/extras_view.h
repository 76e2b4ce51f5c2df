#pragma once

#include "engine/scene/scene_object.h"

namespace quenzel {

class MainMenu;

/// The pop-up that gathers what is too small for a button on the menu: the free bucks, the prize box, both gachas and
/// the brain level. The result is hidden.
SceneObject& BuildExtrasPopup(SceneObject& popups, MainMenu& menu);

}  // namespace quenzel
