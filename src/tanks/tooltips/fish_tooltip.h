#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "state/player/reward.h"

namespace quenzel {

class Animator;
class Camera;
class FishAI;
class Image;
class ProgressBarController;
class Text;

/// A bubble on the screen that follows the top of a fish, and goes when the fish does.
class FishTooltip : public Component {
public:
    virtual void Init(Camera& camera, FishAI& fish);
    void LateUpdate() override;

    /// Starts the wait for the fade-out afresh.
    void DoDelayedFadeout();
    void HideTooltip();
    void OnTooltipFadedOut();
    void OnTap() { tapAction(); }

    /// The seconds that it stays; negative for as long as it is not hidden.
    float fadeoutDelay = -1;
    std::string startAnim = "Show";
    /// Takes the trigger "FadeOut", whose clip ends with `OnTooltipFadedOut`.
    Ref<Animator> animator;
    Action tapAction;
    /// Runs when the layer removes it.
    Action closeAction;

protected:
    /// It stays in the column where the fish was, and follows only its height.
    bool detachFromFish = false;

private:
    Ref<Camera> cam;
    Ref<FishAI> parent;
    Vec3 parentStartPos{0};
    RoutineHandle delayFadeout;
};

class FishNameTooltip : public FishTooltip {
public:
    void Init(Camera& camera, FishAI& fish) override;

    Ref<Text> text;
};

/// The reward that a fish has ready.
class FishImageTooltip : public FishTooltip {
public:
    using FishTooltip::Init;
    void Init(Camera& camera, FishAI& fish, Reward::Type imageType);

    Ref<Image> image;
};

/// Rises from a fish and fades: a collected reward, or a heart.
class FishFloaterTooltip : public FishTooltip {
public:
    using FishTooltip::Init;
    void Init(Camera& camera, FishAI& fish, Reward::Type imageType, const std::string& ttText);
    void Init(Camera& camera, FishAI& fish, std::string sprite);

    Ref<Text> text;
    Ref<Image> image;
    /// Holds the content, so that it can stay upright on a tilted path.
    Ref<SceneObject> TTRoot;

private:
    void Float(Camera& camera, FishAI& fish, std::string picture, const std::string& label);
};

/// Celebrates a fish that shows itself, and then has the cutscene count up the happiness.
class FishUpgradeTooltip : public FishTooltip {
public:
    void Init(Camera& camera, FishAI& fish) override;

private:
    Routine Celebrate();
};

class FishProgressBarTooltip : public FishTooltip {
public:
    using FishTooltip::Init;
    /// Shows `start` of `total`, and a moment later fills up to `end`.
    void Init(Camera& camera, FishAI& fish, int start, int end, int total);

    Ref<ProgressBarController> progress;

private:
    Routine Fill(float share);
};

// The templates.
FishNameTooltip& BuildFishNameTooltip(SceneObject& parent);
FishImageTooltip& BuildFishImageTooltip(SceneObject& parent);
FishFloaterTooltip& BuildFishFloaterTooltip(SceneObject& parent);
FishFloaterTooltip& BuildFishHeartFloaterTooltip(SceneObject& parent);
FishUpgradeTooltip& BuildFishUpgradeTooltip(SceneObject& parent);

}  // namespace quenzel
