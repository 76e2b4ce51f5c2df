#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "state/design/fish_config.h"

namespace quenzel {

class ShopScreen;

/// From the top of one cell to the top of the next.
inline constexpr float ShopRowHeight = 350;

/// What both of the shop's lists show of a species.
class SpeciesCell : public Component {
public:
    void MarkSelected(bool selected) { SelectionIndicator->SetActive(selected); }

    Ref<ShopScreen> Parent;
    const quenzel::FishConfig* FishConfig = nullptr;
    Ref<Image> image, BackgroundImage;
    Ref<Text> FishName;
    Ref<SceneObject> SelectionIndicator;

protected:
    void ShowSpecies(const quenzel::FishConfig& config);
};

/// A species that is for sale, or will be.
class FishShopCell : public SpeciesCell {
public:
    using State = quenzel::FishConfig::FishShopLockedState;

    void Init(const quenzel::FishConfig& config);
    void Select();

    State LockedState = State::Unlocked;
    Ref<Text> CostLabel, Trait, OwnedCount, TankLockedText;
    Ref<Text> PuzzleLockedText1, PuzzleLockedText2, PuzzleLockedText3;
    Ref<SceneObject> CostIconBucks, CostIconShells, OwnedIndicator;
    Ref<SceneObject> BuyableState, PuzzleLockedState, TankLockedState, OtherLockedState, AllOwnedState;
    /// Laid over the picture of a species that is still locked.
    Ref<SceneObject> LockedVeil;
};

/// A species that the player owns.
class OwnedFishCell : public SpeciesCell {
public:
    void Init(const quenzel::FishConfig& config, int count);
    void Select();

    Ref<Text> OwnedLabel, Trait;
};

/// The price of the player's next fish of a species.
struct FishPrice {
    explicit FishPrice(const FishConfig& config);

    CurrencyType currency;
    int amount;
};

FishShopCell& BuildFishShopCell(SceneObject& parent);
OwnedFishCell& BuildOwnedFishCell(SceneObject& parent);

}  // namespace quenzel
