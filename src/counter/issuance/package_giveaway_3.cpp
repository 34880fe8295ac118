/*
 * Leads each consumer from the counter to the store room and back, with the camera panning
 * alongside. PanTo sets a goal, Update moves the camera towards it frame by frame, and Serve waits
 * at both ends until moveCamera is clear. Taps by the youngest are judged in Update, while the
 * shared base handles drags and reports wrong drops to OnWrongParcel.
 */
#include "counter/issuance/package_giveaway_3.h"

#include "counter/shared/pointer.h"
#include "engine/animation/tween.h"
#include "engine/ui/world_text.h"
#include "extenders/extenders.h"
#include "framework/state/game_settings.h"

using namespace Torvane;
using HandOver::Beat;

namespace {

constexpr int MostConsumers = 5;
constexpr float PanSpeed = 5;
constexpr float PanTolerance = 0.1f;
constexpr float CameraSize = 5;

}  // namespace

void PackageGiveaway3::OnStart() {
    OpenCounter(MostConsumers);
}

Routine PackageGiveaway3::Serve() {
    const auto cloud = consumersPackage->cloud;
    const Ref<SceneObject> picture = cloud->GetInChildren<Package>(true);
    const auto cameraAtRest = [this] { return !moveCamera; };

    // Hidden until the store room, where it takes the place of the writing in the cloud.
    picture->SetActive(false);
    co_await HandOver::Ask(this, currentConsumer, tavi, IdleTypes::Post_Dialogue_Idle_2);
    co_await tavi->SoundBehavior->Talk("zq-63");
    co_await Seconds(Beat);

    PanTo(cameraPos2);
    co_await currentConsumer->Walking->Walk("EndPos2");
    co_await Until(cameraAtRest);
    HandOver::FadeIn(*this, cloud);
    cloud->GetInChildren<WorldText>()->Owner().SetActive(false);
    picture->SetActive(true);
    currentConsumer->AnimationMachine->Play("Dialogue");
    AudioController::PlaySound("Throw");
    co_await Seconds(Beat);

    tavi->SoundBehavior->Talk(GameSettings::IsYoungest() ? "zq-64" : "zq-65");
    co_await ChildsTurn();
    co_await Seconds(Beat);
    HandOver::FadeOut(*this, cloud);
    cloud->SetActive(false);
    Log::Info("МОЛОДЕЦ");
    co_await Seconds(Beat);
    // A parcel that is still in the air would trail behind the consumer all the way.
    co_await _placing;

    PanTo(cameraPos1);
    // The way back leads left, from x -3.43 to -18.84, so the slip is turned for this walk only.
    HandOver::TurnSlip(currentConsumer, true);
    co_await currentConsumer->Walking->Walk("EndPos");
    HandOver::TurnSlip(currentConsumer, false);
    co_await Until(cameraAtRest);
    co_await Seconds(Beat);
    HandOver::FinishTalk(tavi);
    co_await Settle(SignBill());
}

Routine PackageGiveaway3::SignBill() {
    co_await HandOver::SignBill(this);
    Tween::To(Camera::Main(), &Camera::size, CameraSize, Beat);
}

void PackageGiveaway3::PanTo(Vec3 view) {
    cameraPos = view;
    moveCamera = true;
}

void PackageGiveaway3::MoveCamera() {
    SceneObject& camera = Camera::Main()->Owner();
    camera.SetPosition(MoveTowards(camera.Position(), cameraPos, PanSpeed * Time::Delta()));
    moveCamera = Distance(camera.Position(), cameraPos) >= PanTolerance;
}

void PackageGiveaway3::Update() {
    if (moveCamera) MoveCamera();
    for (const auto& collider : PressedColliders()) {
        const auto parcel = collider->Get<DragGame_Child>();
        if (!parcel || !game2plus || !GameSettings::IsYoungest()) continue;
        if (IsWanted(*parcel)) {
            GiveTappedParcel(parcel);
            // Ends the turn at the tap, not at the landing, which is why Serve still has to await
            // _placing.
            game2plus = false;
            return;
        }
        // Tested after the wanted parcel, so a right tap counts even while a wrong one is being
        // answered.
        if (pulsing) continue;
        OnWrongParcel();
        Start(PulseOnce(parcel));
    }
    UpdateHard();
}

void PackageGiveaway3::OnWrongParcel() {
    if (Random::Range(0, 2) == 0) {
        tavi->SoundBehavior->Talk("zq-25");
    } else {
        AudioController::PlaySound("wrong");
    }
}

Routine PackageGiveaway3::PulseOnce(Ref<SceneObject> obj) {
    pulsing = true;
    co_await TransformInstruments::PulseOnce(obj);
    co_await Seconds(0.5f);
    pulsing = false;
}

Routine PackageGiveaway3::MoveToCorrectPlace(Ref<SceneObject> from, Ref<SceneObject> to) {
    // Awaited, so that the parcel has its own size again before the flight shrinks it.
    if (pulsingObject) co_await EndPulse();
    co_await FlyIntoHand(from, to);
}

void PackageGiveaway3::StartHelp() {
    // The scale is read before the pulse changes it, so that EndPulse can restore it.
    if (const auto parcel = FindWantedParcel()) StartPulse(parcel, parcel->LocalScale());
}
