/*
 * Builds the daily puzzle's part of the menu and ties it to one DailyPuzzlePanel component.
 * BuildDailyPuzzlePanel adds the panel, then four builders create scene objects, bind their taps
 * to the panel's methods and store references in its fields. The buttons and the streak counter
 * share one spot among the controls, while the two popups go under the popup parent. Several texts
 * and pictures start empty and can be filled later through those references.
 */
#include "menu/main_menu.h"
#include "menu/menu_parts.h"
#include "menu/panels/daily_puzzle_panel.h"
#include "progression/daily/daily_widgets.h"
#include "progression/quests/objective_progress_widget.h"

namespace quenzel {
namespace {

using theme::Role;

// Play, done and reward are built in the same spot. The timer receives the first two, so that it
// can switch between them, while the reward is handed to the panel alone.
void BuildButtons(DailyPuzzlePanel& panel, SceneObject& spot) {
    SceneObject& play = menu_parts::Attention(spot);
    menu_parts::CalendarButton(play, "DailyPuzzle", false).OnClick(panel, &DailyPuzzlePanel::OnPlayDailyPuzzle);
    // This is the object that Attention returned, not the button itself, so switching it off hides
    // the button inside it too.
    panel.DailyPuzzlePlay = play;

    Button& done = menu_parts::CalendarButton(spot, "DailyDone", true).OnClick(panel, &DailyPuzzlePanel::ShowInfoPopup);
    panel.DailyPuzzleComplete = done.Object();

    auto& timer = spot.Add<DailyTimer>();
    timer._display = theme::CaptionBelow(done.Object(), "");
    timer.DailyPuzzlePlay = play;
    timer.DailyPuzzleComplete = done.Object();

    // It covers whichever of the other two the timer shows.
    SceneObject& reward = spot.AddChild("Reward").SetActive(false);
    theme::Radiance(reward, 460);
    auto& collect = theme::RoundButton(reward, "StreakReward", "icons/gift", Role::Go, menu_parts::ButtonSize + 16);
    theme::Pulse(collect.OnClick(panel, &DailyPuzzlePanel::ShowDailyRewardOverlay).Object());
    // The panel gets the parent of the button, so the radiance and the button appear and vanish
    // together, although the pulse moves just the button.
    panel.DailyPuzzleRewardButton = reward;
}

void BuildStreakCounter(DailyPuzzlePanel& panel, SceneObject& spot) {
    SceneObject& widget = spot.AddChild("Streak").SetSize({250, theme::TouchSize}).At(Anchor::Center, {0, 165});
    theme::Tappable(widget).OnClick(panel, &DailyPuzzlePanel::ShowInfoPopup);
    ObjectiveProgressWidget& progress = BuildStreakProgressWidget(widget);
    panel.DailyPuzzleQuestWidget = widget;
    panel.DailyPuzzleQuestProgress = progress;
    panel.DailyPuzzleProgressTexts = {progress.ProgressText};
    // The label for a finished streak goes under the same parent as the progress text, which must
    // therefore have a parent by now.
    panel.DailyPuzzleProgressCompleteTexts = {
        theme::Label(*progress.ProgressText->Object().Parent(), Tr("StreakDone"), theme::WaterText(40))};
}

void BuildInfoPopup(DailyPuzzlePanel& panel, SceneObject& popups) {
    auto [popup, body, close] = menu_parts::Popup(popups, Tr("DailyPuzzle"));
    close.OnClick(panel, &DailyPuzzlePanel::CloseDailyPuzzlePopup);
    panel.DailyPuzzleInfoPopup = popup;

    SceneObject& road = theme::Row(body, 440, 60);
    theme::WaterWell(road, 44);
    BuildDateTimeDisplay(road);
    theme::Icon(road, "glyphs/play", 90);
    panel.streakPrizeIcon = theme::Picture(road, "", {380, 320});
    theme::Bob(panel.streakPrizeIcon->Object());

    panel.streakGoal = theme::Paragraph(body, "");
    panel.streakPips = theme::Row(body, 140, 12);
    // The component sits on the popup but works on the row of pips, so streakPips has to be set
    // before this line.
    popup.Add<DailyPuzzleCounterActivate>()._counter = panel.streakPips;
    theme::PrimaryButton(body, "Continue", Tr("Continue")).OnClick(panel, &DailyPuzzlePanel::CloseDailyPuzzlePopup);
}

void BuildStreakPopup(DailyPuzzlePanel& panel, SceneObject& popups) {
    auto [popup, body, close] = menu_parts::Popup(popups, Tr("StreakComplete"), Role::Reward);
    // With the close button hidden, Collect is the one button left here, so the player leaves by
    // taking the reward.
    close.Object().SetActive(false);
    panel.DailyPuzzleStreakCompletePopup = popup;
    panel.DailyPuzzleStreakCompleteFishIcon = theme::Showcase(body, 520).picture;
    panel.DailyPuzzleStreakCompleteFishText = theme::Paragraph(body, "", theme::InkText(68));
    panel.DailyPuzzleStreakCompleteGemsText = theme::Paragraph(body, "", theme::InkText(68));
    // The two state objects are the texts' own objects, so toggling a state shows or hides that
    // line of text.
    panel.DailyPuzzleStreakCompletePopupFishState = panel.DailyPuzzleStreakCompleteFishText->Object();
    panel.DailyPuzzleStreakCompletePopupGemsState = panel.DailyPuzzleStreakCompleteGemsText->Object();
    theme::PrimaryButton(body, "Collect", Tr("Collect"))
        .OnClick(panel, &DailyPuzzlePanel::CollectDailyPuzzleStreakReward)
        .sound = "ItemEarned";
    theme::Confetti(popup).style.playsWhenShown = true;
}

}  // namespace

// The panel has to exist before the builders run, since they bind callbacks to it and write into
// its fields.
DailyPuzzlePanel& BuildDailyPuzzlePanel(SceneObject& controls, SceneObject& popups, MainMenu& menu) {
    // It sits on the window, so that opening the settings does not stop its count.
    auto& panel = menu.Object().Add<DailyPuzzlePanel>();
    panel.menu = menu;
    SceneObject& spot = menu_parts::Spot(controls, menu_parts::DailyPuzzlePlace);
    BuildButtons(panel, spot);
    BuildStreakCounter(panel, spot);
    BuildInfoPopup(panel, popups);
    BuildStreakPopup(panel, popups);
    return panel;
}

}  // namespace quenzel
