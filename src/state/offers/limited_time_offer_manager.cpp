/*
 * Moves the design's offers from available, through pending if they have a cool-down, to running,
 * and from there to expired or bought. Every list holds pointers to the design's records; the four
 * other than available are saved, and available is what remains of the design once those are read.
 * `UpdateOffers` drives the passes, which need `UserState::Instance` and a ready store. Overlays
 * go through the one queue `waiting`, where closing the first shows the next.
 */
#include "state/offers/limited_time_offer_manager.h"

#include "base/json.h"
#include "platform/platform.h"
#include "state/design/design_information.h"
#include "state/helpers/zot_time.h"
#include "state/player/user_state.h"
#include "state/rules_reporter.h"
#include "state/ux_state.h"

namespace quenzel {
namespace {

using Offers = std::vector<const LimitedTimeOffer*>;
using StartedOffers = std::vector<LimitedTimeOfferProgress>;

bool IsStoreReady() {
    return Platform::Exists() && Platform::Get().store.IsInitialized();
}

bool AllHold(const std::vector<LimitedTimePredicate>& predicates, const Json& userData) {
    // True for an empty list: an offer without activate predicates may start at once, while
    // `TryExpireAvailableOffers` has to test for an empty list itself.
    return std::ranges::all_of(predicates, [&](const auto& predicate) { return predicate.Holds(userData); });
}

const LimitedTimeOffer* Find(const Offers& offers, LimitedTimeOffer::Type offerId) {
    const auto found = std::ranges::find(offers, offerId, &LimitedTimeOffer::offerId);
    return found == offers.end() ? nullptr : *found;
}

const LimitedTimeOfferProgress* Find(const StartedOffers& offers, LimitedTimeOffer::Type offerId) {
    const auto found = std::ranges::find(offers, offerId, [](const auto& started) { return started.offer->offerId; });
    return found == offers.end() ? nullptr : &*found;
}

void Remove(StartedOffers& offers, const LimitedTimeOffer& offer) {
    // Compared by address, which works because the lists all point to the same design records.
    std::erase_if(offers, [&offer](const auto& started) { return started.offer == &offer; });
}

LimitedTimeOfferProgress ReadProgress(const LimitedTimeOffer& offer, const Json& saved) {
    // Older games saved nothing but the expiration.
    if (!saved.is_object()) return {&offer, 0, AsTime(saved)};
    return {&offer, AsTime(Member(saved, "S")), AsTime(Member(saved, "E"))};
}

Json Write(const StartedOffers& offers) {
    Json saved = Json::object();
    for (const auto& [offer, startTime, expiration] : offers) {
        saved[offer->GetId()] = {{"S", startTime}, {"E", expiration}};
    }
    return saved;
}

Json Write(const Offers& offers) {
    Json saved = Json::array();
    for (const LimitedTimeOffer* offer : offers) saved.push_back(offer->GetId());
    return saved;
}

}  // namespace

LimitedTimeOfferManager::LimitedTimeOfferManager() {
    // Pointers into the design's own container, so it must neither be destroyed nor move its
    // records while a manager lives.
    for (const auto& offer : DesignInformation::Instance->limitedTimerOffers) availableOffers.push_back(&offer);
}

LimitedTimeOfferManager::LimitedTimeOfferManager(const Json& saved) : LimitedTimeOfferManager() {
    const auto readStarted = [&](std::string_view key, StartedOffers& list) {
        for (const auto& [name, value] : AsObject(Member(saved, key)).items()) {
            // A name that is unknown, or that an earlier list has taken already, yields null and
            // is skipped.
            if (const auto* offer = TakeAvailable(name)) list.push_back(ReadProgress(*offer, value));
        }
    };
    const auto readEnded = [&](std::string_view key, Offers& list) {
        for (const Json& name : AsArray(Member(saved, key))) {
            if (const auto* offer = TakeAvailable(AsText(name))) list.push_back(offer);
        }
    };
    // The order decides where an offer saved in several lists ends up: one under both "R" and "B"
    // is running, since reading "R" takes it out of the available ones.
    readStarted("R", runningOffers);
    readEnded("E", expiredOffers);
    readEnded("B", boughtOffers);
    readStarted("P", pendingOffers);
}

Json LimitedTimeOfferManager::AsJSONObject() const {
    return {{"R", Write(runningOffers)},
            {"E", Write(expiredOffers)},
            {"B", Write(boughtOffers)},
            {"P", Write(pendingOffers)}};
}

void LimitedTimeOfferManager::UpdateOffers() {
    // Starting comes first, so an offer that runs out in this update still holds its group until a
    // later one.
    TryStartNewOffers();
    TryExpireRunningOffers();
}

bool LimitedTimeOfferManager::ShowOverlay(const LimitedTimeOffer& offer, OverlayType overlay) {
    if (overlay == OverlayType::Unconfigured) return false;
    ShowInTurn(offer.offerId, overlay);
    // True even if the overlay was already waiting and nothing new was queued.
    // `TryExpireRunningOffers` relies on this to keep the offer running meanwhile.
    return true;
}

// A first-time overlay and a last chance may come due together, and several countdowns may find the same run-out
// offer at once; none of them may close or repeat another.
void LimitedTimeOfferManager::ShowInTurn(LimitedTimeOffer::Type offerId, OverlayType overlay) {
    if (std::ranges::count(waiting, std::pair{offerId, overlay})) return;
    waiting.emplace_back(offerId, overlay);
    // A size of 1 means that nothing was on screen before. Otherwise the overlay ahead shows this
    // one when it closes.
    if (waiting.size() == 1) ShowNextOverlay();
}

void LimitedTimeOfferManager::ShowNextOverlay() {
    // An offer may have been bought or have expired while its overlay waited, so this is checked
    // just before showing.
    std::erase_if(waiting, [this](const auto& due) { return !GetActiveOffer(due.first); });
    if (waiting.empty()) return;
    const auto shown = waiting.front();
    // Captures only the pair and looks the manager up again, because the player state, and this
    // manager with it, may be gone or replaced when the overlay closes.
    const auto closed = [shown] {
        if (!UserState::Instance) return;
        LimitedTimeOfferManager& offers = *UserState::Instance->LimitedTimeOfferManager;
        // A second call, or a call that reaches a manager with another queue, finds a different
        // front and must not remove it.
        if (offers.waiting.empty() || offers.waiting.front() != shown) return;
        offers.waiting.erase(offers.waiting.begin());
        offers.ShowNextOverlay();
    };
    // Set before the overlay is shown, so that it is already in place when the overlay opens.
    UXState::Instance->limitedTimeOfferType = shown.first;
    UserState::Instance->screens->ShowOverlay(shown.second, Action::Unowned(closed));
}

// Showing an overlay closes the one on screen, which may come back here. So the passes walk copies of the lists, and
// end as soon as they have shown one.

void LimitedTimeOfferManager::TryStartNewOffers() {
    if (!IsStoreReady()) return;
    // Goes before the start, so that an offer whose expire and activate predicates both hold
    // expires and never starts.
    TryExpireAvailableOffers();
    if (StartAvailableOffers()) return;

    for (const LimitedTimeOfferProgress& pending : StartedOffers(pendingOffers)) {
        // A start time equal to now is due.
        if (pending.startTime > ZotTime::CurrentClientTime()) continue;
        StartPendingOffer(pending);
        if (pending.offer->firstTimeOverlay != OverlayType::Unconfigured) return;
    }
}

void LimitedTimeOfferManager::TryExpireRunningOffers() {
    if (!IsStoreReady()) return;
    for (const LimitedTimeOfferProgress& running : StartedOffers(runningOffers)) {
        if (running.expiration > ZotTime::CurrentClientTime()) continue;
        // The offer stays among the running ones past its expiration, so later passes find it
        // again; `ShowInTurn` drops the repeat while the overlay is still queued.
        if (ShowOverlay(*running.offer, running.offer->lastChanceOverlay)) return;
        ExpireRunningOffer(*running.offer);
    }
}

void LimitedTimeOfferManager::DeclineLastChance(LimitedTimeOffer::Type offerId) {
    const LimitedTimeOfferProgress* running = GetActiveOffer(offerId);
    // An offer that was bought or has expired in the meantime is left alone, and nothing is saved.
    if (!running) return;
    ExpireRunningOffer(*running->offer);
    UserState::Instance->SaveState();
}

void LimitedTimeOfferManager::OnIapBought(std::string_view productId) {
    for (const LimitedTimeOfferProgress& running : runningOffers) {
        if (running.offer->iapOfferId != productId) continue;
        Reporter().TrackLimitedTimeOfferBought(*running.offer);
        // Must return at once: buying erases from the list that this loop walks. If several
        // running offers sell the product, only the first is bought.
        return BuyRunningOffer(*running.offer);
    }
}

void LimitedTimeOfferManager::ForceStartOffer(LimitedTimeOffer::Type offerId) {
    // Takes the usual way through `StartOffer`, so an offer with a cool-down still becomes pending
    // first. The store is not asked for here.
    if (const LimitedTimeOffer* offer = Find(availableOffers, offerId)) StartOffer(*offer);
}

const LimitedTimeOfferProgress* LimitedTimeOfferManager::GetActiveOffer(LimitedTimeOffer::Type offerId) const {
    return Find(runningOffers, offerId);
}

LimitedTimeOffer::Status LimitedTimeOfferManager::StatusForOffer(LimitedTimeOffer::Type offerId) const {
    using enum LimitedTimeOffer::Status;
    if (Find(availableOffers, offerId)) return Available;
    if (Find(runningOffers, offerId)) return Active;
    if (Find(expiredOffers, offerId)) return Expired;
    if (Find(boughtOffers, offerId)) return Bought;
    // `Invalid` means that the id is in no list, as when the design has no record for it.
    return Find(pendingOffers, offerId) ? PendingShow : Invalid;
}

std::vector<std::pair<int, const CustomAdProvider*>> LimitedTimeOfferManager::GetAdvertisableOffers(
    const std::set<std::string>& seenCustomAds) const {
    std::vector<std::pair<int, const CustomAdProvider*>> candidates;
    for (const LimitedTimeOfferProgress& running : runningOffers) {
        const LimitedTimeOffer& offer = *running.offer;
        if (offer.advertiseOverlay == OverlayType::Unconfigured || seenCustomAds.contains(offer.GetId())) continue;
        candidates.emplace_back(offer.adWeight, &offer);
    }
    return candidates;
}

const LimitedTimeOffer* LimitedTimeOfferManager::TakeAvailable(std::string_view name) {
    const auto offerId = ParseEnum<LimitedTimeOffer::Type>(name);
    const LimitedTimeOffer* offer = offerId ? Find(availableOffers, *offerId) : nullptr;
    // The list holds no null pointers, so erasing a null removes nothing.
    std::erase(availableOffers, offer);
    return offer;
}

void LimitedTimeOfferManager::TryExpireAvailableOffers() {
    const Json userData = UserState::Instance->GetPredicateData();
    // Walks a copy, since the loop erases from the list itself.
    for (const LimitedTimeOffer* offer : Offers(availableOffers)) {
        if (offer->expirePredicates.empty() || !AllHold(offer->expirePredicates, userData)) continue;
        expiredOffers.push_back(offer);
        std::erase(availableOffers, offer);
    }
}

bool LimitedTimeOfferManager::StartAvailableOffers() {
    std::set<LimitedTimeOffer::Group> blocked;
    for (const LimitedTimeOfferProgress& running : runningOffers) blocked.insert(running.offer->groupType);
    // Ungrouped offers that already run hold nobody back.
    blocked.erase(LimitedTimeOffer::Group::UnGrouped);

    // Read once for the whole pass, so what a start changes in the player data does not count for
    // the offers after it.
    const Json userData = UserState::Instance->GetPredicateData();
    for (const LimitedTimeOffer* offer : Offers(availableOffers)) {
        if (blocked.contains(offer->groupType) || !AllHold(offer->activatePredicates, userData)) continue;
        StartOffer(*offer);
        if (offer->firstTimeOverlay != OverlayType::Unconfigured) return true;
        blocked.insert(offer->groupType);
    }
    return false;
}

void LimitedTimeOfferManager::StartOffer(const LimitedTimeOffer& offer) {
    // At 1000, a cool-down of 60 and a duration of 300 make the offer pending with start 1060 and
    // expiration 1360. Without a cool-down it runs at once, until 1300.
    const std::int64_t startTime = ZotTime::SecondsFromNow(offer.startCooldown);
    StartedOffers& list = offer.startCooldown > 0 ? pendingOffers : runningOffers;
    list.push_back({&offer, startTime, startTime + offer.duration});
    std::erase(availableOffers, &offer);
    // Saved once the lists agree and before the overlay, whose showing may lead back into this
    // class.
    UserState::Instance->SaveState();
    if (offer.startCooldown == 0) ShowOverlay(offer, offer.firstTimeOverlay);
}

void LimitedTimeOfferManager::StartPendingOffer(LimitedTimeOfferProgress progress) {
    // Counted afresh from now, so that time away does not eat into the offer: one due at 1060 with
    // duration 300 but first seen at 2000 runs until 2300. Its start time stays 1060.
    progress.expiration = ZotTime::SecondsFromNow(progress.offer->duration);
    // `progress` is a copy, so it outlives the entry removed here.
    Remove(pendingOffers, *progress.offer);
    runningOffers.push_back(progress);
    UserState::Instance->SaveState();
    ShowOverlay(*progress.offer, progress.offer->firstTimeOverlay);
}

void LimitedTimeOfferManager::ExpireRunningOffer(const LimitedTimeOffer& offer) {
    expiredOffers.push_back(&offer);
    // This destroys the progress entry but not the design record, so `offer` stays valid for
    // callers that reached it through that entry.
    Remove(runningOffers, offer);
}

void LimitedTimeOfferManager::BuyRunningOffer(const LimitedTimeOffer& offer) {
    // Neither this nor `OnIapBought` saves.
    boughtOffers.push_back(&offer);
    Remove(runningOffers, offer);
}

}  // namespace quenzel
