/*
 * Checks how sorters turn height, priority and added offsets into the `order` of sprites. The
 * fixture builds three sprites of equal order, and the tests compare the whole list from
 * `Orders()` after each change. Setter calls, switching off and destruction must show in that list
 * at once, while moved objects and fields written directly get some game time first.
 */
#include <gmock/gmock.h>

#include "framework/sorting/sorters.h"
#include "support/game.h"

namespace {

using namespace Torvane;
using testing::ElementsAre;

struct Sorting : testing::Test {
    Sorting() {
        game.Build(R"(
- {name: low, position: [0, 0], LayerSorter: {}, Sprite: {order: 3}}
- {name: high, position: [0, 2], LayerSorter: {}, Sprite: {order: 3}}
- {name: middle, position: [0, 1], LayerSorter: {}, Sprite: {order: 3}}
)");
        // Indexes follow the height from the top, not the order of building: 0 is high, 1 is
        // middle and 2 is low.
        for (const char* name : {"high", "middle", "low"}) props.push_back(Find(name));
        game.Step();
    }

    std::vector<int> Orders() const {
        std::vector<int> orders;
        // A destroyed object leaves its reference empty and reads as -1, so the other positions in
        // the list do not shift.
        for (const auto& prop : props) orders.push_back(prop ? prop->Get<Sprite>()->order : -1);
        return orders;
    }
    Ref<LayerSorter> Sorter(int index) const { return props[index]->Get<LayerSorter>(); }

    support::Game game;
    std::vector<Ref<SceneObject>> props;
};

TEST_F(Sorting, FollowsHeightThenPriorityAndAddsTheOffsetAtOnce) {
    // Each place in the ranking adds 100 to the sprite's own 3, the highest object first: 3 + 0, 3
    // + 100, 3 + 200.
    EXPECT_THAT(Orders(), ElementsAre(3, 103, 203));
    props[0]->SetPosition({0, -1});
    game.RunFor(0.9);
    EXPECT_THAT(Orders(), ElementsAre(203, 3, 103));
    Sorter(0)->Priority = 0;
    game.RunFor(0.5);
    EXPECT_THAT(Orders(), ElementsAre(3, 103, 203));
    Sorter(1)->SetAdditionalOrder(1000);
    EXPECT_THAT(Orders(), ElementsAre(3, 1103, 203));
    Sorter(1)->UsePrioritySorting = false;
    game.RunFor(0.9);
    // Outside the ranking, middle has only 3 + 1000, and low moves up from 203 to 103.
    EXPECT_THAT(Orders(), ElementsAre(3, 1003, 103));
}

TEST_F(Sorting, ASorterRejoinsWhenEnabledAgain) {
    props[0]->SetActive(false);
    EXPECT_THAT(Orders(), ElementsAre(3, 3, 103));
    props[0]->SetActive(true);
    EXPECT_THAT(Orders(), ElementsAre(3, 103, 203));
}

TEST_F(Sorting, ADestroyedSorterLeavesTheListAndRestoresItsSprites) {
    props[0]->SetActive(false);
    Sorter(0)->SetAdditionalOrder(5);  // joins although it is disabled
    props[0]->DestroyImmediate();
    EXPECT_THAT(Orders(), ElementsAre(-1, 3, 103));

    const auto asleep = game.Build("- {name: asleep, active: false, LayerSorter: {}}");
    asleep->Get<LayerSorter>()->ForcedUpdate();
    asleep->DestroyImmediate();
    Sorter(2)->DestroyImmediate();
    EXPECT_THAT(Orders(), ElementsAre(-1, 3, 3));
    EXPECT_EQ(LayerSorter::Container().Count(), 1);
}

TEST_F(Sorting, NestedSortersOfTheSameKindKeepTheirBranches) {
    const auto group = game.Build(R"(
- name: group
  GroupSorter: {GroupAdditionalOrder: 10, ExternalAdditionalOrder: 5}
  children:
    - {name: own, Sprite: {order: 2}}
    - {name: nested, GroupSorter: {GroupAdditionalOrder: 50}, Sprite: {order: 2}}
- name: outer
  LayerSorter: {UsePrioritySorting: false, AdditionalOrder: 30}
  children:
    - {name: inner, LayerSorter: {UsePrioritySorting: false, AdditionalOrder: 7}, Sprite: {order: 1}}
)")
                           ->Get<GroupSorter>();
    props = {Find("own"), Find("nested"), Find("inner")};
    game.Step();
    // Offsets do not pass into a nested sorter of the same kind: own has 2 + 10 + 5, nested 2 +
    // 50, and inner 1 + 7 without the outer 30.
    EXPECT_THAT(Orders(), ElementsAre(17, 52, 8));
    group->SetGroupAdditionalOrder(20);
    Find("outer")->Get<LayerSorter>()->SetAdditionalOrder(40);
    EXPECT_THAT(Orders(), ElementsAre(27, 52, 8));
    group->ExternalAdditionalOrder = 0;
    game.RunFor(0.7);
    EXPECT_THAT(Orders(), ElementsAre(22, 52, 8));
}

}  // namespace
