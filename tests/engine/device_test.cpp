#include "engine/device/device.h"

#include <SDL2/SDL_events.h>

#include <thread>

#include "engine/audio/audio.h"
#include "engine/audio/speaker.h"
#include "engine/device/display.h"
#include "engine/device/main_loop.h"
#include "engine/device/web_request.h"
#include "support/engine_test.h"
#include "support/one_shot_server.h"

namespace quenzel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The body, or "failed".
std::string Fetch(const std::string& address, WebLimits limits = {}) {
    WebRequest request(address, limits);
    while (!request.Poll()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return request.Succeeded() ? request.Body() : "failed";
}

using DeviceTest = EngineTest;

void PushEvent(Uint32 type) {
    SDL_Event event{.type = type};
    SDL_PushEvent(&event);
}

/// Notes each pause notice with the frame and the time at which it came, and closes the window in the first frame
/// after coming back.
struct PauseWitness : Component {
    void OnPause(bool paused) override {
        notices.push_back(fmt::format("{} at frame {}", paused ? "paused" : "resumed", Clock::Get().FrameCount()));
        times.push_back(Clock::Get().UtcNow());
    }

    void Update() override {
        if (notices.size() == 2) PushEvent(SDL_QUIT);
    }

    std::vector<std::string> notices;
    std::vector<Clock::Instant> times;
};

TEST_F(DeviceTest, WebRequestsSucceedOnlyWithAWholeAnswerWithinTheLimits) {
    const std::string good = "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nreef";
    EXPECT_EQ(Fetch(OneShotServer(good).address), "reef");
    EXPECT_EQ(Fetch(OneShotServer(good).address, {.bytes = 3}), "failed");
    EXPECT_EQ(Fetch(OneShotServer("HTTP/1.1 404 No\r\nContent-Length: 0\r\n\r\n").address), "failed");
    EXPECT_EQ(Fetch(OneShotServer("").address, {.seconds = 0.05}), "failed");
    EXPECT_EQ(Fetch("file://" + (folder.Path() / "settings.db").string()), "failed");
    Device::Get().internetReachable = false;
    EXPECT_EQ(Fetch(OneShotServer(good).address), "failed");
}

TEST_F(DeviceTest, NothingRunsInTheBackgroundAndClosingGoesThereFirst) {
    Display display;
    const PauseWitness& witness = Root().AddChild("Witness").Add<PauseWitness>();
    Frames();
    static constexpr auto Away = std::chrono::milliseconds(300);
    PushEvent(SDL_APP_WILLENTERBACKGROUND);
    std::thread user([] {
        std::this_thread::sleep_for(Away);
        PushEvent(SDL_APP_DIDENTERFOREGROUND);
    });
    RunMainLoop(*engine, display);
    user.join();

    EXPECT_THAT(witness.notices, ElementsAre("paused at frame 1", "resumed at frame 1", "paused at frame 2"));
    ASSERT_EQ(witness.times.size(), 3u);
    // The loop started a little after the user began to wait.
    EXPECT_GE(witness.times[1] - witness.times[0], Away / 2) << "the clock moved on in the background";
}

TEST_F(DeviceTest, OnlyWebAndMailAddressesAreOpened) {
    Device::Get().OpenAddress("https://example.org");
    Device::Get().OpenAddress("/bin/sh");
    EXPECT_THAT(Device::Get().OpenedAddresses(), ElementsAre("https://example.org"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("/bin/sh")));
}

TEST_F(DeviceTest, SoundsAndMusicFollowTheirSwitchesAndAnUnknownNameIsReportedOnce) {
    PlaySound("Click");
    Audio::Get().SetSoundOn(false);
    for (const char* name : {"Tick", "Kazoo", "Kazoo"}) PlaySound(name);
    EXPECT_THAT(Audio::Get().RecentSounds(), ElementsAre("Click"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Kazoo")));

    Audio::Get().PlayMusic("MenuMusic");
    Audio::Get().SetMusicOn(false);
    Audio::Get().PlayMusic("Humming");
    EXPECT_EQ(Audio::Get().Music(), "MenuMusic") << "the last track that exists";
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("music/Humming.wav")));
}

TEST_F(DeviceTest, AnIdIsDrawnOnceForEachDataFolder) {
    const auto restart = [this] {
        engine.reset();
        engine.emplace(options);
        return Device::Get().UniqueId();
    };
    options.simulatedStart.reset();
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // A device of its own would be heard.
    const std::string id = restart();
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(restart(), id);
    options.dataFolder = folder.Path() / "other";
    EXPECT_NE(restart(), id);
    unsetenv("SDL_AUDIODRIVER");
}

TEST_F(DeviceTest, AnUndecodableSoundIsNamedOnceAndPlaysAsSilence) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::unique_ptr<Speaker> speaker = Speaker::Open();
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(speaker);
    const std::string garbled = (folder.Path() / "garbled.wav").string();
    WriteFile(garbled, "nonsense");
    speaker->PlaySound(garbled);
    speaker->LoopMusic(garbled);
    speaker->PlaySound((ProgramFolder() / "assets/sounds/Click.wav").string());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(garbled)));
}

}  // namespace
}  // namespace quenzel::test
