#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "state/player/reward.h"
#include "ui/theme/controls.h"

namespace quenzel {

struct LootIconConfig {
    Reward::Type RewardType;
    std::string Icon;
    quenzel::Color Color = White;
};

/// An entry for every kind of reward.
std::vector<LootIconConfig> StandardLootIcons();
/// The last entry of the reward's type decides; with none, the image stays as it is. A fish shows its own species.
void ApplyLootIcon(const std::vector<LootIconConfig>& configs, const Reward& reward, Image& image);

/// A reward's icon over its amount.
class LootCell : public Component {
public:
    using LootIconConfig = quenzel::LootIconConfig;

    void Init(const Reward& reward);
    /// Keeps its place in a layout.
    void Hide() { Object().opacity = 0; }

    Ref<Text> Amount;
    Ref<Image> Icon;
    std::vector<LootIconConfig> IconConfigs;
};

/// It is `size` wide and a quarter higher. Its amount is outlined over water, and dark ink on a panel.
LootCell& BuildLootCell(SceneObject& parent, float size = 220, theme::Ground ground = theme::Ground::Water);

}  // namespace quenzel
