/*
 * Handles buying fish and tanks, the daily box, and the rewards that fish produce. Fish and box
 * prizes follow one pattern: the result is put into UX(), an overlay reveals it, and CarryOn
 * refreshes the menu on close. NoteHappiness stores the total before a fish is added, and
 * CheckForIncomeTicker later compares it with the current total to decide whether to play the
 * income cutscene.
 */
#include "engine/audio/audio.h"
#include "menu/main_menu.h"
#include "menu/panels/happiness_widget.h"
#include "menu/shorthands.h"
#include "state/design/design_information.h"
#include "state/quests/objective_events.h"
#include "tanks/aquarium/fish_tank_play_area.h"
#include "tanks/overlays/cutscene_overlay.h"
#include "tanks/tooltips/tooltip_layer.h"

namespace quenzel {
namespace {

/// The fish that a gacha's reveal passes over.
constexpr int GachaLoserCount = 5;

std::shared_ptr<Fish> Spin(bool isPremiumGacha, bool acceptOverrides) {
    return isPremiumGacha ? Tanks().SpinPremiumFishGacha(acceptOverrides) : Tanks().SpinFishGacha(acceptOverrides);
}

void NoteHappiness() {
    UX().OldHappiness = Tanks().GetTotalHappiness(false);
}

}  // namespace

void MainMenu::OnGachaButton() {
    UI().ShowOverlay(OverlayType::ShopScreen);
}

void MainMenu::DoBuyFish(const FishConfig& species) {
    // Must precede BuyFish, or the old total would already include the new fish and the income
    // cutscene would see no difference.
    NoteHappiness();
    Reveal(BoughtItemInfo::ForFish(Tanks().BuyFish(species, false)));
}

void MainMenu::Reveal(BoughtItemInfo item) {
    UX().LastBoughtItemInfo = std::move(item);
    UI().ShowOverlay(OverlayType::YouBoughtOverlay, {*this, &MainMenu::CarryOn});
}

// Taps are held back only while funcToDoInMainMenu is pending and the menu takes no taps. With
// nothing pending, the gacha goes ahead whatever TakesTaps says.
bool MainMenu::HoldsBackGacha() const {
    return UX().funcToDoInMainMenu && !TakesTaps();
}

void MainMenu::OnBuyFish() {
    if (!HoldsBackGacha()) DoBuyFish(false, false);
}

void MainMenu::OnBuyFishPremium() {
    if (!HoldsBackGacha()) DoBuyFish(false, true);
}

// Draws the prize now but hands it over only when OnYouBoughtGridSelected runs. A daily catch
// skips the price check.
void MainMenu::DoBuyFish(bool isDailyCatch, bool isPremiumGacha) {
    DelayPulse();
    const DesignInformation& design = *DesignInformation::Instance;
    const int price = isPremiumGacha ? design.CurrentPremiumFishPrice() : design.CurrentRegularFishPrice();
    if (!isDailyCatch && User().Bucks.Currency() < price) {
        // With a price of 100 and 30 Bucks in hand, NeedMoreAmount becomes 70.
        UX().NeedMoreAmount = SaturatingSubtract(price, User().Bucks.Currency());
        UX().NeedMoreCurrencyType = CurrencyType::Buck;
        TrackMenuPopup(isPremiumGacha ? OrvPopupId::NotEnoughGemsForPremiumGacha
                                      : OrvPopupId::NotEnoughGemsForRegularGacha);
        OpenStore();
        return;
    }

    const auto prize = Spin(isPremiumGacha, true);
    if (!prize) return;
    UX().GachaLosers.clear();
    for (int i = 0; i < GachaLoserCount; ++i) {
        // A spin may yield nothing, so fewer than GachaLoserCount images can end up in the list.
        if (const auto loser = Spin(isPremiumGacha, false)) UX().GachaLosers.push_back(loser->FishConfig().Image);
    }
    // This runs later, hence the copies of the prize and the flags. The happiness is noted right
    // before the fish joins, so the difference covers this fish.
    UX().OnYouBoughtGridSelected = {*this, [=, this] {
                                        NoteHappiness();
                                        User().TakeGachaFish(prize, isPremiumGacha, isDailyCatch);
                                        UpdateButtons();
                                    }};
    BoughtItemInfo item = BoughtItemInfo::ForGachaPrize(prize);
    item.IsDailyCatch = isDailyCatch;
    item.IsPremiumGacha = isPremiumGacha;
    Reveal(std::move(item));
}

// A locked box also returns false, but without a message.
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
    if (HoldsBackGacha() || !CheckDailyBox()) return;
    PlaySoundRainbowBoxOpen();
    DoBuyFish(true, false);
}

