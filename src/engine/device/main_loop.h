#pragma once

namespace quenzel {

class Display;
class Engine;

/// Runs and draws frames at the clock's frame rate until the window is closed, which first sends the game to the
/// background. While the window is minimised the game is in the background and the loop sleeps.
void RunMainLoop(Engine& engine, Display& display);

}  // namespace quenzel
