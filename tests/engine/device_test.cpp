#include "engine/device/device.h"

#include <SDL2/SDL_events.h>

#include <cstring>
#include <span>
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
    // The loop below has no end of its own and relies on the request to finish, by success,
    // failure or the limits given here.
    WebRequest request(address, limits);
    while (!request.Poll()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return request.Succeeded() ? request.Body() : "failed";
}

using DeviceTest = EngineTest;

void PushEvent(Uint32 type) {
    SDL_Event event{.type = type};
    // SDL copies the event into its queue, so the local one may go out of scope, and the call may
    // be made from any thread, as the test of the main loop does.
    SDL_PushEvent(&event);
}

/// Notes each pause notice with the frame and the time at which it came, and closes the window in the first frame
/// after coming back.
struct PauseWitness : Component {
    void OnPause(bool paused) override {
        // Both lists grow together, so that an index means the same notice in each.
        notices.push_back(fmt::format("{} at frame {}", paused ? "paused" : "resumed", Clock::Get().FrameCount()));
        times.push_back(Clock::Get().UtcNow());
    }

    void Update() override {
        // Two notices mean one pause and one return. The quit brings a third, after which this no
        // longer holds, so one quit is pushed for each pass through the background.
        if (notices.size() == 2) PushEvent(SDL_QUIT);
    }

    std::vector<std::string> notices;
    std::vector<Clock::Instant> times;
};

TEST(WindowSize, KeepsItsShapeAtLeastAsLargeAsPlayableAndWithinTheUsableAreaAndOnlyAnAskedSizeSaysSo) {
    const WindowPlace fullHd{.size = {1920, 1080}}, fullHdWithPanel{.position = {0, 36}, .size = {1920, 1044}};
    const WindowPlace square{.size = {1280, 1024}}, squareWithPanel{.position = {0, 24}, .size = {1280, 1000}};
    const WindowPlace xga{.size = {1024, 768}}, svga{.size = {800, 600}}, vga{.size = {640, 480}};
    const WindowPlace low{.size = {640, 400}};
    // A title bar above, and a border on every side.
    const WindowFrame none, framed{.topLeft = {1, 20}, .bottomRight = {1, 5}};
    // In these cases the window together with its frame may take 92 hundredths of each side of the
    // usable area, rounded down, and is shrunk to that in its own shape. On the 640x480 screen
    // this allows 441 rows, less 25 for the frame: 416 high and 416 * 540 / 960 = 234 wide.
    // Centring the whole, 236 by 441, puts its corner at 202, 19, and the window inside its frame
    // at 203, 39.
    const struct {
        glm::ivec2 asked;
        WindowPlace usable;
        WindowFrame frame;
        bool sizeAsked;
        // A size that is too small grows in its shape until neither side is below 216x384: 100x200
        // is multiplied by 2.16 and becomes 216x432. The room on the screen still comes first: 400
        // rows allow 368, so 300x300 ends as 368x368.
        WindowPlace used;
        const char* said;
    } cases[] = {
        {{540, 960}, fullHd, none, false, {{690, 60}, {540, 960}}, ""},
        {{540, 960}, fullHdWithPanel, none, false, {{690, 78}, {540, 960}}, ""},
        {{540, 960}, squareWithPanel, none, false, {{381, 64}, {517, 920}}, ""},
        {{540, 960}, squareWithPanel, none, true, {{381, 64}, {517, 920}}, "A window of 540x960 is fitted to the"},
        {{1000, 1000}, fullHd, none, true, {{463, 43}, {993, 993}}, "of 1000x1000 is fitted to the screen, so it is"},
        {{2400, 900}, square, none, true, {{51, 291}, {1177, 441}}, "of 2400x900 is fitted to the screen, so it is"},
        {{2400, 900}, square, none, false, {{51, 291}, {1177, 441}}, ""},
        {{1080, 1920}, squareWithPanel, none, true, {{381, 64}, {517, 920}}, "screen, so it is 517x920"},
        {{400, 700}, square, none, true, {{440, 162}, {400, 700}}, ""},
        // The frame as well as the window within most of the screen, and the two centred on it.
        {{540, 960}, vga, framed, false, {{203, 39}, {234, 416}}, ""},
        {{540, 960}, svga, framed, false, {{252, 44}, {296, 527}}, ""},
        {{540, 960}, square, framed, true, {{382, 61}, {515, 917}}, "fitted to the screen, so it is 515x917"},
        // Below the least size, 216x384, which wins over the shape, though not over the screen's room.
        {{2400, 900}, xga, none, true, {{41, 192}, {942, 384}}, "made as high as the least that the game can be"},
        {{2400, 900}, svga, none, true, {{32, 108}, {736, 384}}, "played in, 216x384, so it is 736x384"},
        {{100, 5000}, square, none, true, {{532, 41}, {216, 942}}, "of 100x5000 is fitted to the screen, and made as"},
        {{100, 5000}, square, none, true, {{532, 41}, {216, 942}}, " wide as the least that the game can be played in"},
        {{90, 8192}, square, framed, true, {{532, 61}, {216, 917}}, "made as wide as the least"},
        {{8192, 90}, svga, none, false, {{32, 108}, {736, 384}}, ""},
        {{100, 5000}, low, none, true, {{212, 16}, {216, 368}}, "216x384, so it is 216x368"},
        {{300, 300}, square, none, true, {{448, 320}, {384, 384}}, "300x300 is too small to play in, so it is 384x384"},
        {{300, 300}, xga, none, true, {{320, 192}, {384, 384}}, "so it is 384x384"},
        {{300, 300}, svga, none, false, {{208, 108}, {384, 384}}, ""},
        {{100, 200}, square, none, true, {{532, 296}, {216, 432}}, "100x200 is too small to play in, so it is 216x432"},
        {{300, 300}, low, none, true, {{136, 16}, {368, 368}}, "of 300x300 is too small to play in, so it is 368x368"},
    };
    for (const auto& [asked, usable, frame, sizeAsked, used, said] : cases) {
        // A recorder for each case, so that no warning is counted twice.
        Log::Recorder log;
        const WindowPlace place = FitWindow(asked, usable, frame, sizeAsked);
        EXPECT_EQ(place, used) << asked.x << "x" << asked.y << " in " << usable.size.x << "x" << usable.size.y << " at "
                               << place.position.x << "," << place.position.y << ": " << place.size.x << "x"
                               << place.size.y;
        // An empty text is found in every string, so it is this count, and not the match below,
        // that shows a case to be silent.
        EXPECT_EQ(log.warnings.size(), *said ? 1u : 0u);
        EXPECT_THAT(fmt::to_string(fmt::join(log.warnings, "")), testing::HasSubstr(said));
    }
}

