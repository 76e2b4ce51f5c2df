/*
 * Checks when a failed start is shown in a box and how its message is broken into lines, each from
 * a table of cases.
 */
#include <gtest/gtest.h>

#include "app/start_failure.h"

namespace quenzel {
namespace {

TEST(StartFailure, GoesIntoABoxOnlyWhenNoTerminalHearsItAndADesktopCanShowIt) {
    // The first row is the one combination that gives a box. Each row after it changes a single
    // condition, which must be enough to prevent the box.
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

TEST(StartFailure, BreaksTheBoxsLongLinesAtTheirSpacesAndKeepsItsOwnBreaks) {
    const struct {
        const char* message;
        const char* box;
    } cases[] = {
        {"a line far too long for it", "a line far\ntoo long\nfor it"},
        {"kept\n\n  indented", "kept\n\n  indented"},
        {"/a/path/longer/than/that: gone", "/a/path/longer/than/that:\ngone"},
        {"ten chars.", "ten chars."},
    };
    // At a width of 10, "a line far" and "ten chars." fit exactly and stay whole. The path is
    // longer but has no space to break at, so it overruns, and only "gone" moves down.
    for (const auto& [message, box] : cases) EXPECT_EQ(BrokenIntoLines(message, 10), box) << message;
}

}  // namespace
}  // namespace quenzel
