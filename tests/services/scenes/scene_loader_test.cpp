/*
 * Drives scene transitions in a running game and checks what happens in which order. A switch
 * darkens the screen, asks the offers, waits for an advertisement if one is showing, waits for the
 * loadables the target needs, and then activates the scene and fades in. The small types here are
 * offers and loadables that note their calls or finish on command, so that a test can hold a
 * transition at a chosen point. The fixture's story collects those notes. Later tests cover the
 * loading widgets, the screen's sleep time-out and the text for download sizes.
 */
#include "services/scenes/scene_loader.h"

#include <gmock/gmock.h>

#include "ads_devtools/register.h"
#include "engine/render/drawing.h"
#include "services/core/coroutine_handler.h"
#include "services/core/service_fade.h"
#include "services/platform/ads_interop.h"
#include "services/register.h"
#include "services/scenes/loading_widgets.h"
#include "services/scenes/sleepless_scene_offer.h"
#include "services/ui/service_message.h"
#include "services/ui/warning_panel.h"
#include "support/game.h"

using namespace KUZ;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Loader = SceneLoaderBase;
using Story = std::vector<std::string>;

struct NotingOffer : ISceneOffer {
    NotingOffer(Story& story, int rank, OfferReply reply = OfferReply::Skipped)
        : story(story), rank(rank), reply(reply) {}

    bool IsEmpty() override { return false; }
    bool IsValid() override { return true; }
    int priority() const override { return rank; }
    SceneNames ScenesList() const override { return {}; }
    // With ShowWithAds the ad is marked visible before the reply is given, so the loader finds it
    // showing and has to wait until a test marks it hidden.
    OfferReply TryShow(const std::string&, const std::string&) override {
        story.push_back(fmt::format("offer {}", rank));
        if (reply == OfferReply::ShowWithAds) AdsInterop::SetFullscreenAdVisible(true);
        return reply;
    }

    Story& story;
    int rank;
    OfferReply reply;
};

struct RedirectingOffer : SceneOfferBase {
    int priority() const override { return 50; }
    std::string OfferScene() const override { return "OfferScene"; }
    SceneNames ScenesList() const override { return {"Blank", "Second", "Interlude"}; }
};

/// Two megabytes in two seconds.
struct Download : LoadableObject {
    explicit Download(Story& story) : LoadableObject("download"), story(story) { content_length = 2 << 20; }

    float progress() const override { return share; }
    Routine GetInstruction() override {
        story.emplace_back("download");
        // Set before the wait, so that for two seconds the loading message can be read at half of
        // 2 Mb.
        share = 0.5f;
        co_await Seconds(2);
    }

    Story& story;
    float share = 0;
};

Routine FailSoon() {
    // Waiting a frame first makes the error come out of a resumed coroutine and not out of its
    // start.
    co_await NextFrame();
    throw std::runtime_error("broken");
}

struct BrokenLoadable : ILoadable {
    std::string identifier() const override { return "broken"; }
    // Stays false even after the throw, so a loader that waited for this alone would never go on.
    bool isDone() const override { return false; }
    float progress() const override { return 0; }
    Routine GetEnumerator() override { return FailSoon(); }
    void Dispose() override {}
};

/// Loads until it is let through, and counts its starts.
struct Gate : LoadableObject {
    explicit Gate(std::string name) : LoadableObject(std::move(name)) {}

    float progress() const override { return 0; }
    Routine GetInstruction() override {
        // Counted before the loop, so it gives the number of starts and not of frames waited.
        ++starts;
        while (!open) co_await NextFrame();
    }

    bool open = false;
    int starts = 0;
};

struct Loading : testing::Test {
    // Lets the start-up transition into Blank finish, so that each test begins with a clear screen
    // and no transition running.
    Loading() { game.RunFor(1); }

    // Loading and fading are both checked, so the screen is clear again when this returns true.
    // False means that it took longer than the limit.
    bool Settle() {
        return game.RunUntil([] { return !Loader::IsLoadingLevel() && ServiceFade::Alpha() == 0; }, 10);
    }

    // Offers and downloads hold references to the story, so it is declared before the game and
    // outlives it.
    Story story;
    support::Game game;
};

TEST(StartUp, FadesFromTheInitialSceneIntoTheFirstWithoutDelay) {
    support::Game game;
    EXPECT_THAT(game.Traced("scene"), ElementsAre("InitScene", "Blank"));
    EXPECT_GT(ServiceFade::Alpha(), 0.9f);
    EXPECT_TRUE(game.RunUntil([] { return ServiceFade::Alpha() == 0; }, 1));
    EXPECT_LT(game.Seconds(), 0.7);
}

