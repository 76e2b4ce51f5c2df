#pragma once

#include <string>
#include <thread>

namespace quenzel::test {

/// Gives its first caller a fixed answer, on the loopback address.
class OneShotServer {
public:
    explicit OneShotServer(std::string answer);
    ~OneShotServer();

    std::string address;

private:
    int listener;
    std::thread thread;
};

}  // namespace quenzel::test
