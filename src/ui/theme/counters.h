#pragma once

#include "state/player/reward.h"
#include "ui/theme/controls.h"
#include "ui/widgets/automatic_text.h"
#include "ui/widgets/limited_time_formatter.h"

// Parts that show amounts and times.

namespace quenzel::theme {

std::string CurrencyPicture(CurrencyType currency);
std::string RewardPicture(Reward::Type type);
/// For a fish, its species' picture.
std::string RewardPicture(const Reward& reward);

/// The currency's icon and the amount, to put into any text.
std::string Price(CurrencyType currency, int amount);

struct Counter {
    SceneObject& object;
    /// What flying rewards aim at.
    Image& icon;
    AutomaticText& amount;
};

/// A glass pill with a live balance. With `withPlus` it carries a green plus; make the object `Tappable` then.
Counter CurrencyCounter(SceneObject& parent, std::string name, CurrencyType currency, float width = 370,
                        bool withPlus = false);

/// Makes a countdown of a text. `format` holds "{time}" where the time goes.
LimitedTimeFormatter& Countdown(Text& text, std::string format = "{time}", int units = 2);

}  // namespace quenzel::theme
