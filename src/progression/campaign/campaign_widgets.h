#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace quenzel {

class LimitedTimeFormatter;

/// A match on the campaign map: a numbered button beside the opponent.
class UICampaignNode : public Component {
public:
    enum class Status { Available, Unavailable, Complete, TimerLocked };

    void Init(int nodeIndex, int NodeNumber, Status status, const std::string& avatarSprite);
    void RefreshStatus(Status status);
    void OnTap() { tapAction(NodeIndex); }

    Ref<SceneObject> availableRoot, unavailableRoot, completedRoot, countdownWidget;
    Ref<LimitedTimeFormatter> countdownText;
    Ref<Text> availableText, unavailableText, completedText;
    Ref<Image> avatar;
    Ref<Button> avatarButton;
    Callback<int> tapAction;
    int NodeIndex = 0;
};

/// A chest on the campaign map.
class UICampaignTreasure : public Component {
public:
    enum class Status { Unopened, Opened };

    void Init(int nodeIndex, Status status, int treasureIndex);
    /// Until the event's intro has been seen, the chest is hidden whatever its status.
    void RefreshStatus(Status status);
    void RevealForIntro();
    void OnTap() { tapAction(NodeIndex); }

    Ref<SceneObject> unopenedRoot, openedRoot, introRoot;
    Ref<Animator> animator;
    /// The state in which the reveal ends.
    std::string introIdleName;
    /// One for each treasure of the map.
    std::vector<std::string> closedSprites, openSprites;
    std::vector<Ref<Image>> closedImages, openImages;
    Callback<int> tapAction;
    int NodeIndex = 0;

private:
    void ShowOnly(const SceneObject& root);
    Routine AwaitReveal();
};

// These stand on the middle of `location`. `name` is their button's.
UICampaignNode& BuildCampaignNode(SceneObject& location, std::string name);
UICampaignTreasure& BuildCampaignTreasure(SceneObject& location, std::string name, bool isGrandPrize);

}  // namespace quenzel
