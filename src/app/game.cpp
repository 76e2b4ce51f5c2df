#include "app/game.h"

#include "app/registries.h"
#include "base/log.h"
#include "engine/scene/world.h"
#include "state/game_data.h"
#include "tanks/art/aquarium_art.h"
#include "ui/root/orv_window.h"

namespace quenzel {

Game::Game(EngineOptions options) : engine(std::move(options)) {
    // The art comes first, since the design names its pictures.
    const auto art = AquariumArt::Load();
    AddScenes(World::Get(), LoadGameData(), art);
    Log::OpenFile(engine.Options().dataFolder / "quenzel.log");
    World::Get().LoadScene(MasterScene);
}

Game::~Game() {
    // The scene goes first, while the outside services are still there for it.
    World::Get().Clear();
    Log::CloseFile();
}

}  // namespace quenzel
