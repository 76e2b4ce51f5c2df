/*
 * Turns frame rate requests, kept by id, into one target on the clock. Each change to the map
 * recomputes that target at once. The free functions, the holders and the animator source reach
 * the manager through the UI root. The map has no lock of its own, so removals from other threads
 * are queued and carried out in `OnUpdate`.
 */
#include "ui/root/frame_rate.h"

#include "base/random.h"
#include "engine/clock.h"
#include "ui/menu_screen.h"
#include "ui/root/ui_manager.h"

namespace quenzel {
namespace {

std::string NewGuid() {
    const std::uint64_t high = Random::Shared().Bits();
    std::string guid = fmt::format("{:016x}{:016x}", high, Random::Shared().Bits());
    // Each position counts the hyphens before it, which gives groups of 8, 4, 4, 4 and 12 digits.
    for (const int hyphen : {8, 13, 18, 23}) guid.insert(hyphen, 1, '-');
    return guid;
}

}  // namespace

void FrameRateManager::RequestFrameRate(std::string_view id, int frameRate) {
    frameRateRequests[std::string(id)] = frameRate;
    UpdateTarget();
}

void FrameRateManager::RemoveFrameRateRequest(std::string_view id) {
    const auto found = frameRateRequests.find(id);
    if (found == frameRateRequests.end()) return;
    frameRateRequests.erase(found);
    UpdateTarget();
}

void FrameRateManager::QueueRemoveFrameRateRequest(std::string id) {
    const std::scoped_lock lock(_queueLock);
    ToRemove.push_back(std::move(id));
}

void FrameRateManager::OnUpdate() {
    const std::scoped_lock lock(_queueLock);
    for (const std::string& id : ToRemove) RemoveFrameRateRequest(id);
    ToRemove.clear();
}

void FrameRateManager::UpdateTarget() const {
    // A request below the platform's rate changes nothing. If that rate is 30 and requests for 60
    // and 120 are open, the target is 120, and 60 once the higher one goes.
    int target = Clock::PlatformFrameRate;
    for (const auto& [id, frameRate] : frameRateRequests) target = std::max(target, frameRate);
    Clock::Get().targetFrameRate = target;
}

void RequestFrameRate(std::string_view id, int frameRate) {
    if (UIManager::Instance) UIManager::Instance->FrameRateManager.RequestFrameRate(id, frameRate);
}

void RemoveFrameRateRequest(std::string_view id) {
    if (UIManager::Instance) UIManager::Instance->FrameRateManager.RemoveFrameRateRequest(id);
}

HoldFrameRate HoldFrameRate::OfItsOwn(std::string_view name) {
    static int held = 0;
    return HoldFrameRate(fmt::format("{} {}", name, ++held));
}

FrameRateRequest::FrameRateRequest(int frameRate) : id(NewGuid()), frameRate(frameRate) {}

FrameRateRequest::~FrameRateRequest() {
    // If the request was never activated, the removal finds no such id and changes nothing.
    if (UIManager::Instance) UIManager::Instance->FrameRateManager.QueueRemoveFrameRateRequest(id);
}

FrameRateRequest& FrameRateRequest::Activate() {
    RequestFrameRate(id, frameRate);
    return *this;
}

void FramerateAnimatorSource::RequestFramerate() {
    const MenuScreen* menu = UIManager::Instance->ActiveMenu();
    if (!checkMainMenuHidden || !menu || menu->IsUIHidden()) return;
    RequestFrameRate(NameOf(requestName));
    requested = true;
}

void FramerateAnimatorSource::RemoveFrameRequest() {
    RemoveFrameRateRequest(NameOf(requestName));
    requested = false;
}

void FramerateAnimatorSource::OnDisable() {
    // Sources with the same `requestName` share an id, so one that has not requested leaves it
    // alone.
    if (requested) RemoveFrameRequest();
}

}  // namespace quenzel
