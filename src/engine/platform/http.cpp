#include "engine/platform/http.h"

#include <future>
#include <list>
#include <thread>

#include "engine/core/clock.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/platform/http_fetch.h"

namespace engine {
namespace {

struct Transfer {
    // Weak, so that the list does not count as a listener: it expires with the last HttpCall copy.
    std::weak_ptr<std::optional<HttpResponse>> handle;
    Callback<const HttpResponse&> onDone;
    std::int64_t startFrame = 0;
    std::future<HttpResponse> result;
    std::jthread worker;

    bool IsAbandoned() const { return handle.expired() && !onDone; }
    bool HasArrived() const {
        // A request made in frame 10 is delivered in frame 11 at the earliest, even if its answer
        // is ready at once.
        return Time::Frame() > startFrame && result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
};

class Transfers : public Object {
public:
    Transfers() { OnPhase(Phase::Outside) += {this, &Transfers::Deliver}; }

    std::list<Transfer> pending;
    Http::StandIn standIn;

private:
    void Deliver() {
        for (auto it = pending.begin(); it != pending.end();) {
            // An abandoned transfer stays listed until its worker has answered, since erasing it
            // joins the thread and would stall the frame.
            if (it->IsAbandoned()) it->worker.request_stop();
            if (!it->HasArrived()) {
                ++it;
                continue;
            }
            Guarded([&] {
                const HttpResponse response = it->result.get();
                if (const auto handle = it->handle.lock()) *handle = response;
                it->onDone(response);
            });
            it = pending.erase(it);
        }
    }
};
RunState<Transfers> transfers;

}  // namespace

const HttpResponse& HttpCall::Response() const {
    if (!IsDone()) throw std::logic_error("the HTTP request is not done");
    return **_response;
}

Wait HttpCall::AsWait() const {
    // The copy shares the slot, so a waiting routine keeps the request from being abandoned.
    return Until([call = *this] { return call.IsDone(); });
}

HttpCall Http::Get(HttpRequest request, Callback<const HttpResponse&> onDone) {
    HttpCall call;
    call._response = std::make_shared<std::optional<HttpResponse>>();
    Transfer transfer{call._response, std::move(onDone), Time::Frame()};

    const bool isFetchable = IsFetchable(request.url);
    if (isFetchable && !transfers->standIn) {
        std::packaged_task task([request = std::move(request)](std::stop_token stop) { return Fetch(request, stop); });
        // Taken before the task moves into the thread, which passes its own stop token to it.
        transfer.result = task.get_future();
        transfer.worker = std::jthread(std::move(task));
    } else {
        // No thread, so that the answer comes in the same frame of every run.
        std::promise<HttpResponse> answer;
        // A refused address gets its error from Fetch before curl is touched, so this does not
        // block.
        answer.set_value(isFetchable ? transfers->standIn(request) : Fetch(request, {}));
        transfer.result = answer.get_future();
    }
    transfers->pending.push_back(std::move(transfer));
    return call;
}

void Http::UseStandIn(StandIn standIn) {
    transfers->standIn = std::move(standIn);
}

}  // namespace engine
