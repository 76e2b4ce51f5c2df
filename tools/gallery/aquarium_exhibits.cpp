/*
 * Stages the aquarium for pictures: sheets of its art, every tank bare and complete, and passing
 * moments such as feeding and a new arrival. The scripts work on the kept play area directly, and
 * the two that picture the water hide the active scene's object so that it does not cover the
 * tank. Fish are put straight into view instead of being bought. A picture shows whatever the wait
 * before it has brought the animations to, so the order and length of the waits matter.
 */
#include "engine/scene/world.h"
#include "gallery/exhibits.h"
#include "state/design/design_information.h"
#include "state/tanks/fish.h"
#include "tanks/aquarium/fish_tank_play_area.h"
#include "tanks/art/aquarium_art.h"
#include "tanks/tooltips/tooltip_layer.h"
#include "ui/root/ui_manager.h"
#include "ui/theme/theme.h"

namespace quenzel {
namespace {

// A portrait window of 9:16, used for the sheets alone.
constexpr glm::ivec2 SheetWindow{1080, 1920};

/// A sheet of pictures with their names, over everything else.
void ShowSheet(Stage& stage, const std::string& name, const std::vector<std::string>& pictures, int columns) {
    SceneObject& canvas = AddCanvas(World::Get().Root(), "Sheet", theme::Layer::Debug);
    theme::WaterWell(canvas, 0);
    // The row count is rounded up: 10 pictures in 4 columns give (10 + 3) / 4 = 3 rows, so a last
    // row that is partly filled still fits. An empty list would give 0 rows to divide by, so there
    // must be at least one picture.
    const Vec2 cell = canvas.Size() / Vec2(columns, (Count(pictures) + columns - 1) / columns);
    SceneObject& grid = AddGrid(canvas, "Grid", {.cellSize = cell, .columns = columns}).Fill();
    for (const std::string& id : pictures) {
        SceneObject& entry = grid.AddChild(id);
        entry.AddChild("Picture").Fill({8, 8, 8, 48}).Add<Image>(id);
        TextStyle caption = theme::WaterText(28);
        // The caption leaves out the folder: "tanks/reef" becomes "reef". An id without a slash
        // stays whole, because npos + 1 wraps round to 0.
        entry.AddChild("Name").AlongBottom(48).Add<Text>(id.substr(id.find('/') + 1), caption);
    }
    stage.Step();
    stage.Picture(name);
    // Removed at once, or it would still lie over the screen when the next sheet is made.
    canvas.Destroy();
}

void ShowPictures(Stage& stage) {
    const AquariumArt& art = *FishTankPlayArea::Kept()->art;
    std::vector<std::string> fish, decorations, tanks;
    for (const auto& model : art.Species()) fish.push_back("fish/" + model->Design().Id);
    for (const TankModel& tank : art.Tanks()) {
        tanks.push_back("tanks/" + tank.id);
        for (const DecorationModel& decoration : tank.decorations)
            decorations.push_back("decorations/" + decoration.id);
    }
    ShowSheet(stage, "aquarium-species", fish, 4);
    ShowSheet(stage, "aquarium-decorations", decorations, 4);
    ShowSheet(stage, "aquarium-tanks", tanks, 1);
}

/// Puts these species into view in place of the player's fish.
void Stock(FishTankPlayArea& area, std::span<const FishConfig> species) {
    // Clears first, so that a second call for the same tank does not mix its fish with those of
    // the first.
    area.ClearFish();
    for (const FishConfig& config : species) area.AddFish(std::make_shared<Fish>(config), true);
}

void ShowTanks(Stage& stage) {
    FishTankPlayArea& area = *FishTankPlayArea::Kept();
    UIManager::Instance->ActiveScene->Object().SetActive(false);
    const std::span<const FishConfig> species = DesignInformation::Instance->FishConfigs;
    // Whole division: 25 species over 4 tanks make 6 each, so the tank at index 1 takes species 6
    // to 11 and the last one is in no tank. There must be at least one tank.
    const std::size_t share = species.size() / area.Tanks.size();

    for (std::size_t i = 0; i < area.Tanks.size(); ++i) {
        SingleFishTank& tank = *area.Tanks[i];
        const std::string name = "aquarium-" + tank.Object().name;
        area.ShowTank(static_cast<int>(i));
        area.cam->MoveCameraTo(0, 0);
        // Two fish at most for the bare picture. With a share of 1, the minimum keeps the next
        // tank's species out.
        Stock(area, species.subspan(i * share, std::min<std::size_t>(share, 2)));
        stage.Wait(1);
        stage.Picture(name + "-bare");

        // Comes after the bare picture, which is to show the tank before this change.
        tank.ForceEnableAllDecorations();
        Stock(area, species.subspan(i * share, share));
        stage.Wait(1);
        stage.Picture(name + "-complete");
        // The two ends of the camera's range show what the picture from the middle leaves out at
        // the sides.
        for (const auto& [side, x] : {std::pair("-left", area.cam->minX), std::pair("-right", area.cam->maxX)}) {
            area.cam->MoveCameraTo(x, 0);
            stage.Picture(name + side);
        }
    }
}

void ShowLife(Stage& stage) {
    FishTankPlayArea& area = *FishTankPlayArea::Kept();
    TooltipLayer& bubbles = TooltipLayer::Get();
    UIManager::Instance->ActiveScene->Object().SetActive(false);
    const std::span<const FishConfig> species = DesignInformation::Instance->FishConfigs;
    // Seven fish are enough for the indices 0 to 4 that get bubbles below. The design needs at
    // least nine species, since species[8] is the one that arrives later.
    Stock(area, species.first(7));
    stage.Wait(1);

    bubbles.AddFishNameTooltip(*area.allFish[0]);
    bubbles.AddFishImageTooltip(*area.allFish[1], Reward::Type::Buck, {});
    bubbles.AddFishFloaterTooltip(*area.allFish[2], Reward::Type::Shell, "+25");
    bubbles.AddFishFloaterTooltip(*area.allFish[3], "icons/heart");
    bubbles.AddFishUpgradeTooltip(*area.allFish[4]);
    stage.Tap(Vec2(400, 420));
    stage.Wait(0.45);
    stage.Picture("aquarium-bubbles");

    // Otherwise the bubbles could still be up in the feeding picture.
    bubbles.DestroyAllTooltips();
    area.FeedAllFish();
    area.feedParticlesAnimator->SetTrigger("Feed4");
    stage.Wait(1.5);
    stage.Picture("aquarium-feeding");
    area.coordinator.OnFishFeedingComplete();

    // Goes through FishWasAdded, not AddFish as Stock does, because the arrival itself is the
    // subject.
    area.FishWasAdded(std::make_shared<Fish>(species[8]));
    stage.Wait(4.2);
    stage.Picture("aquarium-entrance");

    // Runs on the play area while the stage waits. The first tank must have at least two
    // decorations.
    area.Run(area.GrowInDeco(area.Tanks.front()->Decorations[1]));
    stage.Wait(2.7);
    stage.Picture("aquarium-growing");

    // Undoes the hiding at the top before the game moves on to another screen.
    UIManager::Instance->ActiveScene->Object().SetActive(true);
    UIManager::Instance->ShowScreen(WindowType::DebugTank);
    stage.Await(WindowType::DebugTank);
    stage.Wait(3.5);
    stage.Picture("aquarium-viewer");
}

}  // namespace

void ExhibitAquarium(Gallery& gallery) {
    gallery.Exhibit("aquarium-pictures", ShowPictures, {.windowPixels = SheetWindow});
    gallery.Exhibit("aquarium-tanks", ShowTanks);
    gallery.Exhibit("aquarium-life", ShowLife);
}

}  // namespace quenzel
