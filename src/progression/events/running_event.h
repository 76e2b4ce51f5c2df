#pragma once

#include <string>
#include <vector>

#include "engine/scene/callback.h"
#include "state/design/event_config.h"
#include "state/events/user_event_state.h"

// What the screens of an event and of its matches have in common.

namespace quenzel {

class SceneObject;
struct BoardFish;

/// The player's event record, whether or not an event is running.
UserEventState& PlayerEvent();

/// The price in `Coin` of skipping what is left of the node timer.
int CurrentSkipCost();

/// The power of one side of a match.
int TotalValue(const std::vector<BoardFish>& team);

/// One picture for each treasure of the running event's map, in map order.
std::vector<std::string> ChestPictures(bool open);

/// Shows the card of the grand-prize fish, which must exist.
void ShowGrandPrizeFish(Action closed);

/// What a currency button does, reported to the account of `window`.
void OpenStoreFromCounter(SceneObject& parent, WindowType window);

}  // namespace quenzel
