/*
 * Puts the task's panels and fades behind one manager and fills the progress bar of each part. The
 * first bar grows with the turning of the dial and, once full, raises the event that begins the
 * change of parts. The second is a timed tween, which follows the descent by obeying the same
 * continue and pause events.
 */
#include "delivery/capsule/panels.h"

#include "delivery/capsule/game_flow.h"
#include "delivery/helpers/tween_controller.h"

namespace Minigame1_3 {

void PanelsManager::Describe(Schema& schema) {
    UIManager::Describe(schema);
    schema.Field("fadeImage", &PanelsManager::fadeImage);
    schema.Field("fadeTime", &PanelsManager::fadeTime);
    schema.Field("fadeEase", &PanelsManager::fadeEase);
    schema.Field("panelType", &PanelsManager::panelType);
}

// The base class is named outright because this method hides the one it inherits. The same holds
// for PanelActive below.
void PanelsManager::Fade(float fade, bool active, Callback<> callBack) {
    UIManager::Fade(fadeImage, fade, fadeTime, fadeEase, active, std::move(callBack));
}

void PanelsManager::ShowPanel(Panels panel, Callback<> callBack, bool ignoreTimeScale) {
    UIManager::PanelActive(ObjectOf(panel), 1, true, activationPanelEase, ignoreTimeScale, std::move(callBack));
}

void PanelsManager::HidePanel(Panels panel, Callback<> callBack, bool ignoreTimeScale) {
    UIManager::PanelActive(ObjectOf(panel), 0, false, hidePanelEase, ignoreTimeScale, std::move(callBack));
}

namespace FirstPart {

void ProgressPanel::Describe(Schema& schema) {
    schema.Field("progressImage", &ProgressPanel::progressImage);
}

void ProgressPanel::Subscribe() {
    EventsManager::OnWrap += {this, &ProgressPanel::Progress};
}

void ProgressPanel::Unsubscribe() {
    EventsManager::OnWrap -= {this, &ProgressPanel::Progress};
}

void ProgressPanel::OnStart() {
    nmbrOfNeedRotations = (*PlayGroundManager::Instance)->NmbrOfNeedRotations();
}

void ProgressPanel::Progress(float tiltAngle) {
    // The absolute value lets turns in either direction count. With 2 rotations needed, a turn of
    // -90 degrees adds 90 / 360 / 2 = 0.125. The number of rotations must stay above 0, as it is a
    // divisor.
    progressImage->fillAmount = Clamp01(progressImage->fillAmount + std::abs(tiltAngle) / 360 / nmbrOfNeedRotations);
    CheckCompleteProgres();
}

void ProgressPanel::CheckCompleteProgres() {
    if (progressImage->fillAmount < 1) return;
    // Unsubscribing before the event keeps further turns of the full dial from raising it again
    // and restarting the fade.
    CustomUnsubscribe();
    EventsManager::WrapComplete();
}

}  // namespace FirstPart

namespace SecondPart {

void ProgressPanel::Describe(Schema& schema) {
    schema.Field("progressImage", &ProgressPanel::progressImage);
}

void ProgressPanel::Subscribe() {
    EventsManager::OnDecreaseCapsuleContinue += {this, &ProgressPanel::DecreaseContinue};
    EventsManager::OnDecreaseCapsulePause += {this, &ProgressPanel::DecreasePause};
}

void ProgressPanel::Unsubscribe() {
    EventsManager::OnDecreaseCapsuleContinue -= {this, &ProgressPanel::DecreaseContinue};
    EventsManager::OnDecreaseCapsulePause -= {this, &ProgressPanel::DecreasePause};
}

void ProgressPanel::OnStart() {
    progressTime = (*PlayGroundManager::Instance)->DecreaseTime();
    ProgressStart();
}

void ProgressPanel::ProgressStart() {
    // Linear over the descent's own duration, so an empty bar stands at 0.25 after 5 of 20
    // seconds. It shows time and not height, which may follow another ease.
    progressTween = Tween::To(progressImage, &Image::fillAmount, 1, progressTime).SetEase(Ease::Linear);
}

void ProgressPanel::DecreaseContinue() {
    GameHelpers::TweenController::TweenPlay(progressTween);
}

void ProgressPanel::DecreasePause() {
    GameHelpers::TweenController::TweenPause(progressTween);
}

void ProgressPanel::Hide() {
    // The object is switched off only when the shrinking is done, so that the shrinking can be
    // seen.
    Tween::ScaleTo(Owner(), 0, 0.5f).OnComplete({this, &ProgressPanel::Disable});
}

}  // namespace SecondPart

}  // namespace Minigame1_3
