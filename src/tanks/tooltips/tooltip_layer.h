#pragma once

#include <map>
#include <memory>
#include <string>

#include "tanks/tooltips/fish_tooltip.h"
#include "ui/tank_parts.h"

namespace quenzel {

class UIManager;
struct Fish;

/// Makes the bubbles over the fish, and keeps at most one registered for each. Hearts come and go besides.
class TooltipLayer : public FishTooltips {
public:
    /// The UI root's.
    static TooltipLayer& Get();

    /// Empty for a kind of reward that has no icon.
    std::string ImageForTooltip(Reward::Type type) const;
    /// Null if the fish has none.
    FishTooltip* GetActiveTooltip(const FishAI& fish) const;

    /// Only for a fish that has no bubble.
    void AddFishNameTooltip(FishAI& fish);
    // These replace the fish's bubble.
    void AddFishImageTooltip(FishAI& fish, Reward::Type type, Action tapCallback);
    void AddFishFloaterTooltip(FishAI& fish, Reward::Type type, const std::string& text);
    void AddFishUpgradeTooltip(FishAI& fish);
    /// Lets a heart, or any other picture, rise from the fish at a slant.
    void AddFishFloaterTooltip(FishAI& fish, std::string image);

    void RemoveActiveFishTooltip(const FishAI& fish);
    void RemoveActiveFishTooltip(const std::shared_ptr<Fish>& fish);
    /// Taps its bubble, or else shows its name.
    void OnFishTapped(FishAI& fish);

    void DestroyAllTooltips();
    /// Fades them out, and no tap does anything meanwhile.
    void HideAllTooltips() override;

    std::map<Reward::Type, std::string> TooltipImages;

private:
    void Register(FishAI& fish, FishTooltip& tooltip);

    struct Entry {
        Ref<const FishAI> fish;
        Ref<FishTooltip> tooltip;
    };

    std::vector<Entry> activeTooltips;
};

/// Adds the layer to the UI root.
TooltipLayer& BuildTooltipLayer(UIManager& ui);

}  // namespace quenzel
