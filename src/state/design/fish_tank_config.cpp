/*
 * Reads a tank, its decorations and its two weighted species pools from the design, checking
 * values as they come in. Species ids are also passed to `Uses` as `DesignKind::Fish` references,
 * whether they stand in a plain list or inside a `PullPossibility`.
 */
#include "state/design/fish_tank_config.h"

#include "state/design/design_reader.h"

namespace quenzel {
namespace {

// Goes through one helper so that no species list of a tank is read without its ids also being
// registered as references.
void ReadSpecies(DesignReader& in, std::string_view key, std::vector<std::string>& ids) {
    in.Optional(key, ids);
    in.Uses(DesignKind::Fish, ids);
}

}  // namespace

void DecoConfig::Read(DesignReader& in) {
    in.Required("Id", Id);
    in.Optional("RequiredHappiness", RequiredHappiness);
}

void PullPossibility::Read(DesignReader& in) {
    // A weight of 0 is within the limit, a negative one is not.
    in.AtLeast(0, "weight", weight);
    in.Required("ItemId", ItemId);
    in.Uses(DesignKind::Fish, std::vector{ItemId});
}

void FishTankConfig::Read(DesignReader& in) {
    in.Required("Name", Name);
    in.Optional("NameColor", NameColor);
    in.Optional("NameColorOnWhite", NameColorOnWhite);
    in.Optional("BuyTitle", BuyTitle);
    in.Optional("BuySubtitle", BuySubtitle);
    in.Picture("Image", Image);
    in.Optional("RequiredHappiness", RequiredHappiness);
    ReadSpecies(in, "DefaultFish", DefaultFish);

    in.NonEmpty("PullPossibilities", PullPossibilities);
    ReadSpecies(in, "PullOverrrides", PullOverrrides);
    in.NonEmpty("PremiumPullPossibilities", PremiumPullPossibilities);
    ReadSpecies(in, "PremiumPullOverrrides", PremiumPullOverrrides);

    in.Optional("Decorations", Decorations);
    // `Decorations` must be read before this, since its size is both the starting value of
    // `DecoLimit` and its upper bound. With four decorations, a limit of 4 passes the check below
    // and 5 fails it.
    DecoLimit = Count(Decorations);
    in.AtLeast(0, "DecoLimit", DecoLimit);
    in.Check(DecoLimit <= Count(Decorations), "has a \"DecoLimit\" above its number of decorations");
}

}  // namespace quenzel
