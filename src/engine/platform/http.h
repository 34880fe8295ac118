// HTTP GET. The transfer runs on its own thread; its result arrives on the main one, always in a later frame.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/callback.h"
#include "engine/core/routine.h"
#include "engine/platform/http_message.h"

namespace engine {

/// A request under way, which a routine can await. It is abandoned once no handle and no callback is left to hear it.
class HttpCall {
public:
    bool IsDone() const { return _response && _response->has_value(); }
    /// Throws until it is done.
    const HttpResponse& Response() const;
    Wait AsWait() const;

private:
    friend class Http;
    std::shared_ptr<std::optional<HttpResponse>> _response;
};

class Http {
public:
    using StandIn = std::function<HttpResponse(const HttpRequest&)>;

    /// An address with no host, or plain `http` to another machine, fails without opening a socket.
    static HttpCall Get(HttpRequest request, Callback<const HttpResponse&> onDone = {});

    /// Has `standIn` answer in place of the network for the rest of the run; its answers take exactly one frame.
    static void UseStandIn(StandIn standIn);
};

}  // namespace engine
