#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HttpRequest {
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    float timeoutSeconds = 20;
    std::size_t maxBytes = std::size_t{8} << 20;
};

struct HttpResponse {
    int status = 0;     ///< 0 when no server answered.
    std::string body;   ///< Empty after a network error.
    std::string error;  ///< Says what went wrong, be it the network or a status of 400 and up.

    bool Ok() const { return error.empty(); }
};

}  // namespace engine
