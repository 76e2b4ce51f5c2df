#include "app/registries.h"
#include "engine/scene/world.h"
#include "menu/debug/debug_puzzles_list.h"
#include "menu/main_menu.h"
#include "progression/campaign/campaign_screen.h"
#include "puzzle/puzzle_scene.h"
#include "services/reminders/notifications_manager.h"
#include "services/service_singletons.h"
#include "state/game_data.h"
#include "tanks/aquarium/debug_tank_controller.h"
#include "tanks/aquarium/fish_tank_play_area.h"
#include "tanks/tooltips/tooltip_layer.h"
#include "ui/root/ui_manager.h"
#include "ui/theme/frames.h"

namespace quenzel {
namespace {

/// What lives for the whole run, in the order in which it wakes.
void BuildMasterScene(SceneObject& root, std::shared_ptr<GameData> data) {
    AddStateSingletons(root, std::move(data));
    AddServiceSingletons(root);
    UIManager& ui = BuildUIManager(root, OverlayTemplates());
    ui.Object().Add<NotificationsManager>();
    BuildTooltipLayer(ui);
}

}  // namespace

void AddScenes(World& world, std::shared_ptr<GameData> data, std::shared_ptr<AquariumArt> art) {
    // Building the scene uses the data up, so it is read anew if the scene is ever built again.
    world.AddScene(std::string(MasterScene), [data](SceneObject& root) mutable {
        BuildMasterScene(root, data ? std::exchange(data, nullptr) : LoadGameData());
    });

    const auto addScreen = [&world](WindowType type, World::SceneBuilder build) {
        world.AddScene(NameOf(type), std::move(build));
    };
    addScreen(WindowType::FishTank, [art](SceneObject& root) { BuildFishTank(root, art); });
    addScreen(WindowType::DebugTank, [art](SceneObject& root) { BuildDebugTank(root, art); });

    addScreen(WindowType::PuzzleScene, BuildPuzzleScene);
    addScreen(WindowType::CampaignMap, BuildCampaignScreen);

    addScreen(WindowType::MainMenuScene, BuildMainMenu);
    addScreen(WindowType::DebugPuzzlesListScene, BuildDebugPuzzlesList);
}

}  // namespace quenzel
