/*
 * Fills the flyers with their content and turns a flying fish along its path. `InitRotation`
 * settles the mirroring once, and `OnFlyTick` then only changes the angle.
 */
#include "ui/motion/flyers.h"

namespace quenzel {

void FlyingReward::SetReward(const Reward& reward) {
    ApplyLootIcon(IconConfigs, reward, *Icon);
    Amount->text = reward.amount == 1 ? "" : std::to_string(reward.amount);
}

void FlyingFish::InitWithFish(const BoardFish& boardFish, bool showScore) {
    fish = boardFish;
    image->picture = fish.Fish->FishConfig().FlyingFishImage();
    text->text = showScore ? std::to_string(fish.Value) : "";
}

void FlyingFish::InitRotation(float val) {
    isFlipped = std::abs(val) > 90;
    if (isFlipped) image->Object().scale = {-1, 1, 1};
    SetRotation(val);
}

void FlyingFish::SetRotation(float val) {
    // A mirrored picture faces left at angle 0, so 150 degrees becomes -30 and -150 becomes 30.
    image->Object().angle = isFlipped ? (std::abs(val) - 180) * glm::sign(val) : val;
}

void FlyingFish::OnFlyTick() {
    constexpr float LeastSquaredStep = 0.001f;
    const Vec2 position = Object().WorldPosition();
    const Vec2 step = position - prevPos.value_or(position);
    // The first tick has no earlier position and so a step of zero. Steps shorter than about 0.03
    // keep the old angle, because their direction means little.
    if (glm::dot(step, step) > LeastSquaredStep) SetRotation(glm::degrees(std::atan2(step.y, step.x)));
    prevPos = position;
}

}  // namespace quenzel
