/*
 * Runs the phone task as one long routine: for each client it draws a number, slides the pack in,
 * has the number dialled, shows the office talk and slides the pack out. The routine and the key
 * presses meet through shared flags: `input` is true while digits are wanted, `confirm` ends the
 * wait for the call key, and `index` counts the digits shown. Presses come in through Update,
 * while a judge made in OnEnable starts and stops the dialling by itself when the child needs
 * help.
 */
#include "counter/call/call_consumer.h"

#include "counter/call/office_cut_scene.h"
#include "counter/shared/pointer.h"
#include "counter/shared/sub_scene.h"
#include "engine/render/sprite.h"
#include "engine/ui/world_text.h"
#include "framework/characters/voice.h"
#include "framework/hints/judge.h"
#include "framework/ui/overlay_canvas.h"
#include "services/audio/audio_controller.h"
#include "services/tutorial/finger_tutorial.h"
#include "services/tutorial/stationary_gestures.h"

using namespace Torvane;

namespace {

constexpr const char* OfficeScene = "CutSceneOffice";
constexpr float SecondsBeforeHelp = 10;

}  // namespace

void CallConsumer::Describe(Schema& schema) {
    schema.Field("pack", &CallConsumer::pack);
    schema.Field("startPosPack", &CallConsumer::startPosPack);
    schema.Field("endPosPack", &CallConsumer::endPosPack);
    schema.Field("phoneDisplay", &CallConsumer::phoneDisplay);
    schema.Field("stickerNumber", &CallConsumer::stickerNumber);
    schema.Field("buttons", &CallConsumer::buttons);
    schema.Field("scene", &CallConsumer::scene);
    schema.Field("onRinging", &CallConsumer::onRinging);
    schema.Field("clientsCount", &CallConsumer::clientsCount);
    schema.Field("numbersCount", &CallConsumer::numbersCount);
    schema.Field("timeToEnableAnyKey", &CallConsumer::timeToEnableAnyKey);
    schema.Field("timerEnabled", &CallConsumer::timerEnabled);
}

void CallConsumer::OnEnable() {
    auto& judge = _helpByTimeIfUserDontTakeRightStuff;
    // Dial uses this judge, so it must be there before the routine started in OnStart gets that
    // far.
    judge = HelpByTimeIfUserDontDoRightAction::GetNewInstance(SecondsBeforeHelp);
    judge->OnGiveUserHelp += {this, &CallConsumer::StartAutoplay};
    judge->OnTakeHelpBackFromUser += {this, &CallConsumer::StopAutoplay};
}

void CallConsumer::OnDisable() {
    const auto judge = _helpByTimeIfUserDontTakeRightStuff;
    if (!judge) return;
    judge->OnGiveUserHelp -= {this, &CallConsumer::StartAutoplay};
    judge->OnTakeHelpBackFromUser -= {this, &CallConsumer::StopAutoplay};
}

void CallConsumer::OnStart() {
    if (const auto overlay = Quorvel::CanvasUIController::instance()) overlay->SetSkipButtonActive(false);
    AudioController::PlayMusic("Loop 22 song", 0.5f);
    // Dial reads the first digit with at(0), so numbersCount must be at least 1.
    clientNumber.assign(numbersCount, 0);
    dialSounds = Keypad::LoadDialSounds();
    phoneDisplay->text.clear();
    Start(Process());
}

Routine CallConsumer::Process() {
    co_await Seconds(1);
    co_await Narrator::Talk("zq-44");
    co_await Seconds(1);

    for (int call = 1; call <= clientsCount; ++call) {
        index = 0;
        stickerNumber->text.clear();
        // By reference, so that the digit on the sticker and the one CheckNumber expects are the
        // same.
        for (int& digit : clientNumber) {
            digit = Random::Range(0, 10);
            stickerNumber->text += std::to_string(digit);
        }
        Tween::MoveTo(pack, endPosPack->Position(), 1);
        // The slide is not awaited itself; this wait matches its length of 1 second.
        co_await Seconds(1);

        co_await Dial();
        co_await Talk(call == clientsCount);

        Tween::MoveTo(pack, startPosPack->Position(), 1);
        co_await Seconds(1);
    }
}

Routine CallConsumer::Dial() {
    // Not awaited, so the child may dial while the voice is still speaking.
    Narrator::Talk("zq-45");
    FingerTutorial();
    _helpByTimeIfUserDontTakeRightStuff->StartWork();
    input = true;
    // The call before left this true, and a press of the call key between numbers sets it as well.
    // Without the reset the wait below would end at once.
    confirm = false;
    SetDigit(clientNumber.at(0));
    // Ended by the last accepted digit or by Autoplay.
    co_await While([this] { return input; });

    SetDigit(ConfirmKey);
    // The call goes through after 2 seconds even if the child does not press the key. After
    // Autoplay `confirm` is already true, so there is nothing left to wait for.
    RoutineHandle autoConfirm = Start(AutoConfirm());
    co_await Until([this] { return confirm; });
    autoConfirm.Stop();
    co_await Seconds(1);
}

