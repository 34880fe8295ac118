/*
 * Opens a hidden panel from the main menu and works it as a person would, by tapping captions,
 * typing a code and dragging. The fixture starts the game in the menu with a known code, and Open
 * goes through the gate and the code entry to the panel. Each test then presses controls with Use
 * and checks what changed in the ads, the preferences, the sound or the log. Use needs its caption
 * in sight, so controls further down must be scrolled to first.
 */
#include <gmock/gmock.h>

#include "ads_devtools/hidden_panel/test_helper.h"
#include "ads_devtools/mediation/local_mediation.h"
#include "engine/application.h"
#include "engine/render/screen.h"
#include "phone.h"
#include "playtest/child/ads.h"
#include "services/audio/audio_controller.h"
#include "services/platform/native_notifications.h"

namespace {

using namespace KUZ;
using namespace playtest;
using testing::HasSubstr;

// The text must match exactly and the first match wins. An empty reference when there is none lets
// the tests check that a caption is absent.
Ref<SceneObject> Caption(std::string_view text) {
    for (const auto& label : FindComponents<Label>()) {
        if (label->text == text) return label;
    }
    return {};
}

class HiddenPanel : public testing::Test {
protected:
    void TapGate(int times) {
        while (times-- > 0) game.Play(Tap(Find("HiddenGate")));
    }
    void Use(std::string_view caption) {
        // A failed assertion leaves this helper alone; the test that called it carries on.
        ASSERT_TRUE(IsInSight(Caption(caption), 0)) << caption;
        game.Play(Tap(Caption(caption)));
        game.RunFor(0.1);
    }
    void Enter(const std::string& code) {
        game.Play(Tap(Find("InputField")));
        Input::Send({.kind = InputEvent::Kind::Text, .text = code});
        game.RunFor(0.1);
        game.Snap("access");
        Use("Enter");
    }
    void ScrollDown() {
        // Screen y grows upwards, so this pulls the content up by 100 pixels and brings lower
        // controls into sight.
        game.Play(Drag(Vec2(640, 300), Vec2(640, 400), 1));
        game.RunFor(1);
    }
    void Open() {
        TapGate(6);
        game.RunFor(1);
        Enter("0427");
        game.RunFor(1);
    }

