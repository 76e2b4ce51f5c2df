#pragma once

#include <string>

#include "ui/theme/theme.h"

namespace quenzel {

/// What the menu's views share, and the guides that point at them.
namespace menu_parts {

struct Place {
    Vec2 anchor, distance;
};

inline constexpr float ButtonSize = 184;
inline constexpr Place PlayPlace{Anchor::Bottom, {0, 210}};
inline constexpr Place FishShopPlace{Anchor::BottomLeft, {180, 220}};
inline constexpr Place ExtrasPlace{Anchor::BottomLeft, {180, 680}};
inline constexpr Place DailyPuzzlePlace{Anchor::BottomRight, {-180, 220}};
inline constexpr Place DailyCatchPlace{Anchor::BottomRight, {-180, 680}};
/// The top corners of the two columns.
inline constexpr Place QuestsPlace{Anchor::TopLeft, {theme::Margin, -460}};
inline constexpr Place OffersPlace{Anchor::TopRight, {-theme::Margin, -460}};

/// A child without a size, at the place.
SceneObject& Spot(SceneObject& parent, Place place);

/// A child that calls attention to what is put into it. Its animator has the flags "Wiggle" and "IsPlay", and the
/// trigger "Sheen".
SceneObject& Attention(SceneObject& spot);

theme::FaceButton& PlayButton(SceneObject& parent, std::string name, std::string text);
/// A round button over its caption.
theme::FaceButton& CaptionedButton(SceneObject& parent, std::string name, std::string picture, theme::Role role,
                                   std::string caption);
theme::FaceButton& FishShopButton(SceneObject& parent, std::string name);
/// One that is `done` has a tick and no caption.
theme::FaceButton& CalendarButton(SceneObject& parent, std::string name, bool done);

/// A hidden tooltip whose tail is `distance` from the parent's middle. Its animator has the flag "Hidden".
SceneObject& Tooltip(SceneObject& parent, std::string text, Vec2 tailSide, Vec2 distance, float width);

struct PopupParts {
    SceneObject& popup;
    SceneObject& body;
    /// It hides the pop-up.
    Button& close;
};

/// A hidden dialog that belongs to the menu and is no overlay.
PopupParts Popup(SceneObject& parent, std::string title, theme::Role titleRole = theme::Role::Navigate);

}  // namespace menu_parts

}  // namespace quenzel
