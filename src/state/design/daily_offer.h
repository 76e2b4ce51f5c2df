#pragma once

#include <string>

#include "state/offers/custom_ad_provider.h"
#include "state/screens.h"

namespace quenzel {

class DesignReader;

/// A store product that is on sale for one day.
struct DailyOffer final : CustomAdProvider {
    /// The templates of the offer's cell in the store.
    QUENZEL_NESTED_ENUM(Cell, OneItem, MultipleItems, Fish);

    void Read(DesignReader& in);

    OverlayType GetOverlay() const override { return InterstitialOverlay; }
    int GetWeight() const override { return InterstitialWeight; }
    std::string GetId() const override { return DailyOfferId; }

    std::string DailyOfferId;
    /// The store product that sells it.
    std::string IapId;
    Cell ShopCell = Cell::OneItem;
    OverlayType InterstitialOverlay = OverlayType::Unconfigured;
    int InterstitialWeight = 0;
};

}  // namespace quenzel
