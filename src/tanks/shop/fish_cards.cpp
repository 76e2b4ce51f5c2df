/*
 * Fills the fish cards from a species' configuration. Each overlay takes its pending fish out of
 * UXState when it starts, which also clears the slot, and hands the species to the shared
 * ShowSpecies.
 */
#include "tanks/shop/fish_cards.h"

#include "engine/resources/localisation.h"
#include "state/design/design_information.h"
#include "state/tanks/fish.h"
#include "state/ux_state.h"

namespace quenzel {

// Each line's own text is the template, so filling replaces its "{0}" for good. A second call
// would find no placeholder left to fill.
void FishFacts::Fill(const std::string& primaryType, const std::string& special, const std::string& description) const {
    const auto fill = [](Text& line, const std::string& fact) {
        line.text = fact.empty() ? "" : FillIn(line.text, fact);
        line.Object().SetActive(!fact.empty());
    };
    fill(*PrimaryTypeText, primaryType);
    fill(*SpecialText, special);
    fill(*SpecialDescription, description);
}

void FishCard::ShowSpecies(const FishConfig* species) {
    if (!species) return Close();
    FishImage->picture = species->GetImageForGachaCarousel();
    FishName->text = species->Name;
    // A species without a border colour keeps the glow that the view gave it.
    FishGlow->color = DesignInformation::Instance->LastBorderColorFor(*species).value_or(FishGlow->color);

    const std::string special = species->SpecialName();
    // Without a special name the description is dropped too, so both lines are hidden together.
    Fill(species->PrimaryType, special, special.empty() ? "" : species->SpecialDescription());
}

void FishTypeDetailOverlay::Start() {
    const FishConfig* species = std::exchange(UXState::Instance->FishConfigToDisplay, nullptr);
    ShowSpecies(species);
    if (!species) return;
    FishBackground->picture = species->MarketingBackgroundImage;
    for (const Ref<Text>& text : FishNames) text->text = FillIn(text->text, species->Name);
}

void FishIAPBoughtOverlay::Start() {
    // The local pointer keeps the fish alive while its configuration is read.
    const std::shared_ptr<Fish> fish = std::exchange(UXState::Instance->FishToDisplay, nullptr);
    ShowSpecies(fish ? &fish->FishConfig() : nullptr);
}

}  // namespace quenzel
