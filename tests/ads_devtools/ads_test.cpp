/*
 * Plays the whole game and checks when an ad may hold up a scene change, what a rewarded ad
 * reports back, and where the banner stands. Most tests start from a Phone, whose constructor has
 * already run six seconds, so the ads service is up before the first check. Visit then asks for a
 * scene, and a false result means something is holding the transition until CloseAd or a consent
 * lets it go. The outcome is read from the trace entries of kind "ad", from callbacks, or from the
 * banner's rectangle.
 */
#include "playtest/child/ads.h"
#include "ads_devtools/ads/ad_offers.h"
#include "ads_devtools/ads/banner_lifecycle.h"
#include "ads_devtools/mediation/local_mediation.h"
#include "engine/physics/collider.h"
#include "engine/render/screen.h"
#include "engine/ui/element.h"
#include "phone.h"

namespace {

using namespace KUZ;
using namespace playtest;
using support::Phone;

/// Where the banner is drawn, as an anchor; nothing while it is not.
std::optional<Vec2> BannerOnScreen() {
    // The rectangle's lower left corner is divided by the room the banner leaves free, so 0 is the
    // left or bottom edge and 1 the right or top. A banner 320 wide at x 480 on a screen 1280 wide
    // gives 480 / 960 = 0.5, the centre.
    const auto banner = Find("Banner");
    if (!banner) return std::nullopt;
    const Rect rect = banner->Get<Element>()->ScreenRect();
    return rect.min / (Screen::Size() - rect.Size());
}

TEST(Ads, ADesktopShowsNone) {
    support::Game game({.settings = "ads: {interstitial_interval: 0}"});
    // Longer than the six seconds a Phone waits, so a manager would exist by now if a desktop made
    // one.
    game.RunFor(7);
    SceneLoader::SwitchToScene(Scenes::MainMenu);
    EXPECT_TRUE(game.RunUntilScene("MainMenu", 2));
    game.RunFor(2);
    EXPECT_FALSE(AdsManager::current());
    EXPECT_TRUE(game.Traced("ad").empty());
}

TEST(Ads, AnInterstitialHoldsTheTransitionUntilItIsClosed) {
    Phone game({}, "interstitial_interval: 20");
    ASSERT_TRUE(game.Visit("Second")) << "it is too early for an ad";
    game.RunFor(20);
    EXPECT_FALSE(game.Visit("MainMenu"));
    EXPECT_FALSE(BannerOnScreen());
    EXPECT_FALSE(AdsManager::ShowInterstitial(false));
    EXPECT_TRUE(IsAdShowing());
    game.Snap("interstitial");

    ASSERT_TRUE(game.Play(CloseAd(), 2));
    EXPECT_TRUE(game.RunUntilScene("MainMenu", 1));
    // 25 s is past the interval of 20, so time alone would allow an ad here; leaving the menu is
    // what rules it out.
    game.RunFor(25);
    EXPECT_TRUE(game.Visit("Blank")) << "no ad follows the menu";
    EXPECT_EQ(game.Shown("Interstitial"), 1);
}

TEST(Ads, AFailingOrAbsentAdHoldsNothingUp) {
    for (const std::string supply : {"Slow", "Empty", "Failing"}) {
        SCOPED_TRACE(supply);
        Phone game({}, "interstitial_interval: 0, local_supply: " + supply);
        EXPECT_TRUE(game.Visit("Second"));
        bool calledBack = false;
        SceneLoader::SimulateTransition(Unowned([&] { calledBack = true; }));
        game.RunFor(1);
        EXPECT_TRUE(calledBack);
        EXPECT_FALSE(IsAdShowing());
        EXPECT_TRUE(game.Traced("ad").empty());
    }
}

TEST(Ads, ARewardNeedsTheWholeAdUnlessSuchAdsAreOff) {
    Phone game;
    std::string outcome;
    const auto ask = [&] {
        // The callbacks append instead of assigning, so a second call, or both kinds at once,
        // would show in the text. It must still be empty when ShowRewardedAd returns: neither
        // callback may run inside the call.
        outcome.clear();
        AdsManager::ShowRewardedAd(Unowned([&] { outcome += "reward"; }), Unowned([&] { outcome += "none"; }));
        EXPECT_EQ(outcome, "");
    };
    ask();
    game.Play(CloseAd());
    EXPECT_EQ(outcome, "none");

    ask();
    // The ad stays up for 3 + 2.5 = 5.5 s before it is closed, which earns the reward; the first
    // one was closed at once and earned none.
    game.RunFor(3);
    game.Snap("rewarded");
    game.RunFor(2.5);
    game.Play(CloseAd());
    EXPECT_EQ(outcome, "reward");

    LocalMediation::Current().supply = LocalMediation::Supply::Failing;
    ask();
    game.RunFor(0.1);
    EXPECT_EQ(outcome, "none");

    // The supply is still failing, yet the reward is now given, because rewarded ads are not among
    // the enabled types.
    AdsInterop::SetEnabledAds(AdTypeFlags::Small);
    ask();
    game.RunFor(0.1);
    EXPECT_EQ(outcome, "reward");
    EXPECT_EQ(game.Shown("Rewarded"), 2);
}

TEST(Ads, ThoseWhoSwitchedAdsOffSeeOnlyPromotions) {
    struct Promotion : ADS::PremiumInterAdBaseOffer {
        SceneNames ScenesList() const override { return {"Second"}; }
    };
    Phone game({.stored = {{"typesadsavailable", "0"}}});
    SceneLoader::AddOffer(std::make_shared<Promotion>());
    EXPECT_TRUE(game.Visit("Second"));
    EXPECT_TRUE(game.Traced("ad").empty());
    // The offer names Second, and it appears on leaving that scene, not on entering it.
    EXPECT_FALSE(game.Visit("Blank"));
    game.Play(CloseAd());
    EXPECT_TRUE(game.RunUntilScene("Blank", 1));
}

TEST(Ads, AConsentDialogueHoldsTheTransition) {
    Phone game({}, "interstitial_interval: 100");
    const auto consent = std::make_shared<AdsManager::PauseSceneLoadingToConsent>();
    SceneLoader::AddLoadable(consent);
    // With an interval of 100 no ad is due, so the consent alone keeps the scene from changing.
    EXPECT_FALSE(game.Visit("Second"));
    consent->OnConsent();
    int shown = 0;
    Object listener;
    // Subscribed before the next frame runs, so the banner that follows the consent is counted
    // from the start.
    AdsManager::OnBannerShown += {&listener, [&] { ++shown; }};
    game.RunFor(2);
    EXPECT_EQ(Stage::Active()->Name(), "Second");
    EXPECT_EQ(shown, 1) << "the manager was created twice, but is to be heard once";
}

TEST(Banner, FollowsTheSceneAndAnOverrideHoldsOnce) {
    Phone game({.scene = "MainMenu"}, "interstitial_interval: 1000");
    EXPECT_EQ(BannerOnScreen(), Vec2(0, 0)) << "it was wanted before there was a manager";
    game.Snap("banner_menu");
    game.Visit("Blank");
    EXPECT_EQ(BannerOnScreen(), Vec2(0.5f, 0));

    SceneLoader::OverrideBannerSettings(true, BannerPosition::TopRight);
    game.Visit("GameMap");
    EXPECT_EQ(BannerOnScreen(), Vec2(1, 1));
    // The visit has used up the override, so a refresh falls back to the map's own settings, which
    // want no banner.
    AdsManager::RefreshSmallBannerForCurrentScene();
    EXPECT_FALSE(BannerOnScreen());
}

TEST(Banner, GivesWayToAPanelAndItsColliderFollows) {
    Phone game;
    const auto box = game.Build("- {name: Fence, BoxCollider: {}, BannerPannelCollider: {}}")->Get<BoxCollider>();
    const auto inWorld = [](Vec2 pixel) { return Camera::Main()->ScreenToWorld(pixel).XY(); };
    const Rect banner = Find("Banner")->Get<Element>()->ScreenRect();
    // The collider reaches the banner's top right corner but ends less than 20 pixels above it.
    EXPECT_TRUE(box->Contains(inWorld(banner.max)));
    EXPECT_FALSE(box->Contains(inWorld(banner.max + Vec2(0, 20))));

    const auto panel = game.Build("- {name: Panel, OrderedSceneObject: {}}");
    game.RunFor(0.1);
    EXPECT_FALSE(BannerOnScreen());
    EXPECT_EQ(box->size, Vec2());
    panel->SetActive(false);
    // No frame runs in between: the banner must return as soon as the panel is switched off.
    EXPECT_TRUE(BannerOnScreen());
}

}  // namespace
