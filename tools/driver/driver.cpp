#include "driver/driver.h"

#include "driver/view.h"
#include "engine/input/input.h"
#include "state/player/user_state.h"
#include "ui/root/ui_manager.h"

namespace quenzel {
namespace {

constexpr double ButtonPatience = 6;

std::optional<Vec2> FindButton(std::string_view name) {
    const auto buttons = view::Buttons();
    for (const view::Target& button : buttons | std::views::reverse) {
        if (button.name == name) return button.point;
    }
    return std::nullopt;
}

}  // namespace

Driver::Driver(EngineOptions wanted) : options(std::move(wanted)) {
    if (options.dataFolder.empty()) options.dataFolder = scratch.Path();
    if (!options.simulatedStart) options.simulatedStart = DefaultStart;
    Boot();
}

void Driver::Boot() {
    game.emplace(options);
    for (const auto& [request, answer] : std::exchange(answersAtStart, {}))
        game->platform.standIns.Script(request, answer);
    if (!WaitUntil([this] { return Window().has_value(); })) throw DriveError("No screen opens");
}

void Driver::Restart() {
    game->engine.SetPaused(true);
    options.simulatedStart = Clock::Get().UtcNow();
    Boot();
}

void Driver::RestartWith(const std::function<void()>& edit) {
    edit();
    UserState::Instance->SaveState();
    Restart();
}

void Driver::Step(int frames) {
    while (frames-- > 0) game->engine.Step(StepSeconds);
}

void Driver::Wait(double seconds) {
    Step(Saturate(std::round(seconds / StepSeconds)));
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
    for (double waited = 0; !condition(); waited += StepSeconds) {
        if (waited >= seconds) return false;
        Step();
    }
    return true;
}

void Driver::Away(double seconds) {
    game->engine.SetPaused(true);
    Clock::Get().Skip(seconds);
    game->engine.SetPaused(false);
    Step();
}

void Driver::Script(StandInRequest request, StandInAnswer answer) {
    using enum StandInRequest;
    if (request == StoreStart || request == VideoLoad || request == SocialStart) {
        answersAtStart.emplace_back(request, answer);
    } else {
        game->platform.standIns.Script(request, answer);
    }
}

void Driver::Tap(Vec2 point) {
    Drag({&point, 1});
}

void Driver::Tap(std::string_view button) {
    // A button that is still sliding in could slip away from under the finger.
    std::optional<Vec2> point;
    const auto standsStill = [&] {
        const auto before = std::exchange(point, FindButton(button));
        return point && before && glm::distance(*point, *before) < 4;
    };
    if (!WaitUntil(standsStill, ButtonPatience)) throw DriveError("No button {} can be tapped: {}", button, Describe());
    Tap(*point);
}

void Driver::Drag(std::span<const Vec2> points) {
    Input::Get().Press(points.front());
    Step();
    for (const Vec2 point : points.subspan(1)) {
        Input::Get().Move(point);
        Step(2);
    }
    Input::Get().Release(points.back());
    Step();
}

bool Driver::CanTap(std::string_view button) const {
    return FindButton(button).has_value();
}

bool Driver::Shows(std::string_view text) const {
    return std::ranges::any_of(
        view::Texts(), [text](const Text* shown) { return shown->PlainText().find(text) != std::string::npos; });
}

std::optional<WindowType> Driver::Window() const {
    if (!UIManager::Instance || !UIManager::Instance->ActiveScene) return std::nullopt;
    return UIManager::Instance->ActiveScene->WindowType();
}

OverlayType Driver::Overlay() const {
    return UIManager::Instance->OverlayManager->ActiveType;
}

void Driver::Await(WindowType window, double seconds) {
    const auto arrived = [&] { return Window() == window && !UIManager::Instance->IsSwitchingScreens(); };
    if (!WaitUntil(arrived, seconds)) throw DriveError("{} does not open: {}", NameOf(window), Describe());
}

void Driver::Await(OverlayType overlay, double seconds) {
    const auto arrived = [&] { return Overlay() == overlay; };
    if (!WaitUntil(arrived, seconds)) throw DriveError("The overlay is not {}: {}", NameOf(overlay), Describe());
}

Bitmap Driver::Capture() {
    if (!display) display.emplace();
    return display->Capture();
}

std::string Driver::Describe() const {
    std::vector<std::string> names;
    for (const view::Target& button : view::Buttons()) names.push_back(button.name);
    return fmt::format("window {}, overlay {}, buttons [{}]", Window() ? NameOf(*Window()) : "none", NameOf(Overlay()),
                       fmt::join(names, " "));
}

}  // namespace quenzel
