/*
 * Chooses the picture for a reward from a table with one entry for each type, which every user
 * holds as its own copy and may alter.
 */
#include "ui/cells/loot_cell.h"

#include "ui/theme/counters.h"

namespace quenzel {

std::vector<LootIconConfig> StandardLootIcons() {
    std::vector<LootIconConfig> icons;
    for (const auto type : ValuesOf<Reward::Type>()) icons.push_back({type, theme::RewardPicture(type)});
    return icons;
}

void ApplyLootIcon(const std::vector<LootIconConfig>& configs, const Reward& reward, Image& image) {
    for (const LootIconConfig& config : configs) {
        if (config.RewardType != reward.type) continue;
        // A reward that is no currency takes its picture from the reward itself, but its type
        // still needs an entry: without one neither picture nor tint is set.
        image.picture = reward.IsCurrency() ? config.Icon : theme::RewardPicture(reward);
        image.color = config.Color;
    }
}

void LootCell::Init(const Reward& reward) {
    ApplyLootIcon(IconConfigs, reward, *Icon);
    Amount->text = std::to_string(reward.amount);
}

}  // namespace quenzel
