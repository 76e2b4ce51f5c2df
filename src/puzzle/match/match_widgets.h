#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "state/tanks/fish.h"

// The small widgets that a match's screen and its overlays share.

namespace quenzel {

/// A fish with the points for catching it.
class BoardFishUI : public Component {
public:
    void Init(const BoardFish& fish);

    Ref<Text> points;
    Ref<Image> fishImage;
};

/// Tells what the fish on a cell is worth.
class BoardFishTooltip : public Component {
public:
    void InitWithFish(const BoardFish& fish) { text->text = std::to_string(fish.Value); }

    Ref<Text> text;
};

/// The fish that one side has brought.
class PlayerFishTooltip : public Component {
public:
    void InitWithBoardFish(const std::vector<BoardFish>& fish, bool isPlayer);

    Ref<Text> title;
    Ref<SceneObject> fishContainer;

private:
    std::vector<Ref<BoardFishUI>> cells;
};

/// Keeps the player's chosen portrait on the image beside it.
class PortraitImage : public Component {
public:
    explicit PortraitImage(bool smiling = true) : isSmiling(smiling) {}

    void Start() override { UpdateImage(); }
    void UpdateImage();

    bool isSmiling;
};

/// A square of water, `size` wide.
BoardFishUI& BuildBoardFishUI(SceneObject& parent, float size = 180);
/// These are placed by the tip of a tail on their top edge.
BoardFishTooltip& BuildBoardFishTooltip(SceneObject& parent);
PlayerFishTooltip& BuildPlayerFishTooltip(SceneObject& parent, bool isPlayer);

}  // namespace quenzel
