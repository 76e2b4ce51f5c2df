#pragma once

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "ui/theme/surfaces.h"
#include "ui/widgets/progress_bar.h"
#include "ui/widgets/toggle_button.h"

namespace quenzel::theme {

/// A raised button. It turns grey while it is not interactable.
class FaceButton : public Button {
public:
    void SetRole(Role newRole);

    Ref<RaisedFace> face;
    /// A button has one of these two.
    Ref<Text> label;
    Ref<Image> glyph;
    Role role = Role::Go;
};

inline constexpr Vec2 LargeButton{720, 200};
/// Two of these fit side by side in a dialog.
inline constexpr Vec2 MediumButton{520, 180};
inline constexpr Vec2 SmallButton{340, 136};

// Every button gives way when pressed and clicks. Its name is one word. A label may hold `<icon=…>` pictures.

FaceButton& PillButton(SceneObject& parent, std::string name, std::string text, Role role, Vec2 size);
/// The green button of a dialog.
FaceButton& PrimaryButton(SceneObject& parent, std::string name, std::string text, Vec2 size = LargeButton);
/// The blue one beside it.
FaceButton& SecondaryButton(SceneObject& parent, std::string name, std::string text, Vec2 size = MediumButton);

struct Choice {
    SceneObject& row;
    FaceButton& no;
    FaceButton& yes;
};

/// The buttons "No" and "Yes" side by side, with these labels.
Choice ButtonPair(SceneObject& parent, std::string noText, std::string yesText);

/// `picture` is one of "glyphs/…" or "icons/…".
FaceButton& RoundButton(SceneObject& parent, std::string name, std::string picture, Role role, float diameter = 180);
/// The red cross, named "Close".
FaceButton& CloseButton(SceneObject& parent);
/// The blue arrow, named "Back", in the parent's top left corner.
FaceButton& BackButton(SceneObject& parent);
/// Bare text, for the lesser choice: "Not now".
Button& LinkButton(SceneObject& parent, std::string name, std::string text, TextStyle style = SoftText(56));
/// Makes a button of a card, a picture or any other object.
Button& Tappable(SceneObject& object);
/// A caption in outlined text under a round button.
Text& CaptionBelow(SceneObject& button, std::string text);

/// An on/off switch.
ToggleButton& Switch(SceneObject& parent, std::string name);

enum class Ground { Panel, Water };

struct Bar {
    SceneObject& object;
    ProgressBarController& controller;
    /// Empty at first, centred over the bar.
    Text& text;
};

Bar ProgressBar(SceneObject& parent, Vec2 size, Role role = Role::Go, Ground ground = Ground::Panel);

/// A scroll view that raises the frame rate while it moves.
ScrollView& SmoothScrollView(SceneObject& parent, std::string name, ScrollView::Axis axis = ScrollView::Vertical);
/// A vertical one of a given height whose `content` is a column that stretches its children.
ScrollView& ScrollList(SceneObject& parent, float height, float spacing = 32);

/// Dims its parent, stops touches and shows a turning ring, with a line of text if one is given.
SceneObject& Spinner(SceneObject& parent, std::string text = {});

}  // namespace quenzel::theme
