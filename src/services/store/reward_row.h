#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "platform/store.h"
#include "state/player/reward.h"

namespace quenzel {

/// The reward that stands for a currency payout in an offer; none for a payout that offers do not show.
std::optional<Reward> RewardOf(const Payout& payout);

/// Shows what a product or a bundle holds, a cell for each thing.
class RewardRow : public Component {
public:
    explicit RewardRow(float cellSize) : cellSize(cellSize) {}

    /// With `suppressWords` only the amount is written.
    void AddReward(const Reward& reward, bool suppressWords = true);
    /// Currencies and ad removal get a cell. A fish gets none, since it is the offer's picture. Null adds nothing.
    void AddPayouts(const Product* product);

private:
    float cellSize;
};

}  // namespace quenzel
