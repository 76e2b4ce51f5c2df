/*
 * Listens on a free loopback port and answers one connection from a thread of its own, which the
 * destructor wakes and joins.
 */
#include "support/one_shot_server.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace quenzel::test {

OneShotServer::OneShotServer(std::string answer) : listener(socket(AF_INET, SOCK_STREAM, 0)) {
    setenv("no_proxy", "127.0.0.1", 1);
    // The port is left at zero, so the system picks a free one, and getsockname reads it back.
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
        // Waits until the caller closes or sends more, so that an early close cannot cut the
        // answer off.
        recv(caller, request.data(), request.size(), 0);
        close(caller);
    });
}

OneShotServer::~OneShotServer() {
    // Wakes a thread that still waits in accept; without it, join would never return when no
    // caller came.
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
}

}  // namespace quenzel::test
