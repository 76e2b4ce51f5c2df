#pragma once

#include <memory>
#include <span>
#include <vector>

#include "base/random.h"
#include "engine/scene/scene_object.h"
#include "menu/fish/income_cutscene.h"
#include "ui/menu_screen.h"

namespace quenzel {

class Animator;
class DailyPuzzlePanel;
class HappinessWidget;
class IAPScreen;
class IdleAnimator;
class LimitedTimeFormatter;
class MainMenuEventButton;
class OfferButtons;
class QuestButton;
class SettingsPanel;
class StaminaWidget;
class Text;
struct BoughtItemInfo;
struct Fish;

/// The hub of the game, over the tank. It is built anew for each visit and keeps nothing that must last.
class MainMenu : public MenuScreen {
public:
    /// Up to this level the menu points at the play button; after it, the menu gets out of an idle player's way.
    static constexpr int LastGuidedLevel = 9;

    /// Null for an empty list.
    template <class T>
    static const T* Random(const std::vector<T>& list) {
        return list.empty() ? nullptr : &list[RandomInt(0, Count(list))];
    }
    /// Every element leaves its place.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        for (int i = Count(list) - 1; i > 0; --i) std::swap(list[i], list[RandomInt(0, i)]);
    }

    // The window (main_menu.cpp)

    void OnStart() override;
    void Update() override;
    void TransitionOut(Action cb) override;
    void OnShowOverlay(FTUEOverlay* overlay) override;
    void OnCloseOverlay(FTUEOverlay* overlay) override;
    bool IsUIHidden() const override { return isUIHidden; }
    void DelayPulse() override;
    void SetIdling(bool idling);
    /// The intro animation calls this.
    void EnableButtons();
    void DisbleButtons() { disableButtons = true; }
    /// False until the intro has ended, while an overlay shows, and once the menu is leaving.
    bool TakesTaps() const;

    bool IsSettingsActive() const override;
    void OnToggleSettings();

    void ShowDebugMenu();
    void OnDebugButtonPressed() override;
    void OnDebugButtonClosed() override;

    // The main buttons and their tooltips (main_menu_buttons.cpp)

    void UpdateButtons() override;
    void UpdateQuickButtons();
    bool IsTooltipActive() const;
    /// Only one shows at a time, and none under an overlay. `force` shows it even before the intro has ended.
    void TryShowTooltip(SceneObject& tooltip, bool force);
    void QuestCooldownEnded() { UpdateQuestUI(); }

    // Play and the chain of prompts (main_menu_prompts.cpp)

    void OnPlay();
    /// Switches to the puzzle screen.
    void OpenPuzzle(const Puzzle& puzzle);
    Routine OpenPuzzleOnceCounted(const Puzzle* puzzle);
    void TryShowOverlay() override;
    Routine TryShowOverlayInABit(float seconds);

    // Fish, the daily box and the tank (fish/: gacha, daily_box, tank_buttons, fish_gifts, income_cutscene)

    void OnGachaButton();
    void DoBuyFish(const FishConfig& species) override;
    void OnBuyFish() override;
    void OnBuyFishPremium() override;
    void DoBuyFish(bool isDailyCatch, bool isPremiumGacha);
    /// Shows a fish that was got, or is to be taken.
    void Reveal(BoughtItemInfo item);
    void OnDailyCatchButton();
    void ShowDailyPrizeBox();
    void PlaySoundDailyReward() { PlayIfBoxAvailable("DailyRewardPopup"); }
    void PlaySoundRainbowBoxScreenOpen() { PlayIfBoxAvailable("ScreenSwipe"); }
    void PlaySoundRainbowBoxOpen() { PlayIfBoxAvailable("RainbowBoxOpen"); }
    void OnBuyTank();
    void OnDemoTank();
    void CheckForFishTooltips() override;
    void CreateHappinessUI() override;
    void ResetHappinessWidget() { CreateHappinessUI(); }
    void UpdateHappinessWidget() override;
    /// Plays the cutscene that counts up happiness, if there is any that the player has not seen.
    Routine CheckForIncomeTicker(bool tryShowOverlayAfter);

    // The store, stamina, offers and events (main_menu_store.cpp, main_menu_events.cpp)

