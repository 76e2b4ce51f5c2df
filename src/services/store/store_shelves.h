#pragma once

#include "services/store/iap_screen.h"

namespace quenzel {

/// Fills the store's list with all that is always on sale.
void BuildStoreShelves(IAPScreen& screen);

}  // namespace quenzel
