#include "engine/device/main_loop.h"

#include <SDL2/SDL.h>

#include <thread>

#include "engine/device/display.h"
#include "engine/engine.h"
#include "engine/input/input.h"

namespace quenzel {
namespace {

using Timer = std::chrono::steady_clock;

/// How long coming back from the background may take to notice.
constexpr std::chrono::milliseconds BackgroundLook{100};

class MainLoop {
public:
    MainLoop(Engine& engine, Display& display) : engine(engine), display(display) {}

    void Run() {
        while (TakeEvents()) {
            const Timer::time_point start = Timer::now();
            engine.Step(TakeElapsed());
            display.Draw();
            // Counting from when the frame was due keeps the rate even; after a slow frame there is no catching up.
            const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / Clock::Get().FrameRate();
            due = (start - due < period ? due : start) + period;
            std::this_thread::sleep_until(due);
        }
        SetPaused(true);
    }

private:
    double TakeElapsed() {
        const Timer::time_point now = Timer::now();
        return std::chrono::duration<double>(now - std::exchange(lastStep, now)).count();
    }

    /// Returns when a frame should run, with false if it is time to quit instead. In the background it looks for events
    /// a few times a second: where the video driver cannot wait, SDL's own wait looks every millisecond, which costs
    /// more than all else that the game does there.
    bool TakeEvents() {
        for (;;) {
            for (SDL_Event event; SDL_PollEvent(&event);) {
                if (event.type == SDL_QUIT) return false;
                Handle(event);
            }
            if (!engine.IsPaused()) return true;
            std::this_thread::sleep_for(BackgroundLook);
        }
    }

    void Handle(const SDL_Event& event) {
        Input& input = Input::Get();
        switch (event.type) {
            case SDL_WINDOWEVENT: return HandleWindow(event.window);
            case SDL_APP_WILLENTERBACKGROUND: return SetPaused(true);
            case SDL_APP_DIDENTERFOREGROUND: return SetPaused(false);
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: return HandleFinger(event.tfinger);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) return;
                mouse = FromMouse(event.button.x, event.button.y);
                return event.button.state == SDL_PRESSED ? input.Press(mouse) : input.Release(mouse);
            case SDL_MOUSEMOTION:
                mouse = FromMouse(event.motion.x, event.motion.y);
                if (event.motion.state & SDL_BUTTON_LMASK) input.Move(mouse);
                return;
            case SDL_MOUSEWHEEL: return input.Wheel(mouse, event.wheel.preciseY);
        }
    }

    void HandleWindow(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED: return display.FitScreen();
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN: return SetPaused(true);
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN: return SetPaused(false);
        }
    }

    /// Only the first finger down counts.
    void HandleFinger(const SDL_TouchFingerEvent& event) {
        const Vec2 point = display.ToScreen({event.x, event.y});
        if (event.type == SDL_FINGERDOWN && !finger) {
            finger = event.fingerId;
            Input::Get().Press(point);
        } else if (event.type == SDL_FINGERMOTION && finger == event.fingerId) {
            Input::Get().Move(point);
        } else if (event.type == SDL_FINGERUP && finger == event.fingerId) {
            finger.reset();
            Input::Get().Release(point);
        }
    }

    Vec2 FromMouse(int x, int y) const { return display.ToScreen(Vec2(x, y) / display.WindowPoints()); }

    void SetPaused(bool pause) {
        if (pause == engine.IsPaused()) return;
        if (pause) {
            finger.reset();
        } else {
            Clock::Get().Skip(TakeElapsed());
        }
        engine.SetPaused(pause);
    }

    Engine& engine;
    Display& display;
    Timer::time_point lastStep = Timer::now();
    Timer::time_point due = lastStep;
    Vec2 mouse{0};
    std::optional<SDL_FingerID> finger;
};

}  // namespace

void RunMainLoop(Engine& engine, Display& display) {
    MainLoop(engine, display).Run();
}

}  // namespace quenzel
