#pragma once

#include <memory>

#include "engine/scene/scene_object.h"

namespace quenzel {

class AquariumArt;
class Image;
class Text;
struct FishConfig;

/// A developer's screen that shows each species' model, picture and name for a second, round and round.
class DebugTankController : public Component {
public:
    /// Only its own camera sees this layer, and nothing else.
    static constexpr int ViewerLayer = 11;

    void Start() override { Run(ShowLoop()); }

    std::shared_ptr<AquariumArt> art;
    Ref<SceneObject> FishContainer;
    Ref<Text> FishName;
    Ref<Image> Fish2D;
    Ref<SceneObject> NoFishModel;

    int FishIndex = 0;
    Ref<SceneObject> ActiveFish;

private:
    Routine ShowLoop();
    void UpdateFish(const FishConfig& species);
    void ShowModel(const FishConfig& species);
};

/// Puts all that the 3D view shows on and below the object on a layer.
void SetLayerRecursively(SceneObject& object, int layer);

/// Builds the viewer's scene.
DebugTankController& BuildDebugTank(SceneObject& root, std::shared_ptr<AquariumArt> art);

}  // namespace quenzel
