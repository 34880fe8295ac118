/*
 * Runs the security check as one long coroutine, Process, which brings the boxes, sends them
 * through the scanner, waits for the child's decision and lets the officer react. Setup goes
 * first: creation finds the characters and the hint judge, enabling subscribes to the drag events,
 * and the start launches the story. Update meanwhile handles presses, the handle and the camera
 * each frame. The two sides meet in shared fields: currentBox, lastBox and dragItemState say which
 * box is meant and what was decided, and flags such as moveCamera and last are what the story
 * waits on.
 */
#include "counter/scanner/scaner_controller.h"

#include "counter/scanner/officer.h"
#include "counter/shared/player_controller.h"
#include "dayflow/map/game_map_scene.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "extenders/extenders.h"
#include "framework/characters/hero.h"
#include "framework/hints/judge.h"
#include "framework/sorting/sorters.h"
#include "framework/state/game_settings.h"
#include "framework/ui/overlay_canvas.h"
#include "services/audio/audio_controller.h"

namespace {

constexpr int BoxCount = 4;
constexpr float SecondsBeforeHint = 10;

// Returns at once if the box is not moving, so Move has to be called first.
Routine UntilStopped(Ref<Box> box) {
    while (box->MoveCheck()) co_await EndOfFrame();
}

// Plays until StopSound is called with the same name.
void PlayLooping(const std::string& sound) {
    AudioController::PlaySound(sound, StreamGroup::FX, 1, true);
}

Routine MoveToTable(Ref<Box> box) {
    box->moveSpeed = 8;
    const auto sorter = box->Get<LayerSorter>();
    // Lifts the box above its surroundings for the way, for example from 400 to 1400, and keeps
    // its own sprites in order.
    sorter->SetAdditionalOrder(sorter->AdditionalOrder() + 1000);
    co_await Seconds(0.1f);
    box->Move("TableCollider", 1.8f);
    co_await UntilStopped(box);
}

}  // namespace

void ScanerController::Describe(Schema& schema) {
    DragGame::Describe(schema);
    schema.Field("taviController", &ScanerController::taviController);
    schema.Field("xRayConveyor", &ScanerController::xRayConveyor);
    schema.Field("lamps", &ScanerController::lamps);
    schema.Field("scanerBox", &ScanerController::scanerBox);
    schema.Field("scanerHiddenBox", &ScanerController::scanerHiddenBox);
    schema.Field("scaner1Screen", &ScanerController::scaner1Screen);
    schema.Field("scaner2Screen", &ScanerController::scaner2Screen);
    schema.Field("boxScaner2", &ScanerController::boxScaner2);
    schema.Field("tableCollider", &ScanerController::tableCollider);
    schema.Field("okButton", &ScanerController::okButton);
    schema.Field("scannerHandle", &ScanerController::scannerHandle);
    schema.Field("slots", &ScanerController::slots);
    schema.Field("scaner2Collider", &ScanerController::scaner2Collider);
    schema.Field("cleaningController", &ScanerController::cleaningController);
}

void ScanerController::OnCreate() {
    if (const auto overlay = Quorvel::CanvasUIController::instance()) overlay->SetSkipButtonActive(false);
    *instance = this;
    for (const auto& slot : slots) slot->SetActive(false);
    tavi = Find("Tavvi2")->Get<Hero>();
    jiraffe = Find("Jiraffe")->Get<Hero>();
    officer = Find("JiraffeOfficer")->Get<Hero>();
    OverrideHelperDelay(3);

    auto& judge = _helpByTimeIfUserDontTakeRightStuff;
    // Both action slots are handed over here; the judge raises its help event after ten seconds
    // without the right action, and the two handlers below start and stop the hint.
    judge = HelpByTimeIfUserDontDoRightAction::GetNewInstance(_userSelectedRightStuff, _userSelectedWrongStuff,
                                                              SecondsBeforeHint);
    judge->OnGiveUserHelp += {this, &ScanerController::StartHelp};
    judge->OnTakeHelpBackFromUser += {this, &ScanerController::StopHelp};
}