    void OnCurrencyButton();
    void OnAdFreeTapped();
    void DoShowAdFree() override;
    void StaminaChanged(int value) override;
    void UpdateLimitedTimeButtons() override;

    void UpdateEventUI() override;
    void OnPlayCampaign() override;
    void GoToEvent();
    void DailyEventTooltipGotIt();

    // Set by the template

    Ref<quenzel::Animator> Animator;
    Ref<quenzel::IdleAnimator> IdleAnimator;
    /// The controls, which give way to the settings.
    Ref<SceneObject> GeneralState;
    /// The pop-ups, which go at once when a level starts.
    Ref<SceneObject> _mainCanvas;
    Ref<SceneObject> SettingsObject, DebugOverlay;
    Ref<SettingsPanel> settings;
    Ref<DailyPuzzlePanel> dailyPuzzle;
    Ref<HappinessWidget> happiness;
    Ref<StaminaWidget> stamina;
    Ref<OfferButtons> offers;

    Ref<SceneObject> PuzzleButton, BuyFishButton, BuyFishBadge, ExtrasButton, AdFreeButton;
    Ref<Text> PuzzleButtonText, BuyFishBadgeText;
    Ref<SceneObject> DailyCatchButton, DailyCatchButtonNotCooldownState, DailyCatchButtonCooldownState, PrizeBoxButton;
    Ref<LimitedTimeFormatter> DailyCatchTimer;
    std::vector<Ref<quenzel::Animator>> DailyCatchAnimators, GachaAnimators, PlayAnimators;
    Ref<SceneObject> FirstPlayTooltip, PlayTooltip, BuyTooltip, RematchTooltip, DailyEventTooltip;
    Ref<SceneObject> QuestContainer;
    std::vector<Ref<QuestButton>> QuestButtons;
    std::vector<Ref<MainMenuEventButton>> eventButtons;

private:
    using Animators = std::vector<Ref<quenzel::Animator>>;

    void BeginFirstVisit();
    void UpdateFrameRate();
    void UpdateHiddenUI();
    void AnimateUnseenProgress();
    void CountOverlay(const FTUEOverlay* overlay, int change);

    std::vector<Ref<SceneObject>> Tooltips() const;
    void HideTooltips(bool hidden);
    void UpdateDailyCatchButton();
    Animators ChooseHighlight(bool canBuyFish);
    void DrawAttention(const Animators& candidates, const Animators& highlighted);
    void StopWiggling();
    void UpdateRematchTooltip();
    void UpdateQuestUI();

    void StartLevel();
    bool CanStartByItself() const;
    /// Each of these gives whether it had something to show.
    bool TryConvertOrAskPermission();
    bool TryShowGuide();
    bool TryShowReward();
    bool TryIntroduceDailyPuzzle();
    void PointAtWhatIsNext();
    void RunChainSoon();
    /// Refreshes the buttons and runs the chain.
    void CarryOn();

    bool HoldsBackGacha() const;
    /// Tells the player if today's box has been opened already.
    bool CheckDailyBox();
    void PlayIfBoxAvailable(std::string_view sound);
    void CollectFishReward(const std::shared_ptr<Fish>& fish);

    IAPScreen& OpenStore();
    void BindAdFreeButton();
    Routine BuyNextFrame(Ref<IAPScreen> screen);
    Routine WaitForIapInit();
    void ResumeEventLevel();

    /// The level that the play button starts.
    int firstIncompleteIndex = 0;
    /// This visit goes on into the next level as soon as no prompt is left to show.
    bool startsNextLevel = false;
    bool disableButtons = true;
    bool showSheen = false;
    bool hasShownPlaySheen = false;
    bool canShowTooltips = false;

    bool isIdling = false;
    bool isUIHidden = false;
    int framesSinceChange = 0;
    int numberOfOverlaysForHiding = 0;
    int numberOfOverlaysForNoSway = 0;
    IncomeCutscene income;

    /// Set when the transition out begins, and when it has ended.
    bool isLeavingScreen = false;
    bool transitioningOut = false;
    int lastAnimNameHash = -1;
    float lastAnimTime = 0;
};

MainMenu& BuildMainMenu(SceneObject& root);

}  // namespace quenzel
