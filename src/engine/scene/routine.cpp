/*
 * Runs coroutines step by step. A `RoutineRun` owns the outermost routine and resumes the
 * innermost one that waits. Awaiting a `Wait` records in the run where and when to go on, and
 * `ResumeIfDue` checks this before taking the next step.
 */
#include "engine/scene/routine.h"

#include "base/log.h"
#include "engine/clock.h"

namespace quenzel {
namespace {

/// Keeps a wait of a whole number of frames from taking one more through rounding.
constexpr double TimeTolerance = 1e-6;

double TimeFor(Wait::Kind kind) {
    return kind == Wait::Kind::RealTime ? Clock::Get().RealTime() : Clock::Get().Time();
}

}  // namespace

Routine& Routine::operator=(Routine other) noexcept {
    std::swap(handle, other.handle);
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

// The awaited routine shares its caller's run, so its waits are recorded there, and it begins
// within the caller's current step.
std::coroutine_handle<> Routine::await_suspend(Handle caller) const noexcept {
    handle.promise().run = caller.promise().run;
    handle.promise().caller = caller;
    return handle;
}

void Routine::await_resume() const {
    if (handle && handle.promise().exception) std::rethrow_exception(handle.promise().exception);
}

void Wait::await_suspend(Routine::Handle waiter) {
    RoutineRun& run = *waiter.promise().run;
    run.innermost = waiter;
    run.waitEnd = TimeFor(kind) + seconds;
    // Holds back even a wait of zero seconds until the frame count has changed.
    run.waitFrame = Clock::Get().FrameCount();
    run.wait = std::move(*this);
}

Wait NextFrame() {
    return {Wait::Kind::Frame};
}

Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

Wait Seconds(float seconds) {
    return {Wait::Kind::GameTime, seconds};
}

Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTime, seconds};
}

Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

bool RoutineHandle::IsRunning() const {
    const auto running = run.lock();
    return running && !running->IsOver();
}

void RoutineHandle::Stop() const {
    if (const auto running = run.lock()) running->Stop();
}

// Polled as a condition, so the waiter goes on in a later frame even if the other routine has
// already ended.
void RoutineHandle::await_suspend(Routine::Handle waiter) const {
    Until([other = *this] { return !other.IsRunning(); }).await_suspend(waiter);
}

RoutineRun::RoutineRun(Routine started) : routine(std::move(started)), innermost(routine.handle), stopped(!innermost) {
    if (routine.handle) routine.handle.promise().run = this;
}

// During a step only the flag is set, since a coroutine must not be destroyed while it executes;
// `Resume` then calls this again.
void RoutineRun::Stop() {
    stopped = true;
    if (stepping) return;  // A routine that is stopped from within goes on to its next wait.
    routine = {};
    wait = {};
}

void RoutineRun::Resume() {
    if (stopped) return;
    stepping = true;
    innermost.resume();
    stepping = false;
    // The exception lies in the coroutine's frame, so it is rethrown and logged before `Stop`
    // destroys that.
    if (routine.handle.done()) Guarded([this] { routine.await_resume(); });
    if (routine.handle.done() || stopped) Stop();
}

void RoutineRun::ResumeIfDue(bool endOfFrame) {
    try {
        if (!stopped && IsDue(endOfFrame)) Resume();
    } catch (const std::exception& error) {
        Log::Error("Unhandled exception in a routine's condition: {}", error.what());
        Stop();
    }
}

bool RoutineRun::IsDue(bool endOfFrame) const {
    if (endOfFrame || wait.kind == Wait::Kind::EndOfFrame) return endOfFrame && wait.kind == Wait::Kind::EndOfFrame;
    if (Clock::Get().FrameCount() == waitFrame) return false;
    // A wait of half a second begun at 10.0 is due from 10.499999.
    return wait.kind == Wait::Kind::Condition ? wait.condition() : TimeFor(wait.kind) + TimeTolerance >= waitEnd;
}

}  // namespace quenzel