void MainMenu::ShowDailyPrizeBox() {
    PlaySound("Click");
    const auto reward = CheckDailyBox() ? User().GetDailyBoxReward() : std::nullopt;
    if (!reward) return;
    PlaySoundRainbowBoxScreenOpen();
    // The box is collected in this callback, not when the overlay opens. The lambda holds its own
    // copy of the reward and touches no menu member, so it needs no owner.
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

void MainMenu::OnBuyTank() {
    DelayPulse();
    if (Tanks().AllTanksOwned()) return ShowMenuMessage("COMING SOON", "New location coming soon!");
    UI().ShowOverlay(OverlayType::BuyTankOverlay, {*this, [this] {
                                                       CreateHappinessUI();
                                                       UpdateButtons();
                                                   }});
}

void MainMenu::OnDemoTank() {
    PlaySound("Click");
    UI().ShowScreen(WindowType::FishTank);
}

void MainMenu::CheckForFishTooltips() {
    const FishTankPlayArea* tank = FishTankPlayArea::Kept();
    for (const auto& fish : Tanks().Fish) {
        FishAI* agent = tank && fish->IsRewardReady() ? tank->AgentOf(fish) : nullptr;
        // This runs on each refresh, so a fish whose image tooltip is already up is skipped, or a
        // second one would be added.
        if (!agent || dynamic_cast<FishImageTooltip*>(TooltipLayer::Get().GetActiveTooltip(*agent))) continue;
        const std::vector<Reward> rewards = fish->GetGeneratedRewards();
        if (rewards.empty()) continue;
        TooltipLayer::Get().AddFishImageTooltip(*agent, rewards.front().type,
                                                {*this, [this, fish] { CollectFishReward(fish); }});
    }
}

void MainMenu::CollectFishReward(const std::shared_ptr<Fish>& fish) {
    if (!fish->IsRewardReady()) return;
    // Read before collecting, because the floater below shows the amount that was ready, such as
    // +25.
    const std::vector<Reward> generated = fish->GetGeneratedRewards();
    fish->CollectRewardGenerators(false);
    ObjectiveEvents::RegisterCollectFishReward(*fish);
    User().SaveState();
    PlaySound("CoinEarned");
    UpdateButtons();
    FishTankPlayArea* tank = FishTankPlayArea::Kept();
    FishAI* agent = tank ? tank->AgentOf(fish) : nullptr;
    if (agent && !generated.empty()) {
        const Reward& shown = generated.front();
        TooltipLayer::Get().AddFishFloaterTooltip(*agent, shown.type, fmt::format("+{}", shown.amount));
    }
}

void MainMenu::CreateHappinessUI() {
    happiness->CreateHappinessUI();
}

void MainMenu::UpdateHappinessWidget() {
    happiness->UpdateHappinessWidget();
}

Routine MainMenu::CheckForIncomeTicker(bool tryShowOverlayAfter) {
    constexpr float LingerSeconds = 0.5f;
    co_await EndOfFrame();
    // An overlay that is already open ends the routine here, without running the prompt chain even
    // if tryShowOverlayAfter is set.
    if (isLeavingScreen || UI().IsShowingOverlay()) co_return;
    if (UX().OldHappiness != Tanks().GetTotalHappiness(false)) {
        UX().CutsceneTrigger = "AnimateIncome";
        UI().ShowOverlay(OverlayType::CutsceneOverlay);
        const Ref<FTUEOverlay> cutscene = incomeCutscene = UI().OverlayManager->ActiveOverlay;
        co_await Seconds(CutsceneOverlay::AnimateIncomeDuration + LingerSeconds);
        // If it was cut short, the trigger would close some later cutscene instead.
        if (cutscene) {
            // Noting the total only after a full count keeps a count that was cut short due, since
            // the old total still differs.
            NoteHappiness();
            UX().CutsceneTrigger = "Close";
        }
    }
    if (tryShowOverlayAfter) RunChainSoon();
}

}  // namespace quenzel
