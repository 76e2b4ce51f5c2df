#pragma once

#include <deque>

#include "engine/space/camera.h"

namespace quenzel {

class FishTankPlayArea;

/// The rig that carries the tank's camera. A finger pans the rig sideways and lets it coast, while the camera sways
/// inside it in a slow figure of eight.
class CameraController : public Component {
public:
    void Start() override { Run(Initialize()); }
    void Update() override;
    void OnDestroy() override;

    /// Where the rig is along the tank.
    float X() const { return Object().WorldPosition().x; }
    bool IsPanning() const { return isPanning; }
    bool UnderInertia() const { return underInertia; }

    /// Works out how far the rig may go before the view would leave the play area's camera bounds.
    void InitBounds();
    /// Brings the rig back within those limits.
    void UpdateCamera();
    void ResetInertia();
    /// Eases the rig to `xPos`, whatever the limits.
    void MoveCameraTo(float xPos, float time) { Run(Move(xPos, time)); }

    /// Whether any UI at the point keeps touches from the tank.
    static bool IsPointerOverUI(Vec2 point);
    bool IsPointInBoardCamView(Vec2 point) const;
    /// Whether a finger is on open water. It also tells `UXState` whether the finger is on the UI.
    bool IsPointerInBoardCamView() const;

    Ref<Camera> cam;
    Ref<FishTankPlayArea> playArea;
    float minX = 0, maxX = 0;

    float BaseSwayMagnitude = 10;
    /// Radians a second.
    float SwaySpeed = 0.25f;
    float SwayMagnitudeMultiplier = 1;
    /// 0 holds the sway where it is.
    float SwaySpeedMultiplier = 1;

    /// Ignores the finger.
    bool lockCamera = false;
    /// How much further the tank moves than the finger.
    float DragMultiplier = 2.5f;
    /// Units a second.
    Vec2 momentum{0};

private:
    struct TouchData {
        double timestamp;
        Vec2 touchPosition;
    };

    Routine Initialize();
    Routine Sway();
    Routine Move(float xPos, float time);

    void CheckForPan();
    void InitializePanData(Vec2 point);
    void PanTo(Vec2 point);
    void Release(Vec2 point);
    void Coast();
    void AddToHistory(Vec2 point);
    Vec3 getWorldPoint(Vec2 screenPoint) const;
    void SetX(float x);
    void SetPanning(bool panning);
    void SetUnderInertia(bool coasting);

    bool isInitialized = false;
    bool isPanning = false;
    bool underInertia = false;
    Vec2 lastPosition{0};
    std::deque<TouchData> touchHistory;
};

}  // namespace quenzel
