#include "engine/device/display.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <optional>

#include "base/bad_input.h"
#include "base/log.h"
#include "engine/device/quiet_probe.h"
#include "engine/device/window_manager.h"
#include "engine/device/x_errors.h"
#include "engine/draw/gl/renderer.h"
#include "engine/resources/assets.h"
#include "engine/screen.h"
#include "engine/space/camera.h"
#include "engine/space/water_ripple.h"

namespace quenzel {
namespace {

constexpr const char* OffscreenDriver = "offscreen";
/// The least that the game can be played in, which a new window grows to, giving up its shape if it must, unless the
/// screen has no room for it.
constexpr glm::ivec2 MinWindowSize{216, 384};
/// The most of the desktop's usable width or height that a new window takes.
constexpr float MaxDesktopShare = 0.92f;
constexpr Color SideBars = Color::Hex(0x031b36);

/// SDL's video system, for as long as this lives.
class Video {
public:
    explicit Video(bool visible) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, visible ? SDL_getenv("SDL_VIDEODRIVER") : OffscreenDriver,
                                SDL_HINT_OVERRIDE);
        // Only a window has a main loop that would hear of an interrupt.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, visible ? "0" : "1");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        const QuietProbe quiet;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw BadInput("There is no display to draw on: {}", SDL_GetError());
    }

    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    /// With no desktop, SDL falls back on a driver that shows nothing.
    static bool FellBack() {
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        return (driver == OffscreenDriver || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
    }
};

enum class Scaling { ToFitInside, ToCover };

/// `size` made larger or smaller, keeping its shape, until it just fits inside `bounds` or just covers them, to the
/// pixel: the side that decides is as long as its bound, and the other is rounded down.
glm::ivec2 Scaled(glm::ivec2 size, glm::ivec2 bounds, Scaling scaling) {
    // bounds.x / size.x < bounds.y / size.y, without rounding.
    const bool widthMeetsItsBoundFirst = int64_t{bounds.x} * size.y < int64_t{bounds.y} * size.x;
    const int side = widthMeetsItsBoundFirst == (scaling == Scaling::ToFitInside) ? 0 : 1, other = 1 - side;
    glm::ivec2 scaled;
    scaled[side] = bounds[side];
    scaled[other] = std::max(static_cast<int>(int64_t{size[other]} * bounds[side] / size[side]), 1);
    return scaled;
}

/// The desktop's usable area, if the video driver knows it.
std::optional<WindowPlace> UsableArea() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return std::nullopt;
    return WindowPlace{.position = {desktop.x, desktop.y}, .size = {desktop.w, desktop.h}};
}

/// What the window manager puts around the window that it was just shown, which it tells in a moment; nothing with no
/// window manager, or none that tells.
WindowFrame FrameOf(SDL_Window* window) {
    constexpr int Tries = 25, MillisecondsApart = 10;
    WindowFrame frame;
    if (!MayHaveWindowManager(window)) return frame;
    for (int tries = 0; tries < Tries && frame.topLeft + frame.bottomRight == glm::ivec2(0); ++tries) {
        if (tries > 0) SDL_Delay(MillisecondsApart);
        SDL_PumpEvents();
        if (SDL_GetWindowBordersSize(window, &frame.topLeft.y, &frame.topLeft.x, &frame.bottomRight.y,
                                     &frame.bottomRight.x) != 0)
            return {};
    }
    return frame;
}

/// Why OpenGL ES 3 cannot be had, as the window library and, where it speaks, the X server say.
BadInput NoGl(std::string_view why) {
    const std::string server = XErrorsHeard::First();
    return BadInput("OpenGL ES 3, which the game draws with, is not available on this display: {}{}", why,
                    server.empty() ? "" : fmt::format(" (the X server said: {})", server));
}

/// With no driver for the display, OpenGL's own libraries say so at length, before the game can say it once.
void LoadGl() {
    const QuietProbe quiet;
    if (SDL_GL_LoadLibrary(nullptr) != 0) throw NoGl(SDL_GetError());
}

SDL_Window* OpenWindow(const std::string& title, bool visible, bool sizeAsked) {
    if (visible && Video::FellBack()) throw BadInput("There is no display to open the game's window on");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);

    const glm::ivec2 size = Screen::Get().WindowPixels();
    const std::optional<WindowPlace> usable = visible ? UsableArea() : std::nullopt;
    // A window manager frames the window only once it is shown, so it is placed as if it had no frame at first.
    WindowPlace place =
        usable ? FitWindow(size, *usable, {}, false)
               : WindowPlace{.position = glm::ivec2(SDL_WINDOWPOS_CENTERED), .size = visible ? size : MinWindowSize};
    const Uint32 flags = visible ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    LoadGl();
    SDL_Window* window = SDL_CreateWindow(title.c_str(), place.position.x, place.position.y, place.size.x, place.size.y,
                                          SDL_WINDOW_OPENGL | flags);
    // The window holds the library from here on.
    SDL_GL_UnloadLibrary();
    if (!window) throw BadInput("The game's window cannot be opened: {}", SDL_GetError());
    if (usable) {
        const WindowPlace framed = FitWindow(size, *usable, FrameOf(window), sizeAsked);
        if (framed.size != place.size) SDL_SetWindowSize(window, framed.size.x, framed.size.y);
        if (framed.position != place.position) SDL_SetWindowPosition(window, framed.position.x, framed.position.y);
        place = framed;
    }
    // Never larger than the size it opened at, which would undo the fitting.
    const glm::ivec2 least = glm::min(MinWindowSize, place.size);
    SDL_SetWindowMinimumSize(window, least.x, least.y);
    return window;
}