    // The inner quotes keep the code a string, so its leading zero counts and "427" is refused.
    support::Phone game{{.scene = "MainMenu", .settings = "hidden_panel_code: '0427'"}, "interstitial_interval: 60"};
};

TEST_F(HiddenPanel, NeedsSixQuickTapsAndTheCode) {
    TapGate(5);
    // The pause makes the first five taps lapse. Five more are still too few, and the one after
    // them is the sixth in a row.
    game.RunFor(8);
    TapGate(5);
    EXPECT_EQ(Stage::Active()->Name(), "MainMenu");
    TapGate(1);
    game.RunFor(1);
    EXPECT_FALSE(Find("Banner"));
    Enter("427");
    Use("Cancel");
    EXPECT_EQ(Stage::Active()->Name(), "MainMenu");

    game.RunFor(1);
    Open();
    EXPECT_EQ(FindComponents<ScrollView>().size(), 1u);
    Use("Clear data");
    EXPECT_FALSE(Prefs().HasKey("Difficulty"));
    Use("Close");
    game.RunFor(2);
    EXPECT_EQ(MediationService::Current().options.interstitialInterval, 60);
    EXPECT_EQ(AdsManager::GetAdPos(), BannerPosition::BottomLeft);
    // The preferences have just been cleared, so this shows that the game can still be played from
    // there.
    game.AddPlayer(Child());
    EXPECT_TRUE(game.RunUntilScene("GameMap", 120));
    game.RunFor(1);
}

TEST_F(HiddenPanel, ShowsAndMovesTheAds) {
    Open();
    game.Snap("panel");
    Use("Interstitial");
    EXPECT_FALSE(Caption("Close"));
    game.Play(CloseAd());
    EXPECT_TRUE(Caption("Interstitial Ad: Successful Impression"));
    Use("Rewarded");
    // Closed at once, the ad would give no reward and the captions below would not report success.
    game.RunFor(6);
    game.Play(CloseAd());
    EXPECT_TRUE(Caption("Last Rewarded: Success House (main)"));
    EXPECT_TRUE(Caption("Rewarded Ad: Impression and Completed"));

    Use("Ad Left");
    // Flips the vertical half and keeps the side: BottomLeft becomes TopLeft. The side buttons in
    // turn keep the height, so Ad Right then gives TopRight.
    Use("Ad Bot|Top");
    EXPECT_EQ(AdsManager::GetAdPos(), BannerPosition::TopLeft);
    Use("Ad Right");
    EXPECT_EQ(AdsManager::GetAdPos(), BannerPosition::TopRight);
    Use("Small Banner");
    EXPECT_FALSE(Find("Banner"));
    // With the banner switched off, its placeholder still marks the chosen corner, here the top
    // right.
    EXPECT_CLOSE(Find("BannerPlace")->Get<Element>()->ScreenRect().max, Screen::Size(), 0.1f);
    Use("Small Banner");
    Use("Ad Center");
    EXPECT_TRUE(Find("Banner"));
    EXPECT_EQ(AdsManager::GetAdPos(), BannerPosition::TopCenter);

    ScrollDown();
    Use("Open Debugger 1");
    // Picks the failing supply in the debugger, so the next interstitial reports an error instead
    // of an impression.
    Use("Failing");
    game.Snap("debugger");
    Use("Back");
    Use("Interstitial");
    EXPECT_TRUE(Caption("Interstitial Ad Show failed: The ad is broken"));
    game.Play(Drag(Vec2(640, 50), Vec2(640, 550)));
    game.Snap("panel_end");
}

TEST_F(HiddenPanel, ItsOtherControlsAct) {
    Open();
    // Log messages and opened addresses run into one string, which the checks search for
    // fragments.
    std::string news;
    Object listener;
    Log::Written += {&listener, [&](const LogRecord& record) { news += record.message; }};
    Device::UrlOpened += {&listener, [&](const std::string& url) { news += url; }};
    Use("Rate app");
    EXPECT_THAT(news, HasSubstr("market://"));
    ScrollDown();
    Use("ValidateAd");
    EXPECT_THAT(news, HasSubstr("is set up"));
    Use("Debug Ads");
    EXPECT_TRUE(MediationService::Current().options.debug);
    Use("Enable Music");
    EXPECT_TRUE(AudioController::GetGroup(StreamGroup::MUSIC).IsMuted());
    // Comes last because this control also makes the application quit.
    Use("Test Push");
    EXPECT_THAT(NativeNotifications::GetAllNotifications(), HasSubstr("Test Title"));
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(HiddenPanel, TheOverlayCollectsErrorsAndSetsTheSpeed) {
    Open();
    Use("Test Helper");
    const auto helper = FindComponent<HiddenInformation::TestHelper>();
    Log::Warning("only a warning");
    // The trace has five lines besides the blank one. The overlay skips the blank and keeps the
    // first three, and the warning before it leaves nothing in the list.
    Log::Write({LogLevel::Exception, "boom", "a\n\nb\nc\nd\ne"});
    game.TakeErrors();
    EXPECT_EQ(helper->errorsList, "-- boom\n > a\n > b\n > c\n\n");

    const Vec2 size = helper->mainBtnRect.Size();
    // The overlay's rectangle counts y from the top while taps count it from the bottom, so y is
    // flipped. The speed control is then 2.8 button widths to the right, and the error log one
    // button height below.
    const Vec2 button(helper->mainBtnRect.Center().x, Screen::Size().y - helper->mainBtnRect.Center().y);
    game.Play(TapAt(button + Vec2(size.x * 2.8f, 0)));
    EXPECT_EQ(Time::Scale(), 2);
    game.Snap("overlay");
    game.Play(TapAt(button - Vec2(0, size.y)));
    EXPECT_TRUE(helper->openErrorsLog);
    game.Snap("overlay_errors");
    Use("Close");
    EXPECT_FALSE(helper->openErrorsLog);
    EXPECT_EQ(Stage::Active()->Name(), "HiddenInfo") << "the tap only closes the log";
    Use("Test Helper");
    EXPECT_FALSE(helper);
}

}  // namespace