TEST(StartUp, ShowsOnlyBlackUntilTheFirstSceneFadesIn) {
    playtest::SessionOptions options{.engine = app::DefaultOptions()};
    app::SetFirstScene(options.engine, "MainMenu");
    support::TestSession session(options);
    session.Start(app::RegisterGame());
    int frames = 0;
    // Draws every frame until MainMenu is active. The limit of 60 turns a start-up that never gets
    // there into a failure after the loop. Only the three colour bytes of each pixel are looked
    // at.
    for (; Stage::Active()->Name() != "MainMenu" && frames < 60; ++frames) {
        const Bitmap shown = DrawToBitmap();
        std::uint8_t brightest = 0;
        for (std::size_t i = 0; i < shown.rgba.size(); i += 4) {
            brightest = std::max({brightest, shown.rgba[i], shown.rgba[i + 1], shown.rgba[i + 2]});
        }
        EXPECT_EQ(brightest, 0) << "frame " << frames << " of " << Stage::Active()->Name();
        session.Step();
    }
    EXPECT_LT(frames, 60);
}

TEST_F(Loading, DarkensThenAsksOffersThenWaitsForTheAdThenLoads) {
    Loader::OnScreenObscured += Unowned([&] { story.push_back(fmt::format("dark {}", ServiceFade::Alpha())); });
    Stage::LevelLoaded += Unowned([&](const std::string& name) { story.push_back(name); });
    // Offers are asked from the highest priority down, whatever the order in which they were
    // added: 50 skips, -300 shows an ad and ends the asking, and -400 never gets its turn.
    Loader::AddOffer(std::make_shared<NotingOffer>(story, -300, OfferReply::ShowWithAds));
    Loader::AddOffer(std::make_shared<NotingOffer>(story, -400));
    Loader::AddOffer(std::make_shared<NotingOffer>(story, 50));
    // The test keeps no pointer to either download. The one for Elsewhere must not start, so
    // "download" may stand in the story only once.
    std::make_shared<Download>(story)->SetNecessaryFor({"Second"});
    std::make_shared<Download>(story)->SetNecessaryFor({"Elsewhere"});

    const auto transition = Loader::SwitchToScene("Second");
    // A second switch during a transition gives back the running one and logs an error; its target
    // Blank is ignored.
    EXPECT_EQ(Loader::SwitchToScene("Blank"), transition);
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("There is still a transition")));
    game.RunFor(3);
    // Noted before the ad is marked hidden, so a download that had begun during the three seconds
    // would stand ahead of it in the story.
    story.emplace_back("ad closes");
    AdsInterop::SetFullscreenAdVisible(false);
    game.RunFor(1);
    // The download is one second into its two: half of 2 << 20 bytes is 1 Mb.
    EXPECT_EQ(ServiceMessage::agent()->message->text, "1/2 Mb Please wait, the update is downloading.");
    game.Snap("loading");

    ASSERT_TRUE(Settle());
    EXPECT_THAT(story, ElementsAre("dark 1", "offer 50", "offer -300", "ad closes", "download", "Second"));
    EXPECT_FALSE(ServiceMessage::agent()->Owner().IsActive());
}

TEST_F(Loading, GoesOnPastLoadablesThatThrow) {
    Loader::AddLoadable(std::make_shared<BrokenLoadable>());
    std::make_shared<LoadableObject::LoadableEnumerator>(FailSoon(), "in the background")->LoadOnZeroScene();
    Loader::SwitchToScene("Second", 0);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Loader::IsSceneActive("second"));
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("Loadable"), HasSubstr("Loadable")));
}

TEST_F(Loading, ReturnsFromAnOffersSceneToTheTargetAndRestsTheOffer) {
    const auto offer = std::make_shared<RedirectingOffer>();
    Loader::AddOffer(offer);
    Loader::SwitchToScene("Second");
    ASSERT_TRUE(Settle());
    offer->OnComplete();
    ASSERT_TRUE(Settle());
    // The offer's scene does not count as the previous one. Blank is on the offer's list too, but
    // the offer has just been completed and is not shown again, so the last switch goes straight
    // there.
    EXPECT_EQ(Loader::GetPreviousSceneName(), "Blank");
    Loader::SwitchViaEmpty("Blank");
    ASSERT_TRUE(Settle());
    EXPECT_THAT(game.Traced("scene"), ElementsAre("InitScene", "Blank", "OfferScene", "Second", "Blank"));
    EXPECT_FALSE(Stage::FindScene("None"));
}

