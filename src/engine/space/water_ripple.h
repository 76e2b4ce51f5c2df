#pragma once

#include <deque>

#include "engine/scene/scene_object.h"

namespace quenzel {

class Painter;

/// On a camera's object: rings that spread over its view and bend it, as on water that was touched.
class WaterRipple : public Component {
public:
    static constexpr float Duration = 1.3f;

    /// At a point in screen space.
    void Emit(Vec2 point);
    /// Ripples from before this game time are not shown, so that each screen starts with calm water.
    void SetTimeOffset(float offset) { timeOffset = offset; }

    int LiveCount() const;
    void Paint(Painter& painter) const;

private:
    struct Ripple {
        Vec2 center;
        double start;
    };

    bool IsLive(const Ripple& ripple) const;

    std::deque<Ripple> ripples;
    float timeOffset = 0;
};

}  // namespace quenzel
