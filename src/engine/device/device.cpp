#include "engine/device/device.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <deque>
#include <random>

#include "base/log.h"
#include "base/text.h"
#include "engine/resources/settings.h"

namespace quenzel {
namespace {

constexpr const char* IdKey = "Device.Id";
constexpr const char* SimulatedId = "0123456789abcdef0123456789abcdef";

bool IsWebStoreOrMail(const std::string& address) {
    const std::string lower = ToLower(address);
    return lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("market://") ||
           lower.starts_with("mailto:");
}

/// The desktop's own program that hands an address to the browser or the mail program, found on the PATH.
constexpr const char* Opener = "xdg-open";
/// An opener that is still running by then has handed the address on, to a program that it waits for.
constexpr auto HandedOn = std::chrono::seconds(10);

}  // namespace

/// Notes the address as unopened if there is no opener; whether one that runs fails is heard as the frames go by.
void Device::RunOpener(const std::string& address) {
    const char* arguments[] = {Opener, address.c_str(), nullptr};
    pid_t opener = 0;
    if (const int error = posix_spawnp(&opener, Opener, nullptr, nullptr, const_cast<char* const*>(arguments), environ);
        error != 0) {
        Log::Warning("{} could not be opened: {} cannot be run: {}", address, Opener, std::strerror(error));
        unopened.push_back(address);
        return;
    }
    openers.push_back({opener, address, std::chrono::steady_clock::now()});
}

/// Without waiting: an opener that has ended is let go, and one that failed before it handed its address on keeps it.
void Device::HearOpeners() {
    std::erase_if(openers, [&](const RunningOpener& running) {
        int status = 0;
        const pid_t ended = waitpid(running.process, &status, WNOHANG);
        if (ended == 0) return false;
        // One that can no longer be waited for is taken to have done its work.
        const bool failed = ended > 0 && (!WIFEXITED(status) || WEXITSTATUS(status) != 0);
        if (failed && std::chrono::steady_clock::now() - running.started < HandedOn)
            unopened.push_back(running.address);
        return true;
    });
}

Device::Device(bool simulated) : simulated(simulated) {}

std::string Device::UniqueId() const {
    if (simulated) return SimulatedId;
    Settings& settings = Settings::Get();
    if (settings.GetText(IdKey).empty()) {
        std::random_device chance;
        settings.SetText(IdKey, fmt::format("{:08x}{:08x}{:08x}{:08x}", chance(), chance(), chance(), chance()));
    }
    return settings.GetText(IdKey);
}

void Device::OpenAddress(const std::string& address) {
    if (!IsWebStoreOrMail(address)) {
        Log::Error("\"{}\" is neither a web nor a mail address", address);
    } else if (simulated) {
        opened.push_back(address);
        if (!simulatedOpenerWorks) unopened.push_back(address);
    } else {
        RunOpener(address);
    }
}

std::optional<std::string> Device::TakeUnopened() {
    if (unopened.empty()) return std::nullopt;
    std::string address = std::move(unopened.front());
    unopened.pop_front();
    return address;
}

}  // namespace quenzel
