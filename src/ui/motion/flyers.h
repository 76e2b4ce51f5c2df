#pragma once

#include <optional>

#include "state/tanks/fish.h"
#include "ui/cells/loot_cell.h"
#include "ui/motion/flying_object.h"

namespace quenzel {

class FlyingLetter : public FlyingObject {
public:
    void SetLetter(std::string letter) { Letter->text = std::move(letter); }

    Ref<Text> Letter;
};

class FlyingWord : public FlyingObject {
public:
    void SetWord(std::string word) { Word->text = std::move(word); }

    Ref<Text> Word;
};

class FlyingReward : public FlyingObject {
public:
    using LootIconConfig = quenzel::LootIconConfig;

    /// An amount of 1 is not written.
    void SetReward(const Reward& reward);

    Ref<Text> Amount;
    Ref<Image> Icon;
    std::vector<LootIconConfig> IconConfigs;
};

/// A fish from a match's board, which turns to face the way it flies.
class FlyingFish : public FlyingObject {
public:
    void InitWithFish(const BoardFish& boardFish, bool showScore);
    /// In degrees from facing right. A fish that sets out to the left is mirrored, so that it is never upside down.
    void InitRotation(float val);
    void SetRotation(float val);

    BoardFish fish;
    Ref<Image> image;
    Ref<Text> text;

protected:
    void OnFlyTick() override;

private:
    bool isFlipped = false;
    std::optional<Vec2> prevPos;
};

FlyingReward& BuildFlyingReward(SceneObject& parent, float iconSize = 150);
/// A bare picture that flies.
FlyingObject& BuildFlyingIcon(SceneObject& parent, std::string picture, float size = 130);

}  // namespace quenzel