void ScanerController::OnEnable() {
    OnGameFinished += {this, &ScanerController::GameFinished};
    OnDropCorrect += {this, &ScanerController::OnDropItem};
    OnItemTaken += {this, &ScanerController::DragGame_OnItemTaken};
}

// Mirrors OnEnable, so that switching the component off and on again does not leave a handler
// subscribed twice.
void ScanerController::OnDisable() {
    OnGameFinished -= {this, &ScanerController::GameFinished};
    OnDropCorrect -= {this, &ScanerController::OnDropItem};
    OnItemTaken -= {this, &ScanerController::DragGame_OnItemTaken};
}

void ScanerController::OnStart() {
    BlankScreen();
    AudioController::PlayMusic("Loop 17 song", 0.5f);
    Start(Process());
}

void ScanerController::Update() {
    UpdateHard();
    if (scanerHandleMove) MoveHandle();
    if (Input::PointerPressed()) Raycasting();
    if (moveCamera) MoveCamera();
}

void ScanerController::MoveCamera() {
    // Position and size move at their own speeds, 3 and 2.5 units a second, but the position alone
    // ends the move. MoveTowards lands exactly on its target, which makes the comparison work.
    const Vec3 place = MoveTowards(Owner().Position(), cameraProp.position, 3 * Time::Delta());
    Owner().SetPosition(place);
    Camera::Main()->size = MoveTowards(Camera::Main()->size, cameraProp.size, 2.5f * Time::Delta());
    moveCamera = place != cameraProp.position;
}

// Each round clears away the previous box, makes sure that there is a current one, scans it, takes
// the decision and calls the officer. The order matters, as CopPackageCheck may destroy the
// current box and the next round then has to ask for another.
Routine ScanerController::Process() {
    tutorial = true;
    co_await Seconds(1);
    co_await tavi->SoundBehavior->Talk("zq-27");
    cameraProp = camera0;
    moveCamera = true;
    co_await While([this] { return moveCamera; });
    co_await PorterBehaviour();
    SayTip1();
    co_await StartDragGame();
    tavi->SoundBehavior->StopTalking();

    for (int judged = 0; judged < BoxCount; ++judged) {
        Lamp(false);
        xRayConveyor->SetEnabled(false);
        co_await Seconds(0.7f);
        // Done before the test below, since it may destroy the current box and set it to null.
        if (lastBox) ClearLastBoxAway();
        if (!currentBox) {
            SayTip1();
            co_await StartDragGame();
        }
        tavi->SoundBehavior->StopTalking();
        co_await MoveBoxIntoScaner();

        Lamp(true);
        // Cleared for each box, as otherwise a visible box would inherit the answer of the hidden
        // one and its decision would be skipped.
        lastBoxHadRestricted = false;
        if (currentBox->isHidden) {
            co_await UltraSonicScaner();
        } else {
            scanerBox->SetActive(true);
            scanerHiddenBox->SetActive(false);
            currentBox->ShowItems();
        }
        xRayConveyor->SetEnabled(false);

        const bool isFourth = judged == BoxCount - 1;
        // No box follows the fourth, so a fourth without a restricted thing ends on the flag last
        // instead of a usual decision.
        if (isFourth && !currentBox->hasRestricted) {
            // Raised before the speech, so that if it is cleared while she talks, the wait
            // afterwards ends at once.
            last = true;
            // Forgets the answer given for an earlier box, which CopPackageCheck would otherwise
            // act on.
            dragItemState = DragItemState::none;
            co_await SayTip4();
            Log::Info("waiting for LAST");
            co_await While([this] { return last; });
            Log::Info("LAST FINISH");
            co_await CopPackageCheck();
            // Leaves before the transition below the loop, since the officer's check makes its own
            // when no answer was recorded.
            co_return;
        }
        if (!lastBoxHadRestricted) {
            for (const auto& item : currentBox->items) {
                // Things on the X-ray screen are pressed and not dragged. The test is needed for
                // the hidden box, whose things were already destroyed on leaving the close view.
                if (item) item->Get<DragGame_Child>()->allowedToDrag = false;
            }
            RoutineHandle tip;
            if (isFourth) {
                tip = Start(SayTip4());
            } else {
                SayTip2();
            }
            co_await StartDragGame();
            tip.Stop();  // or she would go on to explain OK while the officer speaks
            tavi->SoundBehavior->StopTalking();
        }
        Lamp(false);
        co_await CopPackageCheck();
    }
    Log::Info("Game ended!");
    // Reached when the fourth box held a restricted thing.
    GameMapScene::TransitHereAfterEndOfTask();
}

