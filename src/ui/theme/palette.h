#pragma once

#include "engine/ui/text.h"

/// The game's look. Views compose these parts and choose no colours or shapes of their own.
namespace quenzel::theme {

inline constexpr Color Ink = Color::Hex(0x12355b);
inline constexpr Color SoftInk = Color::Hex(0x56739a);
inline constexpr Color Cream = Color::Hex(0xfff7e6);
/// Hollows in a panel, and the text in them.
inline constexpr Color Sand = Color::Hex(0xf2e1bd);
inline constexpr Color SandInk = Color::Hex(0x8f6f35);
inline constexpr Color Deep = Color::Hex(0x031b36);
inline constexpr Color Gold = Color::Hex(0xffd95a);

/// What a raised surface is for, which decides its colours.
enum class Role {
    /// Go on, buy.
    Go,
    Reward,
    /// Navigation and titles.
    Navigate,
    /// Selection, closing, warnings.
    Select,
    /// Letter tiles and other pale things that carry ink.
    Tile,
    /// Whatever costs or gives gems.
    Premium,
    Disabled,
};

struct FaceColors {
    Color top, bottom, lip;
};

constexpr FaceColors ColorsOf(Role role) {
    switch (role) {
        case Role::Go: return {Color::Hex(0x8fe34f), Color::Hex(0x3fb52e), Color::Hex(0x23801f)};
        case Role::Reward: return {Color::Hex(0xffd95a), Color::Hex(0xffa726), Color::Hex(0xc26d0a)};
        case Role::Navigate: return {Color::Hex(0x5ccbff), Color::Hex(0x1f8fe8), Color::Hex(0x135fae)};
        case Role::Select: return {Color::Hex(0xff9580), Color::Hex(0xf4566a), Color::Hex(0xb42c4b)};
        case Role::Tile: return {Color::Hex(0xfffdf6), Color::Hex(0xfdeccb), Color::Hex(0xd3ac6b)};
        case Role::Premium: return {Color::Hex(0xd79bff), Color::Hex(0x9d4de8), Color::Hex(0x6527a8)};
        case Role::Disabled: break;
    }
    return {Color::Hex(0xcfd8e2), Color::Hex(0xa3b1c1), Color::Hex(0x6f8094)};
}

/// The smallest side of anything that is tapped.
inline constexpr float TouchSize = 130;
/// What controls keep clear of the screen's edges.
inline constexpr float Margin = 40;

/// The orders of the game's canvases.
namespace Layer {
inline constexpr int Water = -20;
inline constexpr int FishBubbles = -10;
inline constexpr int Window = 0;
inline constexpr int Overlay = 100;
inline constexpr int Store = 200;
inline constexpr int Effects = 300;
inline constexpr int Notice = 400;
inline constexpr int Debug = 500;
}  // namespace Layer

/// Bold and dark, for panels.
constexpr TextStyle InkText(float size = 64, Color color = Ink) {
    return {.size = size, .color = color};
}

/// Bold and quiet, for captions on panels.
constexpr TextStyle SoftText(float size = 48) {
    return InkText(size, SoftInk);
}

/// For sentences on panels.
constexpr TextStyle BodyText(float size = 58) {
    return {.font = Font::Body, .size = size, .color = Ink, .wraps = true, .lineSpacing = 1.32f};
}

/// Light and outlined, to be read over water or the scrim.
constexpr TextStyle WaterText(float size = 64, Color color = White, Color outline = Ink) {
    return {.size = size, .color = color, .outlineWidth = size * 0.1f, .outline = outline, .shadowDrop = size * 0.04f};
}

/// For the face of a button or plate.
constexpr TextStyle FaceText(Role role, float size = 80) {
    return role == Role::Tile ? InkText(size) : WaterText(size, White, ColorsOf(role).lip);
}

constexpr TextStyle Aligned(TextStyle style, Vec2 alignment) {
    style.alignment = alignment;
    return style;
}

constexpr TextStyle Wrapped(TextStyle style) {
    style.wraps = true;
    return style;
}

}  // namespace quenzel::theme
