/*
 * Checks that references and events hold up when the objects behind them are destroyed, replaced
 * or changed during a call, and that per-run state is renewed with each engine. Ears record what
 * they hear, so the order and number of calls can be compared.
 */
#include <gmock/gmock.h>

#include "support/bench.h"

namespace {

using testing::ElementsAre;

struct Ear : Object {
    void Hear(int value) { heard.push_back(value); }
    std::vector<int> heard;
};

TEST(Ref, StaysDeadWhenItsSlotIsReused) {
    auto first = std::make_unique<Ear>();
    const Ref<Ear> handle = *first;
    first.reset();
    const Ear second;
    // Without reuse of the slot the checks below would prove nothing.
    ASSERT_EQ(second.Id().slot, handle.Id().slot);
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->Hear(1), MissingObject);
}

TEST(Event, AllowsDuplicatesAndRemovesOneByEquality) {
    Ear ear, other;
    Event<int> event;
    event += {&ear, &Ear::Hear};
    event += {&ear, &Ear::Hear};
    event += {&other, &Ear::Hear};
    event(1);
    event -= {&ear, &Ear::Hear};
    event(2);
    EXPECT_THAT(ear.heard, ElementsAre(1, 1, 2));
    EXPECT_THAT(other.heard, ElementsAre(1, 2));
}

TEST(Event, SurvivesWhateverAListenerDoesDuringTheRaise) {
    auto event = std::make_unique<Event<int>>();
    auto dying = std::make_unique<Ear>();
    Ear removed, added;
    *event += Unowned([&] {
        // Destroys a listener whose turn is still to come, edits the list and finally deletes the
        // event being raised. The raise keeps to the listeners it began with, except the dead one.
        dying.reset();
        *event -= {&removed, &Ear::Hear};
        *event += {&added, &Ear::Hear};
        event.reset();
    });
    *event += {dying.get(), &Ear::Hear};
    *event += {&removed, &Ear::Hear};
    (*event)(7);
    EXPECT_THAT(removed.heard, ElementsAre(7));
    EXPECT_TRUE(added.heard.empty());
}

TEST(RunState, StartsAfreshWithEachEngine) {
    // Static, so it outlives both engines; only its value starts over.
    static RunState<int> count;
    for (int run = 0; run < 2; ++run) {
        support::Bench bench;
        EXPECT_EQ((*count)++, 0);
    }
}

}  // namespace
