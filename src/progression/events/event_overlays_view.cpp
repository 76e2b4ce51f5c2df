/*
 * Builds the event's overlays: lays out each dialog, wires its buttons and fills in the references
 * that `Show` and `Update` write to. Prices and end times are left for those methods, while the
 * prize's picture, the fish's name and the lists of chest pictures are read from the running event
 * during the build. The chest overlay has an animation of its own, in which a trigger leads from a
 * closed group to an open one in the same place.
 */
#include "progression/events/event_overlays.h"
#include "progression/events/running_event.h"
#include "state/design/fish_config.h"
#include "ui/cells/reward_cells.h"
#include "ui/theme/theme.h"

namespace quenzel {
namespace {

using theme::Role;

// This is also the most prizes the completion slide can show, since `EventCompleteOverlay::Show`
// walks the cells and not the prize.
constexpr int PrizeCells = 4;
/// The chest rattles for so long before its lid flies open.
constexpr float RattleSeconds = 0.45f;

/// The design's own picture of the prize, else its fish, else a cup.
std::string PrizePicture() {
    const UserEventState& event = PlayerEvent();
    // The config may be null and its picture may be empty, so both are checked before the fish is
    // tried.
    if (event.Config && !event.Config->EventPrizeImage.empty()) return event.Config->EventPrizeImage;
    const FishConfig* fish = event.GetActiveEventFishGrandPrize();
    return fish ? fish->GetImageForGachaCarousel() : "icons/trophy";
}

// Callers pass a localisation key, which is translated here, and not the text itself.
void AddEventRule(SceneObject& body, std::string picture, std::string_view textKey) {
    SceneObject& row = theme::Row(body, 270, 36);
    theme::Card(row);
    theme::Icon(row, std::move(picture), 200);
    theme::TextBox(row, Tr(textKey), theme::Aligned(theme::BodyText(54), Anchor::Left), {780, 230});
}

// Gives the animator a looping wiggle of the closed chest and the opening that `OpenChest`
// triggers. The opening is timed around `RattleSeconds`, when the closed group gives way to the
// open one. Changing that constant moves the swap, the sound, the particles and the entrance of
// the prizes together.
void AnimateChest(EventChestOverlay& overlay, SceneObject& introState, SceneObject& rewardState, SceneObject& prizes,
                  SceneObject& collect) {
    SceneObject& closed = overlay.introBoxSprite->Object();
    SceneObject& open = overlay.rewardBoxSprite->Object();
    // The opening lasts 0.45 + 0.9 = 1.35 seconds. The last thing to enter is the collect button
    // at 0.45 + 0.5 = 0.95, which leaves it 0.4 seconds. A later entrance needs a longer clip.
    Clip waiting(2), opening(RattleSeconds + 0.9f);
    theme::Wiggle(waiting, closed, 0.6f);
    // The angle of 0 undoes any tilt left by the waiting wiggle. Touch is switched off at the very
    // start, because the closed group stays visible until the swap and a second tap would play the
    // chest's sound again.
    theme::Shake(opening, closed)
        .Angle(closed, 0)
        .Scale(closed, {{0, 1}, {RattleSeconds, 1.18f}})
        .Event(0, {introState, [&introState] { introState.touchable = false; }})
        .Hide(RattleSeconds, introState)
        .Show(RattleSeconds, rewardState)
        .Sound(RattleSeconds, "ShowReward")
        .Event(RattleSeconds, {theme::SparkleBurst(open, 520, 26), &ParticleSystem::Play})
        .Event(RattleSeconds, {theme::Confetti(overlay.Object()), &ParticleSystem::Play});
    theme::Bump(opening, open, RattleSeconds);
    // The prizes start 320 below their place, on the chest's side, and a moment after the swap, so
    // that they seem to rise out of it.
    theme::SlideIn(opening, prizes, {0, -320}, RattleSeconds + 0.1f);
    theme::PopIn(opening, collect, RattleSeconds + 0.5f);
    overlay.Animator->NewLayer().AddState("Waiting", waiting).Loop();
    // "Opening" can be entered from "Waiting" alone, so a repeated trigger does not start it over.
    overlay.Animator->AddState("Opening", opening).On("ChestOpened", {"Waiting"});
}

}  // namespace

EventStartOverlay& BuildEventWelcomeOverlay(SceneObject& parent) {
    // The dialog is not closable, which makes the "Play" button the way on.
    auto [overlay, body] =
        theme::Dialog<EventStartOverlay>(parent, Tr("EventTitle"), {.closable = false, .titleRole = Role::Reward});
    SceneObject& showcase = theme::Showcase(body, 640, PrizePicture()).backdrop.Object();
    // A fish as the grand prize brings a tag, a button for its card and a pitch with its name.
    // Without one the slide falls back to the general pitch, and the button that would need a fish
    // is not built.
    const FishConfig* fish = PlayerEvent().GetActiveEventFishGrandPrize();
    if (fish) {
        theme::Tag(showcase, Tr("GrandPrize"), theme::ColorsOf(Role::Reward).lip, 92)
            .object.Pin(Anchor::TopLeft, {28, -28});
        theme::RoundButton(showcase, "Prize", "glyphs/info", Role::Navigate, theme::TouchSize)
            .OnClick(overlay, &EventStartOverlay::OnFishRewardTapped)
            .Object()
            .At(Anchor::BottomRight, {-100, 104});
    }
    theme::Paragraph(body, fish ? Tr("EventPitchFish", fish->Name) : Tr("EventPitch"));
    // The heading is empty here and gets its end time in `EventStartOverlay::Show`.
    overlay.timeLeft = theme::Countdown(theme::Heading(body, "", theme::SoftText(60)), Tr("EventEndsIn"));
    theme::PrimaryButton(body, "Play", Tr("EventGo")).OnClick(overlay, &FTUEOverlay::PlayCloseAnim);
    return overlay;
}

EventStartOverlay& BuildEventRulesOverlay(SceneObject& parent) {
    auto [overlay, body] = theme::Dialog<EventStartOverlay>(parent, Tr("EventRulesTitle"), {.closable = false});
    AddEventRule(body, "portraits/crab", "EventRuleTurns");
    AddEventRule(body, "icons/fish_bowl", "EventRuleFish");
    AddEventRule(body, "campaign/grand_chest", "EventRuleChests");
    theme::PrimaryButton(body, "Okay", Tr("GotIt")).OnClick(overlay, &FTUEOverlay::PlayCloseAnim);
    return overlay;
}

EventTimerOverrideOverlay& BuildEventTimerOverrideOverlay(SceneObject& parent) {
    auto [overlay, body] = theme::Dialog<EventTimerOverrideOverlay>(parent, Tr("SkipWaitTitle"));
    SceneObject& showcase = theme::Showcase(body, 460, "icons/clock").backdrop.Object();
    SceneObject& coins = theme::CurrencyCounter(showcase, "Store", CurrencyType::Coin, 330, true).object;
    // The tap's own sound is cleared because `OpenStoreFromCounter` plays "IAPOpen", and two
    // sounds would overlap.
    theme::Tappable(coins.Pin(Anchor::TopRight, {-20, -16}))
        .OnClick(overlay, &EventTimerOverrideOverlay::OnCurrencyButton)
        .sound.clear();
    theme::Paragraph(body, Tr("SkipWaitText"));
    overlay.countdownText = theme::Countdown(theme::Heading(body, "", theme::InkText(110)), "{time}", 3);

    theme::FaceButton& buy = theme::PrimaryButton(body, "Buy", "", {820, 200});
    // `OnBuyTapped` chooses between "Click" and "Reject", so the button itself must stay silent.
    buy.OnClick(overlay, &EventTimerOverrideOverlay::OnBuyTapped).sound.clear();
    // The button was made without a caption, and this row on its face takes the place of one. The
    // price needs a label of its own because `Update` rewrites it.
    SceneObject& label = theme::Row(*buy.face->top, 150, 20);
    theme::Label(label, Tr("SkipWait"), theme::FaceText(Role::Go));
    theme::Icon(label, theme::CurrencyPicture(CurrencyType::Coin), 104);
    overlay.cost = theme::Label(label, "", theme::FaceText(Role::Go));
    return overlay;
}

EventChestOverlay& BuildEventChestOverlay(SceneObject& parent) {
    constexpr float ChestSize = 640;
    constexpr Vec2 ChestPlace{0, -260};
    auto [overlay, body] = theme::Sheet<EventChestOverlay>(parent, 0.85f);
    overlay.HideWhatsBelow = true;
    overlay.SoundOnClose = "ItemEarned";
    // Both lists follow the map's order, since `Show` picks from them by the treasure's index.
    overlay.closedChestSprites = ChestPictures(false);
    overlay.openChestSprites = ChestPictures(true);
    theme::Radiance(body, 1500).Object().At(Anchor::Center, ChestPlace);
    theme::Label(body, Tr("TreasureTitle"), theme::WaterText(150, theme::Gold)).Object().At(Anchor::Center, {0, 990});

    // The closed and the open group fill the same sheet, and their chests share one size and one
    // place. The swap in the middle of the animation therefore looks like a single chest opening.
    SceneObject& introState = body.AddChild("Closed").Fill();
    overlay.introBoxSprite = theme::Icon(introState, "icons/chest", ChestSize);
    overlay.introBoxSprite->Object().At(Anchor::Center, ChestPlace);
    theme::Label(introState, Tr("TreasureFound"), theme::WaterText(76)).Object().At(Anchor::Center, {0, 420});
    theme::Pulse(theme::Label(introState, Tr("TreasureTap"), theme::WaterText(84)).Object())
        .At(Anchor::Center, {0, -860});
    // The button fills the whole group, so a tap anywhere opens the chest. As a child of the
    // closed group it disappears along with it.
    introState.AddChild("Continue").Fill().Add<Button>().OnClick(overlay, &EventChestOverlay::OpenChest);

    // Inactive until the opening clip shows it, which also keeps "Collect" out of reach while the
    // chest is closed.
    SceneObject& rewardState = body.AddChild("Open").Fill().SetActive(false);
    overlay.rewardBoxSprite = theme::Icon(rewardState, "icons/chest_open", ChestSize);
    overlay.rewardBoxSprite->Object().At(Anchor::Center, ChestPlace);
    SceneObject& prizes = AddColumn(rewardState, "Prizes", {.spacing = 10}).SetSize({1360, 760});
    prizes.At(Anchor::Center, {0, 480});
    // Stays hidden unless `EventChestOverlay::Show` finds a fish among the rewards.
    SceneObject& fish = theme::Bob(prizes.AddChild("Fish").SetSize({720, 470})).SetActive(false);
    const Color glow = theme::ColorsOf(Role::Navigate).top;
    fish.Add<Box>(BoxStyle{.top = glow, .radius = BoxStyle::Round, .blur = 220, .insets = Insets::Sides(100, 10)});
    overlay.fishReward = fish.Add<Image>();
    overlay.rewardContainer = theme::Row(prizes, 280, 50);
    SceneObject& collect = theme::PrimaryButton(rewardState, "Collect", Tr("Collect"))
                               .OnClick(overlay, &FTUEOverlay::PlayCloseAnim)
                               .Object();
    // This comes last because the animation needs the objects built above, with the button already
    // at its resting place.
    AnimateChest(overlay, introState, rewardState, prizes, collect.At(Anchor::Center, {0, -860}));
    return overlay;
}

EventCompleteOverlay& BuildEventCompleteOverlay(SceneObject& parent) {
    auto [overlay, body] = theme::Dialog<EventCompleteOverlay>(parent, Tr("EventCompleteTitle"),
                                                               {.closable = false, .titleRole = Role::Reward});
    theme::Showcase(body, 540, "icons/trophy");
    theme::Heading(body, Tr("EventChampion"));
    // The text and the row of prizes are both built, and `Show` leaves one of them visible,
    // depending on whether a reward was won.
    overlay.noRewardView = theme::Paragraph(body, Tr("EventCompleteText")).Object();
    overlay.rewardView = theme::Row(body, 380, 24);
    theme::Well(*overlay.rewardView);
    for (int i = 0; i < PrizeCells; ++i) overlay.rewards.emplace_back(BuildEventRewardCell(*overlay.rewardView));
    theme::PrimaryButton(body, "Continue", Tr("Continue")).OnClick(overlay, &FTUEOverlay::PlayCloseAnim);
    // Adds to the clip of the dialog's existing "Intro" state, so the fanfare and the confetti
    // accompany the entrance.
    overlay.Animator->State("Intro")
        .clip.Sound(0.1f, "Fanfare")
        .Event(0.1f, {theme::Confetti(overlay.Object()), &ParticleSystem::Play});
    return overlay;
}

CampaignReturnOverlay& BuildCampaignReturnOverlay(SceneObject& parent) {
    auto [overlay, body] = theme::Dialog<CampaignReturnOverlay>(parent, Tr("EventReturnTitle"));
    theme::Showcase(body, 460, "store/fish_trio");
    theme::Paragraph(body, Tr("EventReturnText"));
    theme::PrimaryButton(body, "Continue", Tr("EventReturn"), {820, 200})
        .OnClick(overlay, &CampaignReturnOverlay::GoToMainGame);
    return overlay;
}

}  // namespace quenzel
