#pragma once

// All that a view is composed from.

#include "engine/resources/localisation.h"
#include "ui/theme/controls.h"
#include "ui/theme/counters.h"
#include "ui/theme/effects.h"
#include "ui/theme/frames.h"
#include "ui/theme/palette.h"
#include "ui/theme/surfaces.h"
