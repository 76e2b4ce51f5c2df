/*
 * Builds the menu's scene tree in code and wires its controls to MainMenu and the panel widgets.
 * BuildMainMenu makes the containers, lets a builder for each area fill them and store references
 * in the menu's fields, and hands the four edge groups to Animate last. Those fields are what the
 * refresh methods use later. Popups, settings and the debug overlay sit outside the edge groups,
 * so they do not slide away when the controls hide.
 */
#include "engine/engine.h"
#include "menu/main_menu.h"
#include "menu/menu_parts.h"
#include "menu/panels/daily_puzzle_panel.h"
#include "menu/panels/extras_view.h"
#include "menu/panels/happiness_widget.h"
#include "menu/panels/offer_buttons.h"
#include "menu/panels/settings_panel.h"
#include "menu/panels/stamina_widget.h"
#include "progression/daily/daily_reward_gems.h"
#include "progression/events/main_menu_event_button.h"
#include "progression/quests/quest_button.h"
#include "state/design/design_information.h"
#include "ui/root/ui_manager.h"
#include "ui/widgets/idle_animator.h"

namespace quenzel {
namespace {

using namespace menu_parts;
using theme::Role;

/// Left alone for so long, the menu leaves the screen to the fish.
constexpr float IdleSeconds = 30;
// Positive y points up, so the counters hang 110 below the top edge.
constexpr float CountersY = -110;

/// The controls along one edge, which come and go together.
struct Edge {
    SceneObject& group;
    /// Where they are while hidden.
    Vec2 away;
};

// The widget sits on its own child of the menu, not on the counter, and reaches the counter's
// parts through the references set here.
void BuildStamina(MainMenu& menu, SceneObject& top) {
    const theme::Counter counter = theme::CurrencyCounter(top, "Energy", CurrencyType::Stamina, 300);
    counter.object.At(Anchor::TopLeft, {1030, CountersY});
    auto& widget = menu.Object().AddChild("Stamina").Add<StaminaWidget>();
    menu.stamina = widget;
    widget.staminaBtn = theme::Tappable(counter.object).OnClick(widget, &StaminaWidget::OnStaminaTapped);

    SceneObject& icon = counter.icon.Object();
    widget.StaminaAnimator = icon.Add<Animator>();
    widget.StaminaAnimator->AddState("Full", Clip().Scale(icon, 1)).When("IsFull", true);
    // While IsFull is false the icon breathes: full size at 0, 0.86 at one second and full size
    // again at two, which makes the loop seamless.
    widget.StaminaAnimator->AddState("Charging", Clip(2).Scale(icon, {{0, 1}, {1, 0.86f}, {2, 1}}))
        .When("IsFull", false)
        .Loop();

    const auto [bubble, text] = theme::Tooltip(top, "", Anchor::Top, 640);
    bubble.At(Anchor::TopLeft, {1040, CountersY - 60});
    widget.staminaTimer = theme::Countdown(text, Tr("NextStaminaIn"));
    widget.staminaTimer->OnTimerExpired.Add({widget, [&widget](Text&) { widget.StaminaLabelFinished(); }});
    Clip show(theme::PopSeconds);
    widget.staminaTooltipAnimator = bubble.Add<Animator>();
    widget.staminaTooltipAnimator->AddState("Hidden", Clip().Opacity(bubble, 0))
        .When("Visible", false)
        .BlendIn(theme::LeaveSeconds);
    widget.staminaTooltipAnimator->AddState("Shown", theme::PopIn(show, bubble)).When("Visible", true);
    // Starts invisible so that the bubble does not show before its animator has applied a state.
    bubble.opacity = 0;
}

void BuildHappiness(MainMenu& menu, SceneObject& top) {
    SceneObject& object = top.AddChild("NextTank").SetSize({800, 190}).At(Anchor::Top, {0, -305});
    // The whole 800 by 190 area is the tap target, name and bar included.
    theme::Tappable(object).OnClick(menu, &MainMenu::OnBuyTank);
    auto& widget = object.Add<HappinessWidget>();
    menu.happiness = widget;
    widget.HappinessWidgetTankName = theme::Label(object, "", theme::WaterText(68), 800);
    widget.HappinessWidgetTankName->Object().At(Anchor::Center, {0, 48});
    const theme::Bar bar = theme::ProgressBar(object, {680, 66}, Role::Select, theme::Ground::Water);
    bar.object.At(Anchor::Center, {0, -44});
    theme::Icon(bar.object, "icons/happiness", 100).Object().At(Anchor::Left, {-14, 0});
    theme::Icon(bar.object, "icons/tank", 100).Object().At(Anchor::Right, {14, 0});
    widget.HappinessProgressBar = bar.controller;
    widget.HappinessTankProgress = bar.text;
}

void BuildTop(MainMenu& menu, SceneObject& top) {
    const auto addCounter = [&](std::string name, CurrencyType currency, float x, bool withPlus) {
        SceneObject& counter = theme::CurrencyCounter(top, std::move(name), currency, 390, withPlus).object;
        // The button's own sound is cleared because OnCurrencyButton plays one itself, and only
        // after TakesTaps has let the tap through.
        theme::Tappable(counter.At(Anchor::TopLeft, {x, CountersY}))
            .OnClick(menu, &MainMenu::OnCurrencyButton)
            .sound.clear();
    };
    addCounter("Coins", CurrencyType::Shell, 235, false);
    addCounter("Store", CurrencyType::Buck, 655, true);
    theme::RoundButton(top, "Settings", "glyphs/gear", Role::Navigate, 136)
        .OnClick(menu, &MainMenu::OnToggleSettings)
        .Object()
        .At(Anchor::TopRight, {-112, CountersY});
    if (Engine::Get().Options().debug) {
        theme::RoundButton(top, "Debug", "glyphs/bug", Role::Disabled, 130)
            .OnClick(menu, &MainMenu::ShowDebugMenu)
            .Object()
            .At(Anchor::TopRight, {-112, -300});
    }
    BuildHappiness(menu, top);
    BuildStamina(menu, top);
}

SceneObject& AddSideColumn(SceneObject& parent, Place place, float spacing) {
    return AddColumn(parent, "Column", {.spacing = spacing, .fitsLength = true})
        .SetWidth(280)
        .Pin(place.anchor, place.distance);
}

void BuildQuests(MainMenu& menu, SceneObject& left) {
    menu.QuestContainer = AddSideColumn(left, QuestsPlace, 36);
    // The buttons are built once, for the design's slot count but at least one: with
    // objectiveSlots at 0, one slot is still made. UpdateQuestUI hides those without a quest.
    for (int slot = 0; slot < std::max(DesignInformation::Instance->objectiveSlots, 1); ++slot) {
        QuestButton& quest =
            *menu.QuestButtons.emplace_back(BuildQuestButton(*menu.QuestContainer, fmt::format("Quest{}", slot)));
        quest.Parent = menu;
        quest.CooldownText->OnTimerExpired.Add({menu, [&menu](Text&) { menu.QuestCooldownEnded(); }});
    }
}

void BuildOffers(MainMenu& menu, SceneObject& right) {
    SceneObject& column = AddSideColumn(right, OffersPlace, 84);
    // Each configured event gets a button, running or not; UpdateEventUI later initialises them
    // from the player's event.
    for (const EventConfig& event : DesignInformation::Instance->EventConfigs) {
        menu.eventButtons.emplace_back(BuildMainMenuEventButton(column, event.EventId()));
    }
    auto& offers = column.Add<OfferButtons>();
    offers.menu = menu;
    menu.offers = offers;
    for (const LimitedTimeOffer& offer : DesignInformation::Instance->limitedTimerOffers) {
        Button& button = CaptionedButton(column, NameOf(offer.offerId), "icons/sale", Role::Premium, "");
        // Offers start hidden and are recorded with their id and countdown, so OfferButtons can
        // find the button that belongs to an offer.
        SceneObject& object = button.Object().SetActive(false);
        button.OnClick(offers, [&offers, &object] { offers.OnLimitedTimeButtonTapped(object); });
        LimitedTimeFormatter& countdown = theme::Countdown(theme::CaptionBelow(object, ""));
        countdown.OnTimerExpired.Add({offers, [&offers](Text&) { offers.OnLimitedTimeButtonExpired(); }});
        offers.limitedTimeButtons.push_back({offer.offerId, object, countdown});
    }
    menu.AdFreeButton = CaptionedButton(column, "AdFree", "icons/no_ads", Role::Navigate, Tr("MenuNoAds"))
                            .OnClick(menu, &MainMenu::OnAdFreeTapped)
                            .Object();

    // Both event tooltips share this spot, 270 to the left of the column's place and 100 below it.
    SceneObject& eventSpot = Spot(right, {OffersPlace.anchor, OffersPlace.distance + Vec2(-270, -100)});
    menu.RematchTooltip = Tooltip(eventSpot, Tr("RematchTip"), Anchor::Right, {0, 0}, 640);
    menu.DailyEventTooltip = Tooltip(eventSpot, Tr("DailyEventTip"), Anchor::Right, {0, 0}, 640);
    theme::PrimaryButton(*menu.DailyEventTooltip, "Okay", Tr("GotIt"), theme::SmallButton)
        .OnClick(menu, &MainMenu::DailyEventTooltipGotIt);
}

void BuildPlay(MainMenu& menu, SceneObject& bottom) {
    SceneObject& spot = Spot(bottom, PlayPlace);
    // The animator belongs to the attention object, while the tooltips hang on the spot, so
    // wiggling the button does not shake them. DrawAttention brings the animator's parent to the
    // front.
    SceneObject& attention = Attention(spot);
    theme::FaceButton& play = PlayButton(attention, "Play", "");
    play.OnClick(menu, &MainMenu::OnPlay);
    menu.PuzzleButton = spot;
    menu.PuzzleButtonText = play.label;
    menu.PlayAnimators = {attention.Get<Animator>()};
    // Both tooltips occupy the same position; PointAtWhatIsNext picks the first for level 1 and
    // the other for the later guided levels.
    menu.FirstPlayTooltip = Tooltip(spot, Tr("FirstPlayTip"), Anchor::Bottom, {0, 135}, 720);
    menu.PlayTooltip = Tooltip(spot, Tr("PlayTip"), Anchor::Bottom, {0, 135}, 720);
}

void BuildFishShop(MainMenu& menu, SceneObject& bottom) {
    SceneObject& spot = Spot(bottom, FishShopPlace);
    SceneObject& attention = Attention(spot);
    const theme::Labelled badge =
        theme::Badge(FishShopButton(attention, "FishShop").OnClick(menu, &MainMenu::OnGachaButton).Object());
    menu.BuyFishButton = spot;
    menu.BuyFishBadge = badge.object;
    menu.BuyFishBadgeText = badge.text;
    menu.GachaAnimators = {attention.Get<Animator>()};

    // The button is in a corner, so the bubble's tail is moved to its near end.
    constexpr float Width = 740, TailShift = 290;
    menu.BuyTooltip = Tooltip(spot, Tr("BuyTip"), Anchor::Bottom, {TailShift - 10, 125}, Width);
    // The bubble's centre lies 280 to the right of the spot and its tail 290 to the left of that
    // centre, so the tail ends up 10 left of the spot's centre.
    menu.BuyTooltip->FindChild("Tail")->offset.x = -TailShift;
}

// Two faces share one spot, and UpdateDailyCatchButton shows one at a time. The ready face sits
// inside the attention object and can wiggle; the cooldown face hangs directly on the spot and
// stays still. Both lead to OnDailyCatchButton, which answers a tap during the cooldown with a
// message.
void BuildDailyCatch(MainMenu& menu, SceneObject& right) {
    SceneObject& spot = Spot(right, DailyCatchPlace);
    SceneObject& attention = Attention(spot);
    const auto addFace = [&menu](SceneObject& parent, Role role, std::string caption) -> SceneObject& {
        return CaptionedButton(parent, "DailyCatch", "icons/mystery_fish", role, std::move(caption))
            .OnClick(menu, &MainMenu::OnDailyCatchButton)
            .Object();
    };
    menu.DailyCatchButton = spot;
    menu.DailyCatchAnimators = {attention.Get<Animator>()};
    menu.DailyCatchButtonNotCooldownState = addFace(attention, Role::Go, Tr("MenuCatch"));
    theme::Badge(*menu.DailyCatchButtonNotCooldownState);
    menu.DailyCatchButtonCooldownState = addFace(spot, Role::Disabled, "");
    menu.DailyCatchTimer = theme::Countdown(theme::CaptionBelow(*menu.DailyCatchButtonCooldownState, ""));
    menu.DailyCatchTimer->OnTimerExpired.Add({menu, [&menu](Text&) { menu.UpdateButtons(); }});
}

void BuildExtras(MainMenu& menu, SceneObject& left) {
    SceneObject& popup = BuildExtrasPopup(*menu._mainCanvas, menu);
    Button& button = CaptionedButton(Spot(left, ExtrasPlace), "Extras", "icons/chest", Role::Navigate, Tr("Extras"));
    // TakesTaps is asked at each tap, so the popup does not open while the menu refuses taps.
    button.OnClick(menu, [&menu, &popup] { popup.SetActive(menu.TakesTaps()); });
    menu.ExtrasButton = button.Object();
    button.Object().Add<DailyRewardShopNotification>()._norification = theme::Badge(button.Object()).object;
}

void Animate(MainMenu& menu, const std::vector<Edge>& edges) {
    constexpr float Stagger = 0.04f, HideSeconds = 0.2f;
    // With four edges the slides start at 0, 0.04, 0.08 and 0.12 seconds, and the clip lasts
    // PopSeconds plus 0.16.
    const float enterSeconds = theme::PopSeconds + Stagger * static_cast<float>(edges.size());
    Clip enter(enterSeconds), gone(HideSeconds);
    float start = 0;
    for (const Edge& edge : edges) {
        SceneObject& group = edge.group;
        // Hidden until the enter clip brings the group in, so nothing flashes up before the intro.
        group.opacity = 0;
        // The exchange passes the current start and moves it on for the next edge. Touch returns
        // as the enter clip begins and goes as the leaving clip begins, so a control on its way
        // out cannot be tapped.
        theme::SlideIn(enter, group, edge.away, std::exchange(start, start + Stagger)).Event(0, {group, [&group] {
                                                                                                     group.touchable =
                                                                                                         true;
                                                                                                 }});
        gone.Opacity(group, 0).ShiftX(group, edge.away.x).ShiftY(group, edge.away.y).Event(0, {group, [&group] {
                                                                                                   group.touchable =
                                                                                                       false;
                                                                                               }});
    }

    auto& animator = menu.Object().Add<Animator>();
    menu.Animator = animator;
    menu.HasTransitionOut = true;
    // Until the intro has ended, a tap would only be ignored.
    SceneObject& controls = *menu.GeneralState;
    const auto takeTouches = [&controls](bool take) {
        return Action(controls, [&controls, take] { controls.touchable = take; });
    };
    // The groups become touchable as the clip starts, so their parent blocks touches until it
    // ends. Only then are the buttons enabled and the prompt chain started by TryShowOverlay.
    animator.AddState("MainMenuIntro", enter)
        .Then("MainMenuIdle")
        .clip.Event(0, takeTouches(false))
        .Event(enterSeconds, takeTouches(true))
        .Event(enterSeconds, {menu, &MainMenu::EnableButtons})
        .Event(enterSeconds, {menu, &MainMenu::TryShowOverlay});
    animator.AddState("MainMenuIdle");
    // Reachable only from the idle and show states, so idling cannot cut the intro or the way out
    // short.
    animator.AddState("MainMenuUIHide", gone)
        .When("IsIdling", true, {"MainMenuIdle", "MainMenuUIShow"})
        .BlendIn(HideSeconds)
        .Then("MainMenuUIHiddenIdle");
    animator.AddState("MainMenuUIHiddenIdle", gone).clip.Event(0, takeTouches(true));
    // Entered only from the hidden state: if idling stops in the middle of the hide, the hide
    // plays out first and then the controls return.
    animator.AddState("MainMenuUIShow", enter).When("IsIdling", false, {"MainMenuUIHiddenIdle"}).Then("MainMenuIdle");
    // The leave ends in TransitionOutComplete after 0.2 seconds, when the groups have faded out.
    animator.AddState("MainMenuOut", gone)
        .On("TransitionOut")
        .BlendIn(HideSeconds)
        .clip.Event(HideSeconds, {menu, &MainMenu::TransitionOutComplete});
}

}  // namespace

MainMenu& BuildMainMenu(SceneObject& root) {
    auto [menu, content] = theme::Window<MainMenu>(root, WindowType::MainMenuScene);
    // There is no design to build from yet. The window will boot the game instead.
    if (!UIManager::Instance) return menu;
    // The containers come first, because the builders and Animate dereference them: GeneralState
    // parents the edge groups, and _mainCanvas is handed to the extras popup and the daily puzzle
    // panel.
    menu.GeneralState = content.AddChild("Controls").Fill();
    menu._mainCanvas = menu.Object().AddChild("Popups").Fill();
    menu.settings = BuildSettingsPanel(menu.Object(), menu);
    menu.SettingsObject = menu.settings->Object();
    menu.DebugOverlay = menu.Object().AddChild("DebugOverlay").Fill();
    menu.IdleAnimator = menu.Object().AddChild("Idle").Add<IdleAnimator>();
    menu.IdleAnimator->SecondsUntilPulse = IdleSeconds;

    SceneObject& right = menu.GeneralState->AddChild("Right").Fill();
    SceneObject& left = menu.GeneralState->AddChild("Left").Fill();
    SceneObject& bottom = menu.GeneralState->AddChild("Bottom").Fill();
    SceneObject& top = menu.GeneralState->AddChild("Top").Fill();
    BuildTop(menu, top);
    BuildQuests(menu, left);
    BuildExtras(menu, left);
    BuildOffers(menu, right);
    BuildDailyCatch(menu, right);
    menu.dailyPuzzle = BuildDailyPuzzlePanel(bottom, *menu._mainCanvas, menu);
    BuildPlay(menu, bottom);
    BuildFishShop(menu, bottom);
    // Each group leaves towards its own edge: the top one 260 up, the bottom one 320 down, and the
    // sides 320 outwards.
    Animate(menu, {{top, {0, 260}}, {bottom, {0, -320}}, {left, {-320, 0}}, {right, {320, 0}}});
    return menu;
}

}  // namespace quenzel
