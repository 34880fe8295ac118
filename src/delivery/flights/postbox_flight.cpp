/*
 * Runs a street task in which the quadcopter is led or sent into open mailboxes, each touch
 * swapping an open mailbox for a closed copy and adding one to a count. Control starts indoors in
 * Begin and moves to the street, where the end of the spoken lines sets areIntroPhrasesPlayed, for
 * which the first mailboxes wait before they grow. From then on a touch runs ReplaceWithClosed,
 * which reports to the controller through instance(). The controller updates the label, shows the
 * effect and, when the count meets the target, ends the task.
 */
#include "delivery/flights/postbox_flight.h"

#include "dayflow/map/game_map_scene.h"
#include "delivery/flights/quadcopter.h"
#include "delivery/street/background_scroller.h"
#include "engine/application.h"
#include "engine/platform/store.h"
#include "framework/characters/voice.h"
#include "framework/state/game_settings.h"

namespace Quorvel {

using LevelController::QuadcopterDelivery2Controller;
using Torvane::Narrator;

float Extensions::GetClipLength(const Animator& animator, std::string_view clipName) {
    return animator.FindClip(clipName) ? animator.ClipLength(clipName) : 0;
}

namespace QuadcopterDelivery {

void PostboxController::Describe(Schema& schema) {
    schema.Field("mailboxType", &PostboxController::mailboxType);
}

void PostboxController::OnStart() {
    // A first-setting mailbox gets its Pulse from the grow routine instead; started here as well,
    // two loops would drive one animator.
    if (mailboxType == MailboxType::OPENED && !isFirstSetting) Start(Pulse());
}

void PostboxController::Update() {
    if (Owner().Position().x < destroyPosX) Owner().Destroy();
}

Routine PostboxController::GrowScaleAfterIntroPhrasesRoutine() {
    constexpr float GrownScale = 0.4f;
    _animator->SetEnabled(false);
    // At zero scale TakesLetter is false, so presses and touches do nothing yet. Growing evenly to
    // 0.4 in 0.6 seconds, it passes the 0.1 threshold after 0.15.
    Owner().SetLocalScale({});
    co_await Until([] { return QuadcopterDelivery2Controller::instance()->areIntroPhrasesPlayed; });
    co_await Tween::ScaleTo(Owner(), GrownScale, 0.6f).SetEase(Ease::Linear);
    _animator->SetEnabled(true);
    Start(Pulse());
}

Routine PostboxController::Pulse() {
    for (;;) {
        co_await Seconds(static_cast<float>(Random::Range(1, 3)));
        _animator->speed = animatorSpeed;
        for (int beat = 0; beat < 3; ++beat) {
            _animator->SetBool("pulse", true);
            // At speed 4 the clip ends four times sooner, so a 1-second clip is waited on for
            // 0.25.
            co_await Seconds(Extensions::GetClipLength(*_animator, "postbox_1") / animatorSpeed);
            _animator->SetBool("pulse", false);
            // The bool has to stay down for a moment, or raising it again would change nothing and
            // the beats would run together.
            co_await Seconds(0.01f);
        }
        _animator->speed = 1;
    }
}

bool PostboxController::TakesLetter() const {
    return mailboxType == MailboxType::OPENED && Owner().LocalScale().x > 0.1f;
}

void PostboxController::OnPress() {
    // Ahead of the mailbox, which moves on while the quadcopter flies.
    constexpr Vec2 MeetingPoint{-1, 1.5f};
    if (!TakesLetter() || QuadcopterDelivery2Controller::instance()->ageCategory != AgeCategory::TWO_PLUS) return;
    // A mailbox at (3, -2) sends the quadcopter to (2, -0.5). The errand itself closes nothing;
    // that waits for the trigger contact.
    QuadcopterMovementBehaviour::instance()->MoveToTarget(Owner().Position().XY() + MeetingPoint, 0.55f);
}

void PostboxController::OnTriggerEnter(const Contact& other) {
    if (TakesLetter() && other.tag == "Quadcopter") ReplaceWithClosed();
}

void PostboxController::ReplaceWithClosed() {
    const auto flight = QuadcopterDelivery2Controller::instance();
    // Off first, so that this mailbox cannot report a second touch and be counted twice.
    Get<BoxCollider>()->SetEnabled(false);
    const auto closed = Instantiate(flight->closedMailboxes.at(colorIndex), Owner().Position(), {}, Owner().Parent());
    Tween::DelayedCall(1, {closed.Get(), [closed] { Tween::ScaleTo(closed, 0, 0.6f); }});
    flight->UpdateProgressLabelText();
    flight->PlayWowEffect(closed);
    Owner().Destroy();
}

}  // namespace QuadcopterDelivery

void QuadcopterDelivery2Controller::Describe(Schema& schema) {
    using Self = QuadcopterDelivery2Controller;
    StreetTask::Describe(schema);
    schema.Field("openedMailboxes", &Self::openedMailboxes);
    schema.Field("closedMailboxes", &Self::closedMailboxes);
    schema.Field("progressLabel", &Self::progressLabel);
    schema.Field("letterTemplate", &Self::letterTemplate);
    schema.Field("targetClosedMailBoxesNumber", &Self::targetClosedMailBoxesNumber);
}

void QuadcopterDelivery2Controller::OnCreate() {
    Publish(this);
    StreetTask::OnCreate();
    // Taken before any pop, so that each later pop grows from the authored size and not from a
    // swollen one.
    _progressLabelOriginScale = progressLabel->Owner().LocalScale();
}

Routine QuadcopterDelivery2Controller::Begin() {
    RefreshProgressLabelText();
    PlayIndoorMusic();
    co_await StayIndoors(SayIntroPhrases(0));
    PlayAfterIntroPhraseActions();
}

Routine QuadcopterDelivery2Controller::SayIntroPhrases(int index) {
    if (index == 0) {
        co_await TalkAndWalkOut(NarrateIntroLine());
    } else if (index == 1) {
        co_await Narrator::Talk("zq-67");
        co_await Seconds(0.5f);
        if (ageCategory == AgeCategory::FIVE_PLUS) co_await Narrator::Talk("zq-68");
        co_await Narrator::Talk("zq-69");
        areIntroPhrasesPlayed = true;
    }
}

void QuadcopterDelivery2Controller::PlayAfterIntroPhraseActions() {
    GoOutdoors("Loop 16 song");
    // Read before the street lines start, since they and OnPress choose by age.
    ageCategory = GameSettings::StoredAgeCategory();
    QuadcopterMovementBehaviour::instance()->SetControllType(QuadcopterControlType::FINGER);
    Start(SayIntroPhrases(1));
}

void QuadcopterDelivery2Controller::UpdateProgressLabelText() {
    // A pop still running is finished first, or two quick closings would fight over the scale.
    Tween::CompleteAll(progressLabel->Owner());
    Tween::ScaleTo(progressLabel, _progressLabelOriginScale * 1.1f, 0.25f).SetLoops(2, LoopType::Yoyo);
    ++_closedMailboxesNumber;
    RefreshProgressLabelText();
    CheckEndLevel();
}

void QuadcopterDelivery2Controller::RefreshProgressLabelText() {
    progressLabel->text = fmt::format("{}/{}", _closedMailboxesNumber, targetClosedMailBoxesNumber);
}

void QuadcopterDelivery2Controller::PlayWowEffect(Ref<SceneObject> parent) {
    AudioController::PlaySound("Pismo", StreamGroup::FX, 0.6f);
    const auto letter = Instantiate(letterTemplate, parent->Position().XY() + Vec2(-0.2f, 1.7f), {}, parent);
    letter->DestroyAfter(3);

    // By the time it goes off the mailbox has all but shrunk away, so the firework rides on the house.
    const auto firework = letter->Child(1);
    firework->SetParent(parent->Parent());
    // Having left the letter, it needs its own end. It is lit at 1.5 seconds and gone at 3.
    firework->DestroyAfter(3);
    const auto setOff = [firework] {
        AudioController::PlaySound("feierverk", StreamGroup::FX, 0.4f);
        firework->SetActive(true);
    };
    Tween::DelayedCall(1.5f, {firework.Get(), setOff});
}

void QuadcopterDelivery2Controller::CheckEndLevel() {
    // Equality lets the ending start once: with a target of 5 the fifth closing starts it and a
    // sixth does not. The count is already 1 at the first check, so the target must be at least 1.
    if (_closedMailboxesNumber == targetClosedMailBoxesNumber) Start(FinishLavel());
}

Routine QuadcopterDelivery2Controller::FinishLavel() {
    FindComponent<BackgroundScroller>()->SetEnabled(false);
    co_await Narrator::Talk(Torvane::Common::PostOfficerHaveNiceDay);
    co_await Seconds(0.5f);
    GameMapScene::TransitHereAfterEndOfTask();
}

}  // namespace Quorvel
