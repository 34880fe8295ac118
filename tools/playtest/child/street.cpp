/*
 * Plays the deliveries in a passing street, and the lowering of a parcel to a window. The street
 * lessons first get past the intro, then keep looking for the next target and act on it, so a
 * target that slips by is simply replaced by another. Lowering works by correction instead: it
 * measures how far off the parcel is, steers for a moment and measures again until the parcel is
 * caught.
 */
#include "playtest/child/street.h"

#include "delivery/flights/address_flight.h"
#include "delivery/flights/houses.h"
#include "delivery/flights/postbox_flight.h"
#include "delivery/flights/rope_flight.h"
#include "delivery/moped/postbox.h"
#include "framework/ui/overlay_canvas.h"

namespace playtest {
namespace {

using namespace Quorvel;
using namespace Quorvel::LevelController;

// A share of the screen's height: on a screen 1000 high, a target must be 120 inside every edge.
// That leaves time to act before it has passed.
constexpr float WellInside = 0.12f;

/// The leftmost `T` in sight that is `wanted`, as that is the first to pass.
template <class T>
Ref<T> NextToPass(const auto& wanted) {
    Ref<T> next;
    for (const auto& each : FindComponents<T>()) {
        if (!wanted(*each) || !IsInSight(each, WellInside)) continue;
        if (!next || each->Owner().Position().x < next->Owner().Position().x) next = each;
    }
    // Empty if nothing fits, which the lessons take as a reason to look again later.
    return next;
}

/// Skips the intro half of the time.
Routine GetOutdoors() {
    co_await RealSeconds(2);
    const auto skip = CanvasUIController::instance()->skipButton;
    if (skip->IsActive() && Random::Value() < 0.5f) co_await Tap(skip);
    // Both ways through the intro meet here, whether it was skipped or watched.
    co_await Until([] { return bool(Find("outdoors")); });
    co_await RealSeconds(1);
}

Routine CloseMailboxes() {
    using Mailbox = QuadcopterDelivery::PostboxController;
    co_await GetOutdoors();
    for (;;) {
        co_await RealSeconds(0.5f);
        const auto mailbox = NextToPass<Mailbox>([](const Mailbox& each) { return each.TakesLetter(); });
        if (!mailbox) continue;
        if (QuadcopterDelivery2Controller::instance()->ageCategory == AgeCategory::TWO_PLUS) {
            co_await Tap(mailbox);
            co_await RealSeconds(1);
        } else {
            // The quadcopter flies to the right of the finger.
            const Vec2 beside = ScreenPointOf(mailbox->Owner().Position() + Vec3(-2.2f, 1.4f));
            // The drag has to begin on the quadcopter, and ends up and to the left of the mailbox.
            co_await Drag(ScreenPointOf(Find("Quadcopter")), beside, 0.9f);
        }
    }
}

Routine SearchForTheAddress() {
    co_await GetOutdoors();
    for (;;) {
        co_await RealSeconds(1);
        // Read afresh each round, so a new address is picked up.
        const int wanted = QuadcopterDelivery3Controller::instance()->currCorrectAddress;
        const auto house = NextToPass<HouseController>([wanted](const HouseController& each) {
            // A house with address 0 is tapped too, not just the one that is wanted.
            return each.currentHouseAddress == 0 || each.currentHouseAddress == wanted;
        });
        if (house) co_await Tap(house);
    }
}

Routine Hold(Vec2 screenPoint, float seconds) {
    Press(screenPoint);
    co_await RealSeconds(seconds);
    Release();
    // Keeps this hold apart from the next one.
    co_await RealSeconds(0.1f);
}

// Older children line the parcel up sideways first and only then in height. If it is 3 to the
// right and 2 above, they hold at the window's x until it is within 1, then hold "Down" in bursts
// of 0.3 s until it is within 0.6. For the youngest, one long hold on the window is repeated.
Routine LowerTheParcel() {
    const auto flight = QuadcopterDelivery3HouseController::instance();
    co_await Until([flight] { return flight->areIntroPhrasesPlayed; });
    const Vec3 window = flight->bluvo->Owner().Position();
    while (!flight->bluvo->isParcelCaught) {
        // Measured anew after every hold; positive values mean that the parcel is to the right or
        // above.
        const Vec3 miss = flight->parcel->Owner().Position() - window;
        if (flight->ageCategory == AgeCategory::TWO_PLUS) {
            co_await Hold(ScreenPointOf(window), 3.5f);
        } else if (std::abs(miss.x) > 1) {
            co_await Hold(ScreenPointOf(window.WithY(2)), 1);
        } else if (std::abs(miss.y) > 0.6f) {
            co_await Hold(ScreenPointOf(Find(miss.y > 0 ? "Down" : "Up")), 0.3f);
        } else {
            // Close enough: waits for the catch without steering.
            co_await RealSeconds(0.3f);
        }
    }
}

Routine CollectLetters() {
    using Postbox = MopedDelivery::PostboxController;
    co_await GetOutdoors();
    for (;;) {
        co_await RealSeconds(0.6f);
        const auto postbox = NextToPass<Postbox>([](const Postbox& each) { return !each.IsOpened(); });
        if (!postbox) continue;
        co_await Tap(postbox);
        co_await RealSeconds(0.5f);
        // The same postbox gets a second tap, unless it has left the screen during the pause.
        if (IsInSight(postbox)) co_await Tap(postbox);
    }
}

}  // namespace

void TeachStreet(Lessons& lessons) {
    lessons["QuadcopterDelivery2"] = CloseMailboxes;
    lessons["QuadcopterDelivery3"] = SearchForTheAddress;
    lessons["QuadcopterDelivery3House"] = LowerTheParcel;
    lessons["MopedDelivery"] = CollectLetters;
}

}  // namespace playtest
