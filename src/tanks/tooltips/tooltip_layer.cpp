/*
 * Creates the bubbles over the fish and keeps a list with at most one registered bubble for a
 * fish. The Add methods build a template, call its Init and then Register it, which removes the
 * fish's earlier bubble; hearts skip that step and live beside it. A tap on a fish goes to its
 * registered bubble, or brings up its name if there is none. Bubbles removed through the list are
 * destroyed and have their `closeAction` run.
 */
#include "tanks/tooltips/tooltip_layer.h"

#include "base/random.h"
#include "engine/ui/graphic.h"
#include "tanks/aquarium/fish_tank_play_area.h"
#include "ui/root/ui_manager.h"
#include "ui/theme/palette.h"

namespace quenzel {
namespace {

/// In degrees, to either side.
constexpr float MaxHeartSlant = 30;

// The fish must already be in a tank that has its camera.
Camera& CameraOf(const FishAI& fish) {
    return *fish.tank->cam->cam;
}

}  // namespace

TooltipLayer& TooltipLayer::Get() {
    // BuildTooltipLayer must have run before this. A layer of another type makes the cast throw.
    return dynamic_cast<TooltipLayer&>(*UIManager::Instance->TooltipLayer);
}

std::string TooltipLayer::ImageForTooltip(Reward::Type type) const {
    // Looked up with `find`, so a type without a picture gives an empty name and leaves the table
    // as it is.
    const auto entry = TooltipImages.find(type);
    return entry == TooltipImages.end() ? "" : entry->second;
}

FishTooltip* TooltipLayer::GetActiveTooltip(const FishAI& fish) const {
    const auto entry = std::ranges::find_if(activeTooltips, [&](const Entry& any) { return any.fish == &fish; });
    // Null has two meanings: the fish has no entry, or its bubble has been destroyed since and the
    // entry is stale.
    return entry == activeTooltips.end() ? nullptr : entry->tooltip.Get();
}

void TooltipLayer::Register(FishAI& fish, FishTooltip& tooltip) {
    // The new bubble already exists here but is not in the list yet, so this removes just the old
    // one.
    RemoveActiveFishTooltip(fish);
    activeTooltips.push_back({fish, tooltip});
}

void TooltipLayer::AddFishNameTooltip(FishAI& fish) {
    // A name does not push out a bubble that is already there, such as a waiting reward.
    if (GetActiveTooltip(fish)) return;
    FishNameTooltip& tooltip = BuildFishNameTooltip(Object());
    tooltip.Init(CameraOf(fish), fish);
    // A tap on the name starts its 2 seconds afresh: tapped after 1.5, it stays until 3.5.
    tooltip.tapAction = {tooltip, &FishTooltip::DoDelayedFadeout};
    Register(fish, tooltip);
}

void TooltipLayer::AddFishImageTooltip(FishAI& fish, Reward::Type type, Action tapCallback) {
    FishImageTooltip& tooltip = BuildFishImageTooltip(Object());
    tooltip.Init(CameraOf(fish), fish, type);
    tooltip.tapAction = std::move(tapCallback);
    Register(fish, tooltip);
}

void TooltipLayer::AddFishFloaterTooltip(FishAI& fish, Reward::Type type, const std::string& text) {
    FishFloaterTooltip& tooltip = BuildFishFloaterTooltip(Object());
    tooltip.Init(CameraOf(fish), fish, type, text);
    Register(fish, tooltip);
}

void TooltipLayer::AddFishUpgradeTooltip(FishAI& fish) {
    FishUpgradeTooltip& tooltip = BuildFishUpgradeTooltip(Object());
    tooltip.Init(CameraOf(fish), fish);
    Register(fish, tooltip);
}

void TooltipLayer::AddFishFloaterTooltip(FishAI& fish, std::string image) {
    FishFloaterTooltip& heart = BuildFishHeartFloaterTooltip(Object());
    heart.Init(CameraOf(fish), fish, std::move(image));
    heart.TTRoot->angle = RandomFloat(-MaxHeartSlant, MaxHeartSlant);
    // The two angles cancel out, so the picture stays upright while its path leans. At 20 degrees,
    // a rise of 300 drifts about 103 to the side. The heart is not registered, so several can rise
    // at once without removing the fish's bubble.
    heart.Object().angle = -heart.TTRoot->angle;
}

void TooltipLayer::RemoveActiveFishTooltip(const FishAI& fish) {
    // Fetched before the entry is erased, as it could not be found afterwards. The erasing also
    // clears out entries of other fish whose bubbles are gone.
    FishTooltip* tooltip = GetActiveTooltip(fish);
    std::erase_if(activeTooltips, [&](const Entry& entry) { return entry.fish == &fish || !entry.tooltip; });
    if (!tooltip) return;
    tooltip->Object().Destroy();
    // Runs once the entry is out of the list, so the action can register a new bubble for the same
    // fish.
    tooltip->closeAction();
}

void TooltipLayer::RemoveActiveFishTooltip(const std::shared_ptr<Fish>& fish) {
    const FishTankPlayArea* tank = FishTankPlayArea::Kept();
    // Does nothing when there is no tank or the fish has no agent in it.
    if (const FishAI* agent = tank ? tank->AgentOf(fish) : nullptr) RemoveActiveFishTooltip(*agent);
}

void TooltipLayer::OnFishTapped(FishAI& fish) {
    FishTooltip* tooltip = GetActiveTooltip(fish);
    tooltip ? tooltip->OnTap() : AddFishNameTooltip(fish);
}

void TooltipLayer::DestroyAllTooltips() {
    // The list is emptied before the loop, so a `closeAction` that adds or removes bubbles does
    // not disturb the one being walked.
    for (const Entry& entry : std::exchange(activeTooltips, {})) {
        if (!entry.tooltip) continue;
        entry.tooltip->Object().Destroy();
        entry.tooltip->closeAction();
    }
}

void TooltipLayer::HideAllTooltips() {
    for (const Entry& entry : activeTooltips) {
        if (!entry.tooltip) continue;
        // This just starts the fade, so the list does not change during the loop. An entry goes
        // when its bubble has faded out, and `closeAction` runs then.
        entry.tooltip->HideTooltip();
        // Cleared so that a tap during the fade can no longer collect a reward or restart a name's
        // wait.
        entry.tooltip->tapAction = {};
    }
}

TooltipLayer& BuildTooltipLayer(UIManager& ui) {
    using enum Reward::Type;
    auto& layer = AddCanvas(ui.Object(), "FishBubbles", theme::Layer::FishBubbles).Add<TooltipLayer>();
    layer.TooltipImages = {{Shell, "icons/coin"},
                           {Buck, "icons/gem"},
                           {Stamina, "icons/energy"},
                           {NormalHint, "icons/hint"},
                           {BullseyeHint, "icons/bullseye"},
                           {RocketHint, "icons/rocket"},
                           {Xp, "icons/xp"},
                           {EarnedHappiness, "icons/happiness"},
                           {Coins, "icons/old_coin"},
                           {Gem, "icons/old_gem"}};
    // Get reads this field, so it has to be set before a bubble is asked for.
    ui.TooltipLayer = layer;
    return layer;
}

}  // namespace quenzel
