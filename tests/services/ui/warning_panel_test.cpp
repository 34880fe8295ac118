/*
 * Plays warning panels, the service message line and the update button inside a simulated game,
 * where Play feeds in taps and keys and RunFor lets game time pass. The widgets are reached
 * through static calls and the handles these return, so the Game is made before the first such
 * call. Panels and messages open and close over time, which is why a check usually follows a short
 * run rather than the input itself. The last test walks each message through two languages and
 * three screen widths and measures what is drawn.
 */
#include "services/ui/warning_panel.h"

#include "engine/application.h"
#include "engine/platform/device.h"
#include "engine/ui/canvas.h"
#include "services/localization/languages.h"
#include "services/platform/check_version_module.h"
#include "services/ui/pause_manager.h"
#include "services/ui/service_message.h"
#include "support/game.h"

namespace KUZ {
namespace {

using playtest::HitKey;
using playtest::Tap;
using playtest::TapAt;

TEST(WarningPanel, TheQuitQuestionClosesOnEscapeCancelOrATapRoundItAndQuitsOnAccept) {
    support::Game game;
    game.Build("- {name: Menu, QuitMenu: {}}");
    // Opens the question anew with Escape. The wait and the check at its start also prove that the
    // previous way of closing worked: after 0.6 s no panel may be left, so each dismissal below is
    // judged by the next call of ask.
    const auto ask = [&] {
        game.RunFor(0.6);
        EXPECT_FALSE(FindComponent<WarningPanel>(true));
        game.Play(HitKey(Key::Escape));
        game.RunFor(0.4);
        return WarningPanel::agent();
    };

    // The text belongs to the panel, so a tap on it counts neither as a tap round it nor as an
    // answer.
    game.Play(Tap(ask()->warning_text));
    EXPECT_TRUE(WarningPanel::IsShown());
    game.Play(HitKey(Key::Escape));
    game.Play(Tap(ask()->cancel_button));
    ask();
    game.Play(TapAt({20, 20}));
    const auto panel = ask();
    EXPECT_FALSE(Application::IsQuitting());
    game.Play(Tap(panel->accept_button));
    EXPECT_TRUE(Application::IsQuitting());
}

TEST(WarningPanel, ANewerPanelCoversTheOlderUntilItsTimeIsUpEvenInAPause) {
    support::Game game;
    PauseManager::SetPause(true);
    const auto older = WarningPanel::ShowPleaseWait(false);
    // A ready-made message asked for while a panel is up reuses that panel; the Show call with
    // false puts a second one over it instead.
    EXPECT_EQ(WarningPanel::ShowWarningTryLater(), older);
    const auto newer = WarningPanel::Show("Newer", false)->HideMessage(2);
    game.RunFor(1.9);
    EXPECT_EQ(WarningPanel::agent(), newer);
    EXPECT_FALSE(older->Owner().IsActive());

    // 1.9 s fell just short of the two seconds given to HideMessage; 1.9 + 1.1 = 3 s leaves a full
    // second for the newer panel to go and the older to return at full opacity.
    game.RunFor(1.1);
    EXPECT_FALSE(newer);
    EXPECT_EQ(WarningPanel::agent(), older);
    EXPECT_EQ(older->Get<Opacity>()->alpha, 1);
    const float swept = older->process_indicator->fillAmount;
    game.Step();
    EXPECT_NE(older->process_indicator->fillAmount, swept);

    // Until now the indicator swept by itself, changing within a single step. A set progress must
    // end the sweep and undo its turn, so the fill is still exactly 0.3 after 0.2 s.
    older->SetProgress(0.3f);
    game.RunFor(0.2);
    EXPECT_EQ(older->process_indicator->fillAmount, 0.3f);
    EXPECT_EQ(older->process_indicator->Owner().LocalRotation(), Quat());
}

TEST(WarningPanel, ThePictureAcceptsAndTheCheckBoxTellsOnlyOfTaps) {
    support::Game game;
    std::string heard;
    // The second SetToggle replaces the first one's callback, or the tap would also add "old ".
    // Setting the box up reports nothing, or "on " would come first. It starts ticked, so the one
    // tap gives "off " and the picture then adds "accepted".
    const auto panel = WarningPanel::ShowNoConnection()
                           ->SetToggle("Old", Unowned([&] { heard += "old "; }), false)
                           ->SetToggle("New", Unowned([&](bool on) { heard += on ? "on " : "off "; }))
                           ->OnAccept(Unowned([&] { heard += "accepted"; }));
    game.RunFor(1);
    EXPECT_NEAR(panel->image->color.a, 0.25f, 0.05f);
    game.Play(Tap(panel->toggle));
    game.Play(Tap(panel->image));
    EXPECT_EQ(heard, "off accepted");
    EXPECT_FALSE(WarningPanel::IsShown());
}

TEST(WarningPanel, TheUpdateNoticeStaysOnlyWhereThereIsAStoreToOpen) {
    support::Game game;
    // Android comes last because its panel stays open after the click; in the other order it would
    // still be up during the desktop round.
    for (const auto platform : {RuntimePlatform::Desktop, RuntimePlatform::Android}) {
        Device::Facts().platform = platform;
        WarningPanel::ShowUpdateApplication()->accept_button->onClick();
        EXPECT_EQ(WarningPanel::IsShown(), platform == RuntimePlatform::Android);
    }
}

TEST(UpdateAppButton, AppearsOnlyOnAndroidOnceTheStoreHasANewerVersion) {
    support::Game game;
    const auto onDesktop = game.Build("- {name: Desktop, UpdateAppButton: {}}");
    // The platform changes between the two builds, and the desktop button must stay hidden at the
    // end although the device reads Android by then. An equal version is compared first, to show
    // that only a higher one reveals the button.
    Device::Facts().platform = RuntimePlatform::Android;
    const auto onAndroid = game.Build("- {name: Android, UpdateAppButton: {}}");
    CheckVersionModule::CompareVersion(Application::Version());
    EXPECT_FALSE(onAndroid->IsActive());
    CheckVersionModule::CompareVersion("9.9.9");
    EXPECT_TRUE(onAndroid->IsActive());
    EXPECT_FALSE(onDesktop->IsActive());
}

TEST(ServiceMessage, ANewMessageCancelsThePendingHide) {
    support::Game game;
    // The first message would hide after 1 s. The second has no time limit, so at 1.5 s the line
    // is still up only if that earlier hide was dropped.
    ServiceMessage::Show("First", 1);
    const auto line = ServiceMessage::Show("Second");
    game.RunFor(1.5);
    EXPECT_TRUE(line->Owner().IsActive());
    ServiceMessage::Hide(0.5f);
    game.RunFor(0.6);
    EXPECT_FALSE(line->Owner().IsActive());
}

TEST(WarningPanel, EveryMessageFitsItsBoxAndTheScreenInBothLanguages) {
    // A plain function pointer carries no default arguments, so a call such as ShowPleaseWait,
    // which can take a flag, is wrapped in a lambda.
    const std::vector<std::pair<std::string, Ref<WarningPanel> (*)()>> messages = {
        {"update", &WarningPanel::ShowUpdateApplication},
        {"later", [] { return WarningPanel::ShowWarningTryLater()->OnAccept(nullptr)->OnCancel(nullptr); }},
        {"wait", [] { return WarningPanel::ShowPleaseWait(); }},
        {"offline", [] { return WarningPanel::ShowNoConnection(); }},
        {"wifi", [] { return WarningPanel::ShowPleaseWait()->SetToggle("Использовать WiFi сеть")->SetProgress(0.3f); }},
    };
    for (const int width : {960, 1280, 1600}) {
        support::Game game({.width = width});
        game.RunFor(1);
        for (const char* language : {"English", "Russian"}) {
            Languages::SetLanguageByName(language);
            for (const auto& [name, show] : messages) {
                SCOPED_TRACE(fmt::format("{} in {} at {}", name, language, width));
                const auto panel = show();
                if (name == "wait") ServiceMessage::Show("1.2 / 5.0 MB")->SetPosition(Align::Bottom);
                game.RunFor(0.4);
                game.Snap(fmt::format("warning_{}_{}_{}", name, language, width));
                // Both opposite corners on screen mean the whole box is. The font size comes from
                // the finished layout, so a label laid out smaller than 44 fails too.
                for (const auto& part : panel->panel->Owner().GetAllInChildren<Graphic>()) {
                    const Rect box = part->GetElement().ScreenRect();
                    EXPECT_TRUE(playtest::IsOnScreen(box.min) && playtest::IsOnScreen(box.max)) << part->Owner().name;
                    if (const auto label = part.As<Label>()) EXPECT_GE(label->Layout().fontSize, 44);
                }
                WarningPanel::Hide();
                ServiceMessage::Hide();
                game.RunFor(0.6);
            }
        }
    }
}

}  // namespace
}  // namespace KUZ
