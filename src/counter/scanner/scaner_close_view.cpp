// The ultrasonic scanner, on which the hidden box is rubbed clear.
#include "counter/scanner/scaner_controller.h"
#include "counter/scanner/scratch_off.h"
#include "counter/shared/panel_align.h"
#include "counter/shared/pointer.h"
#include "dayflow/flow/screen_darker.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "extenders/extenders.h"
#include "framework/characters/hero.h"
#include "framework/state/game_settings.h"

namespace {

constexpr Vec3 taviPos1{-6.86f, -6.23f, 0};
// Used in the close view, the other one in the normal view.
constexpr Vec3 taviPos2{-17.92f, -6.23f, 0};
constexpr Vec3 HandleAtRest{-1.27f, -2.16f, 0};

}  // namespace

// Handles the hidden box from the officer's announcement to the return to the X-ray view: the box
// is rubbed clear, its pictures are laid out and the child decides. It needs currentBox to be set
// and standing in the scanner.
Routine ScanerController::UltraSonicScaner() {
    scanerBox->SetActive(false);
    scanerHiddenBox->SetActive(true);
    xRayConveyor->SetEnabled(false);
    co_await officer->Walking->Walk("OfficerEnd");
    co_await officer->SoundBehavior->Talk("pm-8");
    // Not awaited, so the officer walks back while the view is changing.
    Start(officer->Walking->Walk("OfficerStart"));
    co_await Seconds(1);

    co_await ChangeViewToUltrasonicScaner();
    tavi->SoundBehavior->Talk("zq-34");
    co_await CleaningGame();
    AlignItems();
    PanelAlign::ShowPanel("RestrictedPanel");
    co_await Seconds(0.5f);
    RoutineHandle tip = Start(SayTip3());
    co_await StartDragGame();
    tavi->SoundBehavior->StopTalking();
    // StopTalking ends the present line; stopping the routine as well keeps it from going on to
    // another.
    tip.Stop();
    co_await ChangeViewToXRayScaner();

    // Tells Process to skip its own decision for a box with a restricted thing. Setting lastBox
    // lets CopPackageCheck find a box that was passed by mistake.
    lastBoxHadRestricted = currentBox->hasRestricted;
    if (lastBoxHadRestricted) lastBox = currentBox;
}

void ScanerController::ShowView(bool close) {
    _inCloseView = close;
    const CameraProperties& view = close ? camera2 : camera0;
    Owner().SetPosition(view.position);
    Camera::Main()->size = view.size;
    tavi->Owner().SetPosition(close ? taviPos2 : taviPos1);
    scaner1Screen->SetActive(!close);
    tableCollider->SetActive(!close);
    scaner2Screen->SetActive(close);
    boxScaner2->SetActive(close);

    if (close) {
        _coveredBoxes.clear();
        for (const auto& box : FindComponents<Box>()) {
            // Remembers just the colliders that are on. Lower boxes that are still covered are
            // left out, so the return to the normal view does not make them takeable too early.
            if (const auto collider = box->Get<BoxCollider>(); collider->IsEnabled()) _coveredBoxes.push_back(collider);
        }
    }
    for (const auto& collider : _coveredBoxes) collider->SetEnabled(!close);
}

Routine ScanerController::ChangeViewToUltrasonicScaner() {
    // The swaps below wait for the full fade, so they are not seen.
    co_await ScreenDarker::FadeScreenCor(1);
    ShowView(true);
    okButton->SetActive(true);
    currentBox->ShowItemsScanner();
    cleaning = Instantiate(cleaningController);
    (*MaskCamera::Instance)->Init();
    co_await EndOfFrame();
    co_await ScreenDarker::RiseScreenCor(1);
}

Routine ScanerController::ChangeViewToXRayScaner() {
    co_await ScreenDarker::FadeScreenCor(1);
    ShowView(false);
    for (const auto& icon : Find("RestrictedPanel")->GetAllInChildren<DragGame_Child>()) {
        // Icons that were dragged off go back to their places for the next use of the panel.
        icon->Owner().SetLocalPosition(icon->defaultPosition);
    }
    currentBox->DestroyItems(false);
    for (const auto& slot : slots) slot->SetActive(false);
    PanelAlign::HideAllPanels();
    co_await ScreenDarker::RiseScreenCor(1);
}

Routine ScanerController::CleaningGame() {
    scannerHandle->SetActive(true);
    scanerHandleMove = true;
    // Waits a frame before the first test, so the new mask is not judged in the frame in which the
    // game begins.
    do {
        co_await EndOfFrame();
    } while (!(*MaskCamera::Instance)->isCleared);

    tavi->SoundBehavior->StopTalking();
    cleaning->Destroy();
    scannerHandle->SetActive(false);
    scanerHandleMove = false;
    scannerHandle->SetLocalPosition(HandleAtRest);
}

void ScanerController::MoveHandle() {
    if (!Input::PointerHeld()) return;
    // Closes 16 percent of the gap in a frame of 0.02 seconds, so the handle trails the finger
    // softly. Once the finger lifts, it stays where it is.
    scannerHandle->SetPosition(Lerp(scannerHandle->Position().XY(), PointerPoint(), 8 * Time::Delta()));
}

// Moves picture i onto slot i, so there must be a slot for each picture, or at() throws. The slots
// used here stay on until ChangeViewToXRayScaner switches them off.
void ScanerController::AlignItems() {
    for (std::size_t i = 0; i < currentBox->xRayItems.size(); ++i) {
        const auto picture = currentBox->xRayItems[i];
        const auto slot = slots.at(i);
        slot->SetActive(true);
        picture->SetLocalScale(picture->LocalScale() * 0.7f);
        picture->SetPosition(slot->Position());
        picture->Get<Sprite>()->order = 560;

        const auto thing = currentBox->items[i]->Get<DragGame_Child>();
        // For the youngest, the picture of a restricted thing gets a copy of its drag component
        // and can be pressed itself. The collider's size is local, hence the division by scale: a
        // slot 1.4 wide and a picture at 0.5 give 2.8.
        if (GameSettings::IsYoungest() && thing->restricted) {
            CopyComponent(thing, picture);
            // The whole tile answers, as a thin picture alone is hard to hit.
            picture->Add<BoxCollider>()->size = GetBounds(slot).Size().XY() / picture->LocalScale().x;
        }
    }
    scaner2Screen->SetActive(false);
}
