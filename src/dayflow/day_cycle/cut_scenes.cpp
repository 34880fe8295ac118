/*
 * Plays the cut-scenes as routines that run from top to bottom: what is awaited holds the film up,
 * what is merely started runs beside it. Preparation looks up the scene's objects afresh, the
 * scenario plays and asks for the next scene, and release undoes the hooks and the time scale. The
 * skip flag in the preferences is shared by all of them, and the stored time of day and day count
 * carry the result from one scene to the next.
 */
#include "dayflow/day_cycle/cut_scenes.h"

#include "dayflow/day_cycle/calendar_ui.h"
#include "dayflow/day_cycle/time_of_day_changer.h"
#include "engine/animation/tween.h"
#include "extenders/animators.h"
#include "extenders/extenders.h"
#include "framework/characters/hero.h"
#include "framework/state/game_settings.h"
#include "framework/state/stored_count.h"
#include "framework/ui/overlay_canvas.h"
#include "services/analytics/analytics_manager.h"
#include "services/scenes/scene_loader.h"

using KUZ::Scenes;
using Quorvel::CanvasUIController;

namespace {

constexpr const char* SkipKey = "isSkip";
constexpr const char* OffersKey = "AllowPurchaseAndRateMe";
constexpr const char* EngineSound = "Mashina";
constexpr float SkippingPace = 3;
constexpr float SkyChangeSeconds = 1.5f;

void PlayEffect(const std::string& sound, float volume = 1) {
    AudioController::PlaySound(sound, StreamGroup::FX, volume);
}

}  // namespace

// The new pace stays in force until ReleaseScene sets the scale back to 1. Callers keep the result
// where they have narration to leave out.
bool CutScene::HurryIfSkipping() {
    if (Prefs().GetInt(SkipKey) != 1) return false;
    Time::SetScale(SkippingPace);
    return true;
}

void CutScene::ReleaseScene() {
    SceneController::ReleaseScene();
    Time::SetScale(1);
}

// The controller outlives the scene, so these references are looked up on every run. The light is
// searched for under the van, which must therefore be found first.
void VanCutScene::PrepareSceneToScenario() {
    CutScene::PrepareSceneToScenario();
    if (const auto overlay = CanvasUIController::instance()) {
        overlay->OnSkipButtonClickEvent += {this, &VanCutScene::SkipScene};
        overlay->SetSkipButtonActive(true);
    }
    _car = Find("car");
    _carLight = FindChild(_car, "light");
    _carAnim = _car->GetInChildren<Animator>();
    _camera = Camera::Main();
}

// Without the unhooking, each run of the scene would add one more handler to an overlay that is
// still there.
void VanCutScene::ReleaseScene() {
    CutScene::ReleaseScene();
    if (const auto overlay = CanvasUIController::instance()) {
        overlay->OnSkipButtonClickEvent -= {this, &VanCutScene::SkipScene};
        overlay->SetSkipButtonActive(false);
    }
}

// The flag is stored before the switch, so the next cut-scene already runs fast. The target can
// differ from the scenario's own: skipping the first morning leads to the map, past the arrival.
void VanCutScene::SkipScene() {
    Prefs().SetInt(SkipKey, 1);
    PlayEffect("knopka 1", 0.6f);
    LoadNextScene(_afterSkip);
}

// The morning.

void CutScene1Scene::PrepareSceneToScenario() {
    VanCutScene::PrepareSceneToScenario();
    _postHouseAnim = Find("PostHouse")->Get<Animator>();
    _timeOfDayChanger = Find("DayNight")->Get<TimeOfDayChanger>();
}

