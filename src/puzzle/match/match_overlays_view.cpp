/*
 * Lays out the dialogs shown before and after a match, and connects their buttons to the overlays'
 * methods. The helpers add pieces to a parent and store references in the overlay's public fields,
 * through which names, scores and fish can be filled in later. The win and lose groups are built
 * together, and the inner popups start hidden. The pictures and blank scores put in here are
 * placeholders.
 */
#include "puzzle/match/match_overlays.h"
#include "puzzle/match/match_widgets.h"
#include "state/design/design_information.h"
#include "ui/theme/theme.h"

namespace quenzel {
namespace {

using theme::Role;

constexpr StackStyle GroupStyle{.spacing = 40, .stretches = true, .fitsLength = true};

/// A portrait on a disc in its side's colour.
Image& AddMedallion(SceneObject& parent, bool isPlayer, float size) {
    SceneObject& disc = KeepBreadth(parent.AddChild(isPlayer ? "Portrait" : "Rival")).SetSize(Vec2(size));
    const theme::FaceColors colors = theme::ColorsOf(isPlayer ? Role::Go : Role::Select);
    disc.Add<Box>(BoxStyle{colors.top, colors.bottom, BoxStyle::Round, 10, White});
    // The caller gets the picture, not the disc; to move the medallion it has to go through the
    // picture's parent.
    return theme::Icon(disc, "icons/mystery_fish", size * 0.92f);
}

/// The player's own, which a tap changes.
SceneObject& AddOwnMedallion(SceneObject& parent, float size, bool smiling, Action tapped) {
    SceneObject& portrait = AddMedallion(parent, true, size).Object();
    portrait.Add<PortraitImage>(smiling);
    // The disc takes the taps, and it is the disc that is returned, so callers can place it
    // directly.
    return theme::Tappable(*portrait.Parent()).OnClick(std::move(tapped)).Object();
}

/// A hidden dialog over the overlay's own.
theme::DialogFrame AddInnerDialog(SceneObject& overlay, Ref<SceneObject>& popup, std::string title, Role role) {
    popup = overlay.AddChild("Popup").Fill().SetActive(false);
    const theme::DialogFrame frame =
        theme::BuildDialogFrame(*popup, std::move(title), {.titleRole = role, .width = 1120});
    theme::PopsIn(frame.body);
    return frame;
}

// The parts that AddTeams hands on to the overlay. The references point into the scene, so the
// objects outlast this struct.
struct TeamCard {
    Box& banner;
    Text& name;
    Text& power;
    SceneObject& fish;
};

/// A banner, with room for a portrait at one end, over a row of fish.
TeamCard AddTeamCard(SceneObject& body, bool isPlayer) {
    SceneObject& card = body.AddChild("Team").SetHeight(470);
    theme::Well(card);
    SceneObject& strip = card.AddChild("Banner").AlongTop(200);
    Box& banner = strip.Add<Box>(BoxStyle{White, Color::Hex(0xc4c4c4), 44});

    const Vec2 edge = isPlayer ? Anchor::Left : Anchor::Right;
    // The offset points inwards from whichever edge the side uses, which leaves the portrait its
    // room at that edge.
    const float x = isPlayer ? 650 : -650;
    Text& name = theme::TextBox(strip, Tr("You"), theme::Aligned(theme::WaterText(80), edge), {680, 100});
    name.Object().At(edge, {x, 40});
    Text& power =
        theme::TextBox(strip, Tr("MatchPower"), theme::Aligned(theme::WaterText(56, theme::Gold), edge), {680, 76});
    power.Object().At(edge, {x, -46});
    return {banner, name, power, theme::Row(card, 180, 28).At(Anchor::Bottom, {0, 132})};
}

void AddTeams(PregameOverlay& overlay, SceneObject& body) {
    constexpr float PortraitSize = 250;
    overlay.strongColor = theme::ColorsOf(Role::Navigate).top;
    overlay.weakColor = theme::ColorsOf(Role::Disabled).bottom;

    const TeamCard you = AddTeamCard(body, true);
    AddOwnMedallion(you.banner.Object(), PortraitSize, true, {overlay, &PregameOverlay::PlayerPortraitTapped})
        .At(Anchor::Left, {150, 14});
    overlay.YourBanner = you.banner;
    overlay.YourPower = you.power;
    overlay.YourFishContainer = you.fish;

    theme::Heading(body, Tr("Versus"), theme::WaterText(84, theme::Gold)).Object().SetHeight(100);

    const TeamCard rival = AddTeamCard(body, false);
    overlay.OpponentImage = AddMedallion(rival.banner.Object(), false, PortraitSize);
    overlay.OpponentImage->Object().Parent()->At(Anchor::Right, {-150, 14});
    overlay.OpponentBanner = rival.banner;
    overlay.OpponentName = rival.name;
    overlay.OpponentPower = rival.power;
    overlay.TheirFishContainer = rival.fish;
}

void AddTooHardPopup(PregameOverlay& overlay) {
    const theme::DialogFrame frame =
        AddInnerDialog(overlay.Object(), overlay.TooHardPopup, Tr("TooHardTitle"), Role::Select);
    frame.close->OnClick(overlay, &PregameOverlay::DeclinePlay);
    theme::Showcase(frame.body, 380, "store/fish_trio");
    overlay.TooHardTexts = {theme::Paragraph(frame.body, Tr("TooHardText"))};
    // Goes to Play and not TryPlay, which could raise the same warning again.
    theme::PrimaryButton(frame.body, "Play", Tr("PlayAnyway")).OnClick(overlay, &PregameOverlay::Play);
}

/// Both portraits over their names and scores.
void AddScoreboard(PostgameOverlay& overlay, SceneObject& group, bool won) {
    // Everything on one side shares an x, Apart to the left of the centre for the player and to
    // the right for the opponent, with portrait, name and score stacked downwards at 120, -90 and
    // -212.
    constexpr float PortraitSize = 300, Apart = 290;
    SceneObject& board = group.AddChild("Scores").SetHeight(640);
    theme::WaterWell(board, 44);
    board.Add<Clipper>();
    if (won) theme::Radiance(board, 820).Object().At(Anchor::Center, {-Apart, 120});
    theme::Label(board, Tr("Versus"), theme::WaterText(84)).Object().At(Anchor::Center, {0, 120});

    const auto addText = [&board](std::string text, TextStyle style, Vec2 place) -> Text& {
        Text& label = theme::Label(board, std::move(text), style, 440);
        label.Object().At(Anchor::Center, place);
        return label;
    };
    const TextStyle nameStyle = theme::WaterText(64), scoreStyle = theme::WaterText(140, theme::Gold);
    AddOwnMedallion(board, PortraitSize, won, {overlay, &PostgameOverlay::PlayerPortraitTapped})
        .At(Anchor::Center, {-Apart, 120});
    addText(Tr("You"), nameStyle, {-Apart, -90});
    // This function runs once for each group, win first, so the lists end up with two entries: 0
    // for the win group and 1 for the lose group. Whatever fills them in must pick the entry of
    // the group on show, or write to both.
    overlay.YourScores.emplace_back(addText("", scoreStyle, {-Apart, -212}));
    overlay.OpponentImages.emplace_back(AddMedallion(board, false, PortraitSize))
        ->Object()
        .Parent()
        ->At(Anchor::Center, {Apart, 120});
    overlay.OpponentNames.emplace_back(addText(Tr("Opponent"), nameStyle, {Apart, -90}));
    overlay.OpponentScores.emplace_back(addText("", scoreStyle, {Apart, -212}));
}

void AddWinGroup(PostgameOverlay& overlay, SceneObject& body) {
    SceneObject& group = AddColumn(body, "Win", GroupStyle);
    overlay.WinGroup = group;
    theme::Heading(group, Tr("MatchWon"), theme::WaterText(120, theme::Gold, theme::ColorsOf(Role::Reward).lip));
    AddScoreboard(overlay, group, true);
    overlay.RewardContainer = theme::PopsIn(theme::Row(group, 340, 50), 0.3f);
    theme::Well(*overlay.RewardContainer);
    theme::PrimaryButton(group, "Continue", Tr("Continue")).OnClick(overlay, &FTUEOverlay::PlayCloseAnim);

    ParticleSystem& confetti = theme::Confetti(overlay.Object());
    // Wins and losses share the Intro clip, and the outcome is not known while building, so the
    // check for an active win group is made when the event fires. The lambda holds references to
    // the group and the confetti, so both must live as long as the clip.
    overlay.Animator->State("Intro").clip.Event(0.1f, {group, [&group, &confetti] {
                                                           if (group.IsActive()) confetti.Play();
                                                       }});
}

void AddLoseGroup(PostgameOverlay& overlay, SceneObject& body) {
    SceneObject& group = AddColumn(body, "Lose", GroupStyle);
    overlay.LoseGroup = group;
    // A tie uses this group too, so it carries both titles, and the overlay keeps a reference to
    // each so that the right one can be shown.
    overlay.TieTitle = theme::Heading(group, Tr("MatchTied"), theme::InkText(100)).Object();
    overlay.LossTitle = theme::Heading(group, Tr("MatchLost"), theme::InkText(100)).Object();
    AddScoreboard(overlay, group, false);
    theme::Paragraph(group, Tr("MatchAdvice"));

    SceneObject& ways = theme::Row(group, theme::MediumButton.y);
    SceneObject& manage = theme::SecondaryButton(ways, "MyFish", Tr("MatchMyFish"))
                              .OnClick(overlay, &PostgameOverlay::ShowManageFish)
                              .Object();
    const theme::Labelled badge = theme::Badge(manage);
    // The component sits on the button and not on the badge object, which is its Container, so
    // hiding the Container leaves the component itself active.
    overlay.ManageBadge = manage.Add<NotificationBadge>();
    overlay.ManageBadge->Container = badge.object;
    overlay.ManageBadge->Text = badge.text;
    theme::SecondaryButton(ways, "NewFish", Tr("MatchNewFish")).OnClick(overlay, &PostgameOverlay::ShowGachaPopup);
    theme::PrimaryButton(group, "Continue", Tr("Continue")).OnClick(overlay, &PostgameOverlay::LostClose);
}

void AddGachaPopup(PostgameOverlay& overlay) {
    const theme::DialogFrame frame =
        AddInnerDialog(overlay.Object(), overlay.GachaPopup, Tr("MatchNewFish"), Role::Reward);
    frame.close->OnClick(overlay, &PostgameOverlay::HideGachaPopup);
    theme::Showcase(frame.body, 380, "icons/mystery_fish");
    theme::Paragraph(frame.body, Tr("MatchNewFishText"));
    overlay.DailyCatchCooldown =
        theme::Countdown(theme::Heading(frame.body, "", theme::SoftText(56)), Tr("MatchNextCatch"));
    // Leaves the result altogether through LostClose, while the close button just hides this popup
    // and returns to it.
    theme::PrimaryButton(frame.body, "Okay", Tr("EventReturn")).OnClick(overlay, &PostgameOverlay::LostClose);
}

}  // namespace

SceneObject& BuildMissingFish(SceneObject& parent) {
    // 180 is also the height of the fish row in AddTeamCard, so the slot fills the row; change the
    // two together.
    SceneObject& slot = parent.AddChild("MissingFish").SetSize(Vec2(180));
    slot.Add<Box>(BoxStyle{theme::Cream, theme::Cream, 32, 6, theme::ColorsOf(Role::Tile).lip});
    theme::Icon(slot, "glyphs/fish", 120).color = theme::ColorsOf(Role::Tile).lip;
    return slot;
}

PregameOverlay& BuildPregameOverlay(SceneObject& parent) {
    auto [overlay, body] = theme::Dialog<PregameOverlay>(parent, Tr("MatchTitle"));
    overlay.HideWhatsBelow = true;
    AddTeams(overlay, body);

    // The design information must be loaded before this runs. The price is worked into the label
    // here, so a later change of EventStaminaCost does not by itself reach a button already built.
    const std::string price = theme::Price(CurrencyType::Stamina, DesignInformation::Instance->EventStaminaCost);
    theme::FaceButton& start = theme::PrimaryButton(body, "Play", Tr("MatchPlay", price));
    start.OnClick(overlay, &PregameOverlay::TryPlay).sound.clear();
    overlay.StartButton = start.Object();
    theme::FaceButton& lacking = theme::PillButton(body, "Okay", Tr("MatchNeedsFish"), Role::Select, {1000, 200});
    // This button and the start button are both built, and the overlay keeps both so that it can
    // show the one that applies. Pressing this one just closes the overlay.
    overlay.NotEnoughFishButton = lacking.OnClick(overlay, &PregameOverlay::DontPlay).Object();
    overlay.NotEnoughFishButtonText = lacking.label;

    // The counters hang from the overlay and not from the dialog's body, so they line the top of
    // the safe area whatever the dialog's size.
    SceneObject& counters = theme::PopsIn(theme::SafeArea(overlay.Object()).AddChild("Counters").AlongTop(220));
    theme::CurrencyCounter(counters, "Energy", CurrencyType::Stamina, 300).object.At(Anchor::Left, {210, 0});
    SceneObject& gems = theme::CurrencyCounter(counters, "Store", CurrencyType::Buck, 370, true).object;
    theme::Tappable(gems.At(Anchor::Right, {-235, 0})).OnClick(overlay, &PregameOverlay::OnIap).sound.clear();
    AddTooHardPopup(overlay);
    return overlay;
}

PostgameOverlay& BuildPostgameOverlay(SceneObject& parent) {
    // With no close button on the frame, the player leaves by the buttons of the two groups or the
    // popup's last one, which go through PlayCloseAnim or LostClose.
    auto [overlay, body] = theme::Dialog<PostgameOverlay>(parent, Tr("MatchOver"), {.closable = false});
    // The win group must come before the lose group, as this order sets the indexes in the
    // overlay's lists of names, scores and portraits.
    AddWinGroup(overlay, body);
    AddLoseGroup(overlay, body);
    AddGachaPopup(overlay);
    return overlay;
}

}  // namespace quenzel
