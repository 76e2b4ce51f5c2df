/*
 * Restores and writes an owned tank with its decorations and pull counts, and answers what it
 * still lacks. A tank knows only its index and looks its design up by it, so one beyond the design
 * can be loaded and saved but not asked for its configuration.
 */
#include "state/tanks/tank_state.h"

#include <ranges>

#include "base/json.h"
#include "state/design/design_information.h"
#include "state/helpers/lists.h"

namespace quenzel {

Deco::Deco(const Json& saved) : DecoId(AsText(Member(saved, "ID"))) {}

Json Deco::AsJSONObject() const {
    return {{"ID", DecoId}};
}

TankState::TankState(int index, const Json& saved)
    : TankIndex(index), Pulls(AsInt(Member(saved, "FGP"))), PremiumPulls(AsInt(Member(saved, "PGP"))) {
    if (HasMember(saved, "DL")) {
        for (const Json& deco : AsArray(Member(saved, "DL"))) Decos.emplace_back(deco);
    } else if (IsIndexOf(DesignInformation::Instance->FishTankConfig, index)) {
        // Older games only counted the decorations.
        const int owned = std::max(AsInt(Member(saved, "D")), 0);
        // A saved count of 3 gives the first three in design order; `take` stops early when the
        // design has fewer.
        for (const DecoConfig& config : FishTankConfig().Decorations | std::views::take(owned))
            Decos.emplace_back(config);
    }
}

Json TankState::AsJSONObject() const {
    Json decos = Json::array();
    for (const Deco& deco : Decos) decos.push_back(deco.AsJSONObject());
    return {{"DL", std::move(decos)}, {"FGP", Pulls}, {"PGP", PremiumPulls}};
}

const FishTankConfig& TankState::FishTankConfig() const {
    // `at` throws for an index beyond the design, which is why loading tests the index first.
    return DesignInformation::Instance->FishTankConfig.at(TankIndex);
}

bool TankState::HasDeco(std::string_view decoId) const {
    return FindBy(Decos, &Deco::DecoId, decoId);
}

bool TankState::HasReefUpgrade() const {
    const quenzel::FishTankConfig& config = FishTankConfig();
    return std::ranges::any_of(config.Decorations | std::views::take(config.DecoLimit),
                               [this](const DecoConfig& deco) { return !HasDeco(deco.Id); });
}

}  // namespace quenzel
