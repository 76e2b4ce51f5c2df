#pragma once

#include <memory>
#include <string>

#include "engine/scene/routine.h"

namespace quenzel {

struct WebLimits {
    double seconds = 20;
    std::size_t bytes = 8 << 20;
};

/// Fetches an http or https address without holding up a frame. Destroying the request abandons it.
///
///     WebRequest request(address);
///     co_await request.Finished();
///     if (request.Succeeded()) Show(request.Body());
class WebRequest {
public:
    explicit WebRequest(const std::string& address, WebLimits limits = {});
    ~WebRequest();

    /// Moves the transfer on, and tells whether it has ended.
    bool Poll();
    /// Polls once a frame until the transfer has ended.
    Wait Finished();

    /// Whether it has ended with a status of success and all of the body.
    bool Succeeded() const { return done && error.empty(); }
    /// Why it failed.
    const std::string& Error() const { return error; }
    const std::string& Body() const { return body; }

private:
    struct Transfer;

    static std::size_t Receive(char* bytes, std::size_t size, std::size_t count, void* request);
    void End(std::string failure);

    std::unique_ptr<Transfer> transfer;
    std::size_t maxBytes;
    std::string body;
    std::string error;
    bool done = false;
};

}  // namespace quenzel
