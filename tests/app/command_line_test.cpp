/*
 * Checks how a command line that CLI11 rejects is described, once for a terminal and once for a
 * message box.
 */
#include "app/command_line.h"

#include <gmock/gmock.h>
#include <CLI/CLI.hpp>

namespace quenzel {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

TEST(CommandLine, AWrongOptionTellsATerminalHowToSeeTheOptionsAndListsThemInABox) {
    // The first is an unknown option, the second a known one whose value lacks the WxH form.
    for (const char* arguments : {"--bogus", "--size 12"}) {
        EngineOptions options;
        CLI::App app("Quenzel");
        AddGameOptions(app, options);
        try {
            app.parse(arguments);
            ADD_FAILURE() << arguments << " was taken";
        } catch (const CLI::ParseError& error) {
            const OptionFault fault = DescribeOptionFault(app, error);
            EXPECT_EQ(fault.message, fmt::format("{}\nRun with --help for more information.", error.what()));
            EXPECT_THAT(fault.boxMessage, StartsWith(error.what()));
            EXPECT_THAT(fault.boxMessage, Not(HasSubstr("Run with --help")));
            const auto options = fault.boxMessage.find("Options:");
            // This has to stop the test, since `substr` throws when given `npos`.
            ASSERT_NE(options, std::string::npos) << fault.boxMessage;
            // Everything from "Options:" to the end of the box text must occur in the help word
            // for word.
            EXPECT_THAT(app.help(), HasSubstr(fault.boxMessage.substr(options))) << "the options as --help lists them";
            EXPECT_THAT(fault.boxMessage.substr(options), HasSubstr("--size WxH"));
        }
    }
}

}  // namespace
}  // namespace quenzel
