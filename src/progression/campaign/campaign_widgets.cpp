/*
 * Switches the looks of a map node and of a chest. Init stores the index that a tap passes to
 * tapAction, fills in texts or sprites and ends in RefreshStatus, which can be called alone when
 * the status changes. For the chest, the running event's intro flag outranks the status, until
 * RevealForIntro plays the animation and AwaitReveal puts the closed chest in its place.
 */
#include "progression/campaign/campaign_widgets.h"

#include "progression/events/running_event.h"
#include "state/helpers/lists.h"
#include "ui/widgets/limited_time_formatter.h"

namespace quenzel {
namespace {

void ShowSprite(const std::vector<Ref<Image>>& images, const std::vector<std::string>& sprites, int index) {
    // An index without a sprite leaves the pictures as they are.
    if (!IsIndexOf(sprites, index)) return;
    for (const auto& image : images) image->picture = sprites[index];
}

}  // namespace

void UICampaignNode::Init(int nodeIndex, int NodeNumber, Status status, const std::string& avatarSprite) {
    NodeIndex = nodeIndex;
    // All three looks get the number now, since RefreshStatus only switches between them.
    for (const auto& text : {availableText, unavailableText, completedText}) text->text = std::to_string(NodeNumber);
    if (!avatarSprite.empty()) avatar->picture = avatarSprite;
    RefreshStatus(status);
}

void UICampaignNode::RefreshStatus(Status status) {
    avatarButton->SetInteractable(status == Status::Available);
    // A timer-locked node keeps the available look, but with a countdown and an avatar that cannot
    // be pressed.
    availableRoot->SetActive(status == Status::Available || status == Status::TimerLocked);
    unavailableRoot->SetActive(status == Status::Unavailable);
    completedRoot->SetActive(status == Status::Complete);
    countdownText->EndTime = PlayerEvent().NodeUnlockedTime();
    countdownWidget->SetActive(status == Status::TimerLocked);
}

void UICampaignTreasure::Init(int nodeIndex, Status status, int treasureIndex) {
    NodeIndex = nodeIndex;
    ShowSprite(closedImages, closedSprites, treasureIndex);
    ShowSprite(openImages, openSprites, treasureIndex);
    RefreshStatus(status);
}

void UICampaignTreasure::RefreshStatus(Status status) {
    if (!PlayerEvent().IsEventIntroViewed) return ShowOnly(*introRoot);
    ShowOnly(status == Status::Opened ? *openedRoot : *unopenedRoot);
}

void UICampaignTreasure::ShowOnly(const SceneObject& root) {
    // Views are compared by address, so just the root passed in stays active.
    for (const auto& view : {introRoot, unopenedRoot, openedRoot}) view->SetActive(view == &root);
}

void UICampaignTreasure::RevealForIntro() {
    animator->SetTrigger("Reveal");
    Run(AwaitReveal());
}

// Checks once a frame, so introIdleName must name a state that the animator really reaches, or the
// wait never ends.
Routine UICampaignTreasure::AwaitReveal() {
    while (animator->CurrentState().name != introIdleName) co_await EndOfFrame();
    ShowOnly(*unopenedRoot);
}

}  // namespace quenzel
