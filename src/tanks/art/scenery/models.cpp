/*
 * Finds the function that sculpts a prop from the prop's name, by searching a fixed table.
 */
#include "tanks/art/scenery/models.h"

namespace quenzel {

PropModel FindPropModel(std::string_view name) {
    using Entry = std::pair<std::string_view, PropModel>;
    // A prop can be found by name only if it has an entry here, besides its declaration in the
    // header. The search runs from the top and does not need sorted entries, but of two with the
    // same name only the first would be found.
    static constexpr Entry Models[] = {
        {"Amphora", models::Amphora},
        {"Anchor", models::Anchor},
        {"Anemone", models::Anemone},
        {"Arch", models::Arch},
        {"Barrel", models::Barrel},
        {"BrainCoral", models::BrainCoral},
        {"BrokenColumn", models::BrokenColumn},
        {"Cannon", models::Cannon},
        {"Cannonballs", models::Cannonballs},
        {"Chain", models::Chain},
        {"Chest", models::Chest},
        {"Clam", models::Clam},
        {"Column", models::Column},
        {"Crystals", models::Crystals},
        {"FallenBarrel", models::FallenBarrel},
        {"FarWeed", models::FarWeed},
        {"Gold", models::Gold},
        {"Grass", models::Grass},
        {"Hull", models::Hull},
        {"Kelp", models::Kelp},
        {"Mast", models::Mast},
        {"Pebbles", models::Pebbles},
        {"Polyps", models::Polyps},
        {"Ribs", models::Ribs},
        {"Ridge", models::Ridge},
        {"Rocks", models::Rocks},
        {"SeaFan", models::SeaFan},
        {"SeaLily", models::SeaLily},
        {"SeaStar", models::SeaStar},
        {"Skull", models::Skull},
        {"Spire", models::Spire},
        {"Sponges", models::Sponges},
        {"Staghorn", models::Staghorn},
        {"TubeWorms", models::TubeWorms},
        {"Urchins", models::Urchins},
        {"Vent", models::Vent},
    };
    // Compares the name with the first half of each pair. The match is exact, so "kelp" does not
    // find "Kelp", and a caller has to check for null before calling the result.
    const auto found = std::ranges::find(Models, name, &Entry::first);
    return found == std::end(Models) ? nullptr : found->second;
}

}  // namespace quenzel
