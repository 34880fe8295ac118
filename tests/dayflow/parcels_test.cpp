/*
 * Tests the pieces that the parcel games are built from: the parcel's label and drawing order, the
 * cart that stacks parcels, an area that shows its children, a road that repeats and a pointing
 * finger. Each is built from a template or inline text in a Game without a scene, then run for
 * short spans and compared with worked-out positions or counts. Several of them react to a body
 * that enters a trigger, so a test has to run the game after it moves an object.
 */
#include "dayflow/parcels/cart.h"
#include "dayflow/parcels/endless_road.h"
#include "dayflow/parcels/parcel.h"
#include "dayflow/shelves/finger_helper.h"
#include "engine/render/sprite.h"
#include "extenders/extenders.h"
#include "services/tutorial/finger.h"
#include "support/game.h"

namespace {

// The kind picks the template by number, so it must be one for which a Box template exists.
Ref<Parcel> NewParcel(int kind) {
    return Instantiate(LoadTemplate(fmt::format("Prefabs/Parcels/Box_{}", kind)))->Get<Parcel>();
}

TEST(Parcel, ShowsOneStickerAboveItsBoxAlsoWhenCopied) {
    support::Game game;
    const auto parcel = NewParcel(1);
    // The box takes this order itself and Relabel puts the sticker one above and the number two
    // above, hence 40, 41 and 42.
    parcel->SheltOrder = 40;
    parcel->Relabel(7);
    EXPECT_EQ(FindChild(parcel, "box_sprite")->Get<Sprite>()->order, 40);
    EXPECT_EQ(FindChild(parcel, "sticker7")->Get<Sprite>()->order, 41);
    EXPECT_EQ(FindChild(parcel, "Number")->Get<Sprite>()->order, 42);

    const auto copy = Duplicate(parcel)->Get<Parcel>();
    // A copy must not keep the old sticker next to its new one. It comes back with the template's
    // sticker1, not the 7 given to the original, so the two are unequal until the copy is
    // relabelled.
    ASSERT_EQ(FindChild(copy, "sticker")->ChildCount(), 1);
    EXPECT_EQ(FindChild(copy, "sticker")->Child(0)->name, "sticker1");
    EXPECT_FALSE(copy->Equals(parcel));
    copy->Relabel(7);
    EXPECT_TRUE(copy->Equals(parcel));
    EXPECT_FALSE(NewParcel(1)->Equals(NewParcel(2)));

    // Setting the value is enough to repaint the sticker; no second Relabel is needed.
    copy->StickerColor.SetValue(Color::Black());
    EXPECT_EQ(FindChild(copy, "sticker7")->Get<Sprite>()->color, Color::Black());
}

TEST(Cart, StacksEveryKindOfParcelOnItsOutlinesWhileItHurries) {
    // Eight parcels from kind 1 cover kinds 1 to 8, and from kind 5 kinds 5 to 12, so the two runs
    // reach all twelve.
    for (const int firstKind : {1, 5}) {
        support::Game game;
        const auto cart = game.Build("[{template: Prefabs/Cart}]")->Get<Cart>();
        // The condition is constantly true, so the cart keeps rolling and the parcels have to land
        // on a moving target.
        cart->Start(MoveInDirectionWhile(cart, {1, 0, 0}, 4.5f, [] { return true; }));
        std::vector<Ref<Parcel>> parcels;
        for (int i = 0; i < 8; ++i) {
            parcels.push_back(NewParcel(firstKind + i));
            cart->Start(cart->PutStuffInCart(parcels.back(), 3.1f, 0.9f, 1));
            EXPECT_EQ(cart->CountParcelsInContent(), i + 1) << "it counts before it lands";
            // Far shorter than a put-in, so several parcels are in the air together. The count
            // goes up at once, which gives each its own place before the earlier ones have landed.
            game.RunFor(0.15);
        }
        game.RunFor(1);
        for (int i = 0; i < 8; ++i) {
            // Compares with where the outline is now, after the cart has moved, and not with where
            // it was when the throw began.
            EXPECT_CLOSE(Get2DPosition(parcels[i]), Get2DPosition(cart->GhostBoxes[i]), 0.25f) << i;
            // Steps of ten keep the layers of neighbours apart, since one parcel uses three orders
            // for box, sticker and number.
            EXPECT_EQ(parcels[i]->SpriteOrder(), parcels[0]->SpriteOrder() + 10 * i);
            EXPECT_FALSE(parcels[i]->Get<RigidBody>());
            EXPECT_TRUE(cart->HasCartStuff(parcels[i]));
        }
        // Asks near parcel 6 but checks outline 4, so hiding must reach the whole row and not just
        // the nearest outline.
        cart->HideGhostBoxNear(parcels[6]);
        EXPECT_FALSE(cart->GhostBoxes[4]->IsActive()) << "the first of the upper row";
    }
}

// The flight runs its whole time while the body already falls, and the parcel then drops from the pile's point: a slow
// put-in takes the full flight and a fall.
TEST(Cart, APutInFliesItsWholeTimeAndThenDropsFromThePoint) {
    support::Game game;
    const auto cart = game.Build("[{template: Prefabs/Cart, position: [0, -2]}]")->Get<Cart>();
    const auto parcel = NewParcel(1);
    parcel->Owner().SetPositionXY({-6, 3});
    constexpr float Speed = 4;
    const RoutineHandle putIn = cart->Start(cart->PutStuffInCart(parcel, 3.1f, 0.9f, Speed));
    // The flight takes half of Speed, here 2 seconds, and this stops 0.05 before its end. The body
    // is already on the parcel, which is nevertheless still held to its path and has all but
    // reached the point.
    game.RunFor(Speed * 0.5f - 0.05);
    EXPECT_TRUE(parcel->Get<RigidBody>());
    EXPECT_CLOSE(Get2DPosition(parcel), Get2DPosition(cart->UnderCartPoints[0]), 0.05f);
    EXPECT_TRUE(putIn.IsRunning());
    EXPECT_TRUE(game.RunUntil([&] { return !putIn.IsRunning(); }, 3));
    // The put-in ends only after the fall, so the parcel lies well below the point and its body
    // has been taken off again.
    EXPECT_LT(parcel->Owner().Position().y, cart->UnderCartPoints[0]->Position().y - 0.5f);
    EXPECT_FALSE(parcel->Get<RigidBody>());
}

TEST(ChildrenHider, ShowsItsChildrenOnlyForTheVoyager) {
    support::Game game;
    const auto area = game.Build(R"(
- name: Area
  BoxCollider: {size: 2, isTrigger: true}
  ChildrenHider: {Voyager: Voyager}
  children: [{name: Sign, active: false}]
- {name: Voyager, position: [9, 0], BoxCollider: {size: 1}}
- {name: Stranger, BoxCollider: {size: 1}})");
    // The trigger reaches from -1 to 1, so the Voyager is outside, inside and outside again. The
    // Stranger stays at the centre all along, so the sign would show at x = 9 if just any body
    // counted.
    for (const float x : {9.0f, 0.0f, 9.0f}) {
        Find("Voyager")->SetPositionXY({x, 0});
        game.RunFor(0.1);
        EXPECT_EQ(area->Child(0)->IsActive(), x == 0);
    }
}

Ref<EndlessRoad> BuildRoad(support::Game& game, std::string_view fields) {
    // The text goes through fmt::format, so literal braces are doubled; the single pair takes the
    // fields of the test.
    const auto road = game.Build(fmt::format(R"(
- name: Road
  EndlessRoad: {{CellsOverlapping: -1, TrigerIntendPersents: 10, BackTrigger: Back, ForwardTrigger: Front, {}}}
  children:
    - {{name: A, Sprite: {{size: [10, 2]}}}}
    - {{name: B, Sprite: {{size: [6, 2]}}}}
    - {{name: C, Sprite: {{size: [14, 2]}}}}
    - {{name: Back, Trigger2D: {{}}, BoxCollider: {{size: 1, isTrigger: true}}}}
    - {{name: Front, Trigger2D: {{}}, BoxCollider: {{size: 1, isTrigger: true}}}}
- {{name: Walker, position: [10, 0], BoxCollider: {{size: 1}}}})",
                                             fields));
    return road->Get<EndlessRoad>();
}

