// How the scanner asks the child to decide, reads the answer, and helps when none comes.
#include "counter/scanner/scaner_controller.h"
#include "counter/shared/panel_align.h"
#include "counter/shared/pointer.h"
#include "engine/animation/animator.h"
#include "extenders/extenders.h"
#include "framework/characters/hero.h"
#include "framework/hints/judge.h"
#include "framework/sorting/sorters.h"
#include "framework/state/game_settings.h"
#include "services/audio/audio_controller.h"
#include "services/tutorial/finger_tutorial.h"
#include "services/tutorial/stationary_gestures.h"

namespace {

void ClickOk() {
    AudioController::PlaySound("no");
    Find("OK_Button_Base")->Get<Animator>()->Play("ButtonPress");
}

// Gives the first picture marked restricted, or an empty reference when the box holds none; empty
// entries in the list are skipped.
Ref<SceneObject> RestrictedPictureOf(const Box& box) {
    for (const auto& picture : box.xRayItems) {
        if (picture && picture->Get<XRayItem>()->restricted) return picture;
    }
    return {};
}

// A box with its collider switched off has been picked up or tapped already, so the hint passes
// over it and takes the next in spawn order.
Ref<SceneObject> FirstTakeableBox() {
    for (const auto& box : (*BoxSpawn::instance)->spawnedBoxes) {
        if (box && box->Get<BoxCollider>()->IsEnabled()) return box->Owner();
    }
    return {};
}

}  // namespace

// Opens one decision and lasts until both `game` and `game2plus` are down. The youngest answer
// with taps and never start the drag game here; older children get both flags, so the routine
// outlives the drop itself and waits for `MoveToCorrectPlace` to clear `game2plus`.
Routine ScanerController::StartDragGame() {
    _helpByTimeIfUserDontTakeRightStuff->StartWork();
    if (GameSettings::IsYoungest()) {
        co_await Seconds(0.5f);
        allowTap = game2plus = true;
    } else {
        // `MoveBack` steers a refused box towards `defaultPosition`, so it is noted before
        // `StartGame` lets a drag move the box.
        for (const auto& box : FindComponents<Box>()) {
            box->Get<DragGame_Child>()->defaultPosition = box->Owner().Position().XY();
        }
        co_await Seconds(0.5f);
        game2plus = true;
        // One accepted drop settles the decision: `Accept` takes `partsLeft` from 1 to 0, and the
        // next frame ends the game. The `false` switches the name filter off.
        OverrideLevelParams(1, false, "", taviController);
        StartGame();
    }
    co_await While([this] { return game || game2plus; });
    _helpByTimeIfUserDontTakeRightStuff->Stop();
}

void ScanerController::GameFinished() {
    Log::Info("Finished!!");
    game = false;
}

// Lowers both flags that `StartDragGame` waits on. `GameFinished` alone would leave it waiting
// while `game2plus` is still up.
void ScanerController::EndDecision() {
    GameFinished();
    game2plus = false;
}

// Presses.

void ScanerController::Raycasting() {
    for (const auto& collider : PressedColliders()) {
        Log::Info("colliding!");
        // There is no return here, so the colliders below OK under the same press are still looked
        // at.
        if (collider->Owner().name == "Ok_Button") PressOk();

        if (const auto thing = collider->Get<DragGame_Child>()) {
            // The panel's icons are the older child's to drag, but the youngest may tap the one that is hinted at.
            const bool isRightIcon = GameSettings::IsYoungest() && _inCloseView && currentBox->hasRestricted &&
                                     thing->item == currentBox->restrictedItem;
            if (thing->restricted || isRightIcon) return PressRestricted(*thing);
        }
        if (GameSettings::IsYoungest()) {
            Log::Info("tap mode");
            // `TapBox` clears `allowTap`, so a second tap on a box does nothing until
            // `StartDragGame` sets it again.
            if (const auto box = collider->Get<Box>(); box && game2plus && allowTap) return TapBox(box);
        }
    }
}

void ScanerController::PressOk() {
    if (last) {
        ClickOk();
        Log::Info("LAST!");
        last = currentBox->hasRestricted;
    }
    // OK is an answer to a hidden box alone, and only while a decision is open; an empty scanner
    // is ruled out first because the next test reads the box.
    if (!currentBox || !currentBox->isHidden || !(game || game2plus)) return;

    ClickOk();
    // A box with something restricted stays in `currentBox`, and so does one passed in the close
    // view; there `dragItemState` also keeps its value.
    if (currentBox->hasRestricted) {
        dragItemState = DragItemState::package;
    } else if (!_inCloseView) {
        // Back at the X-ray, OK passes the box as sending the next one would, and leaves the scanner empty.
        dragItemState = DragItemState::package;
        // With `currentBox` empty, `HintedObject` points at the next takeable box.
        lastBox = std::exchange(currentBox, nullptr);
    }
    EndDecision();
}

