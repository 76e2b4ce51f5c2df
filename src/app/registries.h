#pragma once

#include <memory>
#include <vector>

#include "ui/overlays/ftue_overlays.h"

namespace quenzel {

class AquariumArt;
class World;
struct GameData;

/// Tells the world how to build the first scene and every screen.
void AddScenes(World& world, std::shared_ptr<GameData> data, std::shared_ptr<AquariumArt> art);

/// The template of every overlay type.
std::vector<FTUEOverlays::OverlayConfig> OverlayTemplates();

}  // namespace quenzel
