/*
 * Handles the daily box, both as a daily fish and as a prize. Each route first asks CheckDailyBox,
 * and the prize is collected only when the action stored for the player's selection runs.
 */
#include "engine/audio/audio.h"
#include "menu/main_menu.h"
#include "menu/shorthands.h"

namespace quenzel {

bool MainMenu::CheckDailyBox() {
    const DailyBoxState box = User().GetDailyBoxState();
    if (box == DailyBoxState::Collected) {
        ShowMenuMessage(
            "DAILY CATCH",
            "The <b><color=#2c91ff>DAILY CATCH</color></b> can only be opened once a day. Try again tomorrow!");
    }
    return box == DailyBoxState::Available;
}

void MainMenu::OnDailyCatchButton() {
    // The hold is tested first, so a held-back tap shows no message either.
    if (HoldsBackGacha() || !CheckDailyBox()) return;
    PlaySoundRainbowBoxOpen();
    DoBuyFish(true, false);
}

void MainMenu::ShowDailyPrizeBox() {
    PlaySound("Click");
    const auto reward = CheckDailyBox() ? User().GetDailyBoxReward() : std::nullopt;
    if (!reward) return;
    PlaySoundRainbowBoxScreenOpen();
    // Copies the reward, because this runs after the function has returned.
    UX().OnYouBoughtGridSelected = Action::Unowned([reward] {
        User().CollectDailyBox(reward);
        Analytics().TrackDailyBoxOpened(User(), *reward);
    });
    UX().LastBoughtItemInfo.emplace(reward->ToString(), "", true, false).Reward = reward;
    UI().ShowOverlay(OverlayType::DailyBoxOverlay, {*this, &MainMenu::CarryOn});
}

void MainMenu::PlayIfBoxAvailable(std::string_view sound) {
    if (User().GetDailyBoxState() == DailyBoxState::Available) PlaySound(sound);
}

}  // namespace quenzel
