#include <gtest/gtest.h>

#include "app/start_failure.h"

namespace quenzel {
namespace {

TEST(StartFailure, GoesIntoABoxOnlyWhenNoTerminalHearsItAndADesktopCanShowIt) {
    const struct {
        StartSurroundings surroundings;
        bool box;
    } cases[] = {
        {{.errorsReachATerminal = false, .hasDesktop = true, .drawsOffscreen = false}, true},
        {{.errorsReachATerminal = true, .hasDesktop = true, .drawsOffscreen = false}, false},
        {{.errorsReachATerminal = false, .hasDesktop = false, .drawsOffscreen = false}, false},
        {{.errorsReachATerminal = false, .hasDesktop = true, .drawsOffscreen = true}, false},
    };
    for (const auto& [surroundings, box] : cases) {
        EXPECT_EQ(ShowsStartFailureInABox(surroundings), box)
            << surroundings.errorsReachATerminal << surroundings.hasDesktop << surroundings.drawsOffscreen;
    }
}

}  // namespace
}  // namespace quenzel
