/*
 * Runs one libcurl transfer on a multi handle of its own, so that each poll does only the work
 * that is ready and returns. Curl passes the body to Receive piece by piece, and success and
 * failure alike go through End, which records the outcome and frees the handles. Once that has
 * happened, Poll touches curl no more.
 */
#include "engine/device/web_request.h"

#include <curl/curl.h>

#include "engine/device/device.h"

namespace quenzel {
namespace {

constexpr long MaxRedirects = 5;
constexpr const char* Protocols = "http,https";

}  // namespace

struct WebRequest::Transfer {
    ~Transfer() {
        // Curl requires the easy handle to leave the multi handle before it is cleaned up.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
    }

    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
};

WebRequest::WebRequest(const std::string& address, WebLimits limits) : maxBytes(limits.bytes) {
    if (!Device::Get().internetReachable) {
        End("The internet cannot be reached");
        return;
    }
    transfer = std::make_unique<Transfer>();
    CURL* easy = transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, address.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, Protocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, Protocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
    // A status of 400 or above ends the transfer as an error, so an error page does not pass for
    // the body.
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.seconds * 1000));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    if (curl_multi_add_handle(transfer->multi, easy) != CURLM_OK) End("The transfer could not be started");
}

WebRequest::~WebRequest() = default;

bool WebRequest::Poll() {
    if (done) return true;
    int count = 0;
    if (const CURLMcode fault = curl_multi_perform(transfer->multi, &count); fault != CURLM_OK) {
        End(curl_multi_strerror(fault));
    } else if (const CURLMsg* message = curl_multi_info_read(transfer->multi, &count)) {
        const CURLcode result = message->data.result;
        End(result == CURLE_OK            ? ""
            : result == CURLE_WRITE_ERROR ? "The answer is too large"
                                          : curl_easy_strerror(result));
    }
    return done;
}

Wait WebRequest::Finished() {
    return Until([this] { return Poll(); });
}

std::size_t WebRequest::Receive(char* bytes, std::size_t size, std::size_t count, void* request) {
    auto& self = *static_cast<WebRequest*>(request);
    const std::size_t length = size * count;
    // With a limit of 8388608 bytes, a body of just that size passes. One byte more returns 0, a
    // short count that makes curl stop with CURLE_WRITE_ERROR, which Poll words as too large.
    if (self.body.size() + length > self.maxBytes) return 0;
    self.body.append(bytes, length);
    return length;
}

// Not to be called from Receive, as curl is still using the handles that this frees.
void WebRequest::End(std::string failure) {
    done = true;
    error = std::move(failure);
    if (!error.empty()) body.clear();
    transfer.reset();
}

}  // namespace quenzel
