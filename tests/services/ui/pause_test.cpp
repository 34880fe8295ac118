/*
 * Checks what a pause holds still, who may end it, and how panels, buttons, Escape and covering
 * views bring it about. PauseManager keeps the state that all of them change, whether through a
 * direct call, the application's OnPause event or a tap on a built scene. The dialogue tests add
 * ordered views, which hide or close an open panel. A last test, apart from pausing, steps a
 * smooth motion by hand and compares the values it passes through.
 */
#include <gmock/gmock.h>

#include "engine/animation/tween.h"
#include "engine/audio/audio_listener.h"
#include "services/core/application_event_agent.h"
#include "services/platform/ads_interop.h"
#include "services/scenes/scene_loader_base.h"
#include "services/ui/dialogue_panel.h"
#include "services/ui/pause_manager.h"
#include "services/ui/smooth_motion.h"
#include "support/game.h"

namespace KUZ {
namespace {

using playtest::HitKey;
using playtest::TapAt;

struct Pause : testing::Test {
    // Inserts fields into the PausePanel's settings, which lets a test add options to the same
    // scene. The other braces are doubled because fmt::format would take single ones for
    // placeholders.
    Ref<PausePanel> BuildPanel(std::string_view fields = "") {
        const auto canvas = game.Build(fmt::format(R"(
- name: Canvas
  Canvas: {{}}
  PausePanel: {{pannel: body, blocker: blocker, {}}}
  children:
    - {{name: Pause, position: [0, 400], Image: {{picture: ui/button_pause}}, Button: {{}}, PauseToggleButton: {{}}}}
    - {{name: blocker, Image: {{}}}}
    - {{name: body, Element: {{size: [400, 300]}}, Image: {{}}}})",
                                                   fields));
        game.RunFor(1);  // the fade swallows taps
        return canvas->Get<PausePanel>();
    }
    static void GoToBackgroundAndBack() {
        for (const bool paused : {true, false}) ApplicationEventAgent::OnPause.Invoke(paused);
    }

