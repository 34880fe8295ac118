#pragma once

#include <stop_token>
#include <string>

#include "engine/platform/http_message.h"

namespace engine {

/// Whether a request for this address may go out: `https` to any host, and plain `http` to this machine only.
bool IsFetchable(const std::string& url);

/// A blocking GET, for worker threads; game code uses `Http::Get`. It verifies certificates and follows redirects to
/// `https` addresses only.
HttpResponse Fetch(const HttpRequest& request, const std::stop_token& stop);

}  // namespace engine
