#pragma once

namespace quenzel {

class Driver;

/// Plays on like a keen player from wherever the game is, by touch: solves the puzzle on screen, buys the fish it can
/// afford, takes decorations, tanks and quests (and comes back when the next is due), and answers every prompt. Stops
/// when it comes to the main menu with that many levels behind it, or none left. Fails, naming the screen, if the
/// player's save stops changing for a while.
void PlayOn(Driver& driver, int levels);

/// Random taps, drags, waits and trips to the background, drawn from the driver's seeded generator.
void Monkey(Driver& driver, int steps);

}  // namespace quenzel
