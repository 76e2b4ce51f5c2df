/*
 * Fills an advert's record from the design and tests player data against its filters, which are
 * kept as JSON text and handed over at each check.
 */
#include "state/offers/custom_ad_unit.h"

#include "base/log.h"
#include "state/design/design_reader.h"
#include "state/design/filter.h"
#include "state/screens.h"

namespace quenzel {

void CustomAdUnit::Read(DesignReader& in) {
    in.Required("adId", adId);
    in.Required("adOverlay", adOverlay);
    in.Optional("adWeight", adWeight);
    ReadFilterJson(in, "FilterJson", FilterJson);
}

bool CustomAdUnit::IsEligible(const Json& predicateData) const {
    // Logged only while the filters are not built.
    if (!EligibilityFilters.IsBuilt()) Log::Info("JsonVal: {}", FilterJson);
    return EligibilityFilters.AllApply(FilterJson, predicateData);
}

}  // namespace quenzel
