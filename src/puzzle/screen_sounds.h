#pragma once

#include "engine/audio/audio.h"

// The sounds that the clips of the puzzle screen play as events.

namespace quenzel {

inline void PlaySoundElementsPopIn() {
    PlaySound("ScreenSwipe");
}

inline void PlaySoundSuperlative() {
    PlaySound("DailyRewardPopup");
}

inline void PlaySoundBookAnimate() {
    PlaySound("ToggleSwitch");
}

inline void PlaySoundBookElementsAnimate() {
    PlaySound("NodeAnimate");
}

inline void PlaySoundProgressBar() {
    PlaySound("IAPOpen");
}

inline void BrainLevelNumberChanged() {
    PlaySound("BrainLevelChange");
}

inline void BrainTitleChanged() {
    PlaySound("BrainTitleChange");
}

inline void BrainRewardShown() {
    PlaySound("BrainRewardShown");
}

}  // namespace quenzel
