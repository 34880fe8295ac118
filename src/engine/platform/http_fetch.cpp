/*
 * Performs one blocking GET with libcurl on the calling thread. Fetch refuses unsuitable addresses
 * and headers first, then sets up an easy handle whose reply Append collects in a Download.
 * Perform drives that handle through a multi handle, because a multi handle can be woken from
 * another thread when a stop is requested. Failures come back as text in the response's error.
 */
#include "engine/platform/http_fetch.h"

#include "engine/platform/url.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

constexpr long MaxRedirects = 5;

template <auto Free>
struct Freed {
    void operator()(auto* handle) const { Free(handle); }
};

struct Download {
    std::size_t maxBytes;
    std::string body = {};
};

// Returning less than count makes curl end the transfer with CURLE_WRITE_ERROR. With maxBytes 100
// and 90 bytes held, a block of 10 fits and one of 11 is refused whole.
std::size_t Append(char* data, std::size_t, std::size_t count, void* target) {
    auto& download = *static_cast<Download*>(target);
    if (download.body.size() + count > download.maxBytes) {
        return 0;
    }
    download.body.append(data, count);
    return count;
}

/// Like curl_easy_perform, but it returns as soon as it is asked to stop.
CURLcode Perform(CURL* transfer, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, Freed<curl_multi_cleanup>> multi(curl_multi_init());
    // Declared after multi, so it is destroyed first and cannot wake a handle that is already
    // freed. If the stop came earlier, it runs at once.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
    curl_multi_add_handle(multi.get(), transfer);
    int running = 0;
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
        curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr);
    }
    int unread = 0;
    const CURLMsg* done = curl_multi_info_read(multi.get(), &unread);
    // A transfer cut short leaves no message, and so counts as aborted. The result is copied
    // before the handle is removed, as the message does not outlive that.
    const CURLcode result = done != nullptr ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), transfer);
    return result;
}

}  // namespace

bool IsFetchable(const std::string& url) {
    const auto parts = Url::Parse(url);
    return parts && (parts->scheme == "https" ||
                     (parts->scheme == "http" && (parts->host == "127.0.0.1" || parts->host == "localhost")));
}

HttpResponse Fetch(const HttpRequest& request, const std::stop_token& stop) {
    if (!IsFetchable(request.url)) {
        return {.error = fmt::format("'{}' is not an https address with a host", request.url)};
    }
    // Workers may arrive here together; a static is initialised once, and its result is kept for
    // later calls.
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (initialised != CURLE_OK) {
        return {.error = curl_easy_strerror(initialised)};
    }

    std::unique_ptr<curl_slist, Freed<curl_slist_free_all>> headers;
    for (const auto& [name, value] : request.headers) {
        const std::string line = fmt::format("{}: {}", name, value);
        // A line break would let one header's value add further lines to the request.
        if (line.find_first_of("\r\n") != std::string::npos) {
            return {.error = "a header holds a line break"};
        }
        headers.reset(curl_slist_append(headers.release(), line.c_str()));
    }

    // This and the header list are declared before the transfer, so they outlive the handle that
    // points to them.
    Download download{request.maxBytes};
    const std::unique_ptr<CURL, Freed<curl_easy_cleanup>> transfer(curl_easy_init());
    // The value goes through a variadic call, so numeric options must be passed as long. The
    // timeout is at least 1 ms, because curl takes 0 as no limit: 0.0004 seconds would otherwise
    // be cut to 0.
    const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(transfer.get(), option, value); };
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_HTTPHEADER, headers.get());
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, MaxRedirects);
    set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
    set(CURLOPT_NOPROXY, "127.0.0.1,localhost");
    set(CURLOPT_ACCEPT_ENCODING, "");
    set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.timeoutSeconds * 1000)));
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L);  // Quitting does not wait for a name lookup that hangs.
    set(CURLOPT_WRITEFUNCTION, &Append);
    set(CURLOPT_WRITEDATA, &download);

    if (const CURLcode result = Perform(transfer.get(), stop); result == CURLE_WRITE_ERROR) {
        return {.error = fmt::format("the reply is larger than {} bytes", request.maxBytes)};
    } else if (result != CURLE_OK) {
        return {.error = curl_easy_strerror(result)};
    }
    long status = 0;
    curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
    // A 404 keeps its body and also gets the error "HTTP 404", so Ok() is false for it.
    return {static_cast<int>(status), std::move(download.body), status >= 400 ? fmt::format("HTTP {}", status) : ""};
}

}  // namespace engine