Routine ScanerController::PorterBehaviour() {
    PlayLooping("telejka");
    jiraffe->CharacterAnimations->SetWalkingType(WalkingTypes::WalkWithCart);
    co_await jiraffe->Walking->Walk("Jiraffe_EndPoint");

    // The cart is detached before the porter turns back, so it stays at the table.
    FindChild(jiraffe->Owner(), "Cart")->SetParent({});
    jiraffe->CharacterAnimations->SetWalkingType(WalkingTypes::Walk);
    // Starts a second later and is not awaited, so the boxes can be used while he leaves.
    Start(RunWithDelay(1, jiraffe->Walking->Walk("Jiraffe_StartPoint")));

    while ((*BoxSpawn::instance)->MoveCheck()) co_await NextFrame();
    AudioController::StopSound("telejka");
    // Detached only after the spawner has come to a stop, as until then the boxes ride along as
    // its children.
    for (const auto& box : FindComponents<Box>()) box->Owner().SetParent({});
}

// Needs lastBox to be set. If it is also the current box, it is destroyed and Process asks for a
// new one; if not, it rides off on the belt while the story goes on.
void ScanerController::ClearLastBoxAway() {
    lastBox->DestroyItems(false);
    if (lastBox == currentBox) {
        currentBox->Owner().Destroy();  // the officer has carried it off
        currentBox = nullptr;
        return;
    }
    if (GameSettings::IsYoungest()) lastBox->Get<LayerSorter>()->SetAdditionalOrder(OnBeltOrder);
    Start(MoveBoxAway(lastBox));
    BlankScreen();
}

// Exactly one of the two is lit, and at() throws if the list is shorter than that.
void ScanerController::Lamp(bool isOn) {
    lamps.at(0)->SetActive(!isOn);
    lamps.at(1)->SetActive(isOn);
}

void ScanerController::BlankScreen() {
    scanerBox->SetActive(false);
    scanerHiddenBox->SetActive(false);
}

// Leaves the belt enabled after the box has arrived; Process or UltraSonicScaner switches it off.
Routine ScanerController::MoveBoxIntoScaner() {
    currentBox->Move("BagStop1");
    xRayConveyor->SetEnabled(true);
    PlayLooping("Ekskalator");
    co_await UntilStopped(currentBox);
    AudioController::StopSound("Ekskalator");
}

Routine ScanerController::MoveBoxOutOfScaner() {
    // Runs the belt backwards for the way out. It is set back to 1 below, or the next box would go
    // in on a reversed belt.
    xRayConveyor->SetFloat("speed", -1);
    xRayConveyor->SetEnabled(true);
    PlayLooping("Ekskalator");
    // The pictures and things are not children that follow the box, so they go before it moves.
    currentBox->DestroyItems(false);
    BlankScreen();
    currentBox->Move("BagParent");
    co_await UntilStopped(currentBox);
    xRayConveyor->SetFloat("speed", 1);
    xRayConveyor->SetEnabled(false);
    AudioController::StopSound("Ekskalator");
}

