#pragma once

#include <chrono>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/service.h"

namespace quenzel {

/// The machine that the game runs on.
class Device : public Service<Device> {
public:
    /// A simulated device always has the same id and opens nothing.
    explicit Device(bool simulated);

    /// 32 hexadecimal digits, drawn once for each data folder. They say nothing about the machine or its owner.
    std::string UniqueId() const;

    /// Hands an http, https, market or mailto address to the desktop's opener. Any other is logged and refused.
    void OpenAddress(const std::string& address);
    /// The addresses that a simulated device was asked to open.
    const std::vector<std::string>& OpenedAddresses() const { return opened; }
    /// The earliest address that could not be opened, of those not yet taken: the desktop has no opener, or that
    /// failed at once. The opener runs beside the game, so its failure may come frames later.
    std::optional<std::string> TakeUnopened();
    /// Lets go of the openers that have ended, without waiting for the others, and keeps the address of one that
    /// failed. Called each frame, so that a failure is heard when it happens.
    void HearOpeners();

    /// The stand-ins for outside services need no network, so only tests turn this off.
    bool internetReachable = true;
    /// A simulated device opens nothing; with this off, it fails to as a desktop with no opener does.
    bool simulatedOpenerWorks = true;

private:
    struct RunningOpener {
        int process;
        std::string address;
        std::chrono::steady_clock::time_point started;
    };

    void RunOpener(const std::string& address);

    bool simulated;
    std::vector<std::string> opened;
    std::vector<RunningOpener> openers;
    std::deque<std::string> unopened;
};

}  // namespace quenzel