Routine CutScene1Scene::RunScenario() {
    const bool skipping = HurryIfSkipping();
    _timeOfDayChanger->MakeTimeOfDay(TimeOfDay::Night);
    PlayEffect("Ptizu", 0.2f);
    co_await Seconds(0.5f);

    // Kept so that the scene can wait for the end of the speech before it leaves. When skipping,
    // it stays empty and is not awaited.
    PlayingSound greeting;
    if (!skipping) greeting = Narrator::Talk(_firstLaunch ? "zq-2" : "zq-3");
    co_await Seconds(0.5f);
    StartWithDelay(this, 0.5f, Callback<>(this, &CutScene1Scene::Crow));
    co_await _timeOfDayChanger->MakeTimeOfDaySmooth(TimeOfDay::Morning, SkyChangeSeconds);

    _postHouseAnim->SetBool("Open", true);
    PlayEffect("jalyzi");
    co_await WaitWhileInTransition(_postHouseAnim);

    PlayEffect(EngineSound);
    _carAnim->Play("car start");
    // Not awaited: the van rolls on while the light comes on and the waits below run.
    Start(MoveWithSpeed(_car, Get2DPosition(_car) + Vec2(50, 0), 6));
    co_await Seconds(0.5f);
    _carLight->SetActive(true);
    co_await Seconds(3);
    if (!skipping) co_await greeting;

    AudioController::StopSound(EngineSound);
    LoadNextScene(_firstLaunch ? Scenes::CutScene2_MorningCameToWork : Scenes::GameMap);
}

void CutScene1Scene::Crow() {
    PlayEffect("petyx", 0.5f);
    Find("rooster")->Get<Animator>()->Play("Crow");
}

// The first-launch flag falls only here, after the scenario has used it for both the greeting and
// the next scene. Morning is stored here too, so a skipped film leaves the same state behind.
void CutScene1Scene::ReleaseScene() {
    VanCutScene::ReleaseScene();
    GameSettings::CurTime().SetValue(TimeOfDay::Morning);
    _firstLaunch = false;
}

// The arrival.

void CutScene2Scene::PrepareSceneToScenario() {
    VanCutScene::PrepareSceneToScenario();
    // The base preparation must have filled the map by now; `at` throws if the scene has no such
    // hero.
    _tavi = HeroesOnScene.at(HeroType::BluvoTavi);
}

Routine CutScene2Scene::RunScenario() {
    const bool skipping = HurryIfSkipping();
    PlayEffect("Ptizu", 0.2f);
    if (!skipping) Narrator::Talk("zq-4");
    co_await MoveOverSeconds(_camera, Find("CameraPos1"), 5);

    PlayEffect(EngineSound);
    co_await MoveWithSpeed(_car, Find("CarStopPos"), 5);
    _carLight->SetActive(false);
    _carAnim->SetTrigger("Stop");
    co_await Seconds(1);

    AudioController::StopSound(EngineSound);
    Start(MoveAndScaleOverSeconds(_camera, Find("CameraPos2"), 3, 4));
    _carAnim->SetEnabled(false);
    // Detached before it grows and walks, so that no movement of its former parent carries it
    // along.
    _tavi->Owner().SetParent(nullptr);
    _tavi->Walking->SetWalkSpeed(1.3f);
    Start(ScaleOverSeconds(_tavi, Vec3::All(0.3f), 1.5f));
    if (!skipping) {
        Find("PostHouse/door")->Get<Animator>()->Play("Welcome");
        co_await _tavi->Walking->WalkAllNonStop({"TaviPos1", "TaviPos2"});
    }
    LoadNextScene(Scenes::GameMap);
}

void CutScene2Scene::ReleaseScene() {
    VanCutScene::ReleaseScene();
    GameSettings::CurTime().SetValue(TimeOfDay::Morning);
}

// The passing of time.

void CutScene3Scene::PrepareSceneToScenario() {
    CutScene::PrepareSceneToScenario();
    _timeOfDayChanger = FindComponent<TimeOfDayChanger>();
    // The picture starts from the stored time, whatever time the scene itself was set up with.
    _timeOfDayChanger->MakeTimeOfDay(GameSettings::CurTime());
    _calendar = FindComponent<CalendarUI>();
}

