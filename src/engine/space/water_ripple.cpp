#include "engine/space/water_ripple.h"

#include "engine/clock.h"
#include "engine/draw/painter.h"

namespace quenzel {
namespace {

constexpr std::size_t MaxRipples = 10;
constexpr float FinalRadius = 460;
/// From a ripple's front back to calm water.
constexpr float TrainWidth = 210;
constexpr int Segments = 36;

}  // namespace

void WaterRipple::Emit(Vec2 point) {
    ripples.push_back({point, Clock::Get().Time()});
    if (ripples.size() > MaxRipples) ripples.pop_front();
}

bool WaterRipple::IsLive(const Ripple& ripple) const {
    return static_cast<float>(ripple.start) >= timeOffset && Clock::Get().Time() - ripple.start < Duration;
}

int WaterRipple::LiveCount() const {
    return static_cast<int>(std::ranges::count_if(ripples, [this](const Ripple& ripple) { return IsLive(ripple); }));
}

// Each ripple is a ring whose vertices tell the shader how far behind the front they are and which way is out.
void WaterRipple::Paint(Painter& painter) const {
    for (const Ripple& ripple : ripples) {
        if (!IsLive(ripple)) continue;
        const float left = 1 - static_cast<float>(Clock::Get().Time() - ripple.start) / Duration;
        const float front = FinalRadius * (1 - left * left);

        std::vector<UiVertex> ring;
        for (const float radius : {front, std::max(front - TrainWidth, 0.0f)}) {
            for (int i = 0; i < Segments; ++i) {
                const float angle = 2 * Pi * static_cast<float>(i) / Segments;
                const Vec2 outward(std::cos(angle), std::sin(angle));
                const Vec2 behind((front - radius) / TrainWidth, 0);
                ring.push_back({ripple.center + outward * radius, White.WithAlpha(left), behind, outward});
            }
        }
        painter.Grid({.shader = "ui_ripple", .showsBackdrop = true}, ring, Segments, /*closed=*/true);
    }
}

}  // namespace quenzel
