#pragma once

#include "engine/scene/scene_object.h"

namespace quenzel {

class Text;

/// The developer's panel, which leads to the other tools. It exists only while it is open.
class DebugMenu : public Component {
public:
    void Start() override { UpdateSpawnText(); }
    void UpdateSpawnText();
    /// Closes it, and puts the game back to its normal speed.
    void HideDebugButtons();
    /// Opens the viewer of every species.
    void DebugTank();

    Ref<Text> FishToSpawnText;
    /// The species that the panel names.
    int ToUseIndex = 0;
};

DebugMenu& BuildDebugMenu(SceneObject& parent);

}  // namespace quenzel
