#pragma once

#include <optional>

#include "state/ux_state.h"
#include "tanks/shop/fish_cards.h"

namespace quenzel {

/// Reveals `UXState::LastBoughtItemInfo`, after the gacha's picker if it asks for that, and hands a new fish on to the
/// cutscene that brings it into the tank.
class YouBoughtOverlayGrid : public FTUEOverlay, public FishFacts {
public:
    void Start() override;
    /// Moves the picture from its start to its destination, if those are set.
    void OnAnimated() override;

    /// Takes the item. Only the first call counts.
    void DismissModal();
    void TriggerParticles();
    void OnFishFadeComplete();

    Ref<Text> ItemName, YouGotAText;
    Ref<Image> ItemImage, Glow;
    /// The pictures that the picker passes over.
    std::vector<std::string> GachaLosers;

    /// In the world. With no start scale, the picture is left where it is.
    Vec2 ItemStartRectSize{0}, ItemDestRectSize{0};
    Vec3 ItemStartPosition{0}, ItemDestPosition{0};
    Vec3 ItemStartScale{0}, ItemDestScale{0};
    float AnimationProgress = 0;
    /// Whether the same gacha is pulled again once the fish is in the tank.
    bool buyAgain = false;

private:
    Routine HighFramerateGachaIntro();
    bool IsFishInTank() const;

    std::optional<BoughtItemInfo> BoughtItem;
    /// Makes a gacha's fish the player's.
    Action take;
    bool canTapCollect = true;
};

YouBoughtOverlayGrid& BuildYouBoughtOverlayGrid(SceneObject& parent);

}  // namespace quenzel