// Puts the box straight at the second stop, slides it to the third, pauses briefly and takes it to
// the fourth at speed 4. The belt is left running, as the next box may already be on its way in.
Routine ScanerController::MoveBoxAway(Ref<Box> box) {
    box->Owner().SetPosition(Find("BagStop2")->Position());
    box->Move("BagStop3");
    xRayConveyor->SetEnabled(true);
    co_await UntilStopped(box);
    co_await Seconds(0.1f);
    box->moveSpeed = 4;
    box->Move("BagStop4");
    co_await UntilStopped(box);
}

// Looks at the last answer first and at the box afterwards. A picked thing has the current box
// carried off, no answer ends the task, and a passed box is taken only if it is the last one and
// holds something restricted. In the remaining case there is just a pause of a second.
Routine ScanerController::CopPackageCheck() {
    if (dragItemState == DragItemState::item) {
        co_await Confiscate(currentBox, true);
        currentBox->Owner().Destroy();
        // With both empty, the next round has nothing to clear away and waits for the child to
        // choose a box.
        currentBox = lastBox = nullptr;
    } else if (dragItemState == DragItemState::none) {
        co_await officer->Walking->Walk("OfficerEnd");
        co_await officer->SoundBehavior->Talk({"po-1", "po-11"});
        GameMapScene::TransitHereAfterEndOfTask();
    } else if (lastBox && lastBox->hasRestricted) {
        Log::Info("lastBox has restricted!");
        if (lastBox == currentBox) Log::Info("lastBox = currentBox");
        co_await Confiscate(lastBox, false);
    } else {
        Log::Info("good job! (package)");
        co_await Seconds(1);
    }
}

Routine ScanerController::Confiscate(Ref<Box> box, bool wasFound) {
    // A box still in the scanner is brought out and laid on the table first. Another one has
    // already left it, so the officer goes straight to it.
    if (box == currentBox) {
        co_await MoveBoxOutOfScaner();
        co_await MoveToTable(box);
    }
    co_await officer->Walking->Walk("OfficerEnd");
    co_await officer->SoundBehavior->Talk(wasFound ? "pm-2" : "pm-1");
    co_await Seconds(0.5f);
    officer->AnimationMachine->Play("Jiraf_HandToBox");
    co_await Seconds(2);
    if (!wasFound) Log::Info("CurrentRestrictedItem: {}", EnumName(box->restrictedItem));
    co_await CopTalking(box);
    // The same order as OfficerBox gives, so the box stays in front of the hand on the way out.
    box->Get<LayerSorter>()->SetAdditionalOrder(OfficerBox::HeldBoxOrder);
    // No lecture has the number -1, so this ends the gesture that CopTalking chose.
    officer->AnimationMachine->SetInt("RestrictedType", -1);
    co_await Seconds(3);
    co_await officer->Walking->Walk("OfficerStart");
    officer->AnimationMachine->Play("Idle0(IdleType==0)");  // or he would come back carrying thin air
}

Routine ScanerController::CopTalking(Ref<Box> box) {
    // In the order of the animator's "RestrictedType".
    const std::vector<std::pair<Items, Phrase>> lectures = {
        {Items::Sword, {"pm-5"}},
        {Items::Pistol, {"pm-3", "pm-4"}},
        {Items::Aids, {"pm-6"}},
        {Items::Dynamite, {"pm-7"}},
    };
    // The position in the list is the number given to the animator, so entries must not be
    // reordered: a pistol gives 1, dynamite 3. Something that is not listed gives a negative
    // number, and the officer says nothing.
    const int kind = IndexOf(lectures, [box](const auto& lecture) { return lecture.first == box->restrictedItem; });
    if (kind < 0) co_return;

    officer->AnimationMachine->SetInt("RestrictedType", kind);
    const Phrase& lines = lectures[kind].second;
    for (const std::string& line : lines) {
        // Pauses before each line that differs from the first one. The pistol gives "pm-3", half a
        // second of silence, then "pm-4"; a phrase with one line has no pause.
        if (line != lines.front()) co_await Seconds(0.5f);
        co_await officer->SoundBehavior->Talk(line);
    }
}
