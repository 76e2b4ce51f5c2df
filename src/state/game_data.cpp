/*
 * Loads the design and puzzles, checks the references between them, and then hands the result to
 * the singletons that the first scene starts with.
 */
#include "state/game_data.h"

#include "state/design/design_information.h"
#include "state/design/design_reader.h"
#include "state/player/user_state.h"
#include "state/ux_state.h"

namespace quenzel {
namespace {

template <class T, class... Args>
void AddAwake(SceneObject& root, std::string name, Args&&... args) {
    SceneObject& object = root.AddChild(std::move(name));
    object.Add<T>(std::forward<Args>(args)...);
    // Woken at once, so that each singleton is awake before the next is added.
    object.Wake();
}

}  // namespace

std::shared_ptr<GameData> LoadGameData() {
    DesignLinks links;
    auto data = std::make_shared<GameData>();
    data->design = DesignValues::Load(links);
    data->puzzles = PuzzleManager::GenPuzzles(data->design);
    for (const auto& group : data->puzzles.ALL_PUZZLE_GROUPS) {
        // An empty group is left undefined, so a design reference to it counts as missing.
        if (!group->Puzzles.empty()) links.Define(DesignKind::PuzzleGroup, group->Id);
    }
    // Has to wait until the puzzle groups are defined, as the design is loaded before them.
    links.Check();
    return data;
}

void AddStateSingletons(SceneObject& root, std::shared_ptr<GameData> data) {
    AddAwake<DesignInformation>(root, "DesignInformation", std::move(data));
    AddAwake<UXState>(root, "UXState");
    AddAwake<UserState>(root, "UserState");
}

}  // namespace quenzel
