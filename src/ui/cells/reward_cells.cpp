/*
 * Fills the panel cells with pictures and words. The `Ref`s and the visuals must have been set
 * before an `Init` runs, as the builders do.
 */
#include "ui/cells/reward_cells.h"

#include "engine/resources/localisation.h"
#include "state/design/design_information.h"
#include "state/player/user_state.h"
#include "ui/theme/counters.h"

namespace quenzel {

void EventRewardCell::Init(const Reward& reward, bool suppressWords) {
    text->text = suppressWords ? std::to_string(reward.amount) : DesignInformation::Instance->GetRewardText(reward);
    image->picture = ImageForReward(reward);
}

void EventRewardCell::InitAdFree() {
    text->text = Tr("RemoveAds");
    image->picture = ImageForAdFree;
}

std::string EventRewardCell::ImageForReward(const Reward& reward) const {
    // The first visual of the type counts here, whereas `ApplyLootIcon` goes by the last. A type
    // without a visual gives no picture even if it is no currency and the visual's sprite would
    // not be used.
    const auto visual = std::ranges::find(RewardVisuals, reward.type, &RewardVisual::type);
    if (visual == RewardVisuals.end()) return {};
    return reward.IsCurrency() ? visual->sprite : theme::RewardPicture(reward);
}

void GachaCell::Init(std::string image, std::string name) {
    Image->picture = std::move(image);
    Name->text = std::move(name);
}

void TeaserWidget::Init(const TeaserConfig& config) {
    // A feature unlocked at 12 reads "3 Levels" at index 9 and "1 Level" at index 11.
    const int levelsToGo = config.levelUnlocked - UserState::Instance->CurrentProgressionLevelIndex;
    image->picture = config.teaserImage;
    level->text = std::to_string(levelsToGo) + (levelsToGo > 1 ? " Levels" : " Level");
    title->text = config.title;
}

}  // namespace quenzel
