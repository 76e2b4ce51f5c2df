#pragma once

#include <string>
#include <vector>

#include "engine/draw/material.h"
#include "engine/scene/scene_object.h"

namespace quenzel {

/// A place for one of a tank's decorations.
class Decoration : public Component {
public:
    /// Shown when it is owned. Its children are the parts that grow in one by one.
    Ref<SceneObject> DecoObject;
    /// Holds an effect for each part, in the same order, to play as that grows.
    Ref<SceneObject> ParticleRoot;

    std::string Name;
    /// A picture id.
    std::string Image;
    /// Replaces the line that names it on the purchase screens.
    std::string YouGotAOverride;

    /// Where the camera goes to watch it grow, if `FocusCamera`.
    float CamXPos = 0;
    bool FocusCamera = true;
    /// Seconds before the first part grows.
    float ParticleDelay = 0;
};

/// The scenery of one tank. Its decorations are in the order of its design's.
class SingleFishTank : public Component {
public:
    void Init(int tankIndex) { TankIndex = tankIndex; }
    void Start() override { EnableDecorations(); }

    /// Shows the decorations that the player owns, and hides the rest.
    void EnableDecorations();
    void ForceEnableAllDecorations() { ShowAllDecorations(true); }
    void ForceDisableAllDecorations() { ShowAllDecorations(false); }

    Ref<SceneObject> BG;
    int TankIndex = 0;
    std::vector<Ref<Decoration>> Decorations;
    /// Its water's colours and light, for the camera.
    ShaderValues water;

private:
    bool IsOwned(int decoration) const;
    void ShowAllDecorations(bool show);
};

}  // namespace quenzel
