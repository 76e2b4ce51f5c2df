/*
 * Keeps a bubble placed over its fish and sees it through its life. Init stores the camera and the
 * fish, places the bubble, plays its first clip and starts the wait for the fade; LateUpdate then
 * places it again as the fish moves. HideTooltip starts the fade, whose clip calls
 * OnTooltipFadedOut to unregister and destroy the bubble. The derived kinds set their text or
 * picture and go through the same Init.
 */
#include "tanks/tooltips/fish_tooltip.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/space/camera.h"
#include "engine/space/physics.h"
#include "engine/ui/text.h"
#include "state/design/fish_config.h"
#include "state/helpers/orv_utils.h"
#include "state/ux_state.h"
#include "tanks/aquarium/fish_ai.h"
#include "tanks/tooltips/tooltip_layer.h"
#include "ui/widgets/progress_bar.h"

namespace quenzel {
namespace {

// With the delay below, the count-up starts 2.1 seconds in, within the 3.6 that
// BuildFishUpgradeTooltip gives the bubble before it fades.
constexpr float UpgradeSoundDelay = 1.15f;
/// From the sound to the count-up.
constexpr float UpgradeIncomeDelay = 0.95f;
constexpr float BarDelay = 1, BarFillSeconds = 1;

/// Slides the object sideways so that none of its children reaches past the edges of `room`.
void KeepInside(SceneObject& object, const Rect& room) {
    // For a room from 0 to 100 and a child from -10 to 40, the shift becomes 10. A child from -10
    // to 120 fits neither way: the 10 is then lowered to -20, so the right edge wins.
    float shift = 0;
    for (const auto& child : object.ChildList()) {
        if (!child->IsActive()) continue;
        const Rect rect = child->WorldRect();
        shift = std::max(shift, room.min.x - rect.min.x);
        shift = std::min(shift, room.max.x - rect.max.x);
    }
    if (shift != 0) object.SetWorldPosition(Vec2(object.WorldPosition()) + Vec2(shift, 0));
}

}  // namespace

void FishTooltip::Init(Camera& camera, FishAI& fish) {
    cam = camera;
    parent = fish;
    parentStartPos = fish.Position();
    Object().Wake();
    // Places the bubble at once, so that its first clip does not start from wherever the object
    // was created.
    LateUpdate();
    animator->Play(startAnim);
    DoDelayedFadeout();
}

void FishTooltip::LateUpdate() {
    // The fish can go first. This way out does not touch the layer's list, whose stale entry is
    // dropped at a later removal.
    if (!parent || !cam) return Object().Destroy();
    // A detached bubble keeps the starting column, but its height is still read from the fish's
    // collider on the next line.
    Vec3 point = detachFromFish ? parentStartPos : parent->Position();
    point.y = parent->boxCollider->WorldBounds().Max().y;
    Object().SetWorldPosition(Vec2(cam->WorldToScreen(point)));
    if (const SceneObject* layer = Object().Parent()) KeepInside(Object(), layer->WorldRect().Grown({-16, 0}));
}

void FishTooltip::DoDelayedFadeout() {
    if (fadeoutDelay < 0) return;
    // Without this the earlier wait would still run out at its old time and cut the new one short.
    delayFadeout.Stop();
    delayFadeout = RunAfter(fadeoutDelay, {*this, &FishTooltip::HideTooltip});
}

void FishTooltip::HideTooltip() {
    OrvUtils::SetAnimatorTrigger(animator, "FadeOut");
}

// A heart shares its fish with the registered bubble, which it must leave alone.
void FishTooltip::OnTooltipFadedOut() {
    TooltipLayer& layer = TooltipLayer::Get();
    if (parent && layer.GetActiveTooltip(*parent) == this) layer.RemoveActiveFishTooltip(*parent);
    // For a registered bubble the layer has already done this and run `closeAction`; for a heart,
    // this is what ends it.
    Object().Destroy();
}

void FishNameTooltip::Init(Camera& camera, FishAI& fish) {
    // Set before the base Init, which already measures the bubble to keep it inside the layer.
    text->text = fish.config->Name;
    FishTooltip::Init(camera, fish);
}

void FishImageTooltip::Init(Camera& camera, FishAI& fish, Reward::Type imageType) {
    image->picture = TooltipLayer::Get().ImageForTooltip(imageType);
    Init(camera, fish);
}

void FishFloaterTooltip::Init(Camera& camera, FishAI& fish, Reward::Type imageType, const std::string& ttText) {
    Float(camera, fish, TooltipLayer::Get().ImageForTooltip(imageType), ttText);
}

void FishFloaterTooltip::Init(Camera& camera, FishAI& fish, std::string sprite) {
    Float(camera, fish, std::move(sprite), "");
    // Set after Init without harm, since the starting position was taken from the fish in that
    // same call.
    detachFromFish = true;
}

void FishFloaterTooltip::Float(Camera& camera, FishAI& fish, std::string picture, const std::string& label) {
    image->picture = std::move(picture);
    text->text = label;
    // A floater without words hides its label, so that it takes no room beside the picture.
    text->Object().SetActive(!label.empty());
    Init(camera, fish);
    OrvUtils::SetAnimatorTrigger(animator, "Float");
}

void FishUpgradeTooltip::Init(Camera& camera, FishAI& fish) {
    FishTooltip::Init(camera, fish);
    Run(Celebrate());
}

Routine FishUpgradeTooltip::Celebrate() {
    co_await Seconds(UpgradeSoundDelay);
    PlaySound("UpgradeFish");
    co_await Seconds(UpgradeIncomeDelay);
    UXState::Instance->CutsceneTrigger = "AnimateIncome";
}

void FishProgressBarTooltip::Init(Camera& camera, FishAI& fish, int start, int end, int total) {
    // At least 1, so that a total of zero does not divide by zero. A start of 3 in a total of 12
    // shows as 0.25.
    const auto whole = static_cast<float>(std::max(total, 1));
    Init(camera, fish);
    progress->SnapPercent(static_cast<float>(start) / whole);
    Run(Fill(static_cast<float>(end) / whole));
}

Routine FishProgressBarTooltip::Fill(float share) {
    co_await Seconds(BarDelay);
    co_await progress->FillAnim(share, BarFillSeconds);
}

}  // namespace quenzel