Routine CutScene3Scene::RunScenario() {
    while (KUZ::SceneLoader::IsLoadingLevel()) co_await NextFrame();
    HurryIfSkipping();
    if (GameSettings::CurTime() == TimeOfDay::Evening) Start(PlayNightSounds());
    if (GameSettings::CurTime() != TimeOfDay::Night) co_await PassTime();

    // Read again, because PassTime may just have moved the clock to night. If night was already
    // stored on entry, the clock stays put and the new day still begins. Morning is not stored
    // here but when the morning scene is released.
    const bool isNight = GameSettings::CurTime() == TimeOfDay::Night;
    if (isNight) co_await BeginNewDay();
    Prefs().SetInt(OffersKey, isNight ? 1 : 0);
    LoadNextScene(isNight ? Scenes::CutScene1_MorningAwake : Scenes::GameMap);
}

Routine CutScene3Scene::PassTime() {
    // The unsigned sum keeps the result within 0 to 3, even for a damaged store: 3 wraps to 0, and
    // -1 becomes 0 as well.
    const auto next = static_cast<TimeOfDay>((static_cast<unsigned>(GameSettings::CurTime().Value()) + 1) % 4);
    co_await _timeOfDayChanger->MakeTimeOfDaySmooth(next, SkyChangeSeconds);
    GameSettings::CurTime().SetValue(next);
    co_await Seconds(0.8f);
}

Routine CutScene3Scene::PlayNightSounds() {
    // The release comes before the new sound is started, so that it cannot take that sound away.
    co_await EndOfFrame();
    AudioController::Release(false);
    AudioController::PlaySound("zvuki-prirody-zvuk-sverchka 2", StreamGroup::FX, 0.8f, true);
}

// Page 2 gets the coming day while page 1 still shows the old one. The stored count must wait
// until page 1 is gone, since its change makes the calendar rewrite both pages.
Routine CutScene3Scene::BeginNewDay() {
    _calendar->SetPage2Day(OneMore(_calendar->DayPage1));
    FindChild(_calendar, "Page2")->SetActive(true);
    Tween::ScaleTo(_calendar, Vec3::All(1.8f), 2);
    Tween::MoveTo(_calendar, Vec3(-1.5f, -2.5f, 0), 2).OnComplete({this, &CutScene3Scene::TearPageOff});
    // Long enough for the move of 2 and the tear of 0.4, and for most of the page's fall.
    co_await Seconds(3.3f);

    const int day = OneMore(GameSettings::DayCount().Value());
    GameSettings::DayCount().SetValue(day);
    KUZ::AnalyticsManager::LogEvent(KUZ::AnalyticsEvents::LevelComplete, fmt::format("Day:{}", day));
}

// The shift and the turn run together for 0.4; the end of the turn starts the fall.
void CutScene3Scene::TearPageOff() {
    const auto page = FindChild(_calendar, "Page1");
    PlayEffect("PageTear");
    Tween::LocalMoveTo(page, page->LocalPosition() + Vec3(1, 5, 0), 0.4f);
    Tween::LocalRotateTo(page, Vec3(0, 0, -15), 0.4f).OnComplete({page, [page] { Tween::LocalMoveYTo(page, -30, 1); }});
}

void CutScene3Scene::ReleaseScene() {
    CutScene::ReleaseScene();
    AudioController::Release(false);
}

// The evening.

Routine CutScene4Scene::RunScenario() {
    // There is no narration to leave out, so the result is not needed.
    HurryIfSkipping();
    co_await MoveOverSeconds(_camera, Find("CameraPos1"), 3);
    PlayEffect(EngineSound);
    Start(MoveWithSpeed(_car, Find("CarStopPos"), 5));
    co_await Seconds(0.5f);
    _carLight->SetActive(true);
    co_await Seconds(3);
    LoadNextScene(Scenes::CutScene3_TimeOfDay);
}
