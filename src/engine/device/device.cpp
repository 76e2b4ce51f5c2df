#include "engine/device/device.h"

#include <SDL2/SDL.h>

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

}  // namespace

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
    } else if (SDL_OpenURL(address.c_str()) != 0) {
        Log::Warning("{} could not be opened: {}", address, SDL_GetError());
    }
}

}  // namespace quenzel
