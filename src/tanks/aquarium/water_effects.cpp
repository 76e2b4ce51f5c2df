/*
 * Turns touches into ripples on the tank's water. The press, drag and release handlers decide
 * whether a touch counts, and all pass through AddRipple, which limits the rate.
 */
#include "tanks/aquarium/water_effects.h"

#include "engine/audio/audio.h"
#include "engine/clock.h"
#include "engine/space/water_ripple.h"
#include "tanks/aquarium/fish_tank_play_area.h"

namespace quenzel {
namespace {

// A touch within both of these is a tap.
constexpr float TapDistance = 200;
constexpr double TapSeconds = 0.5;

}  // namespace

void RippleTouchComponent::OnPointerDown(const PointerEvent& event) {
    IsDown = true;
    StartPosition = event.position;
    StartTime = Clock::Get().RealTime();
    if (BlockPan) AddRipple(event.position);
}

void RippleTouchComponent::OnPointerUp(const PointerEvent& event) {
    const bool isTap =
        glm::distance(event.position, StartPosition) < TapDistance && Clock::Get().RealTime() - StartTime < TapSeconds;
    // The exchange comes first so that every release clears the press, tap or not.
    if (std::exchange(IsDown, false) && (BlockPan || isTap)) AddRipple(event.position);
}

void RippleTouchComponent::OnDrag(const PointerEvent& event) {
    if (BlockPan && IsDown) AddRipple(event.position);
}

void RippleTouchComponent::AddRipple(Vec2 position) {
    const double now = Clock::Get().RealTime();
    const FishTankPlayArea* tank = FishTankPlayArea::Kept();
    // Calls that come too soon are dropped, not queued, and do not restart the interval. With
    // 0.05, calls at 0, 0.03 and 0.06 seconds after a long rest ripple at 0 and 0.06.
    if (!tank || now - LastRipple <= rippleInterval) return;
    tank->waterRipple->Emit(position);
    PlaySound("TapOceanScape");
    LastRipple = now;
}

void BubbleEmitter::PlayBubbleEmissionSound() {
    PlaySound("BubblesEmitted");
}

}  // namespace quenzel
