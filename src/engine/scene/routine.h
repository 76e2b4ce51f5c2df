#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace quenzel {

class RoutineRun;

/// Behaviour that spans frames, written as a coroutine. It does nothing until a component runs it or another routine
/// awaits it, and then takes its first step at once.
///
///     Routine Lamp::Blink(float seconds) {
///         glow->SetActive(true);
///         co_await Seconds(seconds);
///         glow->SetActive(false);
///     }
///
/// Routines take their arguments by value. With g++ 12, a lambda that captures must be named before it is used in a
/// `co_await` expression, or it is destroyed twice.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ResumeCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle self) const noexcept { return self.promise().caller; }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ResumeCaller final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }

        RoutineRun* run = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr exception;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine other) noexcept;
    ~Routine();

    // Awaiting a routine runs it as a part of the one that awaits it.
    bool await_ready() const noexcept { return !handle; }
    std::coroutine_handle<> await_suspend(Handle caller) const noexcept;
    void await_resume() const;

private:
    friend RoutineRun;
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

/// What a routine waits for. Made by the functions below.
struct [[nodiscard]] Wait {
    enum class Kind { Frame, EndOfFrame, GameTime, RealTime, Condition };

    Kind kind = Kind::Frame;
    double seconds = 0;
    std::function<bool()> condition;

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(Routine::Handle waiter);
    void await_resume() const noexcept {}
};

Wait NextFrame();
/// Until every other step of this frame is done, layout included; of the next frame when asked at that point.
Wait EndOfFrame();
/// In game time, which follows the time scale.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// Goes straight on if the condition holds already, else looks once a frame.
Wait Until(std::function<bool()> condition);

/// A routine that a component runs. Awaiting it waits until it has ended or been stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run(std::move(run)) {}

    bool IsRunning() const;
    /// Ends the routine where it stands, destroying its local variables.
    void Stop() const;

    bool await_ready() const { return !IsRunning(); }
    void await_suspend(Routine::Handle waiter) const;
    void await_resume() const noexcept {}

private:
    std::weak_ptr<RoutineRun> run;
};

/// The engine's record of one running routine.
class RoutineRun {
public:
    explicit RoutineRun(Routine started);

    bool IsOver() const { return stopped; }
    void Stop();
    /// Takes the next step now.
    void Resume();
    /// Takes the next step if what the routine waits for has come at this point of the frame.
    void ResumeIfDue(bool endOfFrame);

private:
    friend Wait;
    bool IsDue(bool endOfFrame) const;

    Routine routine;
    std::coroutine_handle<> innermost;
    Wait wait;
    double waitEnd = 0;
    std::int64_t waitFrame = 0;
    bool stepping = false;
    bool stopped = false;
};

}  // namespace quenzel
