/*
 * Turns the finger's movement into sideways motion of a camera rig, and sways the camera within
 * that rig. Each update reads the first touch and goes from press to drag to release, where the
 * release sets a momentum that later updates spend until it fades. Drag and coast both move the
 * rig first and then bring it back within the limits. The sway runs as its own routine on the
 * camera's offset, so it leaves the rig's position alone.
 */
#include "tanks/aquarium/camera_controller.h"

#include "engine/clock.h"
#include "engine/input/input.h"
#include "engine/ui/hit_test.h"
#include "state/ux_state.h"
#include "tanks/aquarium/fish_tank_play_area.h"
#include "tanks/aquarium/water_effects.h"
#include "ui/menu_screen.h"
#include "ui/root/ui_manager.h"

namespace quenzel {
namespace {

constexpr std::size_t historySize = 4;
constexpr float CoastHalfLife = 0.5f;
constexpr float MinCoastSpeed = 0.5f;

/// Holds the smooth frame rate for as long as the flag is set.
void SetSmoothFlag(bool& flag, bool value, std::string_view request) {
    // Only a change of the flag makes or removes a request, so setting the same value twice keeps
    // the two balanced.
    if (std::exchange(flag, value) != value) value ? RequestFrameRate(request) : RemoveFrameRateRequest(request);
}

}  // namespace

Routine CameraController::Initialize() {
    co_await EndOfFrame();
    // InitBounds returns at once until this is set, so it has to come first.
    isInitialized = true;
    InitBounds();
    UpdateCamera();
    co_await Sway();
}

void CameraController::Update() {
    if (!UIManager::Instance) return;
    MenuScreen* menu = UIManager::Instance->ActiveMenu();
    if (menu && Input::Get().FirstTouch()) menu->DelayPulse();
    CheckForPan();
}

void CameraController::OnDestroy() {
    // Going through the setters gives back a frame rate request that is still held.
    SetPanning(false);
    SetUnderInertia(false);
}

void CameraController::InitBounds() {
    if (!isInitialized) return;
    const Bounds& bounds = playArea->camBoundsBB;
    const Vec3 rig = Object().WorldPosition();
    const auto corners = cam->FrustumCorners(std::abs(bounds.Min().z - rig.z) - 1);
    // The view's edge is measured from the rig: if it lies 30 to the left and the bounds start at
    // -100, minX is -100 - (-30) = -70.
    minX = bounds.Min().x - (Object().ToWorld(corners[1]) - rig).x;
    maxX = bounds.Max().x - (Object().ToWorld(corners[2]) - rig).x;
}

void CameraController::UpdateCamera() {
    // If the view is wider than the bounds, minX exceeds maxX. This nesting then settles on minX,
    // where std::clamp would be undefined.
    SetX(std::max(minX, std::min(X(), maxX)));
}

void CameraController::ResetInertia() {
    SetUnderInertia(false);
    momentum = Vec2(0);
}

bool CameraController::IsPointerOverUI(Vec2 point) {
    return std::ranges::any_of(HitTest(point), [](const SceneObject* hit) {
        const auto* water = hit->Find<RippleTouchComponent>();
        // A hit without the water component counts as UI; water itself does so only while it
        // blocks panning.
        return !water || water->BlockPan;
    });
}

bool CameraController::IsPointInBoardCamView(Vec2 point) const {
    return Rect{Vec2(0), Vec2(1)}.Contains(cam->ScreenToViewport({point, 0}));
}

void CameraController::CheckForPan() {
    // The lock freezes a pan or a coast rather than ending it, as both flags keep their values.
    if (lockCamera) return;
    const std::optional<Touch>& touch = Input::Get().FirstTouch();
    if (touch && touch->phase == TouchPhase::Began) return InitializePanData(touch->position);

    if (isPanning && !touch) {
        // The finger was lifted while the camera was locked.
        SetPanning(false);
        touchHistory.clear();
    } else if (isPanning && touch->phase == TouchPhase::Moved) {
        PanTo(touch->position);
    } else if (isPanning && touch->phase != TouchPhase::Stationary) {
        Release(touch->position);
    }
    // This also runs in the frame of the release, so the coast starts without a pause.
    if (underInertia) Coast();
}

bool CameraController::IsPointerInBoardCamView() const {
    const std::optional<Touch>& touch = Input::Get().FirstTouch();
    if (!touch) return false;
    UXState::Instance->IsTappingUI = IsPointerOverUI(touch->position);
    return !UXState::Instance->IsTappingUI && IsPointInBoardCamView(touch->position);
}

void CameraController::InitializePanData(Vec2 point) {
    // This comes before the check of where the finger is, so even a touch on the UI stops a coast.
    ResetInertia();
    SetPanning(IsPointerInBoardCamView());
    lastPosition = point;
}

void CameraController::PanTo(Vec2 point) {
    // Both points are projected with the camera where it is now, so sway since the last frame
    // doesn't count as drag. A finger that moves 2 units right shifts the rig by -2 * 2.5 = -5.
    SetX(X() + (getWorldPoint(lastPosition) - getWorldPoint(point)).x * DragMultiplier);
    UpdateCamera();
    lastPosition = point;
    AddToHistory(point);
}

void CameraController::Release(Vec2 point) {
    SetPanning(false);
    // Adding the release point first means that the history can't be empty when its front is read.
    AddToHistory(point);
    const TouchData oldest = touchHistory.front();
    touchHistory.clear();

    const auto seconds = static_cast<float>(Clock::Get().Time() - oldest.timestamp);
    // Guards the division below when the oldest sample bears the current time.
    if (seconds <= 0) return ResetInertia();
    SetUnderInertia(true);
    momentum = Vec2(getWorldPoint(oldest.touchPosition) - getWorldPoint(point)) * DragMultiplier / seconds;
}

void CameraController::Coast() {
    SetX(X() + momentum.x * FrameTime());
    UpdateCamera();
    // The decay depends on time and not on the number of frames: a momentum of 8 falls to 4 after
    // half a second and to 0.5 after two.
    momentum *= std::exp2(-FrameTime() / CoastHalfLife);
    if (glm::length(momentum) < MinCoastSpeed) ResetInertia();
}

void CameraController::AddToHistory(Vec2 point) {
    touchHistory.push_back({Clock::Get().Time(), point});
    // Dropping the oldest sample bases the momentum on the end of the drag, not on its whole
    // length.
    if (touchHistory.size() > historySize) touchHistory.pop_front();
}

Vec3 CameraController::getWorldPoint(Vec2 screenPoint) const {
    return cam->ScreenToWorld({screenPoint, -Object().offset.z});
}

void CameraController::SetX(float x) {
    // X is a world position and the offset a local one, so only the difference is added. This
    // needs a parent that neither turns nor scales the rig.
    Object().offset.x += x - X();
}

void CameraController::SetPanning(bool panning) {
    SetSmoothFlag(isPanning, panning, "BoardCameraPanning");
}

void CameraController::SetUnderInertia(bool coasting) {
    SetSmoothFlag(underInertia, coasting, "BoardCameraInertia");
}

Routine CameraController::Sway() {
    float magnitude = BaseSwayMagnitude * SwayMagnitudeMultiplier;
    for (double time = 0;;) {
        const double angle = SwaySpeed * time;
        cam->Object().offset = Vec3(std::sin(2 * angle), std::sin(angle), 0) * magnitude;
        co_await EndOfFrame();
        // The multiplier scales the step and not the total, so changing it alters the pace without
        // a jump in position.
        time += FrameTime() * SwaySpeedMultiplier;
        // The magnitude moves by at most BaseSwayMagnitude a second, so a multiplier that drops
        // from 1 to 0 takes a second to still the sway.
        const float reach = FrameTime() * BaseSwayMagnitude;
        magnitude += std::clamp(BaseSwayMagnitude * SwayMagnitudeMultiplier - magnitude, -reach, reach);
    }
}

Routine CameraController::Move(float xPos, float time) {
    const float start = X();
    for (float elapsed = 0; elapsed < time; elapsed += FrameTime()) {
        const float share = elapsed / time;
        // Starts fast and slows down: at half the time the share is 0.5 * 1.5 = 0.75 of the way.
        SetX(Lerp(start, xPos, share * (2 - share)));
        co_await EndOfFrame();
    }
    // The loop ends before the share reaches 1, so this makes the arrival exact. With a time of 0
    // it is the whole move.
    SetX(xPos);
}

}  // namespace quenzel
