/*
 * Hands each routine to the host and waits on the handles. In a sequence each is awaited before
 * the next starts; otherwise all are started first.
 */
#include "ui/motion/coroutine_container.h"

namespace quenzel {
namespace {

Routine RunGroup(Ref<Component> host, std::vector<Routine> routines, bool inTurn) {
    std::vector<RoutineHandle> running;
    for (Routine& routine : routines) {
        if (!host) co_return;
        running.push_back(host->Run(std::move(routine)));
        if (inTurn) co_await running.back();
    }
    for (const RoutineHandle& handle : running) co_await handle;
}

}  // namespace

// The group takes the host and the routines by value, so it does not need the container once it
// has been made.
Routine CoroutineContainer::WaitForAll() {
    return RunGroup(rootObject, std::exchange(routines, {}), type == Type::Sequence);
}

}  // namespace quenzel
