#pragma once

#include <functional>
#include <optional>
#include <span>

#include "app/game.h"
#include "base/files.h"
#include "base/log.h"
#include "base/random.h"
#include "engine/device/display.h"
#include "platform/local/stand_in_host.h"
#include "state/screens.h"

namespace quenzel {

/// Something that the driver was asked to do cannot be done.
class DriveError : public std::runtime_error {
public:
    template <class... Args>
    explicit DriveError(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// Plays the real game by touch, on a simulated clock and with no display.
class Driver {
public:
    static constexpr double StepSeconds = 1.0 / 60;
    /// Noon UTC on Monday, 3 March 2025.
    static constexpr std::chrono::sys_seconds DefaultStart{std::chrono::seconds(1'741'003'200)};

    /// Boots the game up to its first screen. With no data folder in the options, it uses a temporary one.
    explicit Driver(EngineOptions options = {});

    /// Quits, and boots again at the time that was reached, or at `at`, as when the device's clock was put right.
    void Restart(std::optional<Clock::Instant> at = std::nullopt);
    /// Lets `edit` change the player's state, saves that, and restarts.
    void RestartWith(const std::function<void()>& edit);

    void Step(int frames = 1);
    void Wait(double seconds);
    /// Steps until the condition holds. False if it has not within the time.
    bool WaitUntil(const std::function<bool()>& condition, double seconds = 20);
    /// Goes to the background, lets the time pass, and comes back.
    void Away(double seconds);

    /// Sets how a stand-in answers its next such request. What is asked only as the game starts is scripted for the
    /// next start.
    void Script(StandInRequest request, StandInAnswer answer);

    void Tap(Vec2 point);
    /// Taps the topmost button of the name, waiting a few seconds for one if need be.
    void Tap(std::string_view button);
    void Drag(std::span<const Vec2> points);
    /// Drags through the wheel's tiles, waiting a few seconds for them to be free and still if need be.
    void Spell(std::string_view word);
    /// The target words still to be found on the puzzle screen, in an order in which they will be taken.
    std::vector<std::string> Unfound() const;
    bool CanTap(std::string_view button) const;
    /// Whether some text on screen contains this.
    bool Shows(std::string_view text) const;

    /// None between screens.
    std::optional<WindowType> Window() const;
    /// `Unconfigured` when none is shown.
    OverlayType Overlay() const;
    // These step until it is so, and fail if it does not come to that.
    void Await(WindowType window, double seconds = 20);
    void Await(OverlayType overlay, double seconds = 20);

    Bitmap Capture();
    void Shot(const std::filesystem::path& file) { WritePng(Capture(), file); }
    /// The window, the overlay and the buttons, for a failure's message.
    std::string Describe() const;

    const EngineOptions& Options() const { return options; }

    Log::Recorder log;
    /// The driver's own chance, for random play; it comes from the seed as the game's does.
    Random chance;

private:
    void Boot();

    TemporaryFolder scratch;
    EngineOptions options;
    std::vector<std::pair<StandInRequest, StandInAnswer>> answersAtStart;
    std::optional<Game> game;
    std::optional<Display> display;
};

}  // namespace quenzel