void ScanerController::PressRestricted(DragGame_Child& thing) {
    dragItemState = DragItemState::item;
    AudioController::PlaySound("knopka 1");
    if (GameSettings::IsYoungest() && currentBox->isHidden) {
        if (thing.item != currentBox->restrictedItem) return;
        Log::Info("2+ hidden box right item");
        // Lowering `game2plus` is enough to end the decision here, since `StartDragGame` does not
        // raise `game` for the youngest.
        if (game2plus) Start(PulseAndFinishGame(thing.Owner()));
    } else {
        // The picture in the X-ray pulses, whichever object was pressed. Older children may have
        // `game` up as well, hence `EndDecision` and not just the flag cleared by the pulse
        // routine.
        Start(PulseAndFinishGame(RestrictedPictureOf(*currentBox)));
        EndDecision();
        Log::Info("tap restricted item on xRay");
    }
}

void ScanerController::TapBox(Ref<Box> box) {
    AudioController::PlaySound("knopka 1");
    dragItemState = DragItemState::package;
    allowTap = false;
    Log::Info("ТЫК БОКС!");
    // By now the state is `package` and the tap is used up, so a refused tap counts as an answer
    // too, though the box stays where it is.
    if (RefuseNextBox()) return;

    lastBox = std::exchange(currentBox, box);
    box->Get<BoxCollider>()->SetEnabled(false);
    // `PulseFromRest` is a plain function, so it resets a hinted box at once. `MoveToCorrectPlace`
    // then finds no `pulsingObject` for that box and does not start a second scaling against this
    // pulse.
    Start(PulseFromRest(box->Owner()));
    Start(MoveToCorrectPlace(box->Owner(), Find("BagParent")));
    (*BoxSpawn::instance)->FreeBoxUnder(*box);
}

/// Sending the next box while the scanned one holds something restricted is a miss, and brings the officer.
bool ScanerController::RefuseNextBox() {
    // An empty scanner or a box with nothing restricted lets the next one through.
    if (!currentBox || !currentBox->hasRestricted) return false;
    Log::Info("CURRENT BOX HAS RESTRICTED!!!");
    game2plus = false;
    // The scanned box is not replaced: after a refusal `lastBox` and `currentBox` are the same
    // box.
    lastBox = currentBox;
    return true;
}

Routine ScanerController::PulseAndFinishGame(Ref<SceneObject> object) {
    // Cleared ahead of the pulse, so that the wait in `StartDragGame` is not held up by the
    // animation.
    game2plus = false;
    co_await PulseFromRest(object);
}

/// A pulse that began in the middle of the hint's would leave the object at a wrong size.
Routine ScanerController::PulseFromRest(Ref<SceneObject> object) {
    if (object && object == pulsingObject) {
        // `StopPulse` would ease the scale back over half a second, alongside the new pulse. Here
        // the size is restored in one step before `PulseOnce` starts.
        pulse.Stop();
        std::exchange(pulsingObject, nullptr)->SetLocalScale(pulsingObjectDefaultScale);
    }
    return PulseOnce(object);
}

// Drags.

void ScanerController::DragGame_OnItemTaken() {
    AudioController::PlaySound("knopka 1");
    _userSelectedRightStuff.Value()();
}

// Replaces the family test of the base, and also records the answer in `dragItemState`, so calling
// it has effects beyond its result.
bool ScanerController::CheckIsDropCorrect(Ref<DragGame_Parent> target, Ref<SceneObject> held) {
    dragItemState = DragItemState::none;
    if (!held) return false;

    if (const auto box = held->Get<Box>()) {
        if (target->Owner().name != "BagParent") return false;
        dragItemState = DragItemState::package;
        if (RefuseNextBox()) {
            // The base will send the box home, but the decision is over: with `game2plus` cleared
            // by `RefuseNextBox` and `game` here, `StartDragGame` ends. The state stays `package`
            // despite the `false`.
            GameFinished();
            return false;
        }
        (*BoxSpawn::instance)->FreeBoxUnder(*box);
        return true;
    }

    const auto thing = held->Get<DragGame_Child>();
    // For a hidden box the thing must match the item sought; for a visible one its own
    // `restricted` mark decides.
    const bool isRight = currentBox->isHidden ? thing->item == currentBox->restrictedItem : thing->restricted;
    if (isRight) dragItemState = DragItemState::item;
    return isRight;
}

void ScanerController::OnDropItem(Ref<DragGame_Child> child, Ref<DragGame_Parent> target) {
    AudioController::PlaySound({"Throw", "korobka"});
    Start(MoveToCorrectPlace(child->Owner(), target->Owner()));
    Start(HideItem(child, target));
    // Dropping a thing leaves the scanned box in place; only a dropped box takes over as
    // `currentBox`.
    if (const auto box = child->Get<Box>()) lastBox = std::exchange(currentBox, box);
}

