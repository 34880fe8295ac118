#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The parts of an absolute address that decide whether it may be used, in lower case.
struct Url {
    std::string scheme;
    std::string host;

    /// Gives nothing for a malformed address, or for one with no host such as "https:///page".
    static std::optional<Url> Parse(std::string_view text);
};

bool IsHttpsUrl(std::string_view text);

}  // namespace engine
