/*
 * Plays short street reactions, with isActive as the signal between waker and performer.
 * FunController sets the flag on the element beside it and waits until the element clears it
 * before timing the next random pause. The trash can is also woken by a player who enters its
 * volume, while the dog just polls the flag. The leaning tree takes no part in this and reacts
 * straight to contact.
 */
#include "counter/props/fun_elements.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "extenders/animators.h"
#include "services/audio/audio_controller.h"

using namespace Torvane::Extenders;

void FanElementTree::Describe(Schema& schema) {
    schema.Field("tree", &FanElementTree::tree);
}

void FanElementTree::OnTriggerEnter(const Contact& other) {
    if (other.tag == "Player") Tween::RotateTo(tree, tree->EulerAngles().WithZ(1), 2).SetEase(Ease::OutBounce);
}

namespace FunElements {

void FunController::Describe(Schema& schema) {
    schema.Field("TimeRepeatMin", &FunController::TimeRepeatMin);
    schema.Field("TimeRepeatMax", &FunController::TimeRepeatMax);
}

Routine FunController::WakeNowAndThen() {
    while (true) {
        co_await Seconds(Random::Range(TimeRepeatMin, TimeRepeatMax));
        const auto element = Get<FunElementBase>();
        element->isActive = true;
        co_await While([element] { return element->isActive; });
    }
}

void FunElementContainer::Describe(Schema& schema) {
    schema.Field("element", &FunElementContainer::element);
    schema.Field("elementCrash", &FunElementContainer::elementCrash);
    schema.Field("timeClose", &FunElementContainer::timeClose);
    schema.Field("lengthSound", &FunElementContainer::lengthSound);
}

void FunElementContainer::OnStart() {
    AudioController::SetMusicVolume(0.5f, false);
    ShowBurst(false);
}

void FunElementContainer::Update() {
    ShowBurst(isActive);
    if (!isActive) return;
    if (timeClose > 0) {
        timeClose -= Time::Delta();
    } else {
        isActive = false;
        // Refilled at closing, so the next opening lasts the full five seconds; a second visit
        // while it is open does not extend the current one.
        timeClose = OpenSeconds;
    }
}

void FunElementContainer::OnVolumeEnter(BoxVolume& other) {
    if (other.Owner().tag != "Player") return;
    AudioController::PlaySound("Big_trash_mouse");
    isActive = true;
}

void FunElementContainer::ShowBurst(bool burst) const {
    element->SetActive(!burst);
    elementCrash->SetActive(burst);
}

void FunElementDog::OnStart() {
    _animator = Get<Animator>();
    Start(Control());
}

Routine FunElementDog::Control() {
    while (true) {
        if (isActive) {
            // Drawn once per performance, so that run and bark share a variant: DogRun with
            // DogWoof, or DogRun2 with DogWoof2.
            const std::string variant = Random::Range(0, 2) == 0 ? "" : "2";
            co_await PlayFullAnimation(_animator, "DogRun" + variant);
            co_await PlayAnimationForTime(_animator, "DogWoof" + variant, 2);
            co_await PlayAnimation(_animator, "None");
            isActive = false;
        }
        // Hands control back on each pass; without it an idle dog would loop here forever.
        co_await EndOfFrame();
    }
}

}  // namespace FunElements
