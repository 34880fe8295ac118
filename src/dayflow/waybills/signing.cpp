/*
 * Lets a child sign a waybill, by hand or with one tap, and then closes it.
 * SignatureAreaController turns a held pointer into line points and seconds, and raises
 * OnSignatureReady once there are enough. SignTheWaybillController brings the sheet in, switches
 * drawing on, explains the task and ends the level after a finished signature, a tap or a timer,
 * depending on the age category. These ways meet in PlayLevelEnd. Both classes share
 * isDrawingAllowed: whichever accepts the signature clears it, and no stroke or tap counts
 * afterwards.
 */
#include "dayflow/waybills/signing.h"

#include <algorithm>

#include "engine/animation/clip_player.h"
#include "engine/application.h"
#include "engine/input/input.h"
#include "engine/platform/store.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "framework/characters/voice.h"
#include "framework/hints/judge.h"
#include "framework/state/game_settings.h"
#include "services/tutorial/finger_tutorial.h"

namespace Quorvel {
namespace {

using Torvane::Narrator;

constexpr const char* PenSound = "rospis";
constexpr const char* Reminder = "zq-18";
constexpr int InkOrder = 2100;
constexpr float CloseUpSize = 3;
constexpr float SlideSeconds = 1;

// Looks through all colliders at the point, so that another one lying over the area does not hide
// it.
bool IsOnArea(Vec2 point) {
    return std::ranges::any_of(Physics::AllAt(point),
                               [](const auto& collider) { return collider->Owner().name == "SignatureArea"; });
}

}  // namespace

void SignatureAreaController::Describe(Schema& schema) {
    schema.Field("progressBar", &SignatureAreaController::progressBar);
    schema.Field("significationTime", &SignatureAreaController::significationTime);
    schema.Field("lineRenderer", &SignatureAreaController::lineRenderer);
    schema.Field("pen", &SignatureAreaController::pen);
}

void SignatureAreaController::OnCreate() {
    lineRenderer->order = InkOrder;
    DestroySignature();
}

void SignatureAreaController::DestroySignature() {
    lineRenderer->points.clear();
}

void SignatureAreaController::Update() {
    // Tested before the pointer, so the signature is accepted in the frame after enough time has
    // built up, even if the finger has just lifted. The flag is cleared before the event, which
    // therefore comes once and finds drawing switched off.
    if (isDrawingAllowed && mouseOverTime > significationTime) {
        isDrawingAllowed = false;
        OnSignatureReady();
    }
    if (!isDrawingAllowed || !Input::PointerHeld()) return;

    const Vec2 point = PointerWorldPoint().XY();
    if (Input::PointerPressed()) {
        OnSignatureStarted();
        Log::Info("<color=black>1</color>");
        if (IsOnArea(point)) UpdateLinePoint(point);
        return;
    }
    Log::Info("<color=black>2</color>");
    if (!IsOnArea(point)) return;
    if (!AudioController::IsSoundPlaying(PenSound)) AudioController::PlaySound(PenSound);
    UpdateLinePoint(point);
    // Only held frames over the area count, and separate strokes add up. With 2 seconds needed,
    // 0.5 fills a quarter of the bar; 2.01 would give 1.005 and is capped at 1.
    mouseOverTime += Time::Delta();
    progressBar->fillAmount = std::min(mouseOverTime / significationTime, 1.0f);
}

void SignatureAreaController::OnRelease() {
    // Once drawing is off, StartDelayedEndLevel plays the same sound for the ready-made signature,
    // and lifting the finger must not cut that short.
    if (isDrawingAllowed) AudioController::StopSound(PenSound);
}

void SignatureAreaController::UpdateLinePoint(Vec2 point) {
    lineRenderer->points.emplace_back(lineRenderer->Owner().ToLocal(point).XY());
    pen->SetPositionXY(point);
}

void SignTheWaybillController::Describe(Schema& schema) {
    WaybillController::Describe(schema);
    schema.Field("skipButton", &SignTheWaybillController::skipButton);
    schema.Field("signatureAreaController", &SignTheWaybillController::signatureAreaController);
    schema.Field("signatureAreaBorder", &SignTheWaybillController::_border);
    schema.Field("progressBar", &SignTheWaybillController::progressBar);
    schema.Field("defaultSignatures", &SignTheWaybillController::defaultSignatures);
    schema.Field("autoLevelEndDelay", &SignTheWaybillController::autoLevelEndDelay);
    schema.Field("fingerWay", &SignTheWaybillController::fingerWay);
    schema.Method("PlayLevelEnd", &SignTheWaybillController::PlayLevelEnd);
}

Ref<SignTheWaybillController> SignTheWaybillController::Open(float rise) {
    return WaybillController::Open("Prefabs/SignTheWayBillPrefab", rise)->Get<SignTheWaybillController>();
}

void SignTheWaybillController::OnCreate() {
    CreateJudge(Reminder);
    userHelpController->OnGiveUserHelp += {this, &SignTheWaybillController::FingerTutorial};
    signatureAreaController->OnSignatureStarted +=
        {userHelpController, &Torvane::UserHelpJudge::NotifyUserDidRightAction};
    *_instance = this;
    ageCategory = GameSettings::StoredAgeCategory();
}

void SignTheWaybillController::OnEnable() {
    // At other ages a finished signature has no listener here; TWO_PLUS ends through the tap in
    // Update.
    if (ageCategory != AgeCategory::FIVE_PLUS) return;
    signatureAreaController->OnSignatureReady += {this, &SignTheWaybillController::PlayLevelEnd};
}

void SignTheWaybillController::OnDisable() {
    if (!signatureAreaController) return;
    signatureAreaController->OnSignatureReady -= {this, &SignTheWaybillController::PlayLevelEnd};
}

Routine SignTheWaybillController::Begin() {
    progressBar->GetInParent<Canvas>()->camera = Camera::Main();
    progressBar->SetActive(ageCategory == AgeCategory::FIVE_PLUS);
    co_await NextFrame();

    // Saved before the close-up, because the END phase returns the camera to this size.
    cameraStartSize = Camera::Main()->size;
    SlideIn(CloseUpSize, SlideSeconds);
    co_await Seconds(SlideSeconds);

    // Allowed before the explanation, so that a child who knows what to do can sign while the
    // narrator is still talking.
    signatureAreaController->isDrawingAllowed = true;
    // The exchange sets the flag and yields its old value, so the explanation is awaited the first
    // time and skipped after that.
    if (!std::exchange(*IsSignificationLevelPlayedOnce, true)) co_await PlayGamePhase(GamePhase::START);
    PlayAfterIntroLogic();
}

Routine SignTheWaybillController::PlayGamePhase(GamePhase phase) {
    if (phase == GamePhase::START) {
        co_await Narrator::Talk(Torvane::Common::PostOfficerSignHere);
        co_await Seconds(0.5f);
        if (!signatureAreaController->isDrawingAllowed) co_return;  // a quick tap has signed already
        BlinkBorder();
        FingerTutorial();
        co_await Narrator::Talk(Reminder);
        FadeBorder();
        userHelpController->StartWork();
    } else {
        Narrator::StopTalking();
        SlideOut(SlideSeconds);
        Tween::To(Camera::Main(), &Camera::size, cameraStartSize, SlideSeconds);
        isLevelEnded = true;
    }
}

void SignTheWaybillController::PlayAfterIntroLogic() {
    // The timer starts only after the explanation. If the signature is finished first,
    // PlayLevelEnd stops the timer with the other routines.
    if (ageCategory == AgeCategory::FIVE_PLUS) Start(StartDelayedEndLevel(static_cast<float>(autoLevelEndDelay)));
}

void SignTheWaybillController::Update() {
    if (ageCategory != AgeCategory::TWO_PLUS || !signatureAreaController->isDrawingAllowed) return;
    // A press anywhere will do, not only one on the signature box.
    if (!Input::PointerPressed()) return;
    Log::Info("2+ User did it!");
    userHelpController->NotifyUserDidRightAction();
    userHelpController->Stop();
    _border->SetEnabled(false);
    signatureAreaController->isDrawingAllowed = false;
    Start(StartDelayedEndLevel(0));
}

Routine SignTheWaybillController::StartDelayedEndLevel(float delay) {
    co_await Seconds(delay);
    _border->SetEnabled(false);
    signatureAreaController->isDrawingAllowed = false;
    signatureAreaController->DestroySignature();
    userHelpController->Stop();
    progressBar->SetActive(false);
    AudioController::PlaySound(PenSound);
    // The child's own strokes have just been cleared to make room for this one. The fade takes 2
    // seconds and the end begins after 1, so its second half runs while the sheet slides out.
    Tween::FadeTo(Random::Pick(defaultSignatures), 1, 2);
    co_await Seconds(1);
    // Must stay last: PlayLevelEnd stops all routines, this one included.
    PlayLevelEnd();
}

void SignTheWaybillController::PlayLevelEnd() {
    if (isLevelEnded) return;
    // After a skip, a later touch would wake the judge again.
    signatureAreaController->isDrawingAllowed = false;
    userHelpController->TakeUserHelpBack();
    userHelpController->Stop();
    // Cuts off an explanation or a timer that is still under way. It has to come before the END
    // phase starts, or that would be stopped as well.
    StopAllRoutines();
    skipButton->SetActive(false);
    Start(PlayGamePhase(GamePhase::END));
}

void SignTheWaybillController::FingerTutorial() {
    // The explanation and the judge both call this, and a finger that is already playing is kept.
    if (finger && finger->IsPlaying()) return;
    using Tutorial = KUZ_Tutorials::FingerTutorial;
    // The tap needs a way of at least three points; the other ages see the finger trace the whole
    // way.
    finger = ageCategory == AgeCategory::TWO_PLUS
                 ? Tutorial::Create(Tap(fingerWay.at(2), false).SetLoops(-1))
                 : Tutorial::Create(DragNDrop(fingerWay, 1, PathType::CatmullRom).SetLoops(-1));
    finger->OnUpdate({this, &SignTheWaybillController::Check}).Play();
}

// Called from the finger's own updates, so it runs only after the finger has been made. A touch
// anywhere stops the hint, and so does the end of the level.
void SignTheWaybillController::Check() {
    if ((Input::TouchCount() > 0 || isLevelEnded) && finger->IsPlaying()) finger->Stop();
}

Routine SignBill(float rise) {
    co_await SignTheWaybillController::Open(rise)->WaitForEnd();
}

}  // namespace Quorvel