TEST_F(Loading, SimulatesATransitionRoundAnOffersSceneOrAnAd) {
    const auto camera = Find("Main Camera");
    const Callback<> changed = Unowned([&] { story.push_back(ServiceFade::Alpha() > 0.9f ? "dark" : "clear"); });
    const auto offer = std::make_shared<RedirectingOffer>();
    Loader::AddOffer(offer);
    // The offer's scene opens in the middle of the simulated transition. Afterwards Blank is
    // active again and the camera found at the start is still alive at the end, so Blank was kept
    // and not loaded anew.
    Loader::SimulateTransition("Interlude", changed);
    game.RunFor(2);
    EXPECT_TRUE(Loader::IsSceneActive("OfferScene"));
    EXPECT_EQ(ServiceFade::Alpha(), 0);
    offer->OnComplete();
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Loader::IsSceneActive("Blank"));

    // This callback only notes the ad. The transition then waits until the ad is reported closed
    // and calls changed only after that; the first "dark" comes from the simulation above.
    SceneLoader::ads->ShowInterstitial = Unowned([&] { story.emplace_back("ad"); });
    SceneLoader::SimulateTransition(changed);
    game.RunFor(2);
    EXPECT_THAT(story, ElementsAre("dark", "ad"));
    AdsInterop::SetFullscreenAdVisible(false);
    ASSERT_TRUE(Settle());
    EXPECT_THAT(story, ElementsAre("dark", "ad", "dark"));
    EXPECT_TRUE(camera);
}

TEST_F(Loading, HoldsASceneBackUntilItIsAllowed) {
    const auto transition = Loader::SwitchToScene("Second");
    transition->AllowSceneActivation(false);
    game.RunFor(3);
    EXPECT_TRUE(Loader::IsSceneActive("Blank"));
    transition->AllowSceneActivation();
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Loader::IsSceneActive("Second"));

    // A finished transition cannot be applied a second time, and Scenes::None names no scene; both
    // give an empty result and an error.
    EXPECT_FALSE(Loader::ApplyTransition(transition));
    EXPECT_FALSE(SceneLoader::SwitchToScene(Scenes::None));
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("cannot be reused"), HasSubstr("Null scene")));
}

TEST_F(Loading, LoadsNothingOnceStoppedWhileDarkening) {
    Loader::SwitchToScene("Second");
    // Short enough to stop while the screen is still darkening. The two seconds after the stop
    // would let a load that was still pending show itself.
    game.RunFor(0.2);
    TransitionHandler::Stop();
    EXPECT_EQ(ServiceFade::Alpha(), 0);
    game.RunFor(2);
    EXPECT_TRUE(Loader::IsSceneActive("Blank"));
    EXPECT_FALSE(Loader::IsLoadingLevel());
}

TEST_F(Loading, FallsBackToTheFirstScene) {
    Loader::SwitchToScene("Nowhere");
    ASSERT_TRUE(Settle());
    EXPECT_THAT(game.Traced("scene"), ElementsAre("InitScene", "Blank", "Blank"));
    EXPECT_THAT(game.TakeErrors(), testing::IsEmpty()) << "the fallback is a handled path";
}

TEST(StartUp, ShowsAWarningWhenThereIsNoFirstScene) {
    playtest::SessionOptions options;
    app::SetFirstScene(options.engine, "Nowhere");
    support::TestSession session(options);
    // The services are registered directly because app::RegisterGame throws when the first scene
    // is unknown.
    RegisterServices(Registry::Current());
    RegisterAdsAndDevTools(Registry::Current());  // the initial scene carries the developer's tools
    session.Start("InitScene");
    session.RunFor(2);
    // With nothing to go to, the loader stays in its loading state and the warning panel is what
    // the player gets.
    EXPECT_TRUE(Loader::IsLoadingLevel());
    EXPECT_TRUE(WarningPanel::agent());
    EXPECT_THAT(session.TakeErrors(), Contains(HasSubstr("First scene Nowhere are not found.")));
}

TEST_F(Loading, SwitchesOnATapAndOnEscape) {
    game.Build("- {name: menu, Canvas: {}, children: [{name: go, Image: {}, GoToSceneButton: {safeTarget: Second}}]}");
    game.Play(playtest::Tap(Find("go")));
    ASSERT_TRUE(Settle());
    game.Build("- {name: back, SwitchBackToScene: {sceneName: Blank}}");
    game.Play(playtest::HitKey(Key::Escape));
    game.RunFor(1);
    EXPECT_THAT(game.Traced("scene"), ElementsAre("InitScene", "Blank", "Second", "Blank"));
}

