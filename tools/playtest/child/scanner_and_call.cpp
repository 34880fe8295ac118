// How the child checks boxes at the scanner, and dials. Now and then it makes a mistake first.
#include "counter/call/call_consumer.h"
#include "counter/scanner/scaner_controller.h"
#include "counter/scanner/scratch_off.h"
#include "engine/render/sprite.h"
#include "framework/state/game_settings.h"
#include "playtest/child/child.h"

namespace playtest {
namespace {

bool IsYoungest() {
    return GameSettings::Difficulty().Value() == GameDifficulty::TwoYears;
}

// Rubs in one unbroken stroke: the pointer stays pressed between rows and slides back to the left
// for each.
Routine RubClear() {
    const Rect area = (*MaskCamera::Instance)->box->WorldBounds().XY();
    // Turns shares of the box into a screen point. In a box from x = 0 to 10, the strokes below
    // run from 0.8 to 9.2.
    const auto at = [area](float x, float y) { return ScreenPointOf(Vec3(area.min + area.Size() * Vec2(x, y))); };
    Press(at(0.1f, 0.85f));
    for (const float row : {0.85f, 0.6f, 0.35f, 0.12f}) {
        co_await MoveTo(at(0.08f, row), 0.3f);
        co_await MoveTo(at(0.92f, row), 0.6f);
    }
    Release();
}

Ref<SceneObject> NextBox() {
    for (const auto& box : (*BoxSpawn::instance)->spawnedBoxes) {
        // The list may hold empty entries, and a box whose collider is off cannot be picked.
        if (box && box->Get<BoxCollider>()->IsEnabled()) return box->Owner();
    }
    return {};
}

// Needs a box with `hasRestricted` set, which `Decide` sees to. A hidden item is answered by
// dragging its icon from the panel to the scanner; otherwise, and for the youngest, the item is
// tapped in the picture itself.
Routine PickRestricted(Ref<ScanerController> scanner) {
    const Ref<Box> box = scanner->currentBox;
    if (box->isHidden && !IsYoungest()) {
        for (const auto& icon : Find("RestrictedPanel")->GetAllInChildren<DragGame_Child>()) {
            if (icon->item == box->restrictedItem) co_await Drag(icon->Owner(), scanner->scaner2Collider->Owner());
        }
        co_return;
    }
    const auto isRestricted = [](const auto& picture) { return picture->template Get<XRayItem>()->restricted; };
    // Relies on at least one picture being restricted, as the result of the search is used
    // unchecked.
    co_await Tap(*std::ranges::find_if(box->xRayItems, isRestricted));
}

// Picks one action and returns its routine for the caller to await. A restricted item comes first,
// then the button if the scanner is active, and only then the next box. With box 0, an item that
// is not hidden and no further box, nothing is overlooked and the item is picked.
Routine Decide(Ref<ScanerController> scanner) {
    const Ref<Box> box = scanner->currentBox;
    // It overlooks whatever is in the box that came at the bottom left of the cart, where it can go on without it.
    const bool overlooks = box && box->number == 0 && (box->isHidden || NextBox());
    if (box && box->hasRestricted && !overlooks) return PickRestricted(scanner);
    if (scanner->boxScaner2->IsActive()) return Tap(Find("Ok_Button"));
    return IsYoungest() ? Tap(NextBox()) : Drag(NextBox(), Find("BagParent"));
}

Routine PlayScanner() {
    const auto scanner = *ScanerController::instance;
    while (scanner) {
        // Taken before the pause, so a request that comes up during a short wait still gets the
        // full two seconds of looking in the next round.
        const bool isAsked = scanner->game2plus || scanner->last || scanner->scanerHandleMove;
        co_await RealSeconds(isAsked ? 2 : 0.2f);
        // The scanner may have gone during the pause, so it is checked again before its flags are
        // read.
        if (!scanner || !isAsked) continue;
        if (scanner->scanerHandleMove) {
            co_await RubClear();
        } else if (scanner->last) {
            co_await Tap(Find("Ok_Button"));
        } else if (scanner->game2plus) {
            co_await Decide(scanner);
        }
        co_await RealSeconds(2);
    }
}

Routine TapKey(int digit) {
    co_await RealSeconds(0.7f);
    co_await Tap(Find(fmt::format("Button_{}", digit)));
}

Routine PlayCall() {
    const auto call = FindComponent<CallConsumer>();
    while (true) {
        co_await Until([call] { return call && call->input; });
        // A copy, so the digits stay the same while the child is dialling.
        const std::vector<int> number = call->clientNumber;
        co_await RealSeconds(1.5f);
        // The mistake is one extra key, one above the first digit: 9 gives 0. The whole number
        // follows.
        co_await TapKey((number[0] + 1) % 10);
        for (const int digit : number) co_await TapKey(digit);
        co_await RealSeconds(0.7f);
        co_await Tap(Find("ConfirmButton"));
    }
}

}  // namespace

void TeachScannerAndCall(Lessons& lessons) {
    lessons["Scanner"] = PlayScanner;
    lessons["CallConsumer"] = PlayCall;
}

}  // namespace playtest
