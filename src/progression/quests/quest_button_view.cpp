/*
 * Builds the objects behind a quest card and the two kinds of progress widget, and hands their
 * parts to the components that drive them. A slot object carries the QuestButton and the size,
 * while a card inside it takes the taps and the wiggle. Both views are built on the same card
 * face, and QuestButton::Init later shows one of them. The progress widgets share a base with a
 * hidden glow and a common bar, and differ in size, colors and where the icon sits.
 */
#include "progression/quests/objective_progress_widget.h"
#include "progression/quests/quest_button.h"
#include "ui/theme/theme.h"

namespace quenzel {
namespace {

using theme::Role;

// Contents derive their width from this: progress rows get 280 - 50 = 230 and texts 280 - 30 =
// 250.
constexpr float CardWidth = 280;

ObjectiveProgressWidget& AddProgressWidget(SceneObject& parent, Vec2 size) {
    SceneObject& object = KeepBreadth(parent.AddChild("Progress")).SetSize(size);
    auto& widget = object.Add<ObjectiveProgressWidget>();
    // The glow reaches beyond the widget: a row of 230 by 210 gets one of 430 by 410. It stays
    // hidden until the widget lights up.
    Image& glow = theme::Picture(object, "effects/glow", size + 200.0f);
    glow.color = theme::Gold;
    glow.mode = Image::Mode::Stretch;
    widget.Highlight = glow.Object().SetActive(false);
    return widget;
}

// Fills the widget's bar fields and returns the bar's object, because the caller decides where to
// pin it.
SceneObject& AddBar(ObjectiveProgressWidget& widget, Vec2 size, Role role, theme::Ground ground) {
    const theme::Bar bar = theme::ProgressBar(widget.Object(), size, role, ground);
    widget.ProgressBar = bar.controller;
    widget.ProgressText = bar.text;
    widget.Background = bar.object.Get<Box>();
    widget.Checkmark = theme::Icon(bar.object, "icons/tick", 84).Object().SetActive(false);
    return bar.object;
}

void BuildProgressView(QuestButton& quest, SceneObject& face) {
    SceneObject& column = AddColumn(face, "Active", {.spacing = 0, .padding = {12, 8, 12, 8}}).Fill();
    // SetupProgress adds its fish rows to this same column, after the title and the default
    // widget.
    quest.ActiveState = column;
    quest.Title = theme::TextBox(column, "", theme::Wrapped(theme::InkText(46)), {CardWidth - 30, 116});
    quest.Title->style.lineSpacing = 1.08f;
    quest.DefaultProgressWidget = BuildObjectiveProgressWidget(column);
    SceneObject& banner = theme::Tag(column, Tr("QuestNew"), theme::ColorsOf(Role::Select).bottom, 60).object;
    banner.angle = -8;
    // The banner is a child of the column but must not take up a row, so it leaves the layout and
    // hangs on the corner.
    quest.NewBanner = IgnoreLayout(banner).At(Anchor::TopRight, {-44, 4});
}

void BuildCooldownView(QuestButton& quest, SceneObject& face) {
    SceneObject& column = AddColumn(face, "Cooldown", {.spacing = 6}).Fill().SetActive(false);
    quest.CooldownState = column;
    theme::TextBox(column, Tr("QuestNext"), theme::SoftText(44), {CardWidth - 30, 60});
    theme::Icon(column, "icons/clock", 110);
    // The countdown component drives this text from the EndTime that SetupCooldown sets.
    quest.CooldownText = theme::Countdown(theme::TextBox(column, "", theme::InkText(48), {CardWidth - 30, 64}));
}

void BuildDescription(QuestButton& quest) {
    // The popup hangs on the slot and not on the card, so the wiggle that turns the card does not
    // tilt the description.
    SceneObject& popup = quest.Object().AddChild("Description").At(Anchor::Right, {10, 0}).SetActive(false);
    const auto [bubble, title] = theme::Tooltip(popup, "", Anchor::Left, 780);
    theme::PopsIn(bubble);
    quest.descriptionPopup = popup;
    quest.descriptionTitle = title;
    quest.description = theme::Paragraph(bubble, "", theme::BodyText(48));
}

}  // namespace

ObjectiveProgressWidget& BuildObjectiveProgressWidget(SceneObject& parent) {
    auto& widget = AddProgressWidget(parent, {CardWidth - 50, QuestButton::RowHeight});
    widget.Icon = theme::Picture(widget.Object(), "", {190, 132});
    widget.Icon->Object().Pin(Anchor::Top);
    // Picture and bar take 132 + 60 = 192 of the row's 210, which leaves 18 for the gap and the
    // bar's offset. A change to RowHeight has to keep room for both.
    AddBar(widget, {CardWidth - 50, 60}, Role::Go, theme::Ground::Panel).Pin(Anchor::Bottom, {0, 6});
    return widget;
}

ObjectiveProgressWidget& BuildStreakProgressWidget(SceneObject& parent) {
    auto& widget = AddProgressWidget(parent, {240, 80});
    // The bar leaves 36 of the 240 free. The icon is 88 wide, so it overlaps the bar's right end.
    AddBar(widget, {204, 60}, Role::Reward, theme::Ground::Water).Pin(Anchor::Left);
    widget.Icon = theme::Icon(widget.Object(), "", 88);
    widget.Icon->Object().At(Anchor::Right, {-34, 4});
    return widget;
}

QuestButton& BuildQuestButton(SceneObject& parent, std::string name) {
    // The height is a starting value; each Init sets it again to suit the view it shows.
    SceneObject& slot = parent.AddChild("Slot").SetSize({CardWidth, QuestButton::CooldownHeight});
    auto& quest = slot.Add<QuestButton>();
    quest.defaultIcon = "icons/star";

    SceneObject& card = slot.AddChild(std::move(name)).Fill();
    SceneObject& face = *theme::Raise(card, Role::Tile, 240, 44).top;
    theme::Tappable(card).OnClick(quest, &QuestButton::OnTap);
    BuildProgressView(quest, face);
    BuildCooldownView(quest, face);
    BuildDescription(quest);

    Clip wiggle(2);
    quest.CompleteAnimator = card.Add<Animator>();
    // The two states follow the "Wiggle" flag that QuestButton::Init sets, so the name must match
    // there. The rest state holds the angle at 0, which brings a card back upright when its wiggle
    // is cut short.
    quest.CompleteAnimator->AddState("Rest", Clip().Angle(card, 0)).When("Wiggle", false);
    quest.CompleteAnimator->AddState("Wiggle", theme::Wiggle(wiggle, card)).When("Wiggle", true).Loop();
    return quest;
}

}  // namespace quenzel
