// The steps of serving a consumer that all three issuance tasks share. Fades and walks that nobody waits for run on
// `host`, the task's controller, which stays awake while the hall is switched off.
#pragma once

#include "dayflow/shared/package.h"
#include "framework/characters/hero.h"

namespace HandOver {

using Torvane::Hero;

/// Seconds of the pauses and fades between two steps.
constexpr float Beat = 1;
/// The seconds for which a child may do nothing right before a hint comes.
constexpr float HintDelay = 10;

/// Hides the skip button and starts the music.
void OpenCounter();
Ref<Hero> FindTavi();
Ref<Package> PackageOf(Ref<Hero> consumer);

Routine WalkIn(Ref<Hero> consumer);
void FadeIn(Component& host, Ref<SceneObject> object);
/// Ends with the object switched off, and opaque again.
void FadeOut(Component& host, Ref<SceneObject> object);
/// The consumer asks, with a thought cloud, and Tavi listens.
Routine Ask(Ref<Component> host, Ref<Hero> consumer, Ref<Hero> tavi, Torvane::IdleTypes listening);
void FinishTalk(Ref<Hero> tavi);

/// Notes the scene in the store, and tosses a coin between the waybill and the payment.
bool ChooseWaybill();
/// Tavi asks for a signature, and only what `signing` creates can be touched while it runs.
Routine TakeSignature(Ref<Hero> tavi, Routine signing);
/// Shows the waybill until it is signed, and leaves it fading away.
Routine SignBill(Ref<Component> host);
/// `whileDark` poses the characters before the hall is seen again.
Routine TakePayment(Ref<Hero> tavi, Ref<SceneObject> hall, Callback<> whileDark);

/// Keeps the writing on the consumer's slip, if there is any, facing the child.
void TurnSlip(Ref<Hero> consumer, bool facingLeft);
void WalkOff(Component& host, Ref<Hero> consumer);

}  // namespace HandOver
