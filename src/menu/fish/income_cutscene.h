#pragma once

#include "engine/scene/routine.h"
#include "ui/overlays/ftue_overlay.h"

namespace quenzel {

/// The cutscene that counts up the happiness that the player has not seen yet. It alone holds the cutscene's overlay.
class IncomeCutscene {
public:
    /// From now on the tank's happiness counts as seen.
    static void NoteHappiness();
    static bool IsDue();

    /// Plays it to its end; `onClose` runs when it has gone. Happiness counts as seen only if it was not cut short.
    Routine Play(Action onClose);
    /// Cuts it short.
    void Close();

private:
    Ref<FTUEOverlay> overlay;
};

}  // namespace quenzel