TEST_F(DeviceTest, WebRequestsSucceedOnlyWithAWholeAnswerWithinTheLimits) {
    const std::string good = "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nreef";
    // The temporary server lives until the end of the whole expression, and so for as long as
    // Fetch polls. Each fetch gets a server of its own.
    EXPECT_EQ(Fetch(OneShotServer(good).address), "reef");
    // The same answer as before, but its four bytes are one more than the limit, and the part
    // within it is not handed over.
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
    // Static, so that the thread's lambda can use it without capturing it.
    static constexpr auto Away = std::chrono::milliseconds(300);
    // Already waiting when the loop starts, so the pause comes before the loop runs any frame. The
    // return has to come from another thread, since this one stays inside the loop until the quit.
    PushEvent(SDL_APP_WILLENTERBACKGROUND);
    std::thread user([] {
        std::this_thread::sleep_for(Away);
        PushEvent(SDL_APP_DIDENTERFOREGROUND);
    });
    RunMainLoop(*engine, display);
    user.join();

    // The equal frame numbers of the first two notices show that no frame ran in between. Frame 2
    // is the one whose update asks to quit, and closing then gives its own pause notice before the
    // loop returns.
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

// The desktop's opener hands the address on and returns; without one, or where it fails, the address is kept to show.
TEST(DesktopOpener, AnAddressThatItCannotOpenIsKeptAndOneThatItOpensIsNot) {
    const TemporaryFolder folder;
    const std::filesystem::path handed = folder.Path() / "handed";
    const struct {
        const char* opener;
        bool opens;
    } cases[] = {
        {nullptr, false},
        {"echo \"$1\" >> \"$HANDED\"", true},
        {"exit 3", false},
    };
    // Copied into a string, because the pointer that getenv gives may not outlive the change of
    // the variable further down.
    const std::string path = std::getenv("PATH");
    setenv("HANDED", handed.c_str(), 1);
    int tried = 0;
    for (const auto& [opener, opens] : cases) {
        // A new folder for each case keeps the opener of an earlier one from being found.
        const std::filesystem::path bin = folder.Path() / fmt::format("bin{}", ++tried);
        std::filesystem::create_directories(bin);
        if (opener) {
            // With PATH reduced to this folder the script can call no other program by its bare
            // name. Its shell is named by a full path, and echo and exit are built into the shell.
            WriteFile(bin / "xdg-open", fmt::format("#!/bin/sh\n{}\n", opener));
            std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
        }
        setenv("PATH", bin.c_str(), 1);
        Log::Recorder log;
        Device device(false);
        device.OpenAddress("https://example.org/privacy");
        setenv("PATH", path.c_str(), 1);

        std::optional<std::string> unopened;
        // An unopened address is given out once, so it is kept in the variable outside for the
        // checks that follow. The file counts as a sign of success only where the case should
        // open, because it stays in place for the later cases.
        const auto done = [&] {
            device.HearOpeners();
            return (unopened = device.TakeUnopened()) || (opens && std::filesystem::exists(handed));
        };
        // Gives the opener up to ten seconds, 1000 waits of 10 ms, but goes on as soon as there is
        // an outcome.
        for (int waits = 0; waits < 1000 && !done(); ++waits)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (opens) {
            EXPECT_EQ(ReadFile(handed), "https://example.org/privacy\n");
            // Long enough for the opener to have ended, and a failure to have been heard.
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            device.HearOpeners();
            unopened = device.TakeUnopened();
        }
        EXPECT_EQ(unopened.value_or("none"), opens ? "none" : "https://example.org/privacy") << tried;
        EXPECT_EQ(device.TakeUnopened(), std::nullopt) << "only once";
        // A missing opener is warned of; one that ran and failed gives the address back without a
        // warning.
        EXPECT_EQ(log.warnings.size(), opener ? 0u : 1u);
    }
    unsetenv("HANDED");
}

TEST_F(DeviceTest, SoundsAndMusicFollowTheirSwitchesAndAnUnknownNameIsReportedOnce) {
    PlaySound("Click");
    Audio::Get().SetSoundOn(false);
    // With sound off, neither name joins the recent sounds, yet the unknown one is still reported,
    // once for its two tries.
    for (const char* name : {"Tick", "Kazoo", "Kazoo"}) PlaySound(name);
    EXPECT_THAT(Audio::Get().RecentSounds(), ElementsAre("Click"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Kazoo")));

    Audio::Get().PlayMusic("MenuMusic");
    Audio::Get().SetMusicOn(false);
    // The switch is off here as well, and the missing file is reported all the same. The earlier
    // errors have been taken by now, so this is the only one left to match.
    Audio::Get().PlayMusic("Humming");
    EXPECT_EQ(Audio::Get().Music(), "MenuMusic") << "the last track that exists";
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("music/Humming.wav")));
}

TEST_F(DeviceTest, AnIdIsDrawnOnceForEachDataFolder) {
    // Each call builds a new engine on the current options, so an id can come back only through
    // what the last engine left in the data folder.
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

/// A wave file of 16-bit stereo samples that all hold `level`.
std::string ConstantWave(int rate, int frames, Sint16 level) {
    std::string bytes;
    const auto put = [&](std::uint32_t value, int size) {
        // Writes the lowest byte first, as the format wants: 16 in four bytes becomes 16, 0, 0, 0.
        for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
    };
    // Two channels of two bytes each make four bytes a frame.
    const auto dataBytes = static_cast<std::uint32_t>(frames * 4);
    bytes += "RIFF";
    // Counts everything after this field: 36 more bytes of header and then the samples.
    put(36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    // In order: the length of this chunk, plain PCM, two channels, the rate, bytes a second, bytes
    // a frame and bits a sample. The two products must agree with the four bytes a frame above.
    put(16, 4), put(1, 2), put(2, 2), put(rate, 4), put(rate * 4, 4), put(4, 2), put(16, 2);
    bytes += "data";
    put(dataBytes, 4);
    for (int i = 0; i < frames * 2; ++i) put(static_cast<std::uint16_t>(level), 2);
    return bytes;
}

TEST_F(DeviceTest, AnUndecodableSoundIsNamedOnceAndPlaysAsSilence) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // SDL reads the driver's name while the device opens, so the variable can be removed straight
    // after.
    const std::unique_ptr<Speaker> speaker = Speaker::Open();
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(speaker);
    const std::string garbled = (folder.Path() / "garbled.wav").string();
    WriteFile(garbled, "nonsense");
    speaker->PlaySound(garbled);
    // The same file, now as music, must not be named a second time. The intact sound after it
    // shows that the speaker goes on working.
    speaker->LoopMusic(garbled);
    speaker->PlaySound((ProgramFolder() / "assets/sounds/Click.wav").string());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(garbled)));

    // A wave cut off before its samples ends its search for them at the end of the file.
    const std::string cut = (folder.Path() / "cut.wav").string();
    // Twelve bytes of opening and 24 of format chunk make 36, so the cut falls exactly where the
    // samples' chunk would begin. The format is whole and valid, and the opening still promises
    // 436 bytes.
    WriteFile(cut, ConstantWave(22'050, 100, 0).substr(0, 36));
    speaker->LoopMusic(cut);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(cut)));
}

