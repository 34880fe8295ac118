/*
 * Plays the parcel games, the platform and the waybills. The lessons are endless loops of small
 * steps, and a step returns without acting when its object is not there, so the loops can try them
 * in turn without knowing what the game shows. Objects are looked up or checked again after a
 * pause, as the game may have moved on meanwhile. `FillInWaybill` and `AnswerRepeatPanel` work on
 * whatever is showing and keep no state between calls.
 */
#include "playtest/child/shelves.h"

#include <cmath>

#include "dayflow/parcels/parcel.h"
#include "dayflow/train/train.h"
#include "dayflow/waybills/signing.h"
#include "dayflow/waybills/stamping.h"
#include "framework/input/local_input.h"

namespace playtest {
namespace {

using namespace Quorvel;
using Torvane::InputManagement::Local::SelectableBehaviour;

/// As long as a child looks before acting.
constexpr float ThinkSeconds = 1;

Routine Scribble(Ref<SignatureAreaController> area) {
    const Vec3 middle = area->Owner().Position();
    // Sweeps from side to side while waving up and down ten times as fast. At 0 s the pen is 2.1
    // left of the middle, and after about 2.2 s it is 2.1 right of it, five waves later.
    const auto penAt = [=](float time) {
        return ScreenPointOf(middle + Vec3(-2.1f * std::cos(time * 1.4f), 0.5f * std::sin(time * 14), 0));
    };
    Press(penAt(0));
    co_await NextFrame();
    // The area itself decides when there is enough ink, by no longer allowing drawing or by going
    // away.
    for (float time = 0; area && area->isDrawingAllowed; time += Time::Delta()) {
        Move(penAt(time));
        co_await NextFrame();
    }
    Release();
}

bool IsOpen(Ref<WaybillController> bill) {
    return bill && !bill->isLevelEnded;
}

Routine PlayWaybillScene() {
    for (;;) co_await FillInWaybill();
}

Routine TapOpenCarriage() {
    for (const auto& train : FindComponents<Torvane::Train>()) {
        const auto marker = train->Owner().FindInSubtree("EnterButton");
        // Skips a train that cannot be selected, and one whose marker is too near the edge.
        if (!train->Get<SelectableBehaviour>() || !IsInSight(marker, 0.1f)) continue;
        co_await Tap(marker);
        co_return;
    }
}

Routine PlayPlatform() {
    for (;;) {
        co_await RealSeconds(ThinkSeconds);
        co_await TapOpenCarriage();
        co_await AnswerRepeatPanel("ContinueButton");
        co_await FillInWaybill();
    }
}

}  // namespace

// Signing comes before stamping, and each loop keeps to the bill that it found at its start.
Routine FillInWaybill() {
    for (const auto bill = SignTheWaybillController::instance(); IsOpen(bill);) {
        co_await RealSeconds(ThinkSeconds);
        // The bill may have closed during the pause.
        if (IsOpen(bill) && bill->signatureAreaController->isDrawingAllowed) {
            co_await Scribble(bill->signatureAreaController);
        }
    }
    for (const auto bill = StampTheWaybillController::instance(); IsOpen(bill);) {
        co_await RealSeconds(ThinkSeconds);
        if (IsOpen(bill) && IsInSight(bill->stampAreaController)) co_await Tap(bill->stampAreaController);
    }
    // Lets a frame pass even if there was no bill. `PlayWaybillScene` awaits nothing else, and
    // would otherwise loop for ever within one frame.
    co_await NextFrame();
}

Routine TapParcel(bool wanted) {
    const auto desire = FindComponent<Torvane::DesireSticker>(true);
    if (!desire) co_return;
    for (const auto& parcel : FindComponents<Torvane::Parcel>()) {
        const auto responder = parcel->Get<SelectableBehaviour>();
        if (!responder || !responder->IsEnabled() || !IsInSight(parcel, 0.08f)) continue;
        // With 5 desired, a parcel for 3 is passed over if `wanted` is true and taken if it is
        // false.
        if ((parcel->NumberOfDepartment == desire->Number) != wanted) continue;
        // Something of the interface lies over this parcel and would get the tap instead.
        if (Input::IsOverInterface(ScreenPointOf(parcel))) continue;
        co_await Tap(parcel);
        co_return;
    }
}

// The name is taken by value because the routine outlives the call's temporaries while it waits.
Routine AnswerRepeatPanel(std::string button) {
    if (!Find("RepeatPanel")) co_return;
    co_await RealSeconds(ThinkSeconds);
    if (const auto shown = Find(button)) co_await Tap(shown);
}

Routine PlayParcelGame() {
    for (;;) {
        co_await RealSeconds(ThinkSeconds);
        co_await TapParcel(true);
        co_await AnswerRepeatPanel("ContinueButton");
        co_await FillInWaybill();
    }
}

void TeachShelves(Lessons& lessons) {
    lessons["FindParcelsType1"] = PlayParcelGame;
    lessons["FindParcelsType2"] = PlayParcelGame;
    lessons["FindParcelsType3Outside"] = PlayPlatform;
    lessons["FindParcelsType3Inside"] = PlayParcelGame;
    lessons["FindParcelsType4"] = PlayParcelGame;
    lessons["SignTheWaybill"] = PlayWaybillScene;
    lessons["StampTheWaybill"] = PlayWaybillScene;
}

}  // namespace playtest