Routine CallConsumer::Talk(bool isLastCall) {
    AudioController::Play("телефон").Start();
    onRinging(true);
    co_await Seconds(2);
    AudioController::Release();
    onRinging(false);

    co_await SubScene::Open(OfficeScene, scene);
    // OnCreate of the office controller sets this instance, so it can be read only after the scene
    // has been opened.
    const auto office = *CutSceneOfficeController::instance;
    if (isLastCall) {
        office->canMoveNextScene = true;
        // The office stays open on the last call, since it ends the task itself; after the others
        // it is closed and the loop goes on.
        co_return;
    }
    co_await Until([office] { return office->IsCutSceneEnded(); });
    co_await SubScene::Close(OfficeScene, scene);
}

void CallConsumer::Update() {
    for (const auto& collider : PressedColliders()) PressKey(collider->Owner());
    if (timerEnabled) {
        timeToEnableAnyKey -= Time::Delta();
        if (timeToEnableAnyKey < 0) anykey = true;
    }
}

void CallConsumer::PressKey(SceneObject& key) {
    // Tests that there is a digit, not its value, so the 0 key counts. The two branches never
    // overlap: digits work while `input` is true and the call key while it is false.
    if (const auto digit = Keypad::DigitOfKey(key.name); digit && input) {
        CheckNumber(*digit);
    } else if (key.name == "ConfirmButton" && !input) {
        confirm = true;
        Keypad::PlayOneOf(dialSounds);
    } else {
        return;
    }
    Start(Keypad::ChangeButtonColor(key.Get<Sprite>()));
}

void CallConsumer::CheckNumber(int digit) {
    if (!input) return;
    // Reached when Autoplay has shown the last digit but is still in its closing wait, with
    // `input` not yet cleared. A press then ends the dialling early.
    if (IsComplete()) {
        input = false;
        Log::Info("МОЛОДЕЦ");
        return;
    }
    if (digit == clientNumber[index]) {
        AcceptDigit();
        timeToEnableAnyKey = 4;
        // With 4, 7, 2 on the sticker, pressing 4 moves `index` to 1 and makes 7 blink. Pressing 2
        // at the end moves it to 3 and clears `input`, and this check then prevents a read past
        // the last digit.
        if (input) SetDigit(clientNumber[index]);
    } else if (anykey) {
        Log::Info("НЕ ПОПАЛ, НО ВСЕ РАВНО МОЛОДЕЦ");
        // The display gets the expected digit, not the one pressed, so the number always ends up
        // right.
        AcceptDigit();
    } else {
        Log::Info("НЕ ПОПАЛ");
        _helpByTimeIfUserDontTakeRightStuff->NotifyUserDidWrongAction();
    }
    Keypad::PlayOneOf(dialSounds);
}

void CallConsumer::ShowNextDigit() {
    // The number of the previous call stays on the display until the first digit of the next.
    if (index == 0) phoneDisplay->text.clear();
    phoneDisplay->text += std::to_string(clientNumber[index++]);
}

void CallConsumer::AcceptDigit() {
    ShowNextDigit();
    _helpByTimeIfUserDontTakeRightStuff->NotifyUserDidRightAction();
    if (!IsComplete()) return;
    Log::Info("Finish");
    input = false;
}

// Goes on from the digit the child has reached: with one of three shown, it adds the other two and
// takes 4 seconds. It uses ShowNextDigit rather than AcceptDigit, so the judge is not told of a
// right action and `input` stays true until the end.
Routine CallConsumer::Autoplay() {
    while (!IsComplete()) {
        ShowNextDigit();
        co_await Seconds(2);
    }
    // Both are set with no wait between them, so that Dial passes the call key too.
    input = false;
    confirm = true;
}

Routine CallConsumer::AutoConfirm() {
    co_await Seconds(2);
    confirm = true;
}

void CallConsumer::SetDigit(int num) {
    // Clears the last hint first. More than one button may carry the number, and ConfirmKey, being
    // 11, matches no digit.
    ResetAll();
    for (const auto& button : buttons) {
        if (button->curNumber == num) button->EnableBlinking();
    }
}

void CallConsumer::ResetAll() {
    for (const auto& button : buttons) button->DisableBlinking();
}

void CallConsumer::FingerTutorial() {
    const Vec3 belowNumber = stickerNumber->Owner().Position() + Vec3(0, -1, 0);
    finger = KUZ_Tutorials::FingerTutorial::Create(Tap(belowNumber, false).SetLoops(3));
    finger->SetLoops(1000).OnUpdate({this, &CallConsumer::Check}).Play();
}

// Runs at each update of the finger and stops it at the first touch, long before its 1000 loops
// are over.
void CallConsumer::Check() {
    if (Input::TouchCount() > 0 && finger->IsPlaying()) finger->Stop();
}
