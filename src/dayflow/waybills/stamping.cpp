/*
 * Plays one stamping from start to end: StampBill opens the sheet and waits until PutAway sets
 * isLevelEnded. Begin makes the judge first, because both Explain and MakeStamp use it, and then
 * runs Explain. A press on the area starts MakeStamp as a routine of its own, which may overlap
 * Explain; isStamped tells Explain that the work is done. MakeStamp itself runs the closing phase.
 */
#include "dayflow/waybills/stamping.h"

#include "engine/animation/clip_player.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "framework/characters/voice.h"
#include "framework/hints/judge.h"
#include "services/tutorial/finger_tutorial.h"

namespace Quorvel {
namespace {

using Torvane::Narrator;

constexpr const char* Reminder = "zq-26";
constexpr float CloseUpSize = 4;
constexpr float UsualSize = 5;
constexpr float SlideSeconds = 0.8f;
/// A sheet that is laid over a scene has its orders raised by this much.
constexpr int OverlayOrder = 2000;

}  // namespace

void StampAreaController::OnPress() {
    // A press before anyone listens is not spent, so a tap while the sheet still slides in leaves
    // the next one valid. The flag is set ahead of the event, so a press during the handler does
    // nothing.
    if (isAreaClickedOnce || !OnAreaClicked) return;
    isAreaClickedOnce = true;
    OnAreaClicked();
}

void StampTheWaybillController::Describe(Schema& schema) {
    WaybillController::Describe(schema);
    schema.Field("stampAreaController", &StampTheWaybillController::stampAreaController);
    // The border is a field of the base, whose Describe leaves it out, so it is registered here.
    schema.Field("stampAreaBorder", &StampTheWaybillController::_border);
    schema.Field("stampTool", &StampTheWaybillController::stampTool);
    schema.Field("stampToolSprites", &StampTheWaybillController::stampToolSprites);
    schema.Field("stampTemplate", &StampTheWaybillController::stampTemplate);
    schema.Field("stampMovementTime", &StampTheWaybillController::stampMovementTime);
    schema.Field("fignerTapPos", &StampTheWaybillController::fignerTapPos);
}

Ref<StampTheWaybillController> StampTheWaybillController::Open(float rise) {
    return WaybillController::Open("Prefabs/StampTheWaybillPrefab", rise)->Get<StampTheWaybillController>();
}

Routine StampTheWaybillController::Begin() {
    CreateJudge(Reminder);
    co_await NextFrame();
    co_await PlayGamePhase(GamePhase::START);
}

Routine StampTheWaybillController::Explain() {
    SlideIn(CloseUpSize, SlideSeconds);
    co_await Seconds(SlideSeconds);

    stampAreaController->OnAreaClicked += {this, &StampTheWaybillController::MoveStampToArea};
    FingerTutorialTap();
    co_await Narrator::Talk(Torvane::Common::PostOfficerMakePress);
    co_await Seconds(0.5f);
    // The child may have stamped during the talk, and a reminder would then ask for what is done.
    if (isStamped) co_return;

    BlinkBorder();
    co_await Narrator::Talk(Reminder);
    userHelpController->StartWork();
    FadeBorder();
}

Routine StampTheWaybillController::MakeStamp() {
    // Taken only now, as the tool slides in with the sheet.
    const Vec3 stampToolOriginPosition = stampTool->Position();
    const auto tool = stampTool->Get<Sprite>();
    co_await Tween::MoveTo(stampTool, stampAreaController->Owner().Position(), stampMovementTime);

    userHelpController->NotifyUserDidRightAction();
    userHelpController->Stop();
    isStamped = true;
    tool->picture = stampToolSprites.at(1);
    // The pressing picture stays for the rest of the sound and half a second more; the print
    // appears between the two.
    co_await Seconds(AudioController::PlaySound("shtamp").TimeLeft());
    LeavePrint();
    co_await Seconds(0.5f);

    tool->picture = stampToolSprites.at(0);
    co_await Tween::MoveTo(stampTool, stampToolOriginPosition, stampMovementTime);
    co_await PlayGamePhase(GamePhase::END);
}

void StampTheWaybillController::LeavePrint() {
    // Made below the stamp area, so that the print takes the size the sheet is drawn at.
    const auto print = Instantiate(stampTemplate, waybill->ChildAt("StampAreaBorder"));
    print->SetPosition(stampTool->Position());
    // A tool above order 2000 shows that the sheet was raised, and the new print needs the same
    // raise: with the tool at 2005, a print of order 3 goes to 2003. With the tool at 5 it stays
    // at 3.
    if (stampTool->Get<Sprite>()->order > OverlayOrder) print->Get<Sprite>()->order += OverlayOrder;
}

Routine StampTheWaybillController::PutAway() {
    SlideOut(SlideSeconds);
    // Takes 1 second against the wait of 0.8, so the camera is still on its way when the host goes
    // on.
    Tween::To(Camera::Main(), &Camera::size, UsualSize, 1);
    FadeBorder();
    co_await Seconds(SlideSeconds);
    Narrator::StopTalking();
    // Set last, since the host may remove the sheet as soon as it sees this.
    isLevelEnded = true;
}

void StampTheWaybillController::FingerTutorialTap() {
    finger = KUZ_Tutorials::FingerTutorial::Create(Tap(fignerTapPos, false).SetLoops(-1));
    finger->OnUpdate({this, &StampTheWaybillController::Check}).Play();
}

void StampTheWaybillController::Check() {
    if (Input::TouchCount() > 0) finger->Stop();
}

Routine StampBill(float rise) {
    co_await StampTheWaybillController::Open(rise)->WaitForEnd();
}

}  // namespace Quorvel
