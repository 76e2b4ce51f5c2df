#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "state/player/reward.h"
#include "ui/overlays/ftue_overlay.h"

namespace quenzel {

/// Points at the word just played, whose letters it shows again above its scrim.
class FTUEDictionary : public FTUEOverlay {
public:
    void Start() override;

    Ref<SceneObject> letterParent, hand;
};

class FTUE_FreeCoins : public FTUEOverlay {
public:
    void Start() override;

    /// "{coins}" in them stands for the gift.
    std::vector<Ref<Text>> TemplateLabels;
};

/// Lets a tutorial's button shuffle the real wheel.
class FTUE_ShuffleButtonHelper : public Component {
public:
    void OnShufflePressed();
};

/// Asks for a rating. A tap on a star is the answer, and only the best one leads on to the store's page.
class RateUsOverlay : public FTUEOverlay {
public:
    void StarClicked(int numberOfStars);
    void Submit();
    void RateUs();
    /// Puts the question off for some levels.
    void NotNow();

    std::string EmptyStar, FilledStar;
    std::vector<Ref<Image>> Stars;
    int NumberOfStars = 0;
};

/// Turns the coins and gems of an old saved game into today's currencies, with hints on top for the coins.
class SaveGameTransitionOverlay : public FTUEOverlay {
public:
    void Start() override;
    /// The next save keeps the result.
    void GrantRewards();

    Ref<SceneObject> HintText, RewardCells;
    std::vector<Reward> RewardsToGive;
};

FTUEOverlay& BuildBonusOverlay(SceneObject& parent);
FTUEOverlay& BuildChallengeOverlay(SceneObject& parent);
FTUEOverlay& BuildShuffleOverlay(SceneObject& parent);
FTUEOverlay& BuildBasicHintOverlay(SceneObject& parent);
FTUEOverlay& BuildRocketOverlay(SceneObject& parent);
FTUEOverlay& BuildBullseyeOverlay(SceneObject& parent);
FTUEOverlay& BuildOpponentPuzzleOverlay(SceneObject& parent);
FTUEOverlay& BuildAdsFreeOverlay(SceneObject& parent);
FTUEOverlay& BuildSurveyOverlay(SceneObject& parent);
FTUEDictionary& BuildDictionaryOverlay(SceneObject& parent);
FTUE_FreeCoins& BuildFreeCoinsOverlay(SceneObject& parent);
RateUsOverlay& BuildRateUsOverlay(SceneObject& parent);
SaveGameTransitionOverlay& BuildSaveGameTransitionOverlay(SceneObject& parent);

}  // namespace quenzel