TEST(EndlessRoad, MovesOneCellTheWayThatTheVoyagerGoes) {
    support::Game game;
    const auto road = BuildRoad(game, "Cells: [A, B, C], Voyager: Walker");
    std::string moved;
    road->CellChangedPosition += Unowned([&](Ref<SceneObject> cell) { moved += cell->name; });
    const auto x = [](const char* name) { return Find(name)->Position().x; };
    // Lifts the walker clear of the road first, so that each call is a fresh entry. The trigger's
    // place is read at the moment of the call because the triggers move along with the road.
    const auto stepTo = [&](const char* trigger, float side) {
        Find("Walker")->SetPositionXY({10, 9});
        game.RunFor(0.1);
        Find("Walker")->SetPositionXY({x(trigger) + side, 0});
        game.RunFor(0.1);
    };
    // Cells stand edge to edge less an overlap of 1: B is at 5 + 3 - 1 = 7 and C at 7 + 3 + 7 - 1
    // = 16. The row then spans -5 to 23, and each trigger sits 3.3 inside its end.
    EXPECT_FLOAT_EQ(x("B"), 7);
    EXPECT_FLOAT_EQ(x("C"), 16);
    EXPECT_NEAR(x("Back"), -1.7f, 1e-4f);
    EXPECT_NEAR(x("Front"), 19.7f, 1e-4f);

    stepTo("Front", 0.5f);
    stepTo("Back", -0.5f);
    EXPECT_EQ(moved, "") << "it came from outside";
    stepTo("Front", -0.5f);
    // A moves from the back to the front: the old end 23 plus its half width 5, less the overlap
    // 1, gives 27.
    EXPECT_FLOAT_EQ(x("A"), 27);
    stepTo("Back", 0.5f);
    stepTo("Back", 0.5f);
    EXPECT_EQ(moved, "AAC");
    // The first step back returns A to 0, with its left edge at -5. The second puts C before it:
    // -5 - 7 + 1 = -11.
    EXPECT_FLOAT_EQ(x("C"), -11);
}

