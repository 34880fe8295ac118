/*
 * Runs issuance by keypad for a queue of consumers. Process awaits Serve for each; Serve draws a
 * number, writes it on the consumer and the parcel, and waits in KeyNumber until `input` goes
 * false. Meanwhile Update passes key presses on to CheckNumber and counts down to the moment when
 * any key will do, and the judge can start Autoplay. The child and Autoplay advance the same
 * `index` through ShowNextDigit, so either can go on where the other stopped.
 */
#include "counter/issuance/package_giveaway_2.h"

#include "counter/shared/pointer.h"
#include "dayflow/map/game_map_scene.h"
#include "engine/ui/world_text.h"
#include "extenders/extenders.h"
#include "framework/sorting/sorters.h"

using namespace Torvane;
using namespace Torvane::Extenders;
using HandOver::Beat;

namespace {

constexpr int DigitCount = 10;
// Shorter than HandOver::HintDelay, so that any key is accepted before the number is keyed for the
// child.
constexpr float AnyKeyDelay = 5;
constexpr float AutoplayInterval = 2;
constexpr float RiseHeight = 1.5f;
constexpr int OrderOverCounter = 51;
constexpr int OrderAboveConsumer = 50;

void WriteOn(Ref<SceneObject> object, const std::string& number) {
    for (const auto& label : object->GetAllInChildren<WorldText>(true)) label->text = number;
}

}  // namespace

void PackageGiveaway2::Describe(Schema& schema) {
    schema.Field("consumers", &PackageGiveaway2::consumers);
    schema.Field("scene", &PackageGiveaway2::scene);
    schema.Field("numdersCount", &PackageGiveaway2::numdersCount);
    schema.Field("terminal", &PackageGiveaway2::terminal);
    schema.Field("cloud", &PackageGiveaway2::cloud);
    schema.Field("terminalDisplay", &PackageGiveaway2::terminalDisplay);
    schema.Field("cloudNumbers", &PackageGiveaway2::cloudNumbers);
    schema.Field("tablePackages", &PackageGiveaway2::tablePackages);
    schema.Field("terminalSpeedApearing", &PackageGiveaway2::terminalSpeedApearing);
    schema.Field("endPosTerminalAppearing", &PackageGiveaway2::endPosTerminalAppearing);
    schema.Field("startPosTerminalAppearing", &PackageGiveaway2::startPosTerminalAppearing);
    schema.Field("boxAppearingSpeed", &PackageGiveaway2::boxAppearingSpeed);
    schema.Field("endPosBoxAppearing", &PackageGiveaway2::endPosBoxAppearing);
}

void PackageGiveaway2::OnEnable() {
    // CheckNumber reports right and wrong keys to the judge through these two slots.
    const auto judge = HelpByTimeIfUserDontDoRightAction::GetNewInstance(_userSelectedRightStuff,
                                                                         _userSelectedWrongStuff, HandOver::HintDelay);
    _helpByTimeIfUserDontTakeRightStuff = judge;
    judge->OnGiveUserHelp += {this, &PackageGiveaway2::StartAutoplay};
    judge->OnTakeHelpBackFromUser += {this, &PackageGiveaway2::StopAutoplay};
}

void PackageGiveaway2::OnDisable() {
    const auto judge = _helpByTimeIfUserDontTakeRightStuff;
    if (!judge) return;
    judge->OnGiveUserHelp -= {this, &PackageGiveaway2::StartAutoplay};
    judge->OnTakeHelpBackFromUser -= {this, &PackageGiveaway2::StopAutoplay};
}

void PackageGiveaway2::OnStart() {
    HandOver::OpenCounter();
    // The upper bound is left out, so this gives 3 or 4. Both lists must hold at least that many,
    // or at() in Process throws.
    consumersCount = Random::Range(3, 5);
    consumers = Extensions::Shuffle(consumers);
    // Shuffled apart from the consumers, so the pairs vary; what joins a pair is the number that
    // Serve writes on both.
    tablePackages = Extensions::Shuffle(tablePackages);
    terminal->SetActive(false);
    cloud->SetActive(false);
    dialSounds = Keypad::LoadDialSounds();
    Start(Process());
}

