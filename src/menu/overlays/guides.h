#pragma once

#include "ui/overlays/ftue_overlay.h"

namespace quenzel {

// The menu's prompts. They hold no rules: the menu decides what follows when one closes.

FTUEOverlay& BuildGameIntroOverlay(SceneObject& parent);
FTUEOverlay& BuildBuyFirstFishOverlay(SceneObject& parent);
FTUEOverlay& BuildBuySecondFishOverlay(SceneObject& parent);
FTUEOverlay& BuildPlayNextLevelOverlay(SceneObject& parent);
FTUEOverlay& BuildPlayDailyPuzzleOverlay(SceneObject& parent);
FTUEOverlay& BuildQuestIntroOverlay(SceneObject& parent);
FTUEOverlay& BuildDailyCatchRewardOverlay(SceneObject& parent);

}  // namespace quenzel