Routine ScanerController::HideItem(Ref<DragGame_Child> child, Ref<DragGame_Parent> target) {
    // This second runs beside the glide that `OnDropItem` has started and does not wait for it to
    // end.
    co_await Seconds(1);
    child->SetTemp__OrderInLayer(OnBeltOrder);
    child->DropCorret(target);
}

Routine ScanerController::MoveToCorrectPlace(Ref<SceneObject> from, Ref<SceneObject> to) {
    StopPulse();
    // Holds the box still at first, so the pulse begun by `TapBox` is under way before it moves.
    if (GameSettings::IsYoungest()) co_await Seconds(0.7f);
    from->Get<LayerSorter>()->SetAdditionalOrder(OnBeltOrder);
    // The way to the belt leads past the front of the machine.
    const auto moved = from->Get<DragGame_Child>();
    moved->SetTemp__SortingLayer();
    // Faster than the base's rate of 5: at 60 frames a second each step closes 8/60 of the gap, so
    // a distance of 1 shrinks to 0.005 in about 0.6 seconds.
    co_await GlideTo(from, to, 8, 0.005f);
    moved->ReturnDefault__SortingLayer();
    // Comes last, so that `StartDragGame` goes on only when the box has arrived.
    game2plus = false;
}

// Hints.

Ref<SceneObject> ScanerController::HintedObject() const {
    // Chooses what would be the right answer now: the next box for an empty scanner, the
    // restricted picture or else the next box for a visible one, and for a hidden one the matching
    // panel icon, or OK when no icon matches.
    if (!currentBox) return FirstTakeableBox();
    if (!currentBox->isHidden) {
        const auto picture = RestrictedPictureOf(*currentBox);
        return picture ? picture : FirstTakeableBox();
    }
    for (const auto& icon : FindComponent<PanelAlign>()->Owner().GetAllInChildren<DragGame_Child>()) {
        if (icon->item == currentBox->restrictedItem) return icon->Owner();
    }
    return Find("Ok_Button");
}

void ScanerController::StartHelp() {
    pulsingObject = HintedObject();
    if (!pulsingObject) return;
    // Must be read while the object is at rest, before the pulse changes it; both `StopPulse` and
    // `PulseFromRest` return to this scale.
    pulsingObjectDefaultScale = pulsingObject->LocalScale();
    pulse = Start(PulseEternally(pulsingObject));
}

void ScanerController::StopHelp() {
    Log::Info("StopHelp");
    StopPulse();
}

// A stopped pulse leaves the object at whatever size it had reached, so it is eased back. Clearing
// `pulsingObject` keeps a second call from scaling it again.
void ScanerController::StopPulse() {
    pulse.Stop();
    if (pulsingObject) Start(ScaleOverSeconds(pulsingObject, pulsingObjectDefaultScale, 0.5f));
    pulsingObject = nullptr;
}

void ScanerController::SayTip1() {
    if (GameSettings::IsYoungest()) scaner2Collider->SetEnabled(false);
    tavi->SoundBehavior->Talk(GameSettings::IsYoungest() ? "zq-28" : "zq-29");
}

void ScanerController::SayTip2() {
    // `exchange` clears `tutorial` as it reads it, so the three-part phrase is said once and later
    // calls give just the last part.
    tavi->SoundBehavior->Talk(std::exchange(tutorial, false) ? Phrase{"zq-30", "zq-31", "zq-33"} : Phrase{"zq-33"});
}

Routine ScanerController::SayTip3() {
    if (!GameSettings::IsYoungest()) {
        for (const auto& icon : Find("RestrictedPanel")->GetAllInChildren<DragGame_Child>()) icon->SetDefaultPosition();
    }
    co_await tavi->SoundBehavior->Talk(GameSettings::IsYoungest() ? "zq-35" : "zq-37");
    co_await PointAtOk();
}

Routine ScanerController::SayTip4() {
    co_await tavi->SoundBehavior->Talk("zq-31");
    co_await PointAtOk();
}

// Six yoyo loops are an even number, so the button ends at the size it started from.
Routine ScanerController::PointAtOk() {
    // OK is not there until the hidden box has been seen, and that is never later than this.
    Tween::ScaleTo(Find("Ok_Button"), 1.35f, 0.5f).SetLoops(6, LoopType::Yoyo);
    finger = KUZ_Tutorials::FingerTutorial::Create(Tap(okButton, false).SetLoops(3));
    finger->SetLoops(1000).OnUpdate({this, &ScanerController::Check}).Play();
    co_await tavi->SoundBehavior->Talk("zq-36");
}

void ScanerController::Check() {
    const bool isTouched = Input::TouchCount() > 0;
    if (isTouched) {
        if (finger->IsPlaying()) {
            finger->Hide();
        } else {
            finger->Show();
        }
    }
    // The secondary button moves the finger on without changing whether it is shown.
    if (isTouched || Input::KeyPressed(Key::SecondaryButton)) finger->NextStep();
}
