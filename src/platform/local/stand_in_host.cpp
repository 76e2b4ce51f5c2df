#include "platform/local/stand_in_host.h"

#include "base/log.h"
#include "engine/device/device.h"
#include "engine/scene/world.h"

namespace quenzel {
namespace {

Routine ReplyLater(Action reply, float delaySeconds, bool offline) {
    // Waits even without a delay, so the caller has finished before the reply comes.
    co_await NextFrame();
    if (delaySeconds > 0) co_await RealSeconds(delaySeconds);
    if (!offline) co_return reply();

    const bool wasReachable = std::exchange(Device::Get().internetReachable, false);
    Guarded(reply);
    // Restores the former value, not simply true, as the device may really be offline.
    Device::Get().internetReachable = wasReachable;
}

}  // namespace

StandInHost::StandInHost() : runner(World::Get().Root().AddChild("StandIns").Add<Component>()) {
    Object().SurviveSceneLoads();
}

StandInHost::~StandInHost() {
    // The scene tree may have destroyed the object already.
    if (runner) Object().Destroy();
}

StandInAnswer StandInHost::TakeAnswer(StandInRequest request) {
    auto& answers = script[request];
    if (answers.empty()) return Device::Get().internetReachable ? StandInAnswer::Usual : StandInAnswer::Offline;
    const StandInAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

void StandInHost::Reply(StandInAnswer answer, Action reply, float delaySeconds) {
    if (!runner || answer == StandInAnswer::Stall) return;
    runner->Run(ReplyLater(std::move(reply), delaySeconds, answer == StandInAnswer::Offline));
}

}  // namespace quenzel
