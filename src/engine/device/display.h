#pragma once

#include <memory>
#include <string>

#include "engine/draw/bitmap.h"

namespace quenzel {

struct Picture;

/// Where the running engine's frames are drawn, at the size of its `Screen`. The engine works without one, and either
/// may outlive the other. There is one at a time.
class Display {
public:
    /// One that is never seen and needs no desktop, for captures. Throws `BadInput` if OpenGL ES 3 cannot be had.
    Display();
    /// A window of the screen's size, or of one that `FitWindow` makes of it; `sizeAsked` says whether the player
    /// chose that size, and so is told of a change. Throws `BadInput` if there is no desktop to open it on.
    Display(const std::string& title, bool sizeAsked);
    ~Display();

    /// Draws the main camera's view and the UI over it, and shows the frame.
    void Draw();
    /// Draws a frame and returns it, without side bars, and with edges as smooth as graphics hardware draws them.
    Bitmap Capture();
    /// The same into a PNG file. Throws `BadInput` if that cannot be written.
    void Capture(const std::filesystem::path& file) { WritePng(Capture(), file); }
    /// The pixels of any picture.
    Bitmap Develop(const Picture& picture);

    /// Tells `Screen` the window's present size.
    void FitScreen() const;
    /// From a share of the window's width and height, counted from the top left, to screen space.
    Vec2 ToScreen(Vec2 share) const;
    /// The window's size in the points that the mouse is reported in.
    Vec2 WindowPoints() const;

private:
    struct Parts;

    std::unique_ptr<Parts> parts;
};

/// A window's place on the desktop, in pixels from the top left of the first screen.
struct WindowPlace {
    glm::ivec2 position{0};
    glm::ivec2 size{0};
    bool operator==(const WindowPlace&) const = default;
};

/// What a window manager puts around a window: its title bar and borders, in pixels on each side.
struct WindowFrame {
    glm::ivec2 topLeft{0};
    glm::ivec2 bottomRight{0};
};

/// Where a new window of `size` goes in the desktop's usable area, centred on it with its frame. Keeping its shape, it
/// grows until it is nowhere below the least size that the game can be played in, and shrinks if it would take, with
/// its frame, more than most of that area's width or height, which wins. A shape that cannot be both gives way to the
/// least size where the area has room for it. Only a size that the player asked for says that it changed, and how.
WindowPlace FitWindow(glm::ivec2 size, const WindowPlace& usable, const WindowFrame& frame, bool sizeAsked);

/// Shows an error in a box of the desktop's own, and waits until the player closes it. It needs no `Display`.
void ShowErrorBox(const std::string& title, const std::string& message);

}  // namespace quenzel
