/*
 * Sends requests to a local server and checks how the answers come back. A request runs while the
 * test goes on, and its answer is handed over only as frames pass, so the tests step frames
 * themselves, mostly through RunUntil. One test answers requests from a function instead of the
 * network, and the fixture ends the run after each test.
 */
#include "engine/platform/http.h"

#include <gmock/gmock.h>

#include <chrono>

#include "engine/core/clock.h"
#include "engine/core/frame.h"
#include "support/http_server.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class HttpTest : public testing::Test {
protected:
    ~HttpTest() override { EndRun(); }

    static void Frame() {
        Time::BeginFrame(0.01f);
        OnPhase(Phase::Outside)();
    }

    // Gives up after 10,000 frames of at least 1 ms, some ten seconds, and returns without
    // failing, so the caller must check what it waited for.
    static void RunUntil(const std::function<bool()>& condition) {
        for (int frame = 0; frame < 10'000 && !condition(); ++frame) {
            std::this_thread::sleep_for(1ms);
            Frame();
        }
    }

    static HttpResponse Get(HttpRequest request) {
        const HttpCall call = Http::Get(std::move(request));
        RunUntil([&] { return call.IsDone(); });
        return call.Response();
    }

    support::HttpServer server;
};

TEST_F(HttpTest, SendsHeadersAndAnswersOnTheMainThread) {
    // The length 7 is given because a plain literal would end at the zero byte.
    const std::string bytes("one\0two", 7);
    server.Serve("/page?id=1", {.body = bytes});
    std::optional<HttpResponse> heard;
    Http::Get({server.Url("/page?id=1"), {{"User-Agent", "Postman/1"}}},
              Unowned([&, mainThread = std::this_thread::get_id()](const HttpResponse& response) {
                  EXPECT_EQ(std::this_thread::get_id(), mainThread);
                  heard = response;
              }));
    RunUntil([&] { return heard.has_value(); });

    ASSERT_TRUE(heard && heard->Ok());
    EXPECT_EQ(heard->body, bytes);
    EXPECT_THAT(server.Requests(), testing::ElementsAre(HasSubstr("\r\nUser-Agent: Postman/1\r\n")));
}

TEST_F(HttpTest, ReportsEachKindOfFailure) {
    server.Serve("/stall", {.stall = true});
    // One byte more than the limit of 100,000 below, and exactly the limit of 100,001, which still
    // passes.
    server.Serve("/large", {.body = std::string(100'001, 'x')});
    server.Serve("/moved", {.status = 302, .headers = "Location: file:///etc/passwd\r\n"});

    EXPECT_EQ(Get({server.Url("/absent")}).error, "HTTP 404");
    EXPECT_THAT(Get({.url = server.Url("/stall"), .timeoutSeconds = 0.1f}).error, HasSubstr("Timeout"));
    EXPECT_THAT(Get({.url = server.Url("/large"), .maxBytes = 100'000}).error, HasSubstr("larger"));
    EXPECT_TRUE(Get({.url = server.Url("/large"), .maxBytes = 100'001}).Ok());
    EXPECT_THAT(Get({server.Url("/moved")}).error, HasSubstr("protocol"));
}

TEST_F(HttpTest, RefusesAnAddressWithNoHostInTheNextFrame) {
    // Left to itself, curl would find the server in each of the first three.
    for (const std::string& url :
         {"http:///" + server.Host(), "http:/" + server.Host(), server.Host(), std::string("https://?id=1"),
          std::string("http://example.org/"), std::string("file:///etc/passwd"), std::string()}) {
        const HttpCall call = Http::Get({url});
        // Runs the phase without beginning a frame, so this is still the frame of the request and
        // not even a refusal may arrive yet.
        OnPhase(Phase::Outside)();
        EXPECT_FALSE(call.IsDone());
        Frame();
        EXPECT_THAT(call.Response().error, HasSubstr("not an https address")) << url;
    }
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HttpTest, CallsNoDeadOwnerAndLetsACallbackAskAgain) {
    Http::UseStandIn([](const HttpRequest& request) { return HttpResponse{200, request.url}; });
    std::string heard;
    const auto hear = [&](const HttpResponse& response) { heard += response.body; };
    {
        const Object owner;
        // The owner is gone before a frame runs, so its callback must add nothing to what is
        // heard.
        Http::Get({"https://dead/"}, {&owner, hear});
    }
    // The first frame answers this request, whose callback asks again. The second request is
    // answered a frame later, so heard is empty after one frame and holds its address after two.
    Http::Get({"https://first/"}, Unowned([&] { Http::Get({"https://second/"}, Unowned(hear)); }));
    Frame();
    EXPECT_EQ(heard, "");
    Frame();
    EXPECT_EQ(heard, "https://second/");
}

TEST_F(HttpTest, QuittingDoesNotWaitForAStalledServer) {
    server.Serve("/stall", {.stall = true});
    const HttpCall call = Http::Get({.url = server.Url("/stall"), .timeoutSeconds = 60});
    // The request must have reached the server, or the run would end with nothing stalled.
    RunUntil([&] { return !server.Requests().empty(); });

    const auto start = std::chrono::steady_clock::now();
    EndRun();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

}  // namespace
}  // namespace engine