TEST_F(DeviceTest, MusicIsReadAsItPlaysLoopsAndFallsSilentWhilePaused) {
    constexpr Sint16 Level = 1000;
    const std::string heard = (folder.Path() / "heard.raw").string();
    // This driver writes to the named file what a device would have played, so that the samples
    // can be read back.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", heard.c_str(), 1);
    std::unique_ptr<Speaker> speaker = Speaker::Open();
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    ASSERT_TRUE(speaker);
    // A twentieth of a second at half the device's rate, heard over and over.
    const std::string track = (folder.Path() / "track.wav").string();
    WriteFile(track, ConstantWave(22'050, 1'102, Level));
    const auto samples = [&] {
        const std::string bytes = ReadFile(heard);
        // Halving drops an odd byte at the end, which may be there while the device is still
        // writing.
        std::vector<Sint16> all(bytes.size() / 2);
        std::memcpy(all.data(), bytes.data(), all.size() * 2);
        return all;
    };
    speaker->LoopMusic(track);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    speaker->SetPaused(true);
    // Measured after the pause was asked for, so everything up to here may be music and what
    // follows soon turns to silence.
    const std::size_t playedUntil = samples().size();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // Closes the device, so that the file no longer grows when it is read for the last time.
    speaker.reset();
    const std::vector<Sint16> all = samples();
    ASSERT_GT(playedUntil, 70'000u) << "well past the fade";
    // Nothing may swing below zero or above the level, neither in the fade nor where the end of
    // the track meets its start. At the device's rate one round is about 4,408 samples, so there
    // are at least fifteen rounds.
    EXPECT_THAT(std::span(all).first(playedUntil), testing::Each(testing::AllOf(testing::Ge(0), testing::Le(Level))));
    // Fully faded in, and still playing long after the file's end.
    const std::span ending = std::span(all).subspan(playedUntil - 8'000, 4'000);
    // Taken from 8,000 to 4,000 samples before the pause, clear of the pause itself, with two
    // steps of slack in the level.
    EXPECT_THAT(ending, testing::Each(testing::AllOf(testing::Ge(Level - 2), testing::Le(Level))));
    // A device buffer or two may still have been on its way when the pause came.
    EXPECT_THAT(std::span(all).subspan(std::min(all.size(), playedUntil + 8'192)), testing::Each(0));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace quenzel::test
