#include "driver/shopping.h"
#include "gallery/exhibits.h"
#include "services/offers/offer_overlays.h"
#include "services/videos/video_offer.h"
#include "state/design/design_information.h"
#include "state/events/user_event_state.h"
#include "state/helpers/zot_time.h"
#include "state/offers/limited_time_offer_manager.h"
#include "state/player/user_state.h"
#include "state/ux_state.h"
#include "ui/overlays/ftue_overlay.h"
#include "ui/root/ui_manager.h"

namespace quenzel {
namespace {

using OfferType = LimitedTimeOffer::Type;

LimitedTimeOfferManager& Offers() {
    return *UserState::Instance->LimitedTimeOfferManager;
}

// The default pause suits ordinary changes; callers pass more where the screen needs longer, such
// as 10 seconds for a stalled purchase.
void Settle(Stage& stage, const std::string& name, double seconds = 0.8) {
    stage.Wait(seconds);
    stage.Picture("store-" + name);
}

// Takes the default pause, so a step that needs longer calls Tap and Settle itself.
void TapAndSettle(Stage& stage, std::string_view button, const std::string& name) {
    stage.Tap(button);
    Settle(stage, name);
}

void ShowShelves(Stage& stage) {
    BecomeShopper(stage);
    EnterStore(stage);
    Settle(stage, "top");
    stage.Script(StandInRequest::Purchase, StandInAnswer::Succeed);
    TapAndSettle(stage, "Buy240Gems", "bought");
    ScrollStoreTo(stage, "BuyCoinPouch");
    Settle(stage, "middle", 4);
    ScrollStoreTo(stage, "BuyMegaHintPack");
    Settle(stage, "bottom");
    // The dearer bundle is tried first and refused for its price. Its message has to be closed
    // before the other bundle can be tapped.
    TapAndSettle(stage, "BuyMegaHintPack", "bundle-too-dear");
    stage.Tap("Close");
    TapAndSettle(stage, "BuyHintPack", "bundle-bought");
}

void ShowTroubles(Stage& stage) {
    BecomeShopper(stage);
    EnterStore(stage);
    // The answers are used up in this order, one for each tap on Buy240Gems below: the first is
    // offline, the second fails and the third stalls. Reordering the list would put the wrong
    // screen under each name.
    for (const auto answer : {StandInAnswer::Offline, StandInAnswer::Fail, StandInAnswer::Stall}) {
        stage.Script(StandInRequest::Purchase, answer);
    }
    TapAndSettle(stage, "Buy240Gems", "offline");
    stage.Tap("Close");
    TapAndSettle(stage, "Buy240Gems", "failed");
    TapAndSettle(stage, "Help", "help");
    stage.Tap("Close");
    stage.Tap("Buy240Gems");
    Settle(stage, "stalled", 10);

    // The store asks for this answer while starting, so it is scripted ahead of the restart.
    stage.Script(StandInRequest::StoreStart, StandInAnswer::Fail);
    stage.Restart();
    EnterStore(stage);
    Settle(stage, "closed");
}

// The shortfall is written before the store opens, so that the store finds it on entry. After a
// restart it has to be written again, which is why both steps sit together here.
void EnterShortOfGems(Stage& stage) {
    UXState::Instance->NeedMoreAmount = 35;
    UXState::Instance->NeedMoreCurrencyType = CurrencyType::Buck;
    EnterStore(stage);
}

void ShowShortfall(Stage& stage) {
    BecomeShopper(stage);
    EnterShortOfGems(stage);
    Settle(stage, "short-video");
    stage.Script(StandInRequest::Video, StandInAnswer::Succeed);
    TapAndSettle(stage, "Watch", "short-video-paid");

    // With loading set to fail before the restart, the same shortfall of 35 is shown without a
    // video to make it up.
    stage.Script(StandInRequest::VideoLoad, StandInAnswer::Fail);
    stage.Restart();
    EnterShortOfGems(stage);
    Settle(stage, "short");
    TapAndSettle(stage, "Close", "short-list");
}

void ShowVideos(Stage& stage) {
    BecomeShopper(stage);
    stage.PictureOf(OverlayType::AdFreeInfoOverlay);
    // The offer is prepared before its overlay is built, and again for each further overlay,
    // because the source and the currency differ.
    PrepareVideoOffer("wildAd", CurrencyType::RocketHint);
    stage.PictureOf(OverlayType::WildOfferOverlay);
    PrepareVideoOffer("progressionAd", CurrencyType::Buck);
    stage.PictureOf(OverlayType::ProgressionIncentOverlay);
    // PictureOf leaves its overlay up, so the Watch button tapped next belongs to the overlay just
    // pictured.
    stage.Script(StandInRequest::Video, StandInAnswer::Fail);
    TapAndSettle(stage, "Watch", "video-failed");
    stage.Tap("Close");

    PrepareVideoOffer("rewardAd", CurrencyType::Buck);
    stage.PictureOf(OverlayType::IapOfferOverlay);
    stage.Script(StandInRequest::Video, StandInAnswer::Succeed);
    TapAndSettle(stage, "Watch", "video-gems");
    stage.Tap("Close");

    // Adding the negative of the whole balance empties it: a balance of 12 gets -12 and ends at 0.
    UserState::Instance->AddCurrency(-UserState::Instance->GetCurrency(CurrencyType::Stamina), CurrencyType::Stamina);
    stage.PictureOf(OverlayType::RefillStamina);
    // The first Watch leads to the video offer and the second plays the video, so the answer is
    // scripted between them.
    TapAndSettle(stage, "Watch", "video-energy-offer");
    stage.Script(StandInRequest::Video, StandInAnswer::Succeed);
    TapAndSettle(stage, "Watch", "video-energy");
}

void ShowOffers(Stage& stage) {
    BecomeShopper(stage);
    for (const OfferType offer : {OfferType::SecondOffer, OfferType::GemOffer, OfferType::StarterBundle}) {
        // Starting an offer also brings up its overlay, which is closed before the next one
        // starts. The offers go on running, and the store then shows them as cells.
        Offers().ForceStartOffer(offer);
        Settle(stage, "offer-" + NameOf(offer));
        stage.Tap("Close");
    }
    EnterStore(stage);
    Settle(stage, "offer-cells");
    // Two days and one minute, 2 * 86400 + 60 = 172860 seconds, which takes the offers to their
    // last chance.
    stage.Away(2 * ZotTime::SecondsPerDay + 60);
    Settle(stage, "offer-last-chance");
    TapAndSettle(stage, "Close", "offer-miss-out");
}

void ShowAdverts(Stage& stage) {
    BecomeShopper(stage);
    DesignInformation& design = *DesignInformation::Instance;
    for (const LimitedTimeOffer& offer : design.limitedTimerOffers) {
        Offers().ForceStartOffer(offer.offerId);
        Advertise(stage, offer);
        stage.Picture("store-advert-" + offer.GetId());
    }
    for (const DailyOffer& offer : design.DailyOffers) {
        // The loop variable is a reference, so this points at the element in the design's own
        // list. A copy would leave the pointer dangling after its round.
        design.activeDailyOffer = &offer;
        Advertise(stage, offer);
        stage.Picture("store-daily-" + offer.GetId());
    }
    stage.PictureOf(OverlayType::TankTwoAdOverlay);

    auto& templates = UIManager::Instance->OverlayManager->OverlaysConfig;
    // Replaces the whole table with one entry, so other overlay types can no longer be looked up
    // in it. That is why this part comes after the pictures that use the usual table.
    templates = {{OverlayType::TankTwoAdOverlay, BuildActiveEventAdOverlay}};
    // 3 * 86400 + 7500 = 266700 seconds from now, or 3 days, 2 hours and 5 minutes.
    UserState::Instance->UserEventState->EventEndTime = ZotTime::SecondsFromNow(3 * ZotTime::SecondsPerDay + 7500);
    UIManager::Instance->ShowOverlay(OverlayType::TankTwoAdOverlay);
    Settle(stage, "advert-event");
    // Swaps the builder in that single entry, so the same overlay type now shows a bundle. The
    // return type is spelled out because a plain lambda would return the object by value.
    templates.back().overlay = [](SceneObject & parent) -> auto& {
        return BuildCurrencyIapAdOverlay(parent, "MegaHintPack");
    };
    UIManager::Instance->ShowOverlay(OverlayType::TankTwoAdOverlay);
    Settle(stage, "advert-bundle");
}

void ShowDailyCells(Stage& stage) {
    for (const std::string id : {"SharkPup", "MegaHintPack", "Gems"}) {
        // Becoming a shopper again in each round keeps one round's offer and store visit from
        // shaping the next picture.
        BecomeShopper(stage);
        DesignInformation::Instance->activeDailyOffer = DesignInformation::Instance->GetDailyOfferById(id);
        EnterStore(stage);
        Settle(stage, "cell-" + id);
    }
}

void ShowTall(Stage& stage) {
    BecomeShopper(stage);
    EnterStore(stage);
    Settle(stage, "tall");
}

}  // namespace

void ExhibitStore(Gallery& gallery) {
    gallery.Exhibit("store-shelves", ShowShelves);
    gallery.Exhibit("store-tall", ShowTall, {.windowPixels = TallWindow});
    gallery.Exhibit("store-troubles", ShowTroubles);
    gallery.Exhibit("store-shortfall", ShowShortfall);
    gallery.Exhibit("store-videos", ShowVideos);
    gallery.Exhibit("store-offers", ShowOffers);
    // This scene and the next read daily offers, by list and by id, so they run with the offers
    // design.
    gallery.Exhibit("store-adverts", ShowAdverts, WithOffersDesign());
    gallery.Exhibit("store-daily-cells", ShowDailyCells, WithOffersDesign());
}

}  // namespace quenzel
