/*
 * Gives a sheet its shared moves: placing a copy, sliding in and out, and hinting through the
 * border. SlideIn and SlideOut only start their tweens and return, so the caller has to wait out
 * the seconds itself. SlideOut relies on the height that SlideIn stored.
 */
#include "dayflow/waybills/waybill.h"

#include "engine/animation/clip_player.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "framework/characters/voice.h"
#include "framework/hints/hints.h"
#include "services/tutorial/finger_tutorial.h"

namespace Quorvel {
namespace {

constexpr float SecondsBeforeHint = 8;
constexpr float VeilAlpha = 0.45f;

}  // namespace

void WaybillController::Describe(Schema& schema) {
    schema.Field("waybill", &WaybillController::waybill);
    schema.Field("waybillTargetPosY", &WaybillController::waybillTargetPosY);
    schema.Field("veil", &WaybillController::veil);
}

Ref<SceneObject> WaybillController::Open(std::string_view path, float rise) {
    const auto copy = Instantiate(LoadTemplate(path));
    copy->SetPositionXY(Camera::Main()->Owner().Position().XY() + Vec2(0, rise));
    return copy;
}

Routine WaybillController::WaitForEnd() {
    co_await Until([this] { return isLevelEnded; });
}

void WaybillController::OnDestroy() {
    if (finger) finger->Stop();
}

void WaybillController::CreateJudge(const std::string& reminder) {
    using namespace Torvane;
    const auto phrase = Common::ScriptsCommonContainer()->Add<TalkPhraseHelp>();
    phrase->PhrasesToTalk.push_back(reminder);
    userHelpController = HelpByTimeIfUserDontDoRightAction::GetNewInstance(SecondsBeforeHint);
    userHelpController->AddUserHelpers({phrase});
    userHelpController->OnGiveUserHelp += {this, &WaybillController::BlinkBorder};
    userHelpController->OnTakeHelpBackFromUser += {this, &WaybillController::FadeBorder};
}

void WaybillController::SlideIn(float cameraSize, float seconds) {
    const auto camera = Camera::Main();
    // Read before the tween moves the sheet, as SlideOut returns it to this height.
    startPosYWaybill = waybill->Position().y;
    Tween::To(camera, &Camera::size, cameraSize, seconds);
    // The target is fixed at this moment: a camera at y 3 and an offset of -1 stop the sheet at 2.
    Tween::MoveYTo(waybill, camera->Owner().Position().y + waybillTargetPosY, seconds).SetEase(Ease::InOutBounce);
    Tween::FadeTo(veil, VeilAlpha, seconds);
}

void WaybillController::SlideOut(float seconds) {
    Tween::MoveYTo(waybill, startPosYWaybill, seconds).SetEase(Ease::InOutBounce);
    Tween::FadeTo(veil, 0, seconds);
}

void WaybillController::BlinkBorder() {
    _border->SetEnabled(true);
}

void WaybillController::FadeBorder() {
    // The clip player is switched off first, so that it no longer drives the border while the
    // sprite fades.
    _border->SetEnabled(false);
    Tween::FadeTo(_border->Get<Sprite>(), 0, 0.5f);
}

}  // namespace Quorvel