Routine PackageGiveaway2::Process() {
    co_await Seconds(Beat);
    _tavi = HandOver::FindTavi();
    co_await _tavi->SoundBehavior->Talk("zq-50");
    for (int i = 0; i < consumersCount; ++i) co_await Serve(consumers.at(i), tablePackages.at(i));
    GameMapScene::TransitHereAfterEndOfTask();
}

Routine PackageGiveaway2::Serve(Ref<Hero> consumer, Ref<SceneObject> parcel) {
    const auto request = HandOver::PackageOf(consumer);
    const std::string number = DrawNumber();
    cloudNumbers->text = number;
    terminalDisplay->text.clear();
    WriteOn(consumer, number);
    WriteOn(parcel, number);

    co_await HandOver::WalkIn(consumer);
    co_await HandOver::Ask(this, consumer, _tavi, IdleTypes::Post_Dialogue_Idle_2);
    co_await _tavi->SoundBehavior->Talk("zq-61");
    co_await KeyNumber();

    parcel->SetActive(true);
    HandOver::FadeOut(*this, request->cloud);
    // Not awaited, so the two seconds of movement run while Tavi talks.
    Start(BoxAppearing(parcel, endPosBoxAppearing));
    co_await _tavi->SoundBehavior->Talk("zq-54");
    HandOver::FinishTalk(_tavi);
    co_await Seconds(Beat);
    co_await Settle(consumer);

    // The pose comes after Settle, because a payment switches the hall off, and that clears the
    // "box" parameter.
    consumer->AnimationMachine->Play("Box_2");
    consumer->AnimationMachine->SetBool("box", true);
    co_await MoveToConsumer(parcel, request->hand);
    co_await Seconds(Beat);
    HandOver::WalkOff(*this, consumer);
}

std::string PackageGiveaway2::DrawNumber() {
    // Digits do not repeat, so with more than ten wanted the loop below would never end. With
    // none, KeyNumber would read the front of an empty vector.
    if (numdersCount < 1 || numdersCount > DigitCount) throw std::out_of_range("numdersCount must be from 1 to 10");
    numbers.clear();
    index = 0;
    std::string text;
    while (std::ssize(numbers) < numdersCount) {
        const int digit = Random::Range(0, DigitCount);
        // With 3 and 7 drawn, another 3 is thrown away and the loop draws again.
        if (std::ranges::count(numbers, digit) != 0) continue;
        numbers.push_back(digit);
        text += std::to_string(digit);
    }
    return text;
}

Routine PackageGiveaway2::KeyNumber() {
    terminal->SetActive(true);
    co_await MoveWithSpeed(terminal, endPosTerminalAppearing, terminalSpeedApearing);
    OnDigitActive(numbers.front());
    _tavi->SoundBehavior->Talk("zq-62");
    _helpByTimeIfUserDontTakeRightStuff->StartWork();
    timerEnabled = true;
    timeToEnableAnyKey = AnyKeyDelay;
    // Keys count only from here, when the terminal is in place and the countdown has been set.
    input = true;
    confirm = false;
    co_await While([this] { return input; });

    Log::Info("Input finished");
    co_await Seconds(Beat);
    _helpByTimeIfUserDontTakeRightStuff->Stop();
    co_await MoveWithSpeed(terminal, startPosTerminalAppearing, terminalSpeedApearing);
    terminal->SetActive(false);
}

Routine PackageGiveaway2::Settle(Ref<Hero> consumer) {
    // Settle only hands back a routine and returns, so the callback keeps its own copy of the
    // consumer for the moment when the hall is dark.
    const auto resumePoses = [this, consumer] {
        _tavi->CharacterAnimations->SetIdleType(IdleTypes::Post_Dialogue_Idle_2);
        consumer->CharacterAnimations->SetIdleType(IdleTypes::Dialogue_Idle);
    };
    return HandOver::ChooseWaybill() ? HandOver::TakeSignature(_tavi, SignBill())
                                     : HandOver::TakePayment(_tavi, scene, {this, resumePoses});
}

