#pragma once

#include <cstdint>
#include <set>
#include <string_view>

#include "state/offers/limited_time_offer.h"

namespace quenzel {

/// An offer that has started. Times are game-clock seconds.
struct LimitedTimeOfferProgress {
    const LimitedTimeOffer* offer = nullptr;
    std::int64_t startTime = 0;
    std::int64_t expiration = 0;
};

/// Decides when the design's offers start and end for this player. Each offer is in exactly one of the five lists.
/// None starts or ends before the store is ready.
class LimitedTimeOfferManager {
public:
    /// Overlays to show, each with the offer that it presents.
    using OfferOverlays = std::vector<std::pair<LimitedTimeOffer::Type, OverlayType>>;

    LimitedTimeOfferManager();
    explicit LimitedTimeOfferManager(const Json& saved);
    Json AsJSONObject() const;

    void UpdateOffers();
    /// Starts at most one offer of a group, and shows at most one first-time overlay.
    void TryStartNewOffers();
    /// An offer with a last-chance overlay shows it and runs on until the player buys or declines.
    void TryExpireRunningOffers();
    void DeclineLastChance(LimitedTimeOffer::Type offerId);
    /// The caller saves.
    void OnIapBought(std::string_view productId);
    /// Starts an available offer whatever its conditions.
    void ForceStartOffer(LimitedTimeOffer::Type offerId);
    /// Shows an offer's overlay once the offer overlays before it have closed, and passes it over if its offer has
    /// ended by then. One that is on screen or waiting already is not shown twice.
    void ShowInTurn(LimitedTimeOffer::Type offerId, OverlayType overlay);

    /// Null unless the offer is running. Valid until the offers next change.
    const LimitedTimeOfferProgress* GetActiveOffer(LimitedTimeOffer::Type offerId) const;
    LimitedTimeOffer::Status StatusForOffer(LimitedTimeOffer::Type offerId) const;
    const std::vector<LimitedTimeOfferProgress>& GetAllActiveOffers() const { return runningOffers; }
    /// The running offers that have an advert whose id is not among those seen, each after its weight.
    std::vector<std::pair<int, const CustomAdProvider*>> GetAdvertisableOffers(
        const std::set<std::string>& seenCustomAds) const;

    std::vector<const LimitedTimeOffer*> availableOffers;
    std::vector<LimitedTimeOfferProgress> pendingOffers;
    std::vector<LimitedTimeOfferProgress> runningOffers;
    std::vector<const LimitedTimeOffer*> boughtOffers;
    std::vector<const LimitedTimeOffer*> expiredOffers;

private:
    const LimitedTimeOffer* TakeAvailable(std::string_view name);
    void TryExpireAvailableOffers();
    /// Returns whether an offer with a first-time overlay started, which ends the pass.
    bool StartAvailableOffers();
    void StartOffer(const LimitedTimeOffer& offer);
    void StartPendingOffer(LimitedTimeOfferProgress progress);
    void ExpireRunningOffer(const LimitedTimeOffer& offer);
    void BuyRunningOffer(const LimitedTimeOffer& offer);
    /// Returns whether there was an overlay to show.
    bool ShowOverlay(const LimitedTimeOffer& offer, OverlayType overlay);
    void ShowNextOverlay();

    /// The offer overlays to show one after the other; the first is on screen.
    OfferOverlays waiting;
};

}  // namespace quenzel
