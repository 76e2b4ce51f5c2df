#pragma once

#include <string_view>

#include "engine/scene/callback.h"
#include "state/player/currency_type.h"

namespace quenzel {

/// Puts the placement on offer in `UXState`, paying its reward in the currency. Gives false, with only the placement
/// set, if the mediation service knows nothing of it.
bool PrepareVideoOffer(std::string_view placement, CurrencyType currency);

/// Sounds and reports that the player has taken up the offer of a video.
void AcceptVideoOffer();

/// Plays the video on offer, as `OrvAdsManager::ShowRewardAd` does, and adds `extraBucks` to its reward. A reward that
/// comes after the requester has gone is still paid in full.
void WatchOfferedVideo(int extraBucks, Callback<bool> done, Action closedUnpaid);

}  // namespace quenzel
