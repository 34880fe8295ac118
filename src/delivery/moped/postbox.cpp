/*
 * Decides whether a roadside postbox holds a letter, opens it and sends the letter flying to the
 * ride's target box. Enabling draws the letter and closes the box; `Open` resets the letter, and
 * `CatchLetter` starts the flight, at whose end the ride counts it. Taps and, for the youngest,
 * contact with a collider both lead to these two methods, and `_wasLetterTaken` keeps one letter
 * from being counted twice.
 */
#include "delivery/moped/postbox.h"

#include "delivery/moped/moped_ride.h"
#include "engine/animation/tween.h"
#include "extenders/rand.h"
#include "framework/input/trigger_2d.h"
#include "framework/state/game_settings.h"
#include "services/audio/audio_controller.h"

namespace Quorvel::MopedDelivery {
namespace {

using namespace Torvane::InputManagement::Local;

}  // namespace

void PostboxController::Describe(Schema& schema) {
    schema.Field("ObjectToOpenBoxOnItNear", &PostboxController::ObjectToOpenBoxOnItNear);
}

void PostboxController::OnCreate() {
    _closedPostbox = Owner().Child(0);
    _openedPostbox = Owner().Child(1);
    _letter = Owner().Child(2);
    // `CatchLetter` moves and scales the letter, so its resting place and size are kept here for
    // `Open` to restore.
    _letterOriginPostition = _letter->LocalPosition();
    _letterOriginScale = _letter->LocalScale();
    Get<Collider>()->SetEnabled(true);
    if (GameSettings::IsYoungest())
        Owner().Add<Torvane::Trigger2D>()->TriggerEnter += {this, &PostboxController::OnContact};
}

void PostboxController::OnEnable() {
    _hasLetter = DrawLetter();
    Close();
    // One that passed untouched still has its responder.
    if (_responder) return;
    _responder = Owner().Add<SelectableBehaviour>();
    _responder->Selected += {this, [this](const LocalInputParam&) { OnTap(); }};
}

bool PostboxController::DrawLetter() {
    int& emptyInARow = *PostboxesWithoutLetterInSequence;
    const bool hasLetter =
        Torvane::Rand::Chance(GameSettings::IsYoungest() ? 0.8f : 0.7f) || emptyInARow >= MaxPostboxesWithoutLetter;
    // After three empty boxes in a row the count stands at 3, so the fourth box is certain to get
    // a letter, and the count returns to 0.
    emptyInARow = hasLetter ? 0 : emptyInARow + 1;
    return hasLetter;
}

void PostboxController::Close() {
    _closedPostbox->SetActive(true);
    _openedPostbox->SetActive(false);
    _letter->SetActive(false);
}

void PostboxController::Open(bool isTop) {
    _closedPostbox->SetActive(false);
    _openedPostbox->SetActive(true);
    _letter->SetActive(_hasLetter);
    _letter->SetLocalPosition(_letterOriginPostition);
    _letter->SetLocalScale(_letterOriginScale);
    _letter->Get<Sprite>()->order = isTop ? 1 : 2;
    // An empty box counts as already emptied, so `CatchLetter` returns at once.
    _wasLetterTaken = !_hasLetter;
}

void PostboxController::OnTap() {
    // Tested before opening: a box with a letter keeps its responder for the second tap, while an
    // empty one gives it up on the first.
    if (IsOpened() || !_hasLetter) StopAnsweringTaps();
    if (IsOpened()) {
        CatchLetter();
    } else {
        Open(true);
    }
}

void PostboxController::OnContact(Ref<Collider> other) {
    if (other == ObjectToOpenBoxOnItNear && !IsOpened()) Start(EmptyItself());
}

Routine PostboxController::EmptyItself() {
    co_await NextFrame();
    Open(true);
    co_await Seconds(0.5f);
    // A tap during the half second may have caught the letter already; then this does nothing.
    CatchLetter();
    StopAnsweringTaps();
}

void PostboxController::StopAnsweringTaps() {
    engine::Destroy(std::exchange(_responder, nullptr));
}

void PostboxController::CatchLetter() {
    if (std::exchange(_wasLetterTaken, true)) return;
    const auto ride = LevelController::MopedDeliveryController::instance();
    AudioController::PlaySound("Zvyk zaleta");
    ride->PlayWowEffect(Owner());

    // A letter from the near row flies in front of the rider.
    const int extraOrder = Owner().Position().y < -1 ? 100 : 0;
    _letter->Get<Sprite>()->order += extraOrder;
    // The amount is captured by value, so that just what was added is taken off when the letter
    // has shrunk.
    const auto putAway = [this, extraOrder] {
        _letter->SetActive(false);
        _letter->Get<Sprite>()->order -= extraOrder;
    };
    const auto arrive = [this, ride, putAway] {
        AudioController::PlaySound("Pismo", StreamGroup::FX, 0.6f);
        ride->UpdateLettesNumberText();
        Tween::ScaleTo(_letter, 0, 0.5f).OnComplete({this, putAway});
    };
    Tween::MoveTo(_letter, ride->targetBox->Position() + Vec3(0.5f, 0), 1);
    Tween::ScaleTo(_letter, 1.1f, 1).OnComplete({this, arrive});
}

Routine PostboxController::SayIntroPhrases(float delay) {
    co_await Seconds(AudioController::PlaySound("zq-84").TimeLeft() + delay);
    AudioController::PlaySound("zq-85");
}

}  // namespace Quorvel::MopedDelivery