SDL_GLContext MakeContext(SDL_Window* window) {
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) throw NoGl(SDL_GetError());
    return context;
}

void SetIcon(SDL_Window* window) {
    const auto file = Assets::Get().Find("pictures/app_icon.png");
    SDL_Surface* icon = file ? IMG_Load(file->c_str()) : nullptr;
    if (icon) SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

const gl::Target& DrawFrame(gl::Renderer& renderer, bool smooth) {
    const Screen& screen = Screen::Get();
    const Camera* camera = Camera::Main();
    Painter painter(screen.Size(), screen.PixelsPerUnit());
    const WaterRipple* ripple = camera ? camera->Object().Find<WaterRipple>() : nullptr;
    if (ripple && ripple->IsEnabled()) ripple->Paint(painter);
    PaintCanvases(painter);
    const Shot shot = camera ? camera->TakeShot() : Shot{.background = SideBars};
    return renderer.DrawFrame(glm::max(screen.Viewport().Size(), 1.0f), screen.Size(), shot, painter, smooth);
}

/// A window with its OpenGL ES context.
struct GlWindow {
    GlWindow(const std::string& title, bool visible, bool sizeAsked) {
        const XErrorsHeard xErrors;
        window.reset(OpenWindow(title, visible, sizeAsked));
        context.reset(MakeContext(window.get()));
    }

    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
};

}  // namespace

struct Display::Parts {
    Parts(const std::string& title, bool visible, bool sizeAsked)
        : visible(visible), video(visible), glWindow(title, visible, sizeAsked), window(glWindow.window.get()) {}

    bool visible;
    Video video;
    GlWindow glWindow;
    SDL_Window* window;
    gl::Renderer renderer;
};

Display::Display() : parts(std::make_unique<Parts>("", false, false)) {}

Display::Display(const std::string& title, bool sizeAsked) : parts(std::make_unique<Parts>(title, true, sizeAsked)) {
    SetIcon(parts->window);
    SDL_GL_SetSwapInterval(1);
    FitScreen();
}

Display::~Display() = default;

void Display::Draw() {
    const gl::Target& frame = DrawFrame(parts->renderer, parts->renderer.SmoothsCheaply());
    if (!parts->visible) return glFinish();

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(SideBars.r, SideBars.g, SideBars.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    frame.CopyTo(0, Screen::Get().Viewport().min);
    SDL_GL_SwapWindow(parts->window);
}

Bitmap Display::Capture() {
    return DrawFrame(parts->renderer, /*smooth=*/true).Read();
}

Bitmap Display::Develop(const Picture& picture) {
    return parts->renderer.Develop(picture);
}

void Display::FitScreen() const {
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(parts->window, &pixels.x, &pixels.y);
    if (parts->visible) Screen::Get().Resize(pixels);
}

Vec2 Display::ToScreen(Vec2 share) const {
    return Screen::Get().FromWindow(share * Vec2(Screen::Get().WindowPixels()));
}

Vec2 Display::WindowPoints() const {
    glm::ivec2 points;
    SDL_GetWindowSize(parts->window, &points.x, &points.y);
    return glm::max(points, 1);
}

WindowPlace FitWindow(glm::ivec2 size, const WindowPlace& usable, const WindowFrame& frame, bool sizeAsked) {
    const glm::ivec2 frameSize = frame.topLeft + frame.bottomRight;
    const glm::ivec2 room = glm::max(glm::ivec2(MaxDesktopShare * Vec2(usable.size)) - frameSize, 1);
    glm::ivec2 fitted = size;
    if (glm::any(glm::lessThan(fitted, MinWindowSize))) fitted = Scaled(size, MinWindowSize, Scaling::ToCover);
    if (glm::any(glm::greaterThan(fitted, room))) fitted = Scaled(size, room, Scaling::ToFitInside);
    // A shape too narrow or too low for both gives way to the least size, which gives way to the screen.
    const glm::ivec2 shaped = fitted;
    fitted = glm::min(glm::max(fitted, MinWindowSize), room);
    if (fitted != size && sizeAsked) {
        if (fitted != shaped)
            Log::Warning(
                "A window of {}x{} is fitted to the screen, and made as {} as the least that the game can be "
                "played in, {}x{}, so it is {}x{}",
                size.x, size.y, fitted.x != shaped.x ? "wide" : "high", MinWindowSize.x, MinWindowSize.y, fitted.x,
                fitted.y);
        else if (glm::any(glm::lessThan(fitted, size)))
            Log::Warning("A window of {}x{} is fitted to the screen, so it is {}x{}", size.x, size.y, fitted.x,
                         fitted.y);
        else
            Log::Warning("A window of {}x{} is too small to play in, so it is {}x{}", size.x, size.y, fitted.x,
                         fitted.y);
    }
    // The frame, with the window inside it, is what is centred.
    return {.position = usable.position + (usable.size - fitted - frameSize) / 2 + frame.topLeft, .size = fitted};
}

void ShowErrorBox(const std::string& title, const std::string& message) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

}  // namespace quenzel