TEST_F(Loading, AWrappedOperationHoldsTheTransitionUntilItIsDoneAndCallsBackOnce) {
    const auto operation = std::make_shared<AsyncOperation>();
    const auto loadable = std::make_shared<LoadableAsyncOperation>(operation);
    int calls = 0;
    loadable->OnComplete(Unowned([&](AsyncOperation& done) {
        EXPECT_EQ(&done, operation.get());
        ++calls;
    }));
    EXPECT_FALSE(loadable->identifier().empty());
    loadable->LoadForNextScene();
    Loader::SwitchToScene("Second");
    operation->progress = 0.5f;
    game.RunFor(3);
    EXPECT_FALSE(Loader::IsSceneActive("Second")) << "waiting for the operation";
    EXPECT_EQ(loadable->progress(), 0.5f);

    // The test plays the operation's part: it sets the final state first and calls Completed last,
    // so that listeners meet a finished operation.
    operation->progress = 1;
    operation->isDone = true;
    operation->Completed(*operation);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Loader::IsSceneActive("Second"));
    EXPECT_EQ(calls, 1);

    // One that is done already calls back at once, and one without an operation is done from the start.
    loadable->OnComplete(Unowned([&](AsyncOperation&) { ++calls; }));
    EXPECT_EQ(calls, 2);
    // Without an operation there is nothing to start again, so Reset leaves it done.
    const auto none = std::make_shared<LoadableAsyncOperation>(nullptr);
    EXPECT_TRUE(none->isDone());
    EXPECT_EQ(none->progress(), 1);
    none->Reset();
    EXPECT_TRUE(none->isDone());
    EXPECT_TRUE(LoadableExtensions::OnComplete(operation, Unowned([&](AsyncOperation&) { ++calls; }))->isDone());
    EXPECT_EQ(calls, 3);
    EXPECT_THROW(loadable->OnComplete(nullptr), std::invalid_argument);
}

TEST_F(Loading, PreloadsHoldTheTransitionUntilDoneAndEachLoadsOnce) {
    const auto early = std::make_shared<Gate>("early");
    const auto queued = std::make_shared<Gate>("queued");
    const auto background = std::make_shared<Gate>("background");
    const auto dropped = std::make_shared<Gate>("dropped");
    // LoadOnZeroScene and LoadAsync start at once, and a second LoadAsync does not start the load
    // again. Preload only queues the load for the next transition, and ClearNecessaryAll takes
    // back the need for Second, so dropped never starts.
    early->LoadOnZeroScene();
    queued->Preload();
    background->LoadAsync().LoadAsync();
    dropped->SetNecessaryFor({"Second"}).ClearNecessaryAll();
    EXPECT_EQ(std::tuple(early->starts, queued->starts, background->starts), std::tuple(1, 0, 1));

    Loader::SwitchToScene("Second");
    // Made only after the switch has begun, to show that a running transition still takes on what
    // its target needs. The gates are then opened one by one, and Second may come only after the
    // last.
    const auto late = std::make_shared<Gate>("late");
    late->SetNecessaryFor({"Second"});
    game.RunFor(3);
    EXPECT_EQ(std::tuple(early->starts, queued->starts), std::tuple(1, 0)) << "the transition waits for the early one";
    early->open = true;
    game.RunFor(1);
    EXPECT_TRUE(early->isDone());
    EXPECT_EQ(queued->starts, 1);
    EXPECT_FALSE(Loader::IsSceneActive("Second"));
    queued->open = true;
    game.RunFor(1);
    EXPECT_EQ(late->starts, 1) << "one needed by the running transition joins it";
    EXPECT_FALSE(Loader::IsSceneActive("Second"));
    late->open = true;
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Loader::IsSceneActive("Second"));
    EXPECT_EQ(dropped->starts, 0);
    EXPECT_FALSE(background->isDone()) << "no transition waits for a load in the background";
    background->open = true;
    game.Step();
    EXPECT_TRUE(background->isDone());

    // Both gates have already loaded, so asking for them again only logs an error.
    queued->SetNecessaryAll();
    early->LoadOnZeroScene();
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("you try call LoadForNextScene()."),
                                               HasSubstr("you try call LoadOnZeroScene().")));
}

