/*
 * Fills the cells of the shop's two lists from a species' configuration and the player's state.
 * ShowSpecies sets what both kinds share, and each Init adds the price and lock state or the
 * number owned. A tap goes through Select to the parent screen, which owns the selection, so
 * Parent must be set before a cell can be tapped.
 */
#include "tanks/shop/shop_cells.h"

#include "base/color_text.h"
#include "engine/resources/localisation.h"
#include "state/design/design_information.h"
#include "state/player/user_state.h"
#include "tanks/shop/shop_screen.h"

namespace quenzel {
namespace {

/// The most telling thing about a species.
std::string TraitOf(const FishConfig& config) {
    if (!config.SpecialName().empty()) return config.SpecialDescription();
    return Tr(config.DoesSchooling ? "SwimsInSchools" : "SwimsAlone");
}

}  // namespace

// Both members apply the same test, so a bucks price above 0 wins even if the fish has a shell
// price as well. The shell cost is asked for only when there is no bucks price.
FishPrice::FishPrice(const FishConfig& config)
    : currency(config.CostInBucks > 0 ? CurrencyType::Buck : CurrencyType::Shell),
      amount(config.CostInBucks > 0 ? config.CostInBucks : config.CostInShells()) {}

void SpeciesCell::ShowSpecies(const quenzel::FishConfig& config) {
    FishConfig = &config;
    // The id is appended to the name, so a cell is meant to be filled once. A second call would
    // append another id.
    Object().name += config.Id;
    image->picture = config.GetImageForGachaCarousel();
    BackgroundImage->picture = config.MarketingBackgroundImage;
    FishName->text = config.Name;
    MarkSelected(false);
}

void FishShopCell::Init(const quenzel::FishConfig& config) {
    const UserState& user = *UserState::Instance;
    ShowSpecies(config);
    Trait->text = TraitOf(config);

    const FishPrice price(config);
    CostLabel->text = WithThousands(price.amount);
    CostLabel->color = config.MarketingTextColor;
    CostIconBucks->SetActive(price.currency == CurrencyType::Buck);
    CostIconShells->SetActive(price.currency == CurrencyType::Shell);

    LockedState = config.GetLockedState(user);
    // One state is compared against five values, so at most one of these panels shows at a time.
    BuyableState->SetActive(LockedState == State::Unlocked);
    PuzzleLockedState->SetActive(LockedState == State::PuzzleLocked);
    TankLockedState->SetActive(LockedState == State::TankLocked);
    OtherLockedState->SetActive(LockedState == State::LockedNoShow);
    AllOwnedState->SetActive(LockedState == State::AllOwned);
    // A species that is owned in full cannot be bought either, but its picture stays unveiled.
    LockedVeil->SetActive(LockedState != State::Unlocked && LockedState != State::AllOwned);
    Object().Get<Button>().SetInteractable(LockedState == State::Unlocked);

    const int owned = user.UserTanksState.GetFishCount(config);
    // One fish shows the tick alone, and from two on the count joins it, as in "x 2".
    OwnedIndicator->SetActive(owned > 0);
    OwnedCount->Object().SetActive(owned > 1);
    OwnedCount->text = "x " + std::to_string(owned);

    if (LockedState == State::PuzzleLocked) {
        // With PuzzleLockedIndex 12 and the player at level 11, this gives 1 and the singular
        // "More Puzzle". At level 9 it gives 3 and the plural.
        const int levelsToGo = config.PuzzleLockedIndex - user.CurrentProgressionLevelIndex;
        PuzzleLockedText1->text = "Complete";
        PuzzleLockedText2->text = std::to_string(levelsToGo);
        PuzzleLockedText3->text = levelsToGo == 1 ? "More Puzzle" : "More Puzzles";
    } else if (LockedState == State::TankLocked) {
        const FishTankConfig& tank = DesignInformation::Instance->FishTankConfig.at(config.TankLockedIndex);
        // The colour goes in before the name, so a tank's name is never searched for "{color}".
        const std::string colored =
            ReplaceAll("Unlock the\n<color=#{color}>{name}</color>", "{color}", HexDigits(tank.NameColor));
        TankLockedText->text = ReplaceAll(colored, "{name}", tank.Name);
    }
}

void FishShopCell::Select() {
    Parent->CellTapped(*this);
}

void OwnedFishCell::Init(const quenzel::FishConfig& config, int count) {
    ShowSpecies(config);
    Trait->text = TraitOf(config);
    // A single fish gets no label, since being in this list already says that it is owned.
    OwnedLabel->text = count >= 2 ? "Owned: " + std::to_string(count) : "";
    OwnedLabel->color = config.MarketingTextColor;
}

void OwnedFishCell::Select() {
    Parent->CellTapped(*this);
}

}  // namespace quenzel
