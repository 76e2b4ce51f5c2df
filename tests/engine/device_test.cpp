#include "engine/device/device.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "engine/audio/audio.h"
#include "engine/device/web_request.h"
#include "support/engine_test.h"

namespace quenzel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Gives its first caller a fixed answer, on the loopback address.
class OneShotServer {
public:
    explicit OneShotServer(std::string answer) {
        sockaddr_in place{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof place;
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&place), length), 0);
        listen(listener, 1);
        getsockname(listener, reinterpret_cast<sockaddr*>(&place), &length);
        address = fmt::format("http://127.0.0.1:{}/", ntohs(place.sin_port));
        thread = std::thread([this, answer] {
            const int caller = accept(listener, nullptr, nullptr);
            std::array<char, 1024> request;
            recv(caller, request.data(), request.size(), 0);
            send(caller, answer.data(), answer.size(), MSG_NOSIGNAL);
            recv(caller, request.data(), request.size(), 0);
            close(caller);
        });
    }

    ~OneShotServer() {
        shutdown(listener, SHUT_RDWR);
        thread.join();
        close(listener);
    }

    std::string address;

private:
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    std::thread thread;
};

/// The body, or "failed".
std::string Fetch(const std::string& address, WebLimits limits = {}) {
    WebRequest request(address, limits);
    while (!request.Poll()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return request.Succeeded() ? request.Body() : "failed";
}

using DeviceTest = EngineTest;

TEST_F(DeviceTest, WebRequestsSucceedOnlyWithAWholeAnswerWithinTheLimits) {
    setenv("no_proxy", "127.0.0.1", 1);
    const std::string good = "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nreef";
    EXPECT_EQ(Fetch(OneShotServer(good).address), "reef");
    EXPECT_EQ(Fetch(OneShotServer(good).address, {.bytes = 3}), "failed");
    EXPECT_EQ(Fetch(OneShotServer("HTTP/1.1 404 No\r\nContent-Length: 0\r\n\r\n").address), "failed");
    EXPECT_EQ(Fetch(OneShotServer("").address, {.seconds = 0.05}), "failed");
    EXPECT_EQ(Fetch("file://" + (folder.Path() / "settings.db").string()), "failed");
    Device::Get().internetReachable = false;
    EXPECT_EQ(Fetch(OneShotServer(good).address), "failed");
}

TEST_F(DeviceTest, OnlyWebAndMailAddressesAreOpened) {
    Device::Get().OpenAddress("https://example.org");
    Device::Get().OpenAddress("/bin/sh");
    EXPECT_THAT(Device::Get().OpenedAddresses(), ElementsAre("https://example.org"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("/bin/sh")));
}

TEST_F(DeviceTest, SoundsFollowTheSwitchAndAnUnknownOneIsReportedOnce) {
    PlaySound("Click");
    Audio::Get().SetSoundOn(false);
    for (const char* name : {"Tick", "Kazoo", "Kazoo"}) PlaySound(name);
    EXPECT_THAT(Audio::Get().RecentSounds(), ElementsAre("Click"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Kazoo")));
}

}  // namespace
}  // namespace quenzel::test
