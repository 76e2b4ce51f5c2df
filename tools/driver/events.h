#pragma once

#include <string_view>

#include "driver/players.h"
#include "engine/engine.h"

namespace quenzel {

class Driver;

/// Options for a design with one map event: two matches, a chest, a match for five fish, and the grand prize.
EngineOptions WithRallyDesign();

/// Becomes the veteran and starts that event, whose first slide the main menu then shows.
void StartRally(Driver& driver, const Veteran& veteran = {});
/// The same, but past the intro and on the map, with the node of this index next.
void JoinRallyAt(Driver& driver, int node, const Veteran& veteran = {});

/// Makes the current node wait. No puzzle of the catalogue asks for that.
void LockNode(int seconds);
/// Taps the node's button and then "Play", and lets the board appear.
void EnterMatch(Driver& driver, std::string_view node);
/// Plays the match on screen up to its result, with a head start that decides it.
void FinishMatch(Driver& driver, bool win);

}  // namespace quenzel
