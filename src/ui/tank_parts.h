#pragma once

#include "engine/scene/component.h"

// What the UI root knows of the aquarium.

namespace quenzel {

/// The tank that stays behind every screen.
class KeptTank : public Component {
public:
    /// `timeOffset` is the game time at which the present screen was loaded.
    virtual void SetTimeOffset(float timeOffset) = 0;
};

/// The layer of bubbles over the fish.
class FishTooltips : public Component {
public:
    virtual void HideAllTooltips() = 0;
};

}  // namespace quenzel
