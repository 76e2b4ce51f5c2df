#pragma once

#include "base/enum.h"

namespace quenzel {

/// The player knows `Shell` as Coins, `Buck` as Gems and `Stamina` as Energy. `Coin` and `Gem` are the currencies of
/// older saved games.
QUENZEL_ENUM(CurrencyType, Coin = 0, BasicHint = 1, RocketHint = 2, PiggyBank = 3, EventStamina = 4,
             DailyPuzzlesComplete = 5, Gem = 6, Xp = 8, BullseyeHint = 9, Shell = 10, Buck = 11, Stamina = 21,
             EarnedHappiness = 30);

QUENZEL_ENUM(HintType, BasicHint = 0, RocketHint = 1, BullseyeHint = 2);

}  // namespace quenzel