    support::Game game;
};

TEST_F(Pause, HoldsTimeSoundAndRealTimeTweens) {
    const auto object = CreateObject("Mover");
    // A real-time tween does not depend on the time scale, so it would go on if the pause merely
    // set the scale to 0.
    Tween::MoveXTo(object, 5, 0.2f).SetRealTime();
    PauseManager::SetPause(true);
    // A scale set during a pause must not end it: the scale still reads 0 below, and 1 once the
    // pause is lifted.
    Time::SetScale(1);
    // Longer than the tween's 0.2 seconds, so a tween that was not held would already be at 5.
    game.RunFor(0.5);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(AudioListener::IsPaused());
    EXPECT_EQ(object->Position().x, 0);

    PauseManager::TogglePause();
    game.RunFor(0.5);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(AudioListener::IsPaused());
    EXPECT_EQ(object->Position().x, 5);
}

TEST_F(Pause, ThePlayersPauseOutlastsTheApplications) {
    ApplicationEventAgent::OnPause.Invoke(true);
    EXPECT_TRUE(PauseManager::IsPaused());
    ApplicationEventAgent::OnPause.Invoke(false);
    EXPECT_FALSE(PauseManager::IsPaused());

    PauseManager::SetPause(true);
    // The application ends just the pause it made itself. This one was there before, so coming
    // back leaves it in place.
    GoToBackgroundAndBack();
    EXPECT_TRUE(PauseManager::IsPaused());
    PauseManager::SetPause(false);

    // Asking for the pause that the application has already made changes nothing, not even who made it.
    ApplicationEventAgent::OnPause.Invoke(true);
    // The handler stays registered to the end of the test and may be called after this body
    // returns, so it shares ownership of the flag and does not refer to a local variable.
    const auto raised = std::make_shared<bool>(false);
    PauseManager::OnPause += Unowned([raised](bool) { *raised = true; });
    PauseManager::SetPause(true);
    EXPECT_FALSE(*raised);
    ApplicationEventAgent::OnPause.Invoke(false);
    EXPECT_FALSE(PauseManager::IsPaused());

    // While an ad covers the screen, the application's own pause is not taken up.
    AdsInterop::SetFullscreenAdVisible(true);
    ApplicationEventAgent::OnPause.Invoke(true);
    EXPECT_FALSE(PauseManager::IsPaused());
}

TEST_F(Pause, ThePanelFollowsEscapeTheButtonAndTheBlocker) {
    const auto panel = BuildPanel();
    EXPECT_FALSE(panel->blocker->IsActive());
    game.Play(HitKey(Key::Escape));
    // This tap lands on the blocker, which would close the panel, but it has no effect until the
    // opening is done. The same tap further down does close it.
    game.Play(TapAt({20, 20}));  // still opening
    game.RunFor(0.3);
    EXPECT_TRUE(PauseManager::IsPaused());
    EXPECT_EQ(panel->pannel->Owner().LocalScale(), Vec3::All(1));

    game.Play(TapAt({20, 20}));
    game.RunFor(0.3);
    EXPECT_FALSE(PauseManager::IsPaused());
    EXPECT_FALSE(panel->blocker->IsActive());

    game.Play(playtest::Tap(Find("Pause")));
    EXPECT_TRUE(panel->isVisible());
    // Disabling an open panel must lift the pause too, or the game would stay frozen with nothing
    // left to resume it.
    panel->SetEnabled(false);
    EXPECT_FALSE(PauseManager::IsPaused());
}

TEST_F(Pause, AButtonForPauseOrPlayAsksForItsOwnStateHoweverOftenItIsTapped) {
    game.Build(R"(
- name: Canvas
  Canvas: {}
  children:
    - {name: Stop, position: [-300, 0], Element: {size: [200, 200]}, Image: {}, Button: {}, PauseButton: {pause: true}}
    - {name: Go, position: [300, 0], Element: {size: [200, 200]}, Image: {}, Button: {}, PauseButton: {}}
)");
    game.RunFor(1);  // the fade swallows taps
    // Stop and Go are each tapped twice in a row, so a button that toggled would fail at its
    // second tap. Go leaves out the pause field, which then means play.
    for (const auto& [button, paused] : {std::pair("Stop", true), std::pair("Stop", true), std::pair("Go", false),
                                         std::pair("Go", false), std::pair("Stop", true)}) {
        game.Play(playtest::Tap(Find(button)));
        EXPECT_EQ(PauseManager::IsPaused(), paused) << button;
    }
}

TEST_F(Pause, EscapeIsIgnoredDuringATransition) {
    BuildPanel();
    SceneLoaderBase::SwitchToScene("Second");
    // Sent straight after the switch begins, with no time run in between, so that the transition
    // is still going on.
    game.Play(HitKey(Key::Escape));
    EXPECT_FALSE(PauseManager::IsPaused());
}

TEST_F(Pause, ACoveredDialogueClosesOrOnlyHides) {
    const auto panel = BuildPanel("contains_external_links: true");
    const auto cover = game.Build("- {name: Cover, active: false, OrderedSceneObject: {}}");
    for (const bool closes : {false, true}) {
        // With false the covered dialogue is merely hidden and returns when the cover goes. With
        // true it is closed and stays so, which also leaves the list of views empty at the end.
        panel->disable_on_overlap_view = closes;
        panel->ShowPannel(true);
        cover->SetActive(true);
        game.RunFor(0.3);
        EXPECT_FALSE(panel->blocker->IsActive());
        cover->SetActive(false);
        EXPECT_EQ(panel->blocker->IsActive(), !closes);
    }
    EXPECT_EQ(OrderedViewsManager::last(), nullptr);
}

TEST(SmoothMotion, RunsItsLegsAtConstantSpeedAndCompletesOnce) {
    struct Case {
        // Counted in frames, as it is multiplied by the frame time below. From 0 to 6 in 3 frames
        // gives 2, 4, 6. Three legs of 2 frames with yoyo give 3, 6, then 3, 0, then 3, 6. A
        // duration of 0 goes to 6 in a single call.
        float duration;
        int legs;
        bool yoyo;
        std::vector<int> values;
    };
    support::Game game;
    game.Step();
    for (const auto& [duration, legs, yoyo, expected] : std::vector<Case>{{0, 1, false, {6}},
                                                                          {3, 1, false, {2, 4, 6}},
                                                                          {2, 2, false, {3, 6, 3, 6}},
                                                                          {2, 3, true, {3, 6, 3, 0, 3, 6}}}) {
        std::vector<int> values;
        int completions = 0;
        Routine motion = DoSmoothInstruction(0, 6, duration * Time::Delta(),
                                             Unowned([&](float v) { values.push_back(RoundToInt(v)); }))
                             .SetLoop(legs, yoyo)
                             .OnComplete(Unowned([&] { ++completions; }));
        // The limit of 20 values keeps a motion that does not end from hanging the test.
        while (values.size() < 20 && motion.Step()) {
        }
        EXPECT_EQ(values, expected);
        EXPECT_EQ(completions, 1);
    }
}

}  // namespace
}  // namespace KUZ
