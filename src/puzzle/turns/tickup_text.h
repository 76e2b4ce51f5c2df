#pragma once

#include <optional>
#include <string>

#include "engine/ui/text.h"

namespace quenzel {

/// A number that counts to each new value. The first value, and any that is set while it is hidden, shows at once.
class TickupText : public Component {
public:
    void SetText(int newValue);
    /// Being hidden cuts a count short.
    void OnDisable() override;

    Ref<Text> text;
    /// The value set last.
    std::optional<int> prevVal;
    /// The seconds that a count takes.
    float animatedSpeed = 1;
    std::string tickSound;

private:
    Routine TickUp(int start, int targetVal);
};

}  // namespace quenzel
