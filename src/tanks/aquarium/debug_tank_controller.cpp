/*
 * Steps through the configured species on a timer and swaps the model, picture and name on show. A
 * model is built as a complete fish whose behaviour and collider are then switched off, so that it
 * stays where the viewer puts it while its animation plays.
 */
#include "tanks/aquarium/debug_tank_controller.h"

#include "engine/animation/animator.h"
#include "engine/space/physics.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "state/design/design_information.h"
#include "tanks/aquarium/fish_ai.h"
#include "tanks/aquarium/fish_view.h"
#include "tanks/art/aquarium_art.h"
#include "ui/root/ui_manager.h"

namespace quenzel {
namespace {

constexpr float OpeningSeconds = 3, SecondsEach = 1;
/// The length or height that every model is brought to.
constexpr float ModelSize = 3.5f;
constexpr float SwimSpeed = 0.3f;

}  // namespace

void SetLayerRecursively(SceneObject& object, int layer) {
    for (Spatial* spatial : object.FindAllBelow<Spatial>()) spatial->layer = layer;
}

Routine DebugTankController::ShowLoop() {
    co_await Seconds(OpeningSeconds);
    if (const Ref<OrvWindow>& screen = UIManager::Instance->ActiveScene) screen->Object().SetActive(false);
    const std::vector<FishConfig>& kinds = DesignInformation::Instance->FishConfigs;
    // An empty list ends the loop before the modulo could divide by zero. The index advances
    // before it is used, so from 0 three kinds appear in the order 1, 2, 0.
    while (FishIndex < Count(kinds)) {
        FishIndex = (FishIndex + 1) % Count(kinds);
        UpdateFish(kinds[FishIndex]);
        co_await Seconds(SecondsEach);
    }
}

void DebugTankController::UpdateFish(const FishConfig& species) {
    if (ActiveFish) ActiveFish->Destroy();
    const bool hasModel = art->FindModel(species.Template) != nullptr;
    if (hasModel) ShowModel(species);
    NoFishModel->SetActive(!hasModel);
    Fish2D->picture = species.Image;
    FishName->text = species.Name;
}

void DebugTankController::ShowModel(const FishConfig& species) {
    FishAI& agent = BuildFish(*FishContainer, *art, species);
    agent.SetEnabled(false);
    agent.boxCollider->SetEnabled(false);
    agent.animator->speed = SwimSpeed;

    const Bounds& box = agent.boxCollider->box;
    // The larger of height and length sets the scale: a box 2 high and 7 long gets 3.5 / 7 = 0.5.
    const float scale = ModelSize / std::max(box.Size().y, box.Size().z);
    ActiveFish = agent.Object().SetScale(scale);
    ActiveFish->rotation = glm::angleAxis(Pi / 2, Vec3(0, 1, 0));
    // The quarter turn lays the model's z axis along x, so the box's off-centre z is undone in x,
    // at the new scale.
    ActiveFish->offset = {-scale * box.center.z, 0, 0};
    SetLayerRecursively(*ActiveFish, ViewerLayer);
}

}  // namespace quenzel
