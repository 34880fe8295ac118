/*
 * Runs a task in which the parcel hanging from the quadcopter is handed to a receiver at a house
 * window. Begin sets up one house, places the Bluvo that OnCreate has picked, and turns on
 * steering by buttons before PlayLevelStart speaks. BluvoController fills a ring while the parcel
 * is over its trigger and then starts FinishLavel on the controller. In the TWO_PLUS group,
 * pressing a Bluvo also sends the parcel there, and letting go takes it back. The shared flag
 * isParcelCaught ends both.
 */
#include "delivery/flights/rope_flight.h"

#include "dayflow/map/game_map_scene.h"
#include "delivery/flights/address_flight.h"
#include "delivery/flights/houses.h"
#include "delivery/flights/quadcopter.h"
#include "engine/application.h"
#include "engine/input/input.h"
#include "engine/platform/store.h"
#include "framework/characters/voice.h"
#include "framework/state/game_settings.h"

namespace Quorvel {
namespace {

constexpr float SecondsToCatch = 2;
constexpr float HandOverSeconds = 0.75f;
constexpr float SecondsBeforeHint = 8;
// Sparkles a second as the ring begins to fill, and as it is nearly full.
constexpr float FirstSparkles = 4;
constexpr float LastSparkles = 24;

void Freeze(RigidBody& body) {
    // Forces and the joint cannot move a kinematic body, so tweens have it to themselves; its
    // leftover velocity would still carry it, hence the zeros.
    body.type = BodyType::Kinematic;
    body.velocity = {};
    body.angularVelocity = 0;
}

}  // namespace

using LevelController::QuadcopterDelivery3HouseController;
using QuadcopterDelivery::BluvoController;
using Torvane::Narrator;

void BluvoController::Describe(Schema& schema) {
    schema.Field("rope", &BluvoController::rope);
    schema.Field("parcel", &BluvoController::parcel);
    schema.Field("childIndicator", &BluvoController::childIndicator);
    schema.Field("sparkles", &BluvoController::sparkles);
    schema.Field("burst", &BluvoController::burst);
}

void BluvoController::OnTriggerEnter(const Contact& other) {
    if (other.tag != "Parcel") return;
    AudioController::PlaySound("Timer", StreamGroup::FX, 0.7f, true);
    isParcelOver = true;
    if (sparkles && !isParcelCaught) sparkles->Play();
    PlayTipPhrase();
}

void BluvoController::OnTriggerExit(const Contact& other) {
    if (other.tag != "Parcel") return;
    AudioController::StopSound("Timer");
    isParcelOver = false;
    // The ring must fill in one go: after 1.5 seconds over the trigger, a slip out means starting
    // again from 0.
    childIndicator->fillAmount = 0;
    if (sparkles) sparkles->Stop();
}

void BluvoController::PlayTipPhrase() {
    // Silent during the intro, and while the flag is up, so that a parcel swinging in and out does
    // not repeat the line.
    if (!QuadcopterDelivery3HouseController::instance()->areIntroPhrasesPlayed || _isTimerRunning) return;
    Narrator::Talk("zq-81");
    _isTimerRunning = true;
    Invoke({this, &BluvoController::ResetTimer}, 5);
}

void BluvoController::Update() {
    if (isParcelOver && !isParcelCaught) CatchParcel();
}

void BluvoController::CatchParcel() {
    // A frame of 0.02 seconds adds 0.01, so a full ring takes 100 such frames; at half full the
    // sparkles come at 14 a second.
    childIndicator->fillAmount += Time::Delta() / SecondsToCatch;
    if (sparkles) sparkles->emissionRate = Lerp(FirstSparkles, LastSparkles, childIndicator->fillAmount);
    if (childIndicator->fillAmount < 1) return;
    isParcelOver = false;
    // Set before the hand-over starts, as Update would otherwise begin it again on the next frame.
    // The controller also stops answering presses by it.
    isParcelCaught = true;
    childIndicator->fillAmount = 0;
    if (sparkles) sparkles->Stop();
    if (burst) {
        burst->Play();
        AudioController::PlaySound("Sparkle");
    }
    rope->SetActive(false);
    animator->Play("standIdle");

    parcel->Get<Joint>()->SetEnabled(false);
    Freeze(*parcel->Get<RigidBody>());
    // A pressed Bluvo may have drawn the parcel here with a move that is still running.
    Tween::KillAll(parcel);
    parcel->SetParent(Owner());
    const auto finish = [] {
        const auto flight = QuadcopterDelivery3HouseController::instance();
        flight->Start(flight->FinishLavel());
    };
    Tween::ScaleTo(parcel, 0, HandOverSeconds);
    Tween::MoveTo(parcel, Owner().Position().XY() + Vec2(0, 0.4f), HandOverSeconds).OnComplete({this, finish});
}

void QuadcopterDelivery3HouseController::Describe(Schema& schema) {
    using Self = QuadcopterDelivery3HouseController;
    schema.Field("houses", &Self::houses);
    schema.Field("Bluvos", &Self::Bluvos);
    schema.Field("buttons", &Self::buttons);
    schema.Field("FingerTutorial", &Self::FingerTutorial);
    schema.Field("parcel", &Self::parcel);
    schema.Field("wind", &Self::wind);
    schema.Field("levelUI", &Self::levelUI);
}

void QuadcopterDelivery3HouseController::OnCreate() {
    Publish(this);
    bluvo = Random::Pick(Bluvos);
    bluvo->Owner().SetActive(true);
    // Hung on the chosen Bluvo, the finger goes along when ChooseOpenedWindow moves it to a
    // window.
    FingerTutorial->SetParent(bluvo);
    FingerTutorial->SetLocalPosition({});
    FingerTutorial->SetActive(false);

    const auto showFinger = [this](bool show) {
        FingerTutorial->SetActive(show);
        Log::Info("{}", show ? "OnGiveUserHelp" : "OnTakeHelpBackFromUser");
    };
    _userHelp = Torvane::HelpByTimeIfUserDontDoRightAction::GetNewInstance(SecondsBeforeHint);
    _userHelp->OnGiveUserHelp += {this, [showFinger] { showFinger(true); }};
    _userHelp->OnTakeHelpBackFromUser += {this, [showFinger] { showFinger(false); }};
}

Routine QuadcopterDelivery3HouseController::Begin() {
    co_await NextFrame();
    AudioController::PlayMusic("Loop 11 song", 0.5f);
    AudioController::SetMusicVolume(0.35f);

    for (const auto& each : houses) each->SetActive(false);
    const auto house = Random::Pick(houses);
    house->SetActive(true);
    SetHousePartColor(HousePartType::ROOF, house);
    SetHousePartColor(HousePartType::WALL, house);
    ChooseOpenedWindow(house);

    ageCategory = AgeCategoryOf(GameSettings::Difficulty());
    QuadcopterMovementBehaviour::instance()->SetControllType(QuadcopterControlType::BUTTONS);
    AudioController::PlaySound("Motor", StreamGroup::FX, 0.4f, true);
    Start(PlayLevelStart());
}

std::optional<Color> QuadcopterDelivery3HouseController::HexToColor(std::string text) {
    for (auto at = text.find("0x"); at != std::string::npos; at = text.find("0x", at)) text.erase(at, 2);
    std::erase(text, '#');
    if (text.size() < 6) return {};
    // "0xFF8800" becomes "#FF8800", eight digits are kept whole, and seven are cut to six. Shorter
    // text has already given no colour, which leaves the house as authored.
    return Color::Parse("#" + (text.size() == 8 ? text : text.substr(0, 6)));
}

void QuadcopterDelivery3HouseController::SetHousePartColor(HousePartType part, Ref<SceneObject> house) {
    const bool isWall = part == HousePartType::WALL;
    const auto color = HexToColor(Prefs().GetString(isWall ? WallsColorKey : RoofColorKey));
    if (!color) return;
    for (const auto& piece : house->ChildAt(isWall ? "walls" : "roof")->Children()) {
        piece->Get<Sprite>()->color = *color;
    }
}

void QuadcopterDelivery3HouseController::ChooseOpenedWindow(Ref<SceneObject> house) {
    const auto windows = house->ChildAt("window_open")->Children();
    const auto window = Random::Pick(windows);
    window->SetActive(true);
    SceneObject& receiver = bluvo->Owner();
    receiver.SetParent(window);
    receiver.SetPosition(window->ChildAt("BluvoPosition")->Position().WithZ(-1));
    // On the right half, at x = 3 say, the Bluvo is turned about to face the other way; at -3 it
    // is not. The turn adds to the rotation it has, so this must run once.
    receiver.Rotate({1, receiver.Position().x > 0 ? 180.0f : 0.0f, 1});
    bluvo->animator->Play("jump");
}

Routine QuadcopterDelivery3HouseController::PlayLevelStart() {
    co_await SayPhrase(0, 0.5f);
    if (ageCategory == AgeCategory::FIVE_PLUS) {
        co_await SayPhrase(1, 0.5f);
        HighlightButtons();
        co_await SayPhrase(2, 0);
    } else if (!bluvo->isParcelCaught) {
        // Steering already works during the first line, so the parcel may have been caught by now,
        // and a hint would then have nothing to ask for.
        _userHelp->StartWork();
    }
    // From here on PlayTipPhrase may speak without talking over the intro.
    areIntroPhrasesPlayed = true;
}

Routine QuadcopterDelivery3HouseController::SayPhrase(int index, float delay) {
    static constexpr std::array Lines = {"zq-78", "zq-68", "zq-80"};
    co_await Narrator::Talk(Lines.at(index));
    co_await Seconds(delay);
}

void QuadcopterDelivery3HouseController::HighlightButtons() {
    for (const auto& button : buttons->Children()) {
        for (const Tween& flash :
             {Tween::ColorTo(button->Get<Image>(), {0, 1, 0, 1}, 0.5f), Tween::ScaleTo(button, 1, 0.5f)}) {
            // Four passes of half a second end back at the first colour and size after 2 seconds;
            // an odd number would leave the buttons green.
            flash.SetEase(Ease::Linear).SetLoops(4, LoopType::Yoyo);
        }
    }
}

void QuadcopterDelivery3HouseController::Update() {
    if (ageCategory != AgeCategory::TWO_PLUS || bluvo->isParcelCaught) return;
    if (!_isIdleLogicPerformed && Input::PointerPressed()) SendParcelToPressedBluvo();
    if (_isIdleLogicPerformed && Input::PointerReleased()) TakeParcelBack();
}

void QuadcopterDelivery3HouseController::SendParcelToPressedBluvo() {
    Log::Info("message1");
    for (const auto& collider : Physics::AllAt(PointerWorldPoint().XY())) {
        Log::Info("message2");
        if (collider->Owner().name.find("Bluvo") == std::string::npos) continue;
        Log::Info("message3");
        if (_userHelp->HelpStatus() == Torvane::PopUpStatus::Hiden) FingerTutorial->SetActive(false);
        _userHelp->NotifyUserDidRightAction();
        _isIdleLogicPerformed = true;
        Freeze(*parcel);
        // After an earlier return it is a child of the quadcopter and would be dragged along.
        parcel->Owner().SetParent({});
        parcel->Owner().SetRotation({});
        _parcelMove.Kill();
        // Arriving is not enough: the finger must stay down until the ring fills, since a release
        // starts the way back.
        _parcelMove = Tween::MoveTo(parcel, bluvo->Owner().Position().XY(), 1);
    }
}

void QuadcopterDelivery3HouseController::TakeParcelBack() {
    Log::Info("message4");
    _isIdleLogicPerformed = false;
    // The rope no longer pulls the frozen parcel, so the quadcopter carries it.
    parcel->Owner().SetParent(QuadcopterMovementBehaviour::instance());
    _parcelMove.Kill();
    // The goal is counted from the quadcopter, 1.5 below it, so it holds even if the quadcopter
    // moves meanwhile. The body stays kinematic, and the wind no longer swings it.
    _parcelMove = Tween::LocalMoveTo(parcel, {0, -1.5f}, 1);
}

Routine QuadcopterDelivery3HouseController::FinishLavel() {
    // Stopped first, so that no hint comes up during the farewell.
    _userHelp->Stop();
    co_await Narrator::Talk(Torvane::Common::PostOfficerHaveNiceDay);
    co_await Seconds(0.5f);
    Prefs().SetInt(SkipIntroKey, 1);
    GameMapScene::TransitHereAfterEndOfTask();
}

}  // namespace Quorvel
