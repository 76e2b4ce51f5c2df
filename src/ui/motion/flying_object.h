#pragma once

#include "engine/scene/scene_object.h"

namespace quenzel {

/// Flies its object along a curve between two screen points, reports its arrival, and destroys it.
class FlyingObject : public Component {
public:
    FlyingObject& SetStartAndEnd(Vec2 startPosition, Vec2 destPosition);
    FlyingObject& SetDelay(float delay) { return Set(Delay, delay); }
    FlyingObject& SetDuration(float duration) { return Set(Duration, duration); }
    FlyingObject& SetEndLinger(float linger) { return Set(EndLinger, linger); }
    FlyingObject& SetWavyness(float wavyness) { return Set(Wavyness, wavyness); }
    FlyingObject& SetScaleMultiplier(float multiplier) { return Set(ScaleMultiplier, multiplier); }
    FlyingObject& SetEndScaleMultiplier(float multiplier) { return Set(EndScaleMultiplier, multiplier); }
    FlyingObject& SetPointAtDestination(bool point) { return Set(PointAtDestination, point); }
    FlyingObject& SetCircular(float amount) { return Set(Circular, true).Set(CircularAmount, amount); }

    /// Stores these values and takes off.
    void Init(Vec2 startPosition, Vec2 destPosition, Action onComplete, float delay, float duration);
    /// Takes off with the values stored.
    void Run(Action onComplete) { Component::Run(Fly(std::move(onComplete))); }
    Routine Fly(Action onComplete);

    Vec2 GetPositionForNormalizedTime(float normalizedTime) const;
    /// In radians.
    float GetRotationTowardsDestination(Vec2 position) const;
    /// Both rise from 0 to 1 at half time and fall back; the second starts and ends flat.
    static float growShrink(float n) { return 4 * n * (1 - n); }
    static float growShrink2(float n) { return 0.5f - 0.5f * std::cos(2 * Pi * n); }

    Vec2 StartPosition{0};
    Vec2 DestPosition{0};
    /// Seconds that it waits, invisible, before it starts.
    float Delay = 0;
    float Duration = 0.5f;
    float EndLinger = 0;
    /// How far the path bows to the right, in fifths of its length.
    float Wavyness = 1;
    /// Keeps its top toward the destination.
    bool PointAtDestination = false;
    /// The scale at mid-flight.
    float ScaleMultiplier = 1;
    /// Flies half an ellipse instead, `CircularAmount` times as wide as a half circle.
    bool Circular = false;
    float CircularAmount = 1;
    float EndScaleMultiplier = 1;

protected:
    virtual void BeginFly() {}
    virtual void EndFly() { Object().Destroy(); }
    virtual void OnFlyTick() {}

private:
    template <class T>
    FlyingObject& Set(T& field, T value) {
        field = value;
        return *this;
    }
};

/// A flyer that stays where it lands.
class FlyingBee : public FlyingObject {
protected:
    void EndFly() override {}
};

}  // namespace quenzel