TEST(EndlessRoad, ReportsAFaultyRowAndLeavesItAlone) {
    for (const auto& [fields, error] : {std::pair("Voyager: Walker", "Cells aren't setted."),
                                        {"Cells: [A]", "Must be at least 2 parts of road."},
                                        {"Cells: [A, B, A]", "Duplicated cells"},
                                        {"Cells: [A, B]", "Voyager is NULL, nobody need your road."}}) {
        support::Game game;
        BuildRoad(game, fields);
        const auto errors = game.TakeErrors();
        ASSERT_EQ(errors.size(), 1U) << fields;
        EXPECT_NE(errors[0].find(error), std::string::npos) << errors[0];
        // A row that was laid out would have moved B to 7, so 0 shows that the fault was found
        // before anything was placed.
        EXPECT_EQ(Find("B")->Position().x, 0);
    }
}

TEST(ShelfFingerHelper, PointsOnceAtWhatIsCloseAhead) {
    support::Game game;
    const auto helper = game.Build(R"(
- {name: Walker, FindParcelsType1_FingerHelper: {mainObject: ., delay: 1}}
- {name: Behind, position: [-1, 0]}
- {name: Near, position: [2.9, 0]}
- {name: Far, position: [3, 0]})")
                            ->Get<FindParcelsType1_FingerHelper>();
    for (const char* name : {"Behind", "Near", "Far"}) helper->AddTarget(Find(name));
    const auto fingersAfter = [&](double seconds) {
        game.RunFor(seconds);
        return FindComponents<KUZ_Tutorials::Finger>().size();
    };
    EXPECT_EQ(fingersAfter(0.9), 0U);
    // The delay is 1 second: nothing at 0.9, one finger at 1.2. After the tap it must not come
    // back, even though the targets have not moved.
    EXPECT_EQ(fingersAfter(0.3), 1U);
    game.Play(playtest::TapAt({600, 300}));
    EXPECT_EQ(fingersAfter(3), 0U);
}

}  // namespace
