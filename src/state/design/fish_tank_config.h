#pragma once

#include <string>
#include <vector>

#include "base/maths.h"

namespace quenzel {

class DesignReader;

struct DecoConfig {
    void Read(DesignReader& in);

    std::string Id;
    int RequiredHappiness = 0;
};

/// A weighted species in a gacha.
struct PullPossibility {
    void Read(DesignReader& in);

    int weight = 1;
    std::string ItemId;
};

struct FishTankConfig {
    void Read(DesignReader& in);

    std::string Name;
    Color NameColor = White;
    Color NameColorOnWhite = Black;
    std::string BuyTitle;
    std::string BuySubtitle;
    std::string Image;
    int RequiredHappiness = 0;
    /// The species that come with the tank.
    std::vector<std::string> DefaultFish;

    std::vector<PullPossibility> PullPossibilities;
    /// The species of the tank's first pulls, in order.
    std::vector<std::string> PullOverrrides;
    std::vector<PullPossibility> PremiumPullPossibilities;
    std::vector<std::string> PremiumPullOverrrides;

    /// In the order in which they unlock.
    std::vector<DecoConfig> Decorations;
    /// How many of the first decorations count as reef upgrades.
    int DecoLimit = 0;
};

}  // namespace quenzel
