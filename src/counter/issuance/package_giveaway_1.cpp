/*
 * Serves consumers whose parcel may or may not be on the shelf. Serve starts Tavi's explanation
 * without waiting for it, and ChildsTurn ends in one of two ways: a parcel is given, which sets
 * packageFound, or the OK button is pressed, which clears it. That flag then chooses between
 * settling up and an apology. Update feeds the presses into both ways; the youngest tap a parcel,
 * while the others drag it.
 */
#include "counter/issuance/package_giveaway_1.h"

#include "counter/shared/pointer.h"
#include "extenders/extenders.h"
#include "framework/state/game_settings.h"
#include "services/tutorial/finger_tutorial.h"

using namespace Torvane;
using namespace Torvane::Extenders;
using HandOver::Beat;

namespace {

constexpr int MostConsumers = 6;
constexpr std::array Apologies = {"zq-58", "zq-59", "zq-60"};

}  // namespace

void PackageGiveaway1::OnStart() {
    _okButton = Find("Ok_Button");
    OpenCounter(MostConsumers);
}

Routine PackageGiveaway1::Serve() {
    co_await HandOver::Ask(this, currentConsumer, tavi, IdleTypes::Post_Dialogue_Idle);
    const RoutineHandle explaining = Start(ExplainTask());
    HandOver::FadeIn(*this, consumersPackage->transparentBox);
    _okButton->Get<BoxCollider>()->SetEnabled(true);
    co_await ChildsTurn();

    // The child may answer while Tavi is still talking, so whatever is left of the explanation is
    // cut off here.
    explaining.Stop();
    HandOver::FadeOut(*this, consumersPackage->cloud);
    Log::Info("МОЛОДЕЦ");
    HandOver::FinishTalk(tavi);
    co_await Seconds(Beat);
    if (packageFound) {
        co_await tavi->SoundBehavior->Talk("zq-54");
        co_await Seconds(Beat);
        co_await Settle(AppendDelay(HandOver::SignBill(this), Beat));
    } else {
        co_await tavi->SoundBehavior->Talk(Rand::GetRandomItem(Apologies));
    }
}

Routine PackageGiveaway1::ExplainTask() {
    co_await tavi->SoundBehavior->Talk(GameSettings::IsYoungest() ? "zq-51" : "zq-53");
    Start(PulseOnce(_okButton));
    // One that a touch has hidden would hold on to its hand for ever.
    if (finger) finger->Owner().Destroy();
    finger = KUZ_Tutorials::FingerTutorial::Create(Tap(_okButton, false).SetLoops(3));
    finger->SetLoops(1000).OnUpdate({this, &PackageGiveaway1::HideFingerAtTouch}).Play();
    co_await tavi->SoundBehavior->Talk("zq-52");
}

void PackageGiveaway1::HideFingerAtTouch() {
    if (Input::TouchCount() > 0 && finger->IsPlaying()) finger->Hide();
}

void PackageGiveaway1::Update() {
    for (const auto& collider : PressedColliders()) {
        if ((game || game2plus) && Ref<SceneObject>(collider) == _okButton) ReportMissing();
        if (const auto parcel = collider->Get<DragGame_Child>(); parcel && GameSettings::IsYoungest())
            OnParcelTapped(parcel);
    }
    UpdateHard();
}

// Clears game2plus for a tapping turn and, through GameFinished, game for a dragging one, so that
// ChildsTurn ends in either mode.
void PackageGiveaway1::ReportMissing() {
    Log::Info("нету!");
    AudioController::PlaySound("no");
    HandOver::FadeOut(*this, consumersPackage->transparentBox);
    _okButton->Get<Animator>()->Play("ButtonPress");
    packageFound = false;
    game2plus = false;
    GameFinished();
}

void PackageGiveaway1::OnParcelTapped(Ref<DragGame_Child> parcel) {
    Log::Info("has drag game child");
    if (!game2plus || !IsWanted(*parcel)) return;
    Log::Info("right number: {}", parcel->objValue);
    GiveTappedParcel(parcel);
    // A tapping turn lasts until the parcel lands, and a press during the flight would turn a
    // found parcel into a missing one. Serve enables the button again for the next consumer.
    _okButton->Get<BoxCollider>()->SetEnabled(false);
}

void PackageGiveaway1::OnParcelFound() {
    ParcelPicking::OnParcelFound();
    packageFound = true;
}

Routine PackageGiveaway1::MoveToCorrectPlace(Ref<SceneObject> from, Ref<SceneObject> to) {
    Log::Info("222");
    // Ending a pulse takes half a second, and the flight waits a full one before it shrinks the
    // parcel, so the two do not compete for its scale.
    StopHelp();
    co_await FlyIntoHand(from, to, [] { Log::Info("moving..."); });
}

void PackageGiveaway1::StartHelp() {
    const auto parcel = FindWantedParcel();
    StartPulse(parcel ? parcel : _okButton, Vec3::All(1));
}

Routine PackageGiveaway1::DropCorret(Ref<DragGame_Child> parcel, Ref<DragGame_Parent> target) {
    co_await Seconds(Beat);
    parcel->Owner().SetActive(false);
    parcel->DropCorret(target);
}

Routine PackageGiveaway1::PushButton() {
    const auto button = Find("BUTTON");
    // Each step covers 4 * delta of the remaining way, so y nears its goal without reaching it.
    // The goals therefore lie past the loop limits, 0.08 below 0.1 and 0.35 above 0.344. At a
    // delta of 0.02, y goes from 0.35 to 0.3284.
    const auto easeTowards = [&](float y) {
        button->SetLocalPosition(Lerp(button->LocalPosition().XY(), Vec2(0, y), 4 * Time::Delta()));
        return EndOfFrame();
    };
    while (button->LocalPosition().y > 0.1f) co_await easeTowards(0.08f);
    while (button->LocalPosition().y < 0.344f) co_await easeTowards(0.35f);
}
