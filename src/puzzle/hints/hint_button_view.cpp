/*
 * Builds a hint button as a group with three faces stacked on it, one for each way to pay, and an
 * idle animation for the group. The faces share the look and the action, and differ in caption and
 * tag colour.
 */
#include "puzzle/hints/hint_button.h"
#include "state/design/design_information.h"
#include "ui/theme/theme.h"

namespace quenzel {
namespace {

struct Look {
    const char* name;
    const char* glyph;
};

/// In the order of `HintType`.
constexpr Look Looks[] = {{"Hint", "glyphs/bulb"}, {"Rocket", "glyphs/rocket"}, {"Bullseye", "glyphs/bullseye"}};

/// The buttons take turns, from the top.
IdleAnimator& AddPulser(SceneObject& object, int turn) {
    // Turns 0, 1 and 2 start at 0, 0.25 and 0.5 s of a loop of 3.5 s, so the movement runs down
    // the column and then rests.
    const float start = 0.25f * static_cast<float>(turn);
    Clip pulse(3.5f);
    theme::Bump(theme::Wiggle(pulse, object, start), object, start, 1.14f);

    auto& pulser = object.Add<IdleAnimator>();
    pulser.SecondsUntilPulse = 15;
    pulser.Animator = object.Add<Animator>();
    // Scale and angle are set back here, as idling can end in the middle of a pulse.
    pulser.Animator->AddState("Rest", Clip().Scale(object, 1).Angle(object, 0)).When("IsIdling", false);
    pulser.Animator->AddState("Pulse", pulse).When("IsIdling", true).Loop();
    return pulser;
}

}  // namespace

HintButton& BuildHintButton(SceneObject& parent, HintType type, Action use) {
    const Look& look = Looks[static_cast<int>(type)];
    SceneObject& group = parent.AddChild("HintGroup");
    auto& hint = group.Add<HintButton>(type);
    // The pulse moves the group, so it works whichever face is active.
    hint.pulser = AddPulser(group, static_cast<int>(type));

    const auto addFace = [&](Ref<Button>& face, std::string caption, Color color) -> Text& {
        face = theme::RoundButton(group, look.name, look.glyph, theme::Role::Go).OnClick(use);
        auto [tag, text] = theme::Tag(face->Object(), std::move(caption), color, 72);
        tag.At(Anchor::Bottom, {0, -16});
        return text;
    };
    // The price is written into the caption once, when the button is built.
    const int price = *DesignInformation::Instance.*hint.kind.costInBucks;
    addFace(hint.Coins, theme::Price(CurrencyType::Buck, price), theme::Ink);
    addFace(hint.Free, Tr("Free"), theme::ColorsOf(theme::Role::Select).bottom);
    // This text is kept because HintButton::Refresh writes the stock into it.
    hint.InventoryAmount = addFace(hint.Inventory, "", theme::ColorsOf(theme::Role::Navigate).lip);
    return hint;
}

}  // namespace quenzel
