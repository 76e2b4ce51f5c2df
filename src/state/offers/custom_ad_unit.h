#pragma once

#include <string>

#include "state/filter_list.h"
#include "state/offers/custom_ad_provider.h"

namespace quenzel {

class DesignReader;

/// The design record of an overlay that advertises a feature to the players its filters let through.
struct CustomAdUnit final : CustomAdProvider {
    void Read(DesignReader& in);

    OverlayType GetOverlay() const override { return adOverlay; }
    int GetWeight() const override { return adWeight; }
    std::string GetId() const override { return adId; }

    bool IsEligible(const Json& predicateData) const;

    std::string adId;
    OverlayType adOverlay{};
    int adWeight = 0;
    std::string FilterJson = "[]";
    FilterList EligibilityFilters;
};

}  // namespace quenzel
