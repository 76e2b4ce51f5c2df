#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "base/enum.h"
#include "engine/scene/component.h"

namespace quenzel {

/// What everything that moves asks for.
inline constexpr int SmoothFrameRate = 60;

/// Sets the target frame rate to the highest open request, or to the platform's own when none is open.
class FrameRateManager {
public:
    /// Replaces an open request of the same id.
    void RequestFrameRate(std::string_view id, int frameRate);
    void RemoveFrameRateRequest(std::string_view id);
    /// The one operation that is safe from any thread. The removal happens in the next `OnUpdate`.
    void QueueRemoveFrameRateRequest(std::string id);
    void OnUpdate();

    const std::map<std::string, int, std::less<>>& Requests() const { return frameRateRequests; }

private:
    void UpdateTarget() const;

    std::map<std::string, int, std::less<>> frameRateRequests;
    std::vector<std::string> ToRemove;
    std::mutex _queueLock;
};

// These go to the UI root's manager, and do nothing without one.
void RequestFrameRate(std::string_view id, int frameRate = SmoothFrameRate);
void RemoveFrameRateRequest(std::string_view id);

/// Asks for the smooth rate for as long as it lives: `const HoldFrameRate smooth("Shuffle");`
class [[nodiscard]] HoldFrameRate {
public:
    explicit HoldFrameRate(std::string id) : id(std::move(id)) { RequestFrameRate(this->id); }
    /// Under an id of its own that begins with the name, for a holder of which several may run at once: one that ends
    /// must not withdraw the request of another.
    static HoldFrameRate OfItsOwn(std::string_view name);
    ~HoldFrameRate() { RemoveFrameRateRequest(id); }
    HoldFrameRate(const HoldFrameRate&) = delete;
    HoldFrameRate& operator=(const HoldFrameRate&) = delete;

private:
    std::string id;
};

/// A request under an id of its own. One that is released while active is withdrawn a frame later.
class FrameRateRequest {
public:
    explicit FrameRateRequest(int frameRate);
    ~FrameRateRequest();
    FrameRateRequest(const FrameRateRequest&) = delete;
    FrameRateRequest& operator=(const FrameRateRequest&) = delete;

    FrameRateRequest& Activate();
    void Deactivate() const { RemoveFrameRateRequest(id); }

private:
    std::string id;
    int frameRate;
};

/// Lets the clips of something on the main menu raise the frame rate with their events.
class FramerateAnimatorSource : public Component {
public:
    QUENZEL_NESTED_ENUM(RequestName, ButtonWiggle, TooltipShow);

    explicit FramerateAnimatorSource(RequestName requestName) : requestName(requestName) {}

    /// Only while the main menu is the active screen and its UI shows.
    void RequestFramerate();
    void RemoveFrameRequest();
    /// A clip that is cut short never reaches its closing event.
    void OnDisable() override;

    RequestName requestName;
    /// When false, it never requests.
    bool checkMainMenuHidden = true;

private:
    bool requested = false;
};

}  // namespace quenzel
