/*
 * Makes the reward cells and plays their reveal. UpdateRewards must run first, as RevealRewards
 * animates the cells it made: they fly out one after another, then the food bar fills, then earned
 * gems fly into their own bar. The steps are paced by the constants below, not by the ends of the
 * animations.
 */
#include "puzzle/level_end/level_end_panel.h"

#include "engine/audio/audio.h"
#include "engine/clock.h"
#include "puzzle/flights.h"
#include "puzzle/panels/word_lists.h"
#include "state/design/design_information.h"
#include "state/helpers/quenzel_extensions.h"
#include "state/player/user_state.h"
#include "state/ux_state.h"
#include "ui/root/frame_rate.h"

namespace quenzel {
namespace {

constexpr float CellInterval = 0.5f;
constexpr float CellFlightSeconds = 0.25f;
constexpr float FoodBarSeconds = 1.5f;
constexpr float TokenBarSeconds = 0.75f;
constexpr float GemInterval = 0.085f;
constexpr float GemFlightSeconds = 0.1f;
constexpr float ClosingPause = 1;

int GemsEarned() {
    int gems = 0;
    for (const Reward& reward : UXState::Instance->ClusterRewardsEarned) {
        if (reward.type == Reward::Type::Gem) gems = SaturatingAdd(gems, reward.amount);
    }
    return gems;
}

}  // namespace

void LevelEndPanel::UpdateRewards(bool hideRewards) {
    QuenzelExtensions::DestroyAndClear(LevelCompleteRewardCells);
    for (const Reward& reward : GatheredRewards()) {
        if (reward.type == Reward::Type::Gem || reward.type == Reward::Type::Xp) continue;
        LootCell& cell = BuildLootCell(*cellParent, 250);
        cell.Init(reward);
        if (hideRewards) cell.Hide();
        LevelCompleteRewardCells.emplace_back(cell);
    }
}

Routine LevelEndPanel::RevealRewards() {
    {
        // The hold lasts for this block, so the closing pause runs without it.
        const HoldFrameRate smooth("LevelEnd");
        float delay = 0;
        for (const auto& cell : LevelCompleteRewardCells) {
            Run(AnimateMove(cell->Object(), PlaceOf(*ShadowLootButton), delay, CellFlightSeconds));
            delay += CellInterval;
        }
        // The moves run side by side, so this one wait has to span them all. Three cells start at
        // 0, 0.5 and 1 s and the last lands at about 1.25 s; the wait is 1.75 s.
        co_await Seconds(delay + CellFlightSeconds);
        screenAnimator->SetTrigger("ShowFoodBar");
        co_await Seconds(FoodBarSeconds);
        if (GemsEarned() > 0) co_await RevealGems(GemsEarned());
    }
    co_await Seconds(ClosingPause);
}

Routine LevelEndPanel::RevealGems(int earned) {
    TokenProgressNumerator = UserState::Instance->GetCurrency(CurrencyType::Gem);
    TokenProgressDenominator = DesignInformation::Instance->MaxGems;
    ShowTokenCount();
    screenAnimator->SetTrigger("ShowFishTokenBar");
    co_await Seconds(TokenBarSeconds);

    // Gems beyond the maximum get no flight: at 97 of 100 with 5 earned, three fly. A full bar
    // gives zero or less, which skips the loop.
    for (int gems = std::min(earned, TokenProgressDenominator - TokenProgressNumerator); gems > 0; --gems) {
        PlaySound("XPEarned");
        FlyingReward& gem = BuildFlyingReward(Object());
        gem.SetReward({Reward::Type::Gem, 1});
        gem.SetCircular(0.001f).Init(PlaceOf(*ShadowLootButton), PlaceOf(*TokenIcon),
                                     {*this, &LevelEndPanel::IncrementTokenBar}, 0, GemFlightSeconds);
        // This is shorter than a gem's flight, so flights overlap and the last may still be in the
        // air when this routine ends; the closing pause gives it time to land.
        co_await Seconds(GemInterval);
    }
}

void LevelEndPanel::IncrementTokenBar() {
    TokenProgressNumerator = std::min(TokenProgressNumerator + 1, TokenProgressDenominator);
    ShowTokenCount();
}

void LevelEndPanel::ShowTokenCount() {
    TokenProgress->text = fmt::format("{}/{}", TokenProgressNumerator, TokenProgressDenominator);
    const auto count = static_cast<float>(TokenProgressNumerator);
    TokenProgressBar->Init(count, count, static_cast<float>(TokenProgressDenominator));
}

Routine LevelEndPanel::AnimateMove(Ref<SceneObject> go, Vec2 startPosition, float delay, float duration) {
    if (delay > 0) co_await Seconds(delay);
    PlaySound("ItemEarned");
    co_await AnimateCircleMove(go, startPosition, duration);
}

// A layout places the cell, so it is moved by its shift.
Routine LevelEndPanel::AnimateCircleMove(Ref<SceneObject> go, Vec2 startPosition, float duration) {
    // Measured once, before the loop starts to shift the cell. A quarter of the way through, three
    // quarters of this distance remain and the scale is 0.25.
    const Vec2 away = startPosition - PlaceOf(*go);
    go->opacity = 1;
    for (float t = 0; t < duration; t += FrameTime()) {
        go->shift = away * (1 - t / duration);
        go->SetScale(t / duration);
        co_await EndOfFrame();
    }
    // The loop ends without drawing t == duration, so full size and zero shift are set here.
    go->SetScale(1).shift = Vec2(0);
}

}  // namespace quenzel
