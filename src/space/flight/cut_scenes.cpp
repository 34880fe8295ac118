/*
 * Plays the two cut scenes as coroutines, started from `OnStart` with the objects that `OnCreate`
 * has looked up. `FlyCutBefore` drives the car in, swaps its passenger for a walking hero with the
 * box and loads the flight. `FlightCutController` draws a landscape and a receiver, has the box
 * handed over and goes on to the map. In both there is a single box object, which changes hands by
 * getting a new parent.
 */
#include "space/flight/cut_scenes.h"

#include "dayflow/flow/scenes_fsm.h"
#include "dayflow/map/game_map_scene.h"
#include "dayflow/shared/package.h"
#include "extenders/extenders.h"
#include "framework/scene/static_params.h"
#include "space/flight/camera_controller.h"

namespace {

constexpr float CarSpeed = 4;
constexpr float WalkSpeed = 2.5f;
constexpr float BoxSpeed = 3;
constexpr Vec3 BesideTheCar{7.99f, -1.17f, 0};

void Follow(Ref<SceneObject> object) {
    (*CameraController::instance)->SetFollow(object).AllowMove(true).SetDelta({0, 2.3f});
}

void PutInto(Ref<SceneObject> holder, Ref<SceneObject> box) {
    box->SetPosition(holder->Position());
    box->SetParent(holder);
}

Ref<SceneObject> HandOf(Ref<SceneObject> character) {
    return character->GetInChildren<Package>()->hand;
}

// Switches the drawn entry's object on and all the others off, so exactly one of them shows.
template <class T>
Ref<T> KeepOneOf(const std::vector<Ref<T>>& all) {
    const Ref<T> kept = Random::Pick(all);
    for (const auto& each : all) each->Owner().SetActive(each == kept);
    return kept;
}

}  // namespace

void FlyCutBefore::OnCreate() {
    tavi = Find("Tavvi2")->Get<Hero>();
    boxHolder = FindChildsNameContains(tavi, "BoxHolder").back();
    CharCar = Find("CharCar");
    Box = Find("Box_Main");
}

Routine FlyCutBefore::Process() {
    co_await NextFrame();
    // Not awaited, so that it watches the car while the next line is still driving it.
    Start(WaitCamAction());
    co_await StaticParams::MoveToCorrectPlaceTowards(CharCar, Find("CarPos (1)"), CarSpeed);

    CharCar->ChildAt("car_anim")->Get<Animator>()->SetTrigger("Stop");
    // The figure sitting in the car is hidden as the walking hero appears beside it, or there
    // would be two of him.
    for (const auto& part : CharCar->Subtree()) {
        if (part->name == "Tavvi") part->SetActive(false);
    }
    tavi->Owner().SetPosition(BesideTheCar);
    SetBox(boxHolder);
    Follow(tavi);
    co_await NextFrame();
    tavi->AnimationMachine->Play("Box_1");
    co_await Seconds(1);

    tavi->Walking->SetWalkSpeed(WalkSpeed);
    for (int point = 1; point <= 4; ++point) co_await tavi->Walking->Walk(fmt::format("TaviPos ({})", point));
    ScenesFSM::LoadScene(KUZ::Scenes::Flight);
}

// The loop runs while the car is to the right of the camera, so the car has to come from the
// right.
Routine FlyCutBefore::WaitCamAction() {
    while (Camera::Main()->Owner().Position().x < CharCar->Position().x) co_await NextFrame();
    Follow(CharCar);
}

void FlyCutBefore::SetBox(Ref<SceneObject> holder) {
    PutInto(holder, Box);
}

namespace Dravik {

void FlightCutController::OnCreate() {
    const auto landscape = KeepOneOf(FindComponents<FlightBgItem>());
    landscape->Owner().SetPosition({});
    Camera::Main()->background = landscape->camColor;

    std::vector<Ref<Hero>> others;
    for (const auto& hero : FindComponents<Hero>()) {
        if (hero->HeroType == HeroType::BluvoTavi) {
            tavi = hero;
        } else {
            others.push_back(hero);
        }
    }
    Box = Find("Box_Main");
    other = KeepOneOf(others);
}

Routine FlightCutController::Process() {
    co_await NextFrame();
    SetBox(tavi, HandOf(tavi));
    co_await Seconds(1);
    Follow(tavi);
    tavi->AnimationMachine->Play("Box_1");
    co_await Seconds(1);
    co_await tavi->Walking->Walk("TaviPos (1)");
    tavi->Walking->SetOpinionDirection(Direction::Right);

    co_await other->Walking->Walk("OtherPos (2)");
    other->AnimationMachine->Play("Box_1");
    other->AnimationMachine->SetBool("box", true);
    co_await Seconds(1);
    co_await GiveBox(HandOf(other));
    // The giver's "box" flag is cleared only once the box has arrived in the other hand.
    tavi->AnimationMachine->SetBool("box", false);
    co_await Seconds(1);
    co_await other->Walking->Walk("OtherPos (3)");

    tavi->AnimationMachine->Play("JoyJumping");
    co_await Seconds(1);
    GameMapScene::TransitHereAfterEndOfTask();
}

void FlightCutController::SetBox(Ref<Hero> hero, Ref<SceneObject> holder) {
    hero->AnimationMachine->SetBool("box", true);
    PutInto(holder, Box);
}

// The box is freed first, so that it no longer moves with the giver's hand on its way. As the
// target's child it then goes along with the receiver.
Routine FlightCutController::GiveBox(Ref<SceneObject> target) {
    Box->SetParent(nullptr);
    co_await StaticParams::MoveToCorrectPlaceTowards(Box, target, BoxSpeed);
    Box->SetParent(target);
}

}  // namespace Dravik
