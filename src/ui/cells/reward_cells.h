#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "state/player/reward.h"

namespace quenzel {

struct TeaserConfig;

/// A reward's picture over its description, in stores, offers and prize lists.
class EventRewardCell : public Component {
public:
    struct RewardVisual {
        Reward::Type type;
        std::string sprite;
    };

    /// With `suppressWords` only the amount is written.
    void Init(const Reward& reward, bool suppressWords);
    void InitAdFree();
    /// Empty for a kind that has no visual.
    std::string ImageForReward(const Reward& reward) const;

    Ref<Image> image;
    Ref<Text> text;
    std::vector<RewardVisual> RewardVisuals;
    std::string ImageForAdFree;
};

/// A fish's picture and name.
class GachaCell : public Component {
public:
    void Init(std::string image, std::string name);

    Ref<quenzel::Image> Image;
    Ref<Text> Name;
};

/// Tells how far off a locked feature is.
class TeaserWidget : public Component {
public:
    void Init(const TeaserConfig& config);

    Ref<Image> image;
    Ref<Text> title, level;
};

// These are for panels, `size` wide and a third higher.
EventRewardCell& BuildEventRewardCell(SceneObject& parent, float size = 240);
GachaCell& BuildGachaCell(SceneObject& parent, float size = 320);
TeaserWidget& BuildTeaserWidget(SceneObject& parent, float size = 280);

}  // namespace quenzel
