/*
 * Checks how open requests, kept by name, decide the target frame rate on the shared clock, and
 * when an animation on the menu may make one. The manager is tested alone first, then through
 * FramerateAnimatorSource in a running menu.
 */
#include <thread>

#include "engine/clock.h"
#include "state/puzzles/puzzle_manager.h"
#include "support/engine_test.h"
#include "support/menu_test.h"
#include "ui/root/frame_rate.h"

namespace quenzel {
namespace {

using FrameRateTest = test::EngineTest;

TEST_F(FrameRateTest, TheTargetIsTheHighestOpenRequest) {
    FrameRateManager manager;
    int& target = Clock::Get().targetFrameRate;
    target = 24;
    // Withdrawing an unknown name must leave a target that was set elsewhere untouched.
    manager.RemoveFrameRateRequest("Absent");
    EXPECT_EQ(target, 24);

    const struct {
        bool open;
        const char* id;
        int rate, expected;
    } steps[] = {
        {true, "Overlay", 60, 60}, {true, "Shop", 60, 60}, {false, "Overlay", 0, 60}, {true, "Shop", 30, 30},
        {true, "Low", -5, 30},     {false, "Shop", 0, -1}, {false, "Low", 0, -1},
    };
    // The steps share one manager. Withdrawing Overlay leaves 60 because Shop still asks for it,
    // and asking again as Shop replaces its 60 with 30. With only Low left, its -5 gives -1, the
    // same as with no request.
    for (const auto& [open, id, rate, expected] : steps) {
        open ? manager.RequestFrameRate(id, rate) : manager.RemoveFrameRateRequest(id);
        EXPECT_EQ(target, expected) << (open ? "asking " : "withdrawing ") << id;
    }

    target = 24;
    manager.RemoveFrameRateRequest("Shop");
    EXPECT_EQ(target, 24);
}

TEST_F(FrameRateTest, ARemovalFromAnotherThreadWaitsForTheNextDrain) {
    FrameRateManager manager;
    manager.RequestFrameRate("Released", 60);
    // Joining first makes sure that the removal is queued, so the unchanged 60 shows that it waits
    // for OnUpdate.
    std::thread([&manager] { manager.QueueRemoveFrameRateRequest("Released"); }).join();
    EXPECT_EQ(Clock::Get().targetFrameRate, 60);
    manager.OnUpdate();
    EXPECT_EQ(Clock::Get().targetFrameRate, Clock::PlatformFrameRate);
    EXPECT_TRUE(manager.Requests().empty());
}

using test::MenuTest;

TEST_F(MenuTest, AClipRaisesTheFrameRateOnlyOverTheMenusShownUI) {
    Arrive();
    auto& source = Menu().Object().AddChild("Wiggler").Add<FramerateAnimatorSource>(
        FramerateAnimatorSource::RequestName::ButtonWiggle);
    const auto asked = [] { return UI().FrameRateManager.Requests().contains("ButtonWiggle"); };
    source.RequestFramerate();
    EXPECT_TRUE(asked());
    source.RemoveFrameRequest();
    EXPECT_FALSE(asked());

    source.checkMainMenuHidden = false;
    source.RequestFramerate();
    EXPECT_FALSE(asked());
    // The request is made directly because the source refuses to; its removal must work even so.
    RequestFrameRate("ButtonWiggle");
    source.RemoveFrameRequest();
    EXPECT_FALSE(asked());

    source.checkMainMenuHidden = true;
    Menu().OnShowOverlay(nullptr);
    // The overlay hides the menu's UI by the next frame, which the source must then notice.
    game.Step();
    ASSERT_TRUE(Menu().IsUIHidden());
    source.RequestFramerate();
    EXPECT_FALSE(asked());

    Menu().OpenPuzzle(*PuzzleManager::GetPuzzleWithIndex(23));
    game.Await(WindowType::PuzzleScene);
    auto& elsewhere = UI().Object()
                          .AddChild("Elsewhere")
                          .Add<FramerateAnimatorSource>(FramerateAnimatorSource::RequestName::TooltipShow);
    // This source sits outside the menu, and with the puzzle open its request must come to
    // nothing.
    elsewhere.RequestFramerate();
    EXPECT_FALSE(UI().FrameRateManager.Requests().contains("TooltipShow"));
}

}  // namespace
}  // namespace quenzel
