#pragma once

#include <functional>

namespace quenzel {

class Driver;

/// A player some way into the game, to start a test or a picture from.
struct Veteran {
    /// The level to play next.
    int level = 24;
    /// One of each of the first species.
    int fish = 6;
    /// Counted on through the tanks; the player has just the happiness for them.
    int decorations = 2;
    int shells = 1240;
    int bucks = 85;
    bool adFree = true;
    /// Whether every tutorial and one-off prompt is behind them.
    bool seenPrompts = true;
};

/// Replaces the player, and restarts the game on the main menu.
void Become(Driver& driver, const Veteran& veteran);
/// The same for one who is past the guided quests and has had today's free hints, so that the menu opens with no prompt
/// of its own. `edit` changes the player further.
void BecomeRegular(
    Driver& driver, const Veteran& veteran, const std::function<void()>& edit = [] {});

}  // namespace quenzel
