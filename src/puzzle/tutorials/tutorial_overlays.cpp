/*
 * Holds what the tutorial and prompt overlays do once they are on screen; their widgets are put
 * together elsewhere. Start methods fill an overlay from shared state: the letters last played,
 * the design's numbers or the player's balances. Button handlers then write the answer back to
 * UserState and close the overlay. RateUsOverlay goes from StarClicked through Submit to either
 * the store's page or a plain close, while SaveGameTransitionOverlay prepares its list in Start
 * and pays it out in GrantRewards.
 */
#include "puzzle/tutorials/tutorial_overlays.h"

#include "base/text.h"
#include "engine/device/device.h"
#include "puzzle/board/target_letter.h"
#include "puzzle/flights.h"
#include "puzzle/input/drag_submission_widget.h"
#include "puzzle/puzzle_scene.h"
#include "services/analytics/orv_analytics_manager.h"
#include "state/design/design_information.h"
#include "state/player/user_state.h"
#include "state/ux_state.h"
#include "ui/root/ui_manager.h"

namespace quenzel {
namespace {

constexpr int BestRating = 5;
// The shares are worked out in single precision, as they always have been.
constexpr float CoinsPerBasicHint = 80;
constexpr float CoinsPerRocketHint = 150;

}  // namespace

void FTUEDictionary::Start() {
    // Taking the letters out leaves the shared list empty, so a later overlay does not point at an
    // old word.
    const auto cells = std::exchange(UXState::Instance->LastPlayedLetters, {});
    hand->SetActive(!cells.empty());
    for (const Ref<Component>& cell : cells) {
        // A cell may have been destroyed since the word was played.
        if (!cell) continue;
        SceneObject& copy = letterParent->AddChild("Letter").SetSize(Vec2(TargetLetter::Size));
        PaintFoundTile(copy).text = cell->Object().Get<TargetLetter>().Letter();
        // The copy hangs under another parent than the cell, so it takes the cell's world scale to
        // match its size on the board.
        copy.scale = cell->Object().WorldScale();
        copy.SetWorldPosition(PlaceOf(*cell));
        // Each pass moves the hand, so it ends on the last cell that still exists. The offset
        // grows with the tile: at scale 0.5 it is 0.1 of a tile's size across and 0.15 down.
        hand->SetWorldPosition(PlaceOf(*cell) + Vec2(0.2f, -0.3f) * TargetLetter::Size * copy.scale.x);
    }
}

void FTUE_FreeCoins::Start() {
    const std::string coins = std::to_string(DesignInformation::Instance->NumberOfFreeCoins);
    for (const auto& label : TemplateLabels) label->text = ReplaceAll(label->text, "{coins}", coins);
}

void FTUE_ShuffleButtonHelper::OnShufflePressed() {
    // The cast gives null when another kind of scene is active, and the press then does nothing.
    const auto* scene = dynamic_cast<PuzzleScene*>(UIManager::Instance->ActiveScene.Get());
    if (!scene) return;
    for (const auto& widget : scene->SubmissionWidgets) {
        if (auto* wheel = dynamic_cast<DragSubmissionWidget*>(widget.Get())) wheel->OnShuffle();
    }
}

void RateUsOverlay::StarClicked(int numberOfStars) {
    NumberOfStars = numberOfStars;
    // Three stars fill indexes 0 to 2 and empty the rest, so this relies on Stars being in rank
    // order.
    for (int i = 0; i < Count(Stars); ++i) Stars[i]->picture = i < numberOfStars ? FilledStar : EmptyStar;
    OrvAnalyticsManager::Instance->TrackAppReviewAccept(numberOfStars);
    Submit();
}

// The flag is set first because closing is what saves it, and the store's page takes the player out of the game.
void RateUsOverlay::Submit() {
    UserState::Instance->HasRatedUs = true;
    NumberOfStars == BestRating ? RateUs() : Close();
}

void RateUsOverlay::RateUs() {
    Device::Get().OpenAddress(DesignInformation::Instance->RateUsUrlAndroid);
    Close();
}

void RateUsOverlay::NotNow() {
    OrvAnalyticsManager::Instance->TrackAppReviewDecline();
    UserState& user = *UserState::Instance;
    // The sum is clamped, so a very large design number cannot overflow into a low level. At
    // puzzle 40 with 20 levels to wait, the question is put off to 60.
    user.RateUsReaskLevel = SaturatingAdd(user.CurrentProgressionLevel()->Puzzle->PuzzleNumber(),
                                          DesignInformation::Instance->RateUsReaskNumberOfLevels);
    Close();
}

void SaveGameTransitionOverlay::Start() {
    using enum Reward::Type;
    const int coins = UserState::Instance->Coins.Currency();
    const int gems = UserState::Instance->Gems.Currency();
    if (coins > 0) {
        // Rounding up means that even one coin earns a hint of each kind. For 200 coins, 200 / 80
        // = 2.5 gives 3 basic hints, and 200 / 150 = 1.33 gives 2 rockets and 2 bullseyes.
        const auto share = [coins](float per) { return Saturate(std::ceil(static_cast<float>(coins) / per)); };
        const int rockets = share(CoinsPerRocketHint);
        RewardsToGive = {{NormalHint, share(CoinsPerBasicHint)}, {RocketHint, rockets}, {BullseyeHint, rockets}};
    }
    // The cells are built before the currencies join the list, so just the hints appear as gifts.
    for (const Reward& reward : RewardsToGive) BuildLootCell(*RewardCells, 220, theme::Ground::Panel).Init(reward);
    HintText->SetActive(coins > 0);
    RewardCells->SetActive(coins > 0);
    // The negative entries take the old balances away as the new ones are paid: 10 gems become +10
    // Buck and -10 Gem.
    RewardsToGive.insert(RewardsToGive.end(), {{Buck, gems}, {Gem, -gems}, {Shell, coins}, {Coins, -coins}});
}

void SaveGameTransitionOverlay::GrantRewards() {
    UserState& user = *UserState::Instance;
    // The list is emptied as it is read, so a second press before the overlay has gone grants
    // nothing more.
    for (const Reward& reward : std::exchange(RewardsToGive, {})) user.AddReward(reward, false);
    user.SaveVersion = UserState::CurrentSaveVersion;
    Close();
}

}  // namespace quenzel
