#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/overlays/ftue_overlay.h"

namespace quenzel {

struct FishConfig;

/// The lines that say what a fish is and does. Each holds "{0}" until it is filled in.
struct FishFacts {
    /// A line whose fact is empty is blanked and hidden.
    void Fill(const std::string& primaryType, const std::string& special, const std::string& description) const;

    Ref<Text> PrimaryTypeText, SpecialText, SpecialDescription;
};

/// A card that shows one species.
class FishCard : public FTUEOverlay, public FishFacts {
public:
    Ref<Image> FishImage, FishGlow;
    Ref<Text> FishName;

protected:
    /// With no species it closes.
    void ShowSpecies(const FishConfig* species);
};

/// The card of `UXState::FishConfigToDisplay`, a prize that is on offer.
class FishTypeDetailOverlay : public FishCard {
public:
    void Start() override;

    Ref<Image> FishBackground;
    /// Texts that hold "{0}" for the name.
    std::vector<Ref<Text>> FishNames;
};

/// The card of `UXState::FishToDisplay`, which has just come from the store.
class FishIAPBoughtOverlay : public FishCard {
public:
    void Start() override;
};

FishTypeDetailOverlay& BuildFishTypeDetailOverlay(SceneObject& parent);
FishIAPBoughtOverlay& BuildFishIAPBoughtOverlay(SceneObject& parent);

}  // namespace quenzel
