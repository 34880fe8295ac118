/*
 * Checks the services that deal with the outside: the store version check, waiting for a network,
 * and links that open a web page. Most tests steer the device facts, the clock and the HTTP
 * answers, then let the game run for a while so that panels can open and close before they are
 * inspected. The warning panel is shared by these services, so tests hide it or wait for it
 * between steps.
 */
#include <gmock/gmock.h>

#include "engine/application.h"
#include "engine/platform/http.h"
#include "services/platform/check_version_module.h"
#include "services/platform/external_links.h"
#include "services/platform/network_wait.h"
#include "services/ui/warning_panel.h"
#include "support/game.h"
#include "support/http_server.h"

namespace {

using namespace KUZ;
using testing::ElementsAre;

void SkipDays(int days) {
    // Widening before the multiplication matters: in 32 bits the product would overflow from 25
    // days on.
    Time::SetUnixMilliseconds(Time::UnixMilliseconds() + std::int64_t{days} * 86'400'000);
}

class VersionCheckTest : public testing::Test {
protected:
    void SetUp() override {
        Device::Facts().platform = RuntimePlatform::Android;
        Http::UseStandIn([this](const HttpRequest&) {
            ++downloads;
            return HttpResponse{200, page};
        });
    }
    void Check(const std::string& version) {
        // Closes a panel left from an earlier check and gives it a second to go, so that IsShown
        // afterwards tells about this check alone.
        WarningPanel::Hide();
        game.RunFor(1);
        page = "<p>Current Version</p><b>" + version + "</b>";
        CheckVersionModule::CheckVersion();
        game.RunFor(1);
    }
    void Cancel() {
        game.Play(playtest::Tap(WarningPanel::agent()->cancel_button));
        game.RunFor(1);
    }

    std::string page;
    int downloads = 0;
    support::Game game{{.settings = "store_hosts: {android_store: 'https://store.test'}"}};
};

TEST_F(VersionCheckTest, OnlyANewerVersionOfFourOrFiveCharactersPrompts) {
    // Besides being newer, a version needs four or five characters and numbers between its dots:
    // "9.10.2" is too long, "12345" has no dots and "9..4" has an empty part. A rejected version
    // following an accepted one also shows that the result of the last check replaces the earlier
    // one.
    for (const auto& [version, prompts] : {std::pair<std::string, bool>{"9.0.4", true},
                                           {Application::Version(), false},
                                           {"9.10.2", false},
                                           {"12345", false},
                                           {"9..4", false},
                                           {"10.0", true},
                                           {"Varies", false}}) {
        // Gets past the limit of one check a day, which would otherwise suppress every check after
        // the first.
        SkipDays(2);
        Check(version);
        EXPECT_EQ(WarningPanel::IsShown(), prompts) << version;
        EXPECT_EQ(CheckVersionModule::IsAvailableUpdateApp(), prompts) << version;
    }
}

TEST_F(VersionCheckTest, AsksOnceADayAndInsistsAfterTwoWeeks) {
    Check("9.0.4");
    Check("9.0.4");
    // The second check on the same day does not even fetch the page.
    EXPECT_EQ(downloads, 1);
    Cancel();
    EXPECT_FALSE(WarningPanel::IsShown() || Application::IsQuitting());

    // After two weeks, cancelling the prompt quits the application instead of just closing the
    // panel.
    SkipDays(14);
    Check("9.0.5");
    Cancel();
    EXPECT_TRUE(Application::IsQuitting());
}

TEST(VersionCheck, RunsAtTheStartOnAndroid) {
    // The server has to exist before the game, because its address goes into the settings and the
    // check starts without being called.
    support::HttpServer server;
    server.Serve("/store/apps/details?id=" + DeviceFacts().applicationId + "&hl=en",
                 {.body = "<p>Current Version</p><b>9.0.4</b>"});
    support::Game game(
        {.settings = fmt::format("{{platform: android, store_hosts: {{android_store: '{}'}}}}", server.Url())});
    EXPECT_TRUE(game.RunUntil(&WarningPanel::IsShown, 3600));
}

// Wraps the wait in a routine of its own, so the test can start it and ask whether it has
// finished.
Routine WaitForInternet() {
    co_await NetworkReachabilityHandler::WaitAllowLoading();
}

TEST(NetworkWait, SaysWhatIsMissingUntilThePlayerAllowsTheCarrier) {
    support::Game game;
    *NetworkReachabilityHandler::isUseWiFiOnly = true;
    Device::Facts().reachability = Reachability::NotReachable;
    const auto cover = game.Build("- {name: page, NoInternetPlug: {plug: cover}, children: [{name: cover}]}")->Child(0);
    const auto waiting = Scheduler::Start(game, WaitForInternet());
    game.RunFor(1.5);
    EXPECT_EQ(WarningPanel::agent()->warning_text->text, "Waiting for network connection");
    EXPECT_TRUE(cover->IsActive());

    // A carrier connection removes the cover, which depends on reachability alone, but the wait
    // goes on because only Wi-Fi is allowed so far. Ticking the toggle and accepting lifts that
    // limit and ends the wait.
    Device::Facts().reachability = Reachability::CarrierNetwork;
    game.RunFor(1.5);
    EXPECT_TRUE(waiting.IsRunning());
    EXPECT_FALSE(cover->IsActive());
    game.Play(playtest::Tap(WarningPanel::agent()->toggle));
    game.Play(playtest::Tap(WarningPanel::agent()->accept_button));
    game.RunFor(1);
    EXPECT_TRUE(waiting.IsFinished());
    EXPECT_FALSE(WarningPanel::IsShown());
}

TEST(ExternalLinks, HideUnderAPanelOrWithoutAnAddress) {
    support::Game game({.settings = "android_policy_url: 'https://maker.test/policy'"});
    const auto policy = game.Build("- {name: policy, OpenPolicyURL: {}, ExternalLinkComponent: {is_static: true}}");
    const auto terms = game.Build("- {name: terms, OpenPolicyURL: {openTermsOfUse: true}}");
    std::vector<std::string> events;
    policy->Get<ExternalLinkComponent>()->OnExternalLinkHide += Unowned([&] { events.emplace_back("hide"); });
    policy->Get<ExternalLinkComponent>()->OnExternalLinkShow += Unowned([&] { events.emplace_back("show"); });
    Device::UrlOpened += Unowned([&](const std::string& url) { events.push_back(url); });

    WarningPanel::Show(false)->HideMessage(0.1f);
    game.RunFor(1);
    policy->Get<OpenPolicyURL>()->OnPointerClick({});
    // Drops repeats that follow one another, so being hidden or shown several times in a row is
    // accepted while the order is still checked.
    events.erase(std::ranges::unique(events).begin(), events.end());
    EXPECT_THAT(events, ElementsAre("hide", "show", "https://maker.test/policy"));
    EXPECT_FALSE(terms->IsActive());
    // The list is destroyed before the game, as it was declared later. Removing the object now
    // keeps its listeners from writing to a list that is gone.
    policy->DestroyImmediate();
}

}  // namespace
