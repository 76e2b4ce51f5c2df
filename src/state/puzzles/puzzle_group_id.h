/*
 * Names the puzzle groups; the catalogue finds a group by this name, not by its number.
 */
#pragma once

#include "base/enum.h"

namespace quenzel {

QUENZEL_ENUM(PuzzleGroupId, Progression = 0, Daily = 1, DailyStarter = 2, Dolphin = 10, DolphinStart = 11,
             Undefined = 9999);

}  // namespace quenzel
