#include "app/registries.h"
#include "engine/scene/world.h"
#include "services/reminders/notifications_manager.h"
#include "services/service_singletons.h"
#include "state/game_data.h"
#include "ui/root/ui_manager.h"
#include "ui/theme/frames.h"

namespace quenzel {
namespace {

/// What lives for the whole run, in the order in which it wakes.
void BuildMasterScene(SceneObject& root, std::shared_ptr<GameData> data) {
    AddStateSingletons(root, std::move(data));
    AddServiceSingletons(root);
    BuildUIManager(root, OverlayTemplates()).Object().Add<NotificationsManager>();
}

class BareTank : public KeptTank {
public:
    void Start() override { UIManager::Instance->FishTankLoaded(*this); }
    void SetTimeOffset(float) override {}
};

}  // namespace

void AddScenes(World& world, std::shared_ptr<GameData> data) {
    // Building the scene uses the data up, so it is read anew if the scene is ever built again.
    world.AddScene(std::string(MasterScene), [data](SceneObject& root) mutable {
        BuildMasterScene(root, data ? std::exchange(data, nullptr) : LoadGameData());
    });

    const auto addScreen = [&world](WindowType type, World::SceneBuilder build) {
        world.AddScene(NameOf(type), std::move(build));
    };
    addScreen(WindowType::FishTank, [](SceneObject& root) { root.AddChild("Tank").Add<BareTank>(); });

    addScreen(WindowType::PuzzleScene,
              [](SceneObject& root) { theme::Window<OrvWindow>(root, WindowType::PuzzleScene); });

    addScreen(WindowType::MainMenuScene,
              [](SceneObject& root) { theme::Window<OrvWindow>(root, WindowType::MainMenuScene); });
}

}  // namespace quenzel
