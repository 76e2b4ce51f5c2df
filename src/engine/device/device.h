#pragma once

#include <string>
#include <vector>

#include "engine/service.h"

namespace quenzel {

/// The machine that the game runs on.
class Device : public Service<Device> {
public:
    /// A simulated device always has the same id and opens nothing.
    explicit Device(bool simulated) : simulated(simulated) {}

    /// 32 hexadecimal digits, drawn once for each data folder. They say nothing about the machine or its owner.
    std::string UniqueId() const;

    /// Hands an http, https, market or mailto address to the system's handler. Any other is logged and refused.
    void OpenAddress(const std::string& address);
    /// The addresses that a simulated device was asked to open.
    const std::vector<std::string>& OpenedAddresses() const { return opened; }

    /// The stand-ins for outside services need no network, so only tests turn this off.
    bool internetReachable = true;

private:
    bool simulated;
    std::vector<std::string> opened;
};

}  // namespace quenzel
