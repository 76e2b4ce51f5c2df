#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/json_fwd.h"
#include "state/design/fish_tank_config.h"

namespace quenzel {

/// An owned decoration.
struct Deco {
    explicit Deco(const DecoConfig& config) : DecoId(config.Id) {}
    explicit Deco(const Json& saved);

    Json AsJSONObject() const;

    std::string DecoId;
};

/// An owned tank.
struct TankState {
    explicit TankState(int index) : TankIndex(index) {}
    TankState(int index, const Json& saved);

    Json AsJSONObject() const;

    const quenzel::FishTankConfig& FishTankConfig() const;
    int NumberOfDecos() const { return Count(Decos); }
    bool HasDeco(std::string_view decoId) const;
    /// Whether one of the first `DecoLimit` decorations is still to be unlocked.
    bool HasReefUpgrade() const;
    void AddDeco(Deco deco) { Decos.push_back(std::move(deco)); }

    int TankIndex;
    std::vector<Deco> Decos;
    /// The gacha pulls taken in this tank.
    int Pulls = 0;
    int PremiumPulls = 0;
};

}  // namespace quenzel
