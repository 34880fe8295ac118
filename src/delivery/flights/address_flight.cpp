/*
 * Runs the address flight from the indoor intro to the switch to the next scene, along with the
 * finger that hints at a first house. Begin plays or skips the intro and then calls
 * PlayAfterIntroPhraseActions, which wakes the houses, sets the quadcopter's control type, has the
 * wanted number chosen and raises OnAfterIntroCompleted. The helper answers that event by stopping
 * the street and pointing at a house. A tap on the right house calls PlayLevelEnd, which silences
 * the street lines and plays the way out.
 */
#include "delivery/flights/address_flight.h"

#include "dayflow/map/game_map_scene.h"
#include "delivery/flights/houses.h"
#include "delivery/flights/quadcopter.h"
#include "engine/application.h"
#include "engine/input/input.h"
#include "engine/platform/store.h"
#include "framework/characters/voice.h"
#include "services/scenes/scene_loader.h"
#include "services/tutorial/finger_tutorial.h"

namespace Quorvel {

using LevelController::QuadcopterDelivery3Controller;
using Torvane::Narrator;

void QuadcopterDelivery3Controller::Describe(Schema& schema) {
    using Self = QuadcopterDelivery3Controller;
    StreetTask::Describe(schema);
    schema.Field("backgroundScroll", &Self::backgroundScroll);
    schema.Field("correctAddressText", &Self::correctAddressText);
    schema.Field("addressCanvasTemplate", &Self::addressCanvasTemplate);
    schema.Field("hand", &Self::hand);
}

void QuadcopterDelivery3Controller::OnCreate() {
    Publish(this);
    StreetTask::OnCreate();
}

Routine QuadcopterDelivery3Controller::Begin() {
    PlayIndoorMusic();
    // Any stored value other than 0 leaves the intro out. Both paths then wait for two frame ends
    // before the street part starts.
    if (Prefs().GetInt(SkipIntroKey) == 0) co_await StayIndoors(PlayGamePhase(GamePhase::START, 0));
    co_await EndOfFrame();
    co_await EndOfFrame();
    PlayAfterIntroPhraseActions();
}

// A combination of phase and index that is not listed here finishes at once and does nothing.
Routine QuadcopterDelivery3Controller::PlayGamePhase(GamePhase phase, int index) {
    if (phase == GamePhase::START && index == 0) {
        co_await TalkAndWalkOut(NarrateIntroLine());
    } else if (phase == GamePhase::START && index == 1) {
        co_await Narrator::Talk("zq-75");
        co_await Seconds(0.5f);
        co_await Narrator::Talk("zq-76");
        co_await Seconds(0.5f);
        hand->SetActive(true);
        co_await Seconds(3);
        hand->SetActive(false);
    } else if (phase == GamePhase::END && index == -1) {
        co_await Narrator::Talk("zq-76");
        co_await Seconds(0.5f);
        // The next scene is loaded only while the map's task has not ended.
        if (!GameMapScene::HasTaskEnded()) KUZ::SceneLoader::SwitchToScene(KUZ::Scenes::QuadcopterDelivery3House_2);
    }
}

void QuadcopterDelivery3Controller::AfterSkip() {
    // After a skip the street part starts through the same method as after a full intro, one
    // second later.
    Tween::DelayedCall(1, {this, &QuadcopterDelivery3Controller::PlayAfterIntroPhraseActions});
}

void QuadcopterDelivery3Controller::PlayAfterIntroPhraseActions() {
    GoOutdoors("Loop 16 song");
    Get<HousesController>()->SetEnabled(true);
    QuadcopterMovementBehaviour::instance()->SetControllType(QuadcopterControlType::AUTO_T3);
    // The delay gives the HousesController enabled above time to run its OnStart, which collects
    // the houses. Counted before that, there would be none, and the wanted address would come out
    // as 0.
    Tween::DelayedCall(0.1f, {this, &QuadcopterDelivery3Controller::ChooseCorrectAddress});
    // The handle is kept so that PlayLevelEnd can break the lines off.
    _outdoorLines = Start(PlayGamePhase(GamePhase::START, 1));
    OnAfterIntroCompleted();
}

void QuadcopterDelivery3Controller::ChooseCorrectAddress() {
    const int houses = Get<HousesController>()->GetHousesNumber();
    // Houses are numbered from 1 and the upper bound is exclusive, so 10 houses give 2 to 9. With
    // two houses the result is 2, with one it is 1.
    currCorrectAddress = houses > 2 ? Random::Range(2, houses) : houses;
    correctAddressText->text = std::to_string(currCorrectAddress);
}

void QuadcopterDelivery3Controller::PlayLevelEnd() {
    // From here on houses ignore taps, and the helper no longer restarts the scrolling.
    _hasLevelEnded = true;
    backgroundScroll->SetEnabled(false);
    // A lucky child finds the house while the task is still being explained.
    _outdoorLines.Stop();
    // Comes after the routine has been stopped, which could otherwise move on to its next line
    // once the current one falls silent.
    Narrator::StopTalking();
    // The routine may have been stopped between showing the hand and hiding it.
    hand->SetActive(false);
    Start(PlayGamePhase(GamePhase::END, -1));
}

void QuadcopterDelivery3_Helper::OnEnable() {
    // The event is static and not tied to this component's life, so OnDisable has to take the
    // handler off again.
    QuadcopterDelivery3Controller::OnAfterIntroCompleted += {this, &QuadcopterDelivery3_Helper::PointAtNearestHouse};
}

void QuadcopterDelivery3_Helper::OnDisable() {
    QuadcopterDelivery3Controller::OnAfterIntroCompleted -= {this, &QuadcopterDelivery3_Helper::PointAtNearestHouse};
}

void QuadcopterDelivery3_Helper::PointAtNearestHouse() {
    const Vec2 quadcopter = QuadcopterMovementBehaviour::instance()->Owner().Position().XY();
    const auto wayTo = [&](const Ref<SceneObject>& house) { return house->Position().XY() - quadcopter; };
    const auto houses = FindComponents<HouseController>();
    // Needs at least one house, as at() throws on an empty list. This first one is replaced only
    // by houses that lie to the right of the quadcopter and are nearer than the current pick: from
    // distances of 5, then 1 to the left, then 3 to the right, the last wins over a first house on
    // the right.
    Ref<SceneObject> pick = houses.at(0);
    for (const auto& house : houses) {
        if (wayTo(house).x > 0 && wayTo(house).Length() < wayTo(pick).Length()) pick = house;
    }
    Log::Write({.message = "<color=black>Message</color>", .context = pick->name});

    _finger = KUZ_Tutorials::FingerTutorial::Create(Tap(pick->Position(), false).SetLoops(-1));
    _finger->SetLoops(1000).OnUpdate({this, &QuadcopterDelivery3_Helper::WatchForTouch}).Play();
    QuadcopterDelivery3Controller::instance()->backgroundScroll->SetEnabled(false);
}

void QuadcopterDelivery3_Helper::WatchForTouch() {
    // Called on each update of the finger. Without a touch, or once the finger has stopped
    // playing, the scrolling is left alone.
    if (Input::TouchCount() == 0 || !_finger->IsPlaying()) return;
    _finger->Hide();
    // That very touch may have found the house, which must then stay where the quadcopter is heading.
    const auto flight = QuadcopterDelivery3Controller::instance();
    flight->backgroundScroll->SetEnabled(!flight->HasLevelEnded());
}

}  // namespace Quorvel
