/*
 * Splits an address into scheme and host with curl's URL parser, after stricter checks of its own,
 * so that a caller can judge the two parts.
 */
#include "engine/platform/url.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace engine {
namespace {

// curl allocates the part, so it has to be freed with curl_free. A part that is missing leaves the
// pointer null and gives an empty text.
std::string LowerCasePart(CURLU* url, CURLUPart which) {
    char* part = nullptr;
    curl_url_get(url, which, &part, 0);
    std::string text = part != nullptr ? part : "";
    curl_free(part);
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

std::optional<Url> Url::Parse(std::string_view text) {
    // curl forgives a slash too many or too few, and would take the first word of the path for the host.
    const std::string_view afterScheme = text.substr(std::min(text.find(':'), text.size()));
    // A zero byte is refused because `c_str()` below would end the address there.
    if (!afterScheme.starts_with("://") || afterScheme.starts_with(":///") || text.find('\0') != text.npos) {
        return std::nullopt;
    }
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    // The flag admits schemes that curl itself cannot fetch; judging the scheme is left to callers
    // such as IsHttpsUrl.
    if (curl_url_set(parsed.get(), CURLUPART_URL, std::string(text).c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        return std::nullopt;
    }
    Url url{LowerCasePart(parsed.get(), CURLUPART_SCHEME), LowerCasePart(parsed.get(), CURLUPART_HOST)};
    return url.host.empty() ? std::nullopt : std::optional(std::move(url));
}

bool IsHttpsUrl(std::string_view text) {
    const auto url = Url::Parse(text);
    return url && url->scheme == "https";
}

}  // namespace engine