TEST_F(Loading, AWaitForALoadableEndsOnlyOnceItIsDone) {
    const auto gate = std::make_shared<Gate>("gate");
    bool ended = false;
    CoroutineExtensions::OnComplete(CoroutineHandler::Start(LoadableObject::WaitUntilDone(gate)),
                                    Unowned([&] { ended = true; }));
    game.RunFor(1);
    EXPECT_FALSE(ended);
    // The gate is never opened: disposing of a loadable counts as done and must release whoever
    // waits for it.
    gate->Dispose();
    game.RunFor(0.1);
    EXPECT_TRUE(ended);
}

TEST_F(Loading, TheLoadingWidgetsFollowTheProgressOnlyWhileEnabledAndStartAfreshEachTime) {
    const auto widgets = game.Build(R"(
- name: Loading
  Canvas: {}
  children:
    - {name: fill, Image: {}, LoadingIndicator: {}}
    - {name: percent, Label: {text: Loading}, LoadingPercent: {}}
    - {name: bar, Element: {anchorMin: [0, 0], anchorMax: [1, 1]}, LoadingProgressRect: {}}
)");
    const auto fill = Find("fill")->Get<Image>();
    const auto percent = Find("percent")->Get<Label>();
    const auto bar = Find("bar")->Get<Element>();
    const auto shown = [&] { return std::tuple(fill->fillAmount, percent->text, bar->anchorMax); };
    // Being enabled clears the widgets at once, which is why the label's own text "Loading" is
    // gone. Only the x of the bar's anchor follows the progress.
    EXPECT_EQ(shown(), std::tuple(0.0f, "", Vec2(0, 1)));

    Loader::OnLoadProgressChange(0.425f);
    EXPECT_EQ(shown(), std::tuple(0.425f, "42.5%", Vec2(0.425f, 1)));
    Loader::OnLoadProgressChange(1);
    EXPECT_EQ(shown(), std::tuple(1.0f, "100.0%", Vec2(1, 1)));

    widgets->SetActive(false);
    Loader::OnLoadProgressChange(0.25f);
    EXPECT_EQ(shown(), std::tuple(1.0f, "100.0%", Vec2(1, 1)));
    // Enabling starts again from nothing and brings back neither the 100% shown before nor the 25%
    // reported while the widgets were off.
    widgets->SetActive(true);
    EXPECT_EQ(shown(), std::tuple(0.0f, "", Vec2(0, 1)));
}

// The game's keeper wakes the screen on every load, after the offer has answered, so the offer is asked directly.
TEST(SleeplessSceneOffer, KeepsTheScreenAwakeForTheMorningCutScenesOnly) {
    support::Game game;
    const auto offer = Loader::FindOffer<SceneManagement::SleeplessSceneOffer>();
    ASSERT_TRUE(offer) << "the loader makes the one that the game marks";
    EXPECT_EQ(offer->priority(), 80);
    EXPECT_FALSE(offer->IsEmpty());
    EXPECT_TRUE(offer->IsValid());
    // Morning scenes and others take turns, so the time-out has to change in both directions. The
    // offer answers Skipped each time: it sets the time-out and lets the transition go on.
    for (const auto& [target, timeout] :
         {std::pair("CutScene1_MorningAwake", Device::NeverSleep), std::pair("GameMap", 60),
          std::pair("CutScene2_MorningCameToWork", Device::NeverSleep), std::pair("CutScene3_TimeOfDay", 60)}) {
        EXPECT_EQ(offer->TryShow("MainMenu", target), OfferReply::Skipped);
        EXPECT_EQ(Device::SleepTimeout(), timeout) << target;
    }
    // Five is neither NeverSleep nor 60, so a change to either would be noticed.
    Device::SetSleepTimeout(5);
    offer->TryShow("CutScene1_MorningAwake", "CutScene1_MorningAwake");
    EXPECT_EQ(Device::SleepTimeout(), 5) << "a scene that loads itself again leaves the time-out alone";
}

TEST(LoadableObject, WritesBytesInTheUnitOfTheTotal) {
    // The total picks the unit for both numbers: 1023 stays in bytes and 1024 becomes 1 Kb, with
    // 128 of it, 0.125, written as 0.12. 3LL << 29 is 1,610,612,736 bytes, or 1.5 Gb; as a plain
    // 32-bit int it would overflow.
    EXPECT_EQ(LoadableObject::BytesToString(10, 1023), "10/1023 b");
    EXPECT_EQ(LoadableObject::BytesToString(128, 1024), "0.12/1 Kb");
    EXPECT_EQ(LoadableObject::BytesToString(1 << 29, 3LL << 29), "0.5/1.5 Gb");
}

}  // namespace
