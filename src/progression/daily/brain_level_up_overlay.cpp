/*
 * Fills the brain level panel from the player's stats and the level designs, then animates the
 * word count. Init has to run before StartTickUp, since it sets the two totals that the count runs
 * between.
 */
#include "progression/daily/brain_level_up_overlay.h"

#include "engine/audio/audio.h"
#include "engine/clock.h"
#include "engine/ui/text.h"
#include "state/design/design_information.h"
#include "state/helpers/quenzel_extensions.h"
#include "state/player/user_state.h"
#include "ui/cells/loot_cell.h"

namespace quenzel {

void BrainLevelUpOverlay::Init() {
    UserStats& stats = UserState::Instance->UserStats;
    NewWordsPlayed = SaturatingAdd(stats.TargetWordsSubmitted, stats.BonusWordsSubmitted);
    // Marks the total as seen and fetches the earlier one in one step: with 40 seen and 55 now,
    // the count runs from 40 to 55, and a second Init would start at 55.
    OldWordsPlayed = std::exchange(stats.SeenWordsSubmitted, NewWordsPlayed);
    ShowWords(OldWordsPlayed);

    const auto& levels = DesignInformation::Instance->BrainLevelConfigs;
    if (levels.empty()) return;
    // Levels count from zero here and from one on screen: with 10 levels, a stored 12 becomes 9
    // and is shown as 10. The clamp needs a list that is not empty, hence the return above.
    const int level = std::clamp(UserState::Instance->BrainLevel, 0, Count(levels) - 1);
    NewLevelName->text = levels[level].Name;
    NewLevelNumber->text = std::to_string(level + 1);
    OldLevel->SetActive(level > 0);
    if (level > 0) {
        OldLevelName->text = levels[level - 1].Name;
        OldLevelNumber->text = std::to_string(level);
    }

    // The cells of an earlier Init go first, so that rewards do not pile up.
    QuenzelExtensions::DestroyAndClear(RewardCells);
    for (const Reward& reward : levels[level].RewardsForReaching) {
        RewardCells.emplace_back(BuildLootCell(*RewardRow, 220, theme::Ground::Panel))->Init(reward);
    }
    RewardRow->SetActive(!RewardCells.empty());
}

void BrainLevelUpOverlay::ShowWords(int words) {
    NumberOfWordsPlayedText->text = std::to_string(words) + " WORDS FOUND";
}

Routine BrainLevelUpOverlay::DoStartTickUp() {
    constexpr float Duration = 0.66f;
    for (float t = 0; t < Duration; t += FrameTime()) {
        ShowWords(Saturate(Lerp<double>(OldWordsPlayed, NewWordsPlayed, t / Duration)));
        PlaySound("BrainWordsFoundTick");
        co_await EndOfFrame();
    }
    // The loop ends before the share reaches one, so the exact total is written last.
    ShowWords(NewWordsPlayed);
}

}  // namespace quenzel
