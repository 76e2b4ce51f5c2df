#pragma once

#include "ui/overlays/ftue_overlay.h"

namespace quenzel {

class Image;
class Text;

/// Shows the quest that was just collected and what it paid. The balances count up when it closes.
class QuestRewardOverlay : public FTUEOverlay {
public:
    void Show(FTUEOverlays& overlayManager, Action cb, const FTUEOverlays::OverlayConfig& cfg) override;
    void OnClose() override;

    Ref<Text> QuestTitle, QuestProgress, RewardReefText;
    Ref<Image> QuestIcon;
    Ref<SceneObject> RewardItemsEarnedContainer, RewardReefContainer;

private:
    void ShowRewards();
};

QuestRewardOverlay& BuildQuestRewardOverlay(SceneObject& parent);

}  // namespace quenzel