Routine PackageGiveaway2::BoxAppearing(Ref<SceneObject> box, Ref<SceneObject> endPos) {
    // The parcel rises at its old order, and only then gets 51 added, so that it passes in front
    // of the counter on its way to endPos.
    co_await Tween::MoveYTo(box, RiseHeight, Beat);
    const auto sorter = box->Get<LayerSorter>();
    sorter->SetAdditionalOrder(sorter->AdditionalOrder() + OrderOverCounter);
    co_await Tween::MoveTo(box, endPos->Position(), Beat);
}

// The order is taken from the consumer and replaces the parcel's own: at 100 the parcel gets 150,
// and what BoxAppearing added is gone. Parenting comes last, so that the parcel goes along when
// the consumer walks off.
Routine PackageGiveaway2::MoveToConsumer(Ref<SceneObject> package, Ref<SceneObject> consumer) {
    const int order = consumer->GetInParent<LayerSorter>()->AdditionalOrder();
    package->Get<LayerSorter>()->SetAdditionalOrder(order + OrderAboveConsumer);
    co_await Seconds(Beat);
    co_await Tween::MoveTo(package, consumer->Position(), Beat);
    package->SetParent(consumer);
}

void PackageGiveaway2::Update() {
    for (const auto& collider : PressedColliders()) OnPressed(*collider);
    if (!timerEnabled) return;
    timeToEnableAnyKey -= Time::Delta();
    if (timeToEnableAnyKey < 0) anykey = true;
}

void PackageGiveaway2::OnPressed(Collider& collider) {
    const std::string& name = collider.Owner().name;
    if (!input || name.find("Button") == std::string::npos) {
        confirm = true;
        Start(ChangeButtonColor(collider.Get<Sprite>()));
        return;
    }
    if (const auto digit = Keypad::DigitOfKey(name)) {
        CheckNumber(*digit);
        Start(ChangeButtonColor(collider.Get<Sprite>()));
    }
    Keypad::PlayOneOf(dialSounds);
}

void PackageGiveaway2::CheckNumber(int digit) {
    // Autoplay shows the last digit two seconds before it ends the input. A press in that gap
    // finds no digit left to compare with, and ends the input at once.
    if (index >= numbers.size()) {
        input = false;
        return Log::Info("МОЛОДЕЦ");
    }
    const bool right = digit == numbers[index];
    if (!right && !anykey) {
        Log::Info("НЕ ПОПАЛ");
        _userSelectedWrongStuff.Value()();
        return Keypad::PlayOneOf(dialSounds);
    }

    if (right) {
        timeToEnableAnyKey = AnyKeyDelay;
    } else {
        Log::Info("НЕ ПОПАЛ, НО ВСЕ РАВНО МОЛОДЕЦ");
    }
    // The display gets the digit from `numbers`, not the one pressed: with 4 0 7 wanted, index at
    // 1 and anykey set, a 9 still shows 0.
    ShowNextDigit();
    _userSelectedRightStuff.Value()();
    if (index < numbers.size()) {
        OnDigitActive(numbers[index]);
    } else {
        input = false;
        Log::Info("Finish");
    }
    if (input || !right) Keypad::PlayOneOf(dialSounds);
}

// The caller must make sure that index is below the size of `numbers`.
void PackageGiveaway2::ShowNextDigit() {
    terminalDisplay->text += std::to_string(numbers[index++]);
}

void PackageGiveaway2::StartAutoplay() {
    Start("Autoplay", Autoplay());
}

// Digits already shown stay, and the child goes on from index.
void PackageGiveaway2::StopAutoplay() {
    Stop("Autoplay");
}

// Five digits appear at 0, 2, 4, 6 and 8 seconds, and the input ends at 10, which releases
// KeyNumber.
Routine PackageGiveaway2::Autoplay() {
    while (index < numbers.size()) {
        ShowNextDigit();
        co_await Seconds(AutoplayInterval);
    }
    input = false;
    confirm = true;
}
