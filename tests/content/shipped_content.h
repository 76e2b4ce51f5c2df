#pragma once

#include "state/design/design_information.h"
#include "state/game_data.h"
#include "support/engine_test.h"

namespace quenzel::test {

/// The rules, running on the design and the puzzles that players get.
class ShippedContent : public EngineTest {
protected:
    ShippedContent() {
        AddStateSingletons(Root(), LoadGameData());
        Frames();
    }

    static DesignInformation& Design() { return *DesignInformation::Instance; }
};

}  // namespace quenzel::test
