#include "engine/device/device.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <deque>
#include <mutex>
#include <random>
#include <thread>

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

}  // namespace

/// Shared with the threads that wait for the opener, which may outlive the device.
struct Device::Unopened {
    void Add(const std::string& address) {
        const std::scoped_lock lock(mutex);
        addresses.push_back(address);
    }

    std::optional<std::string> Take() {
        const std::scoped_lock lock(mutex);
        if (addresses.empty()) return std::nullopt;
        std::string address = std::move(addresses.front());
        addresses.pop_front();
        return address;
    }

    std::mutex mutex;
    std::deque<std::string> addresses;
};

namespace {

/// The desktop's own program that hands an address to the browser or the mail program, found on the PATH.
constexpr const char* Opener = "xdg-open";
/// An opener that is still running by then has handed the address on, to a program that it waits for.
constexpr auto HandedOn = std::chrono::seconds(10);

}  // namespace

/// Notes the address as unopened if there is no opener, or if that fails before it hands the address on.
void Device::RunOpener(const std::string& address) {
    const char* arguments[] = {Opener, address.c_str(), nullptr};
    pid_t opener = 0;
    if (const int error = posix_spawnp(&opener, Opener, nullptr, nullptr, const_cast<char* const*>(arguments), environ);
        error != 0) {
        Log::Warning("{} could not be opened: {} cannot be run: {}", address, Opener, std::strerror(error));
        return unopened->Add(address);
    }
    std::thread([address, unopened = unopened, opener, started = std::chrono::steady_clock::now()] {
        int status = 0;
        if (waitpid(opener, &status, 0) != opener) return;
        const bool failed = !WIFEXITED(status) || WEXITSTATUS(status) != 0;
        if (failed && std::chrono::steady_clock::now() - started < HandedOn) unopened->Add(address);
    }).detach();
}

Device::Device(bool simulated) : simulated(simulated), unopened(std::make_shared<Unopened>()) {}

Device::~Device() = default;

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
        if (!simulatedOpenerWorks) unopened->Add(address);
    } else {
        RunOpener(address);
    }
}

std::optional<std::string> Device::TakeUnopened() {
    return unopened->Take();
}

}  // namespace quenzel
