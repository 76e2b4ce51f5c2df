/*
 * Builds the scene objects of the match header and wires them into a MatchHeader. Two mirrored
 * plates, one a side, carry portrait, name, score and a border animator that ShowTurn drives
 * through "TurnActive". Two further animators, a thought bubble and a tag above the wheel, rest
 * hidden until a trigger plays their clip once. The tooltips are built last and start out hidden.
 */
#include "puzzle/turns/match_header.h"
#include "ui/theme/theme.h"

namespace quenzel {
namespace {

using theme::Role;

constexpr float HeaderTop = 210, HeaderHeight = 250;
constexpr float PortraitSize = 210;
/// As long as an opponent thinks at the usual speed.
constexpr float ThinkSeconds = 3.25f;

struct Side {
    Image& portrait;
    Text& name;
    TickupText& score;
    Animator& border;
};

/// The side whose turn it is has the larger portrait, in a golden ring.
Animator& AddBorder(SceneObject& frame, SceneObject& ring) {
    // The animator has one state for each value of the flag and blends between them for a quarter
    // of a second. At 0.84 the 210 unit portrait of the waiting side shrinks to about 176.
    auto& border = frame.Add<Animator>();
    border.AddState("Waiting", Clip().Scale(frame, 0.84f).Opacity(ring, 0)).When("TurnActive", false).BlendIn(0.25f);
    border.AddState("Active", Clip().Scale(frame, 1).Opacity(ring, 1)).When("TurnActive", true).BlendIn(0.25f);
    return border;
}

Side AddSide(MatchHeader& header, bool isPlayer) {
    const Vec2 edge = isPlayer ? Anchor::Left : Anchor::Right;
    // The sign mirrors the layout: an offset of 385 runs right from the left edge for the player
    // and becomes -385 from the right edge for the opponent.
    const float inward = isPlayer ? 1 : -1;
    SceneObject& plate = header.PvPHeader->AddChild(isPlayer ? "You" : "Opponent").SetSize({580, 190}).Pin(edge);
    theme::Glass(plate);
    plate.Add<Button>().OnClick(header, [&header, isPlayer] { header.ShowPlayerTooltip(isPlayer); });

    SceneObject& frame = plate.AddChild("Portrait").SetSize(Vec2(PortraitSize)).At(edge, {inward * 100, 0});
    SceneObject& ring = frame.AddChild("Ring").Fill(Insets::All(-18));
    ring.Add<Box>(BoxStyle{.top = theme::Gold, .radius = BoxStyle::Round, .blur = 44, .insets = Insets::All(-8)});
    ring.Add<Box>(BoxStyle{theme::Gold, theme::ColorsOf(Role::Reward).bottom, BoxStyle::Round});
    const theme::FaceColors colors = theme::ColorsOf(isPlayer ? Role::Go : Role::Select);
    frame.AddChild("Disc").Fill().Add<Box>(BoxStyle{colors.top, colors.bottom, BoxStyle::Round, 8, White});
    Image& portrait = theme::Icon(frame, "icons/mystery_fish", PortraitSize * 0.92f);

    Text& name = theme::TextBox(plate, Tr(isPlayer ? "You" : "Opponent"), theme::WaterText(48), {300, 70});
    name.Object().At(edge, {inward * 385, 52});
    Text& points = theme::TextBox(plate, "0", theme::WaterText(96, theme::Gold), {300, 130});
    auto& score = points.Object().At(edge, {inward * 385, -28}).Add<TickupText>();
    score.text = points;
    // These override the default of one second, so a score takes 0.4 seconds to count up, with a
    // tick at each change of the number.
    score.animatedSpeed = 0.4f;
    score.tickSound = "Tick";
    return {portrait, name, score, AddBorder(frame, ring)};
}

/// Shows its object for as long as the opponent thinks.
Animator& ShownWhileThinking(SceneObject& object, Clip clip, std::string trigger) {
    // The object appears at 0, is opaque from 0.15 to 3.05 seconds, fades out by 3.25 and is then
    // switched off.
    theme::PopIn(clip, object)
        .Show(0, object)
        .Opacity(object, {{0, 0}, {0.15f, 1}, {ThinkSeconds - 0.2f, 1}, {ThinkSeconds, 0}})
        .Hide(ThinkSeconds, object);
    // The animator goes on the parent because the clip switches the object itself off, and an
    // animator on it would go off along with it.
    auto& animator = object.SetActive(false).Parent()->Add<Animator>();
    // A pause that a list has interrupted is over by the time the list closes.
    animator.restartsWhenShown = true;
    animator.AddState("Rest", Clip().Hide(0, object));
    // The clip runs at the "Speed" that MatchTurns sets before it fires the trigger. At a speed of
    // 2 the 3.25 seconds shrink to 1.625, the same time for which DoOpponentMove waits.
    animator.AddState("Shown", std::move(clip)).On(std::move(trigger)).SpeedFrom("Speed");
    return animator;
}

Animator& AddThoughtBubble(SceneObject& parent) {
    SceneObject& bubble = parent.AddChild("Thought").SetSize({210, 100}).At(Anchor::BottomRight, {-250, 0});
    bubble.Add<Box>(BoxStyle{.top = theme::Cream, .radius = BoxStyle::Round});
    Clip clip(ThinkSeconds);
    for (int i = 0; i < 3; ++i) {
        // The three dots lie at -54, 0 and 54 from the middle.
        SceneObject& dot = bubble.AddChild("Dot").SetSize(Vec2(32)).At(Anchor::Center, {54 * (i - 1), -4});
        dot.Add<Box>(BoxStyle{.top = theme::SoftInk, .radius = BoxStyle::Round});
        // Cutting off the negative half of the sine leaves a hop and then a rest, in a cycle of
        // about 0.9 seconds. Each dot runs about 0.13 seconds behind the one before it.
        const auto hop = [&dot, i](float time) { dot.shift.y = 18 * std::max(std::sin(time * 7 - i * 0.9f), 0.0f); };
        clip.Drive({dot, hop});
    }
    return ShownWhileThinking(bubble, std::move(clip), "Thinking");
}

Animator& AddWheelIndicator(SceneObject& wheel) {
    // The holder gives the tag a parent of its own to carry the animator.
    SceneObject& holder = wheel.AddChild("Indicator").At(Anchor::Top, {0, 110});
    const Color color = theme::ColorsOf(Role::Select).lip;
    return ShownWhileThinking(theme::Tag(holder, Tr("OpponentsTurn"), color, 140).object, Clip(ThinkSeconds), "Show");
}

}  // namespace

MatchHeader& BuildMatchHeader(SceneObject& parent, SceneObject& wheel) {
    SceneObject& root = parent.AddChild("Match").Fill();
    auto& header = root.Add<MatchHeader>();
    // AddSide hangs its plates on PvPHeader, so this must be set before the first side is added.
    header.PvPHeader = root.AddChild("Sides").AlongTop(HeaderHeight, {50, HeaderTop, 50, 0});
    theme::Label(*header.PvPHeader, Tr("Versus"), theme::WaterText(76));

    const Side you = AddSide(header, true);
    // Only the player's side gets this component; the opponent's picture is set by
    // MatchHeader::Init.
    you.portrait.Object().Add<PortraitImage>();
    header.YouImage = you.portrait;
    header.YourScore = you.score;
    header.YourScorePosition = you.score.Object();
    header.YourBorder = you.border;

    const Side opponent = AddSide(header, false);
    header.OpponentImage = opponent.portrait;
    header.OpponentName = opponent.name;
    header.OpponentScore = opponent.score;
    header.OpponentScorePosition = opponent.score.Object();
    header.OpponentBorder = opponent.border;
    header.OpponentThinking = AddThoughtBubble(*header.PvPHeader);
    header.OpponentWheelIndicator = AddWheelIndicator(wheel);

    header.boardFishTooltip = BuildBoardFishTooltip(root);
    header.playerTooltip = BuildPlayerFishTooltip(root, true);
    // The offset is -460, the header's top plus its height, which puts the tooltip's anchor at the
    // lower edge of the header.
    header.playerTooltip->Object().At(Anchor::Top, {-120, -HeaderTop - HeaderHeight});
    header.opponentTooltip = BuildPlayerFishTooltip(root, false);
    header.opponentTooltip->Object().At(Anchor::Top, {120, -HeaderTop - HeaderHeight});
    // This reaches through all three tooltip references, so it can only run once they are set.
    header.HideTooltips();
    return header;
}

}  // namespace quenzel
