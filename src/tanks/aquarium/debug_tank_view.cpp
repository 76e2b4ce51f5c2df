/*
 * Builds the species viewer under one root: a window with the title, and beside it a viewer object
 * with its own camera, a canvas of captions and a container for the models. It fills in the
 * references that the controller later writes to, and ties the back button to the window.
 */
#include "engine/resources/localisation.h"
#include "engine/ui/hit_test.h"
#include "tanks/aquarium/debug_tank_controller.h"
#include "tanks/aquarium/fish_tank_ui.h"
#include "tanks/art/scenery/tank_design.h"
#include "ui/theme/theme.h"

namespace quenzel {

DebugTankController& BuildDebugTank(SceneObject& root, std::shared_ptr<AquariumArt> art) {
    auto [window, opening] = theme::Window<FishTankUI>(root, WindowType::DebugTank);
    theme::Label(opening, Tr("FishViewer"), theme::WaterText(120));

    auto& viewer = root.AddChild("Viewer").Add<DebugTankController>();
    viewer.art = std::move(art);
    viewer.FishContainer = viewer.Object().AddChild("Fish");

    auto& camera = viewer.Object().AddChild("Camera").Add<Camera>();
    camera.Object().offset = {0, -1.6f, -10};
    // ShowModel moves each model to this same layer; on another one this camera wouldn't show it.
    camera.layer = DebugTankController::ViewerLayer;
    camera.priority = 1;
    camera.background = theme::ColorsOf(theme::Role::Navigate).lip;
    // Only the haze is given, so the rest of the water keeps the design's defaults.
    WaterDesign{.Haze = 0}.ApplyTo(camera.values);

    SceneObject& captions = AddCanvas(viewer.Object(), "Captions", theme::Layer::Window);
    captions.Add<TouchBlocker>();
    viewer.FishName = theme::Label(captions, "", theme::WaterText(100));
    viewer.FishName->Object().At(Anchor::Center, {0, -300});
    viewer.Fish2D = theme::Picture(captions, "", {640, 640});
    viewer.Fish2D->Object().At(Anchor::Center, {0, -760});
    viewer.NoFishModel = theme::Label(captions, Tr("NoFishModel"), theme::WaterText(80, theme::Gold)).Object();
    // Stays hidden until UpdateFish meets a species without a model.
    viewer.NoFishModel->At(Anchor::Center, {0, 420}).SetActive(false);
    theme::BackButton(theme::SafeArea(captions)).OnClick(window, &FishTankUI::OnBack);
    return viewer;
}

}  // namespace quenzel
