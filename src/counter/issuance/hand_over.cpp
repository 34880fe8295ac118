/*
 * Supplies the steps of serving a customer at the counter: walking in with a package, asking,
 * signing, paying and leaving. A caller strings them together and passes in the figures. The
 * routines are awaited in turn, while fades and the walk off are started on a host component and
 * run on beside the caller. Signing and payment wait on controllers of their own, and the step
 * goes on once those report their end.
 */
#include "counter/issuance/hand_over.h"

#include "counter/payment/payment_controller.h"
#include "counter/shared/sub_scene.h"
#include "dayflow/waybills/signing.h"
#include "engine/application.h"
#include "engine/physics/collider.h"
#include "engine/ui/world_text.h"
#include "extenders/extenders.h"
#include "framework/ui/overlay_canvas.h"

using namespace Torvane;
using namespace Torvane::Extenders;
using namespace Quorvel;

namespace {

// Keeps no record of earlier states: switching on enables each box collider found, also one that
// was off before.
void SwitchBoxColliders(bool on) {
    for (const auto& collider : FindComponents<BoxCollider>()) collider->SetEnabled(on);
}

}  // namespace

void HandOver::OpenCounter() {
    if (const auto canvas = CanvasUIController::instance()) canvas->SetSkipButtonActive(false);
    AudioController::PlayMusic("Loop 15 song", 0.5f);
}

Ref<Hero> HandOver::FindTavi() {
    return Find("Tavvi2")->Get<Hero>();
}

Ref<Package> HandOver::PackageOf(Ref<Hero> consumer) {
    return consumer->Owner().GetInChildren<Package>();
}

Routine HandOver::WalkIn(Ref<Hero> consumer) {
    const auto package = PackageOf(consumer);
    package->cloud->SetActive(false);
    // A package may have no transparent box, but it must have a cloud, which Ask fades in later.
    if (package->transparentBox) package->transparentBox->SetActive(false);
    consumer->CharacterAnimations->SetWalkingType(WalkingTypes::Walk);
    consumer->CharacterAnimations->SetIdleType(IdleTypes::Dialogue_Idle);
    consumer->AnimationMachine->SetBool("box", true);
    co_await consumer->Walking->Walk("EndPos");
}

void HandOver::FadeIn(Component& host, Ref<SceneObject> object) {
    // Made clear before it is switched on, so that the fade to 1 does not begin with a flash of
    // the full picture.
    host.Start(TransparentOverSeconds(object, 0, 0));
    object->SetActive(true);
    host.Start(TransparentOverSeconds(object, 1, Beat));
}

void HandOver::FadeOut(Component& host, Ref<SceneObject> object) {
    host.Start(DissapearObjectOverSeconds(object, Beat, true, true));
}

Routine HandOver::Ask(Ref<Component> host, Ref<Hero> consumer, Ref<Hero> tavi, IdleTypes listening) {
    FadeIn(*host, PackageOf(consumer)->cloud);
    consumer->AnimationMachine->Play("Dialogue");
    tavi->CharacterAnimations->SetIdleType(listening);
    tavi->AnimationMachine->Play("Dialogue_Post");
    // The wait follows the length of the customer's current animation state, so it must come after
    // Play.
    co_await Seconds(consumer->AnimationMachine->CurrentState().length);
    AudioController::PlaySound("Throw");
}

// Undoes the listening idle that Ask leaves on the clerk, so it belongs after each Ask.
void HandOver::FinishTalk(Ref<Hero> tavi) {
    tavi->AnimationMachine->Play("Dialogue_Post_End");
    tavi->CharacterAnimations->SetIdleType(IdleTypes::Idle0);
}

// The result is a fresh coin toss at each call, so a caller that needs it twice must keep it. The
// name of the active scene is stored first, and so must still be the counter's at this point.
bool HandOver::ChooseWaybill() {
    Prefs().SetString("SceneNameBuffer", Stage::Active()->Name());
    return Rand::RandomBool();
}

Routine HandOver::TakeSignature(Ref<Hero> tavi, Routine signing) {
    co_await tavi->SoundBehavior->Talk("zq-55");
    co_await Seconds(0.5f);
    co_await tavi->SoundBehavior->Talk("zq-56");
    co_await Seconds(Beat);
    // Box colliders of the hall are off while the signing runs, so that presses meant for the
    // paper do not reach them.
    SwitchBoxColliders(false);
    co_await std::move(signing);
    SwitchBoxColliders(true);
}

Routine HandOver::SignBill(Ref<Component> host) {
    const auto waybill = SignTheWaybillController::Open();
    co_await waybill->WaitForEnd();
    const auto document = waybill->Owner().Root();
    // The fade outlives this routine, so it runs on the host, and the document is destroyed only
    // when it is over.
    host->Start(Append(DissapearObjectOverSeconds(document, Beat, true, true), {document, &SceneObject::Destroy}));
}

Routine HandOver::TakePayment(Ref<Hero> tavi, Ref<SceneObject> hall, Callback<> whileDark) {
    co_await tavi->SoundBehavior->Talk("zq-57");
    co_await Seconds(Beat);
    co_await SubScene::Open("Payment", hall);
    // The instance is looked up at each check; the scene has to be open by now for there to be
    // one.
    co_await Until([] { return LevelController::PaymentMoneyController::instance()->isLevelEnded; });
    co_await SubScene::Close("Payment", hall, whileDark);
}

void HandOver::TurnSlip(Ref<Hero> consumer, bool facingLeft) {
    const auto hand = consumer->Owner().FindInSubtree("Ruka_2");
    // A customer without that hand, or with no writing in it, is left as is. Only the writing
    // turns, not the hand.
    if (const auto writing = hand ? hand->GetInChildren<WorldText>() : nullptr) {
        writing->Owner().SetEulerAngles({0, facingLeft ? 180.0f : 0.0f, 0});
    }
}

void HandOver::WalkOff(Component& host, Ref<Hero> consumer) {
    TurnSlip(consumer, true);
    // Not awaited, so the caller can go on while the customer leaves.
    host.Start(consumer->Walking->Walk("StartPos"));
}
