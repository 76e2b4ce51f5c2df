#pragma once

#include <concepts>
#include <memory>

#include "engine/scene/callback.h"
#include "state/screens.h"

namespace quenzel {

struct Fish;
struct Puzzle;

/// The rules' line to a component of a later layer. While none is connected, calls go to the interface's own
/// operations, which do nothing, so the rules also run with no screen.
template <class Interface>
class Peer {
public:
    /// Lasts until the object is destroyed or another is connected.
    template <std::derived_from<Interface> T>
    void Connect(T& object) {
        target = &object;
        lifetime = object.GetLifetime();
    }

    Interface* operator->() { return lifetime.expired() ? &absent : target; }

private:
    Interface absent;
    Interface* target = nullptr;
    Lifetime lifetime;
};

/// What the rules ask of the UI root, which connects itself to `UserState::screens` when it wakes.
class RulesScreens {
public:
    virtual ~RulesScreens() = default;

    virtual void ShowOverlay(OverlayType /*type*/, Action /*onClose*/) {}
    virtual void CloseSpinner() {}
    virtual void SyncMusicTrack() {}
    /// The puzzle being played while the puzzle screen is the active one.
    virtual const Puzzle* PuzzleOnScreen() const { return nullptr; }

    // These are passed on to the main menu while it is the active screen.
    virtual void StaminaChanged(int /*stamina*/) {}
    virtual void UpdateLimitedTimeButtons() {}
};

/// What the rules tell the tank, which connects itself to `UserState::tank` when it starts. It hears of every fish
/// that is gained, through one of the first two operations.
class RulesTank {
public:
    virtual ~RulesTank() = default;

    /// A fish from a reward, the store or a new tank, which swims at once.
    virtual void AddFish(const std::shared_ptr<Fish>& /*fish*/, bool /*forceOnscreen*/) {}
    /// A fish from the shop or a gacha. Its reveal brings it in; if that is cut short, the tank shows it anyway.
    virtual void FishAwaitsReveal(const std::shared_ptr<Fish>& /*fish*/) {}
    virtual void FishWasRemoved(const std::shared_ptr<Fish>& /*fish*/) {}
};

/// What the rules ask of the ads manager, which connects itself to `UserState::ads` when it wakes.
class RulesAds {
public:
    virtual ~RulesAds() = default;

    virtual void LoadBannerAd() {}
    virtual void OnBoughtAdsFree(bool /*didBuy*/) {}
};

}  // namespace quenzel
