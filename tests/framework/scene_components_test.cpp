/*
 * Exercises separate scene and interface components, each in a small game of its own. Most tests
 * start a routine or send an event, let the game run for a worked-out time and then compare
 * positions, colours, counts or logged errors. The times sit just before or after the expected
 * moment, so changing a speed or duration means working them out again.
 */
#include <gmock/gmock.h>

#include "engine/platform/device.h"
#include "engine/render/drawing.h"
#include "engine/render/screen.h"
#include "framework/scene/item_spawn.h"
#include "framework/scene/sound_track.h"
#include "framework/scene/static_params.h"
#include "framework/state/game_settings.h"
#include "framework/ui/control_singletons.h"
#include "framework/ui/overlay_canvas.h"
#include "support/game.h"

namespace {

using Quorvel::CanvasUIController;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(OverlayCanvas, IsInEverySceneOnceAndLendsOutItsButton) {
    support::Game game({.scene = "Street"});
    const auto overlay = CanvasUIController::instance();
    const auto copy = Instantiate(LoadTemplate("Prefabs/OverlayCanvas"));
    game.RunFor(1.5);
    // The scene has its overlay already, so a second one must remove itself.
    EXPECT_FALSE(copy);
    EXPECT_FALSE(overlay->skipButton->IsActive());
    EXPECT_EQ(Device::SleepTimeout(), Device::NeverSleep);

    overlay->SetSkipButtonActive(true);
    game.Step();
    game.Snap("skip_button");
    EXPECT_CLOSE(playtest::ScreenPointOf(overlay->skipButton), Screen::Size(), 150);
    EXPECT_FALSE(Input::IsOverInterface(Screen::Size() / 2));
    game.Play(playtest::Tap(overlay->skipButton));
    // A tap on the button with nobody listening is reported as an error and not silently dropped.
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("No methods subscribed")));
    int skips = 0;
    overlay->OnSkipButtonClickEvent += Unowned([&] { ++skips; });
    game.Play(playtest::Tap(overlay->skipButton));
    EXPECT_EQ(skips, 1);

    Stage::Load("GameMap");
    game.Step();
    // The overlay outlives the scene change, but a button lent to one scene must not stay visible
    // in the next.
    EXPECT_FALSE(overlay->skipButton->IsActive());
}

// Each type passes itself to the template, so its static members are its own and not shared with
// other buttons.
struct AgeButton : Torvane::UIButtonSingletone<AgeButton> {};
struct Score : Torvane::UITextSingletone<Score, int> {};

TEST(ControlSingletons, ReachControlsThatComeLater) {
    support::Game game;
    int clicks = 0;
    // Subscribed before any button exists; the later subscription adds 10, so a total of 11 shows
    // that each was called exactly once.
    AgeButton::StaticOnClick += Unowned([&] { ++clicks; });
    Score::SetStaticValue(5);
    game.Build(R"(
- name: Menu
  Canvas: {}
  AgeCategoryManager: {}
  children:
    - {name: Five, Image: {picture: ui/button_ok}, Button: {onClick: {target: Menu, call: ChooseAgeCategory, with: 5}}}
)");
    Find("Five")->Add<AgeButton>();
    AgeButton::StaticOnClick += Unowned([&] { clicks += 10; });
    game.RunFor(1.5);
    game.Play(playtest::Tap(Find("Five")));
    EXPECT_EQ(clicks, 11);
    EXPECT_EQ(GameSettings::Difficulty().Value(), GameDifficulty::FiveYears);

    const auto score = Find("Menu")->Add<Score>();
    // The value set before the text existed is waiting for it, and a value set on the text shows
    // in the static one.
    EXPECT_EQ(score->Value(), 5);
    score->SetValue(6);
    EXPECT_EQ(Score::StaticValue(), 6);
}

TEST(SoundTrack, CountsPitchedTimeWrapsAndEndsOnce) {
    support::Game game;
    const auto clip = AudioClip::Load("Sounds/NonLanguage/DoorBell");
    const float length = clip->Length();
    std::vector<bool> endings;
    const auto noteEnd =
        Unowned([&](SoundTrack&, bool atEnd, float, const Ref<AudioClip>&) { endings.push_back(atEnd); });

    // Played at double pitch after 1 s of delay, the sound ends at 1 s plus half its length. The
    // two checks lie 0.1 s before and after that moment.
    const auto once = SoundTrack::PlaySound(clip, 1, 2, 0, 1);
    once->destroy_action += noteEnd;
    game.RunFor(0.9 + length / 2);
    EXPECT_TRUE(once);
    game.RunFor(0.2);
    EXPECT_FALSE(Find("[~SOUND]DoorBell"));

    const auto host = CreateObject("host");
    const auto endless = SoundTrack::PlaySound(host, clip, 1, 1, -1);
    int wraps = 0;
    endless->complete_action += Unowned([&] { ++wraps; });
    endless->destroy_action += noteEnd;
    game.RunFor(length * 2.5);
    // In two and a half lengths the clip passes its end twice.
    EXPECT_EQ(wraps, 2);
    endless->Destroy();
    game.RunFor(0.1);
    EXPECT_FALSE(host->Get<AudioSource>());
    // The first sound reached its end and the second was destroyed on the way, which the flag
    // tells apart. The host stays but loses its audio source.
    EXPECT_THAT(endings, ElementsAre(true, false));
}

