/*
 * Scrolls the event map. The intro starts at the top node, pans down to the first and reveals
 * chests on the way, then shows a slide if one is configured and saves that it was seen. The
 * scroll works in shares from 0 at the bottom to 1 at the top, which are converted for a scroll
 * view that counts from the top. An input scrim holds off touches during the pan and before a
 * chest opens by itself.
 */
#include "engine/audio/audio.h"
#include "engine/clock.h"
#include "engine/ui/scroll_view.h"
#include "progression/campaign/campaign_screen.h"
#include "progression/events/running_event.h"
#include "services/analytics/orv_analytics_manager.h"
#include "state/helpers/lists.h"
#include "state/player/user_state.h"
#include "ui/root/ui_manager.h"

namespace quenzel {
namespace {

constexpr float PanSeconds = 5.25f;
constexpr float PauseBeforePan = 1;
constexpr float PauseAfterPan = 0.75f;
constexpr float PauseBeforeChest = 0.75f;

// Shares of the view's height: where a node is brought to, and where a passing chest is revealed.
constexpr float FocusAnchor = 0.5f;
// Below the focus anchor, so in the downward pan a chest appears before it reaches the middle of
// the view.
constexpr float RevealAnchor = 0.3f;

}  // namespace

float NormalizedScrollFor(float depth, float yAnchor, float mapHeight, float viewHeight) {
    // The anchor is measured from the view's bottom. For a map of 5000, a view of 2000 and an
    // anchor of 0.5, depth 4000 gives 0, 1000 gives 1 and 2500 gives 0.5. If map and view are
    // equally high the two limits coincide, and the result is 0 instead of a division by zero.
    const float deepest = mapHeight - viewHeight * yAnchor;
    const float shallowest = (1 - yAnchor) * viewHeight;
    return deepest == shallowest ? 0 : Clamp01((depth - deepest) / (shallowest - deepest));
}

float UICampaignScreen::GetNormalizedScrollValueForNodeAtYAnchor(const SceneObject& node, float yAnchor) const {
    return NormalizedScrollFor(-node.LocalPosition().y, yAnchor, mapContainer->Size().y, scrollView->Object().Size().y);
}

float UICampaignScreen::NormalizedScroll() const {
    const float range = scrollView->MaxPosition();
    // A map that fits its view has no range to scroll and counts as being at the bottom.
    return range > 0 ? 1 - scrollView->Position() / range : 0;
}

void UICampaignScreen::SetNormalizedScroll(float value) {
    scrollView->SetPosition((1 - value) * scrollView->MaxPosition());
}

Routine UICampaignScreen::SnapToIndex(int index) {
    co_await EndOfFrame();
    // An index past the last node, as after a finished map, leaves the scroll alone.
    if (!IsIndexOf(nodeLocations, index)) co_return;
    SetNormalizedScroll(GetNormalizedScrollValueForNodeAtYAnchor(*nodeLocations[index], FocusAnchor));
}

Routine UICampaignScreen::ShowIntro() {
    PlaySound("EventStartAnimation");
    {
        // Held for the block only, so the frame rate is released before the pause and the slide.
        const HoldFrameRate smooth("MapPanning");
        co_await SnapToIndex(Count(nodeLocations) - 1);
        inputScrim->SetActive(true);
        co_await PanToIndexAndRevealTreasure(0, PanSeconds, PauseBeforePan);
    }
    co_await Seconds(PauseAfterPan);

    const OverlayType slide = PlayerEvent().Config->introSlide2;
    if (slide == OverlayType::Unconfigured) co_return FinishIntro();
    // If the event is over when the slide closes, neither the tap nor the viewed flag is recorded.
    const auto closed = [this] {
        if (!PlayerEvent().IsEventActive) return;
        OrvAnalyticsManager::Instance->TrackEventIntroSlideTap(2, PlayerEvent());
        FinishIntro();
    };
    UIManager::Instance->ShowOverlay(slide, {*this, closed});
}

void UICampaignScreen::FinishIntro() {
    inputScrim->SetActive(false);
    // Set only at the end, so an intro that was broken off plays again.
    PlayerEvent().IsEventIntroViewed = true;
    UserState::Instance->SaveState();
}

Routine UICampaignScreen::PanToIndexAndRevealTreasure(int index, float time, float initialDelay) {
    if (!IsIndexOf(nodeLocations, index)) co_return;
    const float start = NormalizedScroll();
    const float end = GetNormalizedScrollValueForNodeAtYAnchor(*nodeLocations[index], FocusAnchor);
    const auto revealPoint = [this](int node) {
        return GetNormalizedScrollValueForNodeAtYAnchor(*nodeLocations[node], RevealAnchor);
    };

    std::vector<int> hidden;
    for (int node = 0; node < Count(treasureNodes); ++node) {
        // The pan lowers the scroll value, so a chest whose reveal point is at or above the start
        // has already been passed and shows at once.
        if (treasureNodes[node]) revealPoint(node) >= start ? RevealTreasure(node) : hidden.push_back(node);
    }
    co_await Seconds(initialDelay);

    for (float t = 0; t < time; t += FrameTime()) {
        const float position = Lerp(start, end, t / time);
        SetNormalizedScroll(position);
        // A chest with reveal point 0.6 appears on the first frame with a position below 0.6. At
        // most one is revealed in a frame.
        const auto passed = std::ranges::find_if(hidden, [&](int node) { return revealPoint(node) > position; });
        if (passed != hidden.end()) {
            RevealTreasure(*passed);
            hidden.erase(passed);
        }
        co_await EndOfFrame();
    }
    // The loop stops short of the full time, so the exact end is set here, and chests not yet
    // passed are revealed.
    SetNormalizedScroll(end);
    for (const int node : hidden) RevealTreasure(node);
}

void UICampaignScreen::RevealTreasure(int index) {
    if (IsIndexOf(treasureNodes, index) && treasureNodes[index]) treasureNodes[index]->RevealForIntro();
}

Routine UICampaignScreen::DelayedOpenPendingChest() {
    // Keeps the player from tapping the chest during the pause, which would open it ahead of the
    // call below.
    inputScrim->SetActive(true);
    co_await Seconds(PauseBeforeChest);
    OnTreasureTapped(PlayerEvent().CurrentCampaignProgress);
    inputScrim->SetActive(false);
}

void UICampaignScreen::OnScroll() {
    // Ends the previous hold, so repeated movement keeps one routine and not a pile of them.
    scrollFramerate.Stop();
    scrollFramerate = Run(ScrollFramerate());
}

Routine UICampaignScreen::ScrollFramerate() {
    const HoldFrameRate smooth("MapScroll");
    while (scrollView->IsMoving()) co_await EndOfFrame();
    co_await EndOfFrame();
}

}  // namespace quenzel