TEST(StaticParams, MovesFadesAndReachesInactiveSprites) {
    support::Game game;
    const auto prop = game.Build(R"(
- {name: prop, position: [0, 0, 4], Sprite: {color: red}}
- {name: goal, position: [1.5, 0]}
- {name: hidden, active: false, children: [{name: part, Sprite: {order: 2}}]}
)");
    const auto host = Camera::Main();
    // The way is 1.5 units at speed 3, so 0.5 s. The depth of 4 does not lengthen it, yet the prop
    // ends at the goal's depth.
    host->Start(StaticParams::MoveToCorrectPlaceTowards(prop, Find("goal"), 3));
    host->Start(StaticParams::LerpColor(prop, 0));
    game.RunFor(0.55);
    EXPECT_EQ(prop->Position(), Vec3(1.5f, 0));
    // The alpha falls evenly from 1 to 0 in about a second, so 0.55 s leave 0.45.
    EXPECT_NEAR(prop->Get<Sprite>()->color.a, 0.45, 0.04);
    StaticParams::SetOrderInLayer("hidden", 10);
    StaticParams::SetOrderInLayer("nothing", 10);
    // The given order is added to the sprite's own, 10 + 2, even under an inactive parent. The
    // unknown name before it must do no harm.
    EXPECT_EQ(Helpers::Find<Sprite>("part")->order, 12);

    host->background = Color::White();
    // One pixel near the corner is enough: over the white background its red value is 1 when
    // uncovered and 0 when fully dark.
    const auto brightness = [] { return DrawToBitmap().At(5, 5).r; };
    host->Start(StaticParams::AutoFadeOff());
    game.RunFor(1.3);
    EXPECT_EQ(brightness(), 0);
    host->Start(StaticParams::AutoFade());
    game.RunFor(0.58);
    EXPECT_NEAR(brightness(), 0.5, 0.05);
    game.RunFor(0.7);
    // The fade's canvas must remove itself once the picture is clear again.
    EXPECT_FALSE(Helpers::Find("CanvasFade"));
}

TEST(SmallComponents, ACameraStretchesToItsTargetOrGivesUp) {
    support::Game game;
    const auto fitted = game.Build("- {name: a, Camera: {}, StretchingCameraEffector: {targetCameraWidth: 16}}");
    EXPECT_NEAR(fitted->Get<Camera>()->size, 9, 0.01);
    const auto turned =
        game.Build("- {name: b, rotation: 180, Camera: {}, StretchingCameraEffector: {targetCameraWidth: 16}}");
    // This camera is turned away, so no fitting size is found: it keeps its size of 5 and one
    // error is logged.
    EXPECT_EQ(turned->Get<Camera>()->size, 5);
    EXPECT_EQ(game.TakeErrors().size(), 1U);
}

TEST(SmallComponents, ItemSpawnPassesOverEmptyLists) {
    support::Game game;
    game.Build("- {name: spawner, position: [10, 2], ItemSpawn: {MotherObjects: [hat]}}\n- {name: hat}");
    game.Step();
    // Only one list is filled, and the spawner still has to produce two to four items, all within
    // 3.25 units of its x.
    EXPECT_THAT(ItemSpawn::items->size(), testing::AllOf(testing::Ge(2U), testing::Le(4U)));
    for (const auto& item : *ItemSpawn::items)
        EXPECT_TRUE(Rect({6.75f, 2}, {13.25f, 3}).Contains(item->Position().XY()));
}

TEST(SmallComponents, AThrowLandsOnItsTarget) {
    support::Game game;
    const auto ball = CreateObject("ball");
    Camera::Main()->Start(NotUsedButInteresting::SimulateThrowByCurve(ball, {1, 0}, {-5, 0}, 45, 9.8f));
    // A throw over 6 units at 45 degrees starts at about 7.67 units a second and flies 1.11 s. At
    // 0.55 s it is at its top, halfway at x -2 and a quarter of the distance high, 1.5.
    game.RunFor(0.55);
    EXPECT_CLOSE(ball->Position(), Vec2(-2, 1.5f), 0.2);
    game.RunFor(1);
    EXPECT_CLOSE(ball->Position(), Vec2(-5, 0), 0.2);
}

TEST(SmallComponents, TheWheelChangesTheSpeedAndTheMiddleButtonResetsIt) {
    support::Game game;
    game.Build("- {name: control, TimeScaleControl: {deltaSpeed: 0.5}}");
    Input::Send({InputEvent::Kind::Scroll, {0, 3}});
    game.RunFor(0.1);
    // A scroll of 3 changes the speed by a single step of 0.5, so only the direction of the wheel
    // counts.
    EXPECT_EQ(Time::Scale(), 1.5f);
    game.Play(playtest::HitKey(Key::MiddleButton));
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
