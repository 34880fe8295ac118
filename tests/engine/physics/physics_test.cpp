/*
 * Builds small scenes from text, steps them and checks where bodies come to rest, which contacts
 * are reported and what point and ray queries find. Witness components turn contact and press
 * callbacks into words, so a test compares one list for both content and order. Build hands back
 * the first object of its text, and the others are looked up by name. Motion supplied by a test is
 * applied before each frame, so physics sees it in that same frame.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/physics/gestures.h"
#include "support/bench.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Witness : public Component, public ContactListener, public PressListener {
public:
    // Hands over the events and empties the list, so each check sees only what happened since the
    // last one.
    std::vector<std::string> Take() { return std::exchange(_seen, {}); }

    // Counted and not listed, because a stay is reported over and over while the contact lasts.
    int stays = 0;

private:
    void OnTriggerEnter(const Contact& other) override { _seen.push_back("enter " + other.tag); }
    void OnTriggerStay(const Contact&) override { ++stays; }
    void OnTriggerExit(const Contact& other) override { _seen.push_back("exit " + other.tag); }
    void OnCollisionEnter(const Contact& other) override { _seen.push_back("hit " + other.tag); }
    void OnCollisionExit(const Contact& other) override { _seen.push_back("part " + other.tag); }
    void OnVolumeEnter(BoxVolume& other) override { _seen.push_back("volume " + other.Owner().tag); }
    void OnPress() override { _seen.emplace_back("press"); }
    void OnRelease() override { _seen.emplace_back("release"); }

    std::vector<std::string> _seen;
};

class PhysicsTest : public testing::Test {
protected:
    /// Runs the game, calling `each` with the time so far before every frame.
    void Run(float seconds, const std::function<void(float)>& each) {
        // Time starts from zero on every call, and any positive length runs at least one frame.
        for (float time = 0; time < seconds; time += playtest::Session::FrameSeconds) {
            each(time);
            bench.Step();
        }
    }

    // Keeps the order of the query, so the tests can check which object lies in front.
    static std::vector<std::string> NamesAt(Vec2 point, int layers = Physics::AllLayers) {
        std::vector<std::string> names;
        for (const auto& collider : Physics::AllAt(point, layers)) names.push_back(collider->Owner().name);
        return names;
    }

    support::Bench bench;
};

TEST_F(PhysicsTest, ParcelsPileUpInAMovingMirroredCartAndRestExactly) {
    // Half a turn about y mirrors the cart, and its scale shrinks everything in it. Heights below
    // are in the cart's own units: the bottom's top is at 0.1, so unit parcels rest with their
    // middles at 0.6, 1.6 and 2.6.
    const auto cart = bench.Build(R"(
- name: cart
  rotation: [0, 180, 0]
  scale: 0.8
  children:
    - {name: bottom, position: [2, 0], BoxCollider: {size: [3, 0.2]}}
)");
    const auto drive = [&](float time) { cart->MoveBy({0.08f, 0.01f * std::sin(time * 9)}); };
    for (const float expectedHeight : {0.6f, 1.6f, 2.6f}) {
        const auto parcel = CreateObject("parcel", cart);
        parcel->SetLocalPosition({2, 5});
        parcel->Add<BoxCollider>();
        const auto body = parcel->Add<RigidBody>();
        body->freezeRotation = true;
        body->velocity = {0.3f, -10};
        int frames = 0;
        // Goes frame by frame until the fall has stopped exactly, not just nearly; sixty frames
        // without that count as failure.
        for (; body->velocity.y != 0 && frames < 60; ++frames) Run(0.01f, drive);
        EXPECT_LT(frames, 60);
        // Without its body the parcel is carried as a plain child of the cart, and its collider
        // becomes the ground for the next one.
        body->Destroy();
        Run(0.2f, drive);
        EXPECT_NEAR(parcel->LocalPosition().y, expectedHeight, 0.07f);
        EXPECT_NEAR(parcel->LocalPosition().x, 2, 0.3f);
        EXPECT_CLOSE(parcel->LocalEulerAngles(), Vec3(), 0.01f);
    }
}

TEST_F(PhysicsTest, AStackOfBodiesStaysAtRestUntilItsFloorBecomesATrigger) {
    const auto floor = bench.Build(R"(
- {name: floor, BoxCollider: {size: [10, 1]}}
- {name: low, position: [0, 2], BoxCollider: {}, RigidBody: {}}
- {name: high, position: [0.2, 4], BoxCollider: {}, RigidBody: {}}
)");
    bench.RunFor(2);
    // Rest means a speed of exactly zero in every frame, with no jitter. The floor's top is at
    // 0.5, so the two boxes settle at heights 1 and 2.
    Run(1, [](float) { ASSERT_EQ(Find("high")->Get<RigidBody>()->velocity.y, 0); });
    EXPECT_CLOSE(Find("high")->Position(), Vec2(0.2f, 2), 0.08f);
    // A trigger holds nothing up, so bodies already at rest have to notice that their support is
    // gone.
    floor->Get<Collider>()->isTrigger = true;
    bench.RunFor(1);
    EXPECT_LT(Find("high")->Position().y, -2);
}

TEST_F(PhysicsTest, BodiesMoveEvenlyFromFrameToFrameAndObeyScripts) {
    const auto object = bench.Build("- {name: drone, RigidBody: {gravityScale: 0, velocity: [6, 0]}}");
    const auto body = object->Get<RigidBody>();
    bench.RunFor(0.5);
    // Set one frame's travel back, since the first comparison comes before the first step. At
    // speed 6 and sixty frames a second each frame covers 0.1.
    float before = object->Position().x - 0.1f;
    Run(0.5f,
        [&](float) { EXPECT_NEAR(object->Position().x - std::exchange(before, object->Position().x), 0.1f, 0.005f); });

    body->velocity = {};
    // A position set by a script must stay as given and not be overwritten by the motion from
    // before.
    body->SetPosition({-3, 1});
    bench.RunFor(0.1);
    EXPECT_CLOSE(object->Position(), Vec2(-3, 1), 0.001f);
    body->MovePosition({-2.5f, 1});
    bench.RunFor(0.2);
    EXPECT_CLOSE(object->Position(), Vec2(-2.5f, 1), 0.001f);
}

TEST_F(PhysicsTest, ATriggerHearsOfObjectsMovedOnlyByTheirParents) {
    const auto gate = bench
                          .Build(R"(
- {name: gate, BoxCollider: {isTrigger: true}}
- name: walker
  position: [-5, 0]
  children: [{name: foot, tag: Player, position: [1, 0], CircleCollider: {radius: 0.25}}]
)")
                          ->Add<Witness>();
    const auto walker = Find("walker");
    // The walker covers 7.2 units in two seconds and takes the foot from -4 to 3.2, right through
    // the gate. The foot itself is never moved.
    Run(2, [&](float) { walker->MoveBy({0.06f, 0}); });
    EXPECT_THAT(gate->Take(), ElementsAre("enter Player", "exit Player"));
    EXPECT_NEAR(gate->stays, 20, 2);

    walker->SetPosition({1, 0});
    // Mirroring puts the foot at 1 - 1 = 0, inside the gate.
    walker->SetLocalScale({-1, 1, 1});
    bench.RunFor(0.1);
    // Turning a collider off, and later destroying its object, both have to end the contact with
    // an exit.
    Find("foot")->Get<Collider>()->SetEnabled(false);
    bench.RunFor(0.1);
    Find("foot")->Get<Collider>()->SetEnabled(true);
    bench.RunFor(0.1);
    walker->Destroy();
    bench.RunFor(0.1);
    EXPECT_THAT(gate->Take(), ElementsAre("enter Player", "exit Player", "enter Player", "exit Player"));
}

TEST_F(PhysicsTest, CollisionsFollowAHollowOutlineAndReachTheBodysObject) {
    // The collider sits on a child while the body and the witness are on the rocket, so reports
    // have to reach the body's object.
    const auto rocket = bench
                            .Build(R"(
- name: rocket
  position: [0, 1]
  RigidBody: {type: Kinematic}
  children: [{name: hull, BoxCollider: {size: 0.5}}]
- name: cup
  tag: planet
  PolygonCollider: {points: [[-2, 2], [-1, 2], [-1, 0], [1, 0], [1, 2], [2, 2], [2, -1], [-2, -1]]}
)")
                            ->Add<Witness>();
    bench.RunFor(0.1);
    // The rocket floats in the hollow of the cup, inside its bounds but touching no wall; filling
    // the outline would report a hit.
    EXPECT_THAT(rocket->Take(), IsEmpty());
    EXPECT_THAT(NamesAt({0.6f, 1}), IsEmpty());
    EXPECT_THAT(NamesAt({1.5f, 1}), ElementsAre("cup"));
    // Three units to the right take the left wall from -2..-1 to 1..2, across the rocket and clear
    // of it again.
    Run(1, [](float) { Find("cup")->MoveBy({0.05f, 0}); });
    EXPECT_THAT(rocket->Take(), ElementsAre("hit planet", "part planet"));
}

TEST_F(PhysicsTest, AHingedRopeUnderAMovingAnchorStaysWhole) {
    constexpr float Link = 0.3f;
    // In the nested case each link is a child of the one above, so moving a parent also moves
    // bodies that physics places itself.
    for (const bool nested : {false, true}) {
        const auto anchor = bench.Build("- {name: anchor, RigidBody: {type: Kinematic}}");
        std::vector<Ref<SceneObject>> rope{anchor};
        for (int i = 1; i <= 8; ++i) {
            const auto link = CreateObject("link", nested ? rope.back() : nullptr);
            link->SetPosition({0, -Link * static_cast<float>(i)});
            // A heavy weight at the end of light links is what strains a chain of joints most.
            link->Add<RigidBody>()->mass = i == 8 ? 3 : 1;
            const auto hinge = link->Add<HingeJoint>();
            hinge->connectedBody = rope.back()->Get<RigidBody>();
            // Half a link above its middle, which is halfway to the neighbour it hangs from.
            hinge->anchor = {0, Link / 2};
            rope.push_back(link);
        }
        float widestGap = 0, widestSwing = 0;
        Run(60, [&](float time) {
            for (std::size_t i = 1; i < rope.size(); ++i) {
                widestGap = std::max(widestGap, Distance(rope[i]->Position(), rope[i - 1]->Position()));
            }
            widestSwing = std::max(widestSwing, std::abs(rope.back()->Position().x - anchor->Position().x));
            anchor->SetPosition({3 * std::sin(time), -0.1f * time});
            anchor->SetEulerAngles({0, 0, 10 * std::sin(2 * time)});
        });
        // Neighbours start 0.3 apart and may stretch to 0.45 at most. The swing check rules out a
        // rope that passes by staying rigid under its anchor.
        EXPECT_LT(widestGap, Link * 1.5f) << nested;
        EXPECT_GT(widestSwing, 0.1f) << nested;
        EXPECT_LT(rope.back()->Position().y, anchor->Position().y - 2) << nested;
    }
}

TEST_F(PhysicsTest, ATetheredParcelIsWoundInBlownAsideAndLetGo) {
    const auto parcel = bench.Build(R"(
- {name: parcel, BoxCollider: {}, RigidBody: {drag: 2}, DistanceJoint: {connectedBody: drone}}
- {name: drone, position: [0, 4], RigidBody: {type: Kinematic}}
- {name: wind, BoxCollider: {size: 20, isTrigger: true}, AreaEffector: {}}
)");
    bench.RunFor(1);
    // Lifts the parcel one unit in a second. The tether shortens as it goes, so the parcel then
    // hangs 3 below the drone and does not drop back to 4.
    Run(1, [&](float) { parcel->MoveBy({0, 1.0f / 60}); });
    bench.RunFor(1);
    EXPECT_CLOSE(parcel->Position(), Vec2(0, 1), 0.05f);

    // As strong as gravity but sideways, so the pull points 45 degrees down and the parcel hangs
    // along that line at the tether's length.
    Find("wind")->Get<AreaEffector>()->forceMagnitude = 9.81f;
    bench.RunFor(8);
    EXPECT_CLOSE(parcel->Position(), Vec2(0, 4) + Vec2(1, -1).Normalized() * 3, 0.08f);

    Find("drone")->Destroy();
    bench.RunFor(2);
    EXPECT_LT(parcel->Position().y, -3);
}

TEST_F(PhysicsTest, PointQueriesSeeThisFramesChangesNearestFirst) {
    bench.Build(R"(
- {name: far, z: 1, BoxCollider: {}}
- {name: under, Sprite: {size: [4, 1], order: 1}, BoxCollider: {}}
- {name: over, Sprite: {size: 1, order: 2}, BoxCollider: {isTrigger: true}}
- {name: near, z: -1, layer: 3, CircleCollider: {}}
- {name: unborn, scale: 0, BoxCollider: {}}
)");
    // Depth decides first, with the lowest z in front, then the drawing order among equals. A
    // trigger is found like any other collider, and one scaled to nothing is not.
    EXPECT_THAT(NamesAt({}), ElementsAre("near", "over", "under", "far"));
    EXPECT_THAT(NamesAt({}, 1 << 3), ElementsAre("near"));
    EXPECT_THAT(NamesAt({1.9f, 0}), ElementsAre("under"));
    // No frame runs between these changes and the queries, which must see them all the same.
    // Upright, the long box reaches y = 2, and the circle now lies behind it.
    Find("under")->SetEulerAngles({0, 0, 90});
    Find("near")->SetPosition({0, 1.9f, 2});
    EXPECT_THAT(NamesAt({1.9f, 0}), IsEmpty());
    EXPECT_THAT(NamesAt({0, 1.9f}), ElementsAre("under", "near"));
}

TEST_F(PhysicsTest, APolygonTakesItsPicturesOutline) {
    const auto star = bench.Build("- {name: star, Sprite: {picture: delivery_pieces/star}, PolygonCollider: {}}");
    const Rect drawn = star->Get<Sprite>()->LocalRect();
    EXPECT_THAT(NamesAt(drawn.Center()), ElementsAre("star"));
    // Seven tenths of the way to the corner is inside the picture's rectangle but outside the
    // star.
    EXPECT_THAT(NamesAt(Lerp(drawn.Center(), drawn.max, 0.7f)), IsEmpty());
}

TEST_F(PhysicsTest, AFittedBoxGrowsAboutTheArtsMiddleToItsLeastSizeButNeverShrinks) {
    const auto star =
        bench.Build("- {name: star, Sprite: {picture: delivery_pieces/star}, BoxCollider: {minSize: [0.1, 6]}}");
    const Rect drawn = star->Get<Sprite>()->LocalRect();
    // The least width of 0.1 is below the picture's own and changes nothing; the least height of 6
    // stretches the box 3 units each way from the middle.
    const Rect box = star->Get<BoxCollider>()->LocalRect();
    EXPECT_CLOSE(box.Center(), drawn.Center(), 1e-4f);
    EXPECT_NEAR(box.Size().x, drawn.Size().x, 1e-4f);
    EXPECT_NEAR(box.Size().y, 6, 1e-4f);
    EXPECT_THAT(NamesAt(drawn.Center() + Vec2(0, 2.9f)), ElementsAre("star"));
}

TEST_F(PhysicsTest, VolumesMeetInDepthAndStopRays) {
    const auto spider = bench
                            .Build(R"(
- {name: spider, BoxVolume: {}}
- {name: player, tag: Player, z: -3, BoxVolume: {}}
)")
                            ->Add<Witness>();
    bench.RunFor(0.1);
    // The two share x and y and are apart only in depth, which is enough to keep them from
    // meeting.
    EXPECT_THAT(spider->Take(), IsEmpty());
    EXPECT_EQ(Physics::CastRay({0, 0, -10}, 500), Find("player")->Get<BoxVolume>());
    // Five units from z = -10 end at -5, short of the player at -3. The longer ray meets the
    // player before the spider behind it.
    EXPECT_FALSE(Physics::CastRay({0, 0, -10}, 5));
    Find("player")->SetPosition({0.5f, 0, -0.5f});
    bench.RunFor(0.1);
    EXPECT_THAT(spider->Take(), ElementsAre("volume Player"));
}

TEST_F(PhysicsTest, ATouchKeepsWhatItPickedAndTheInterfaceBlocksIt) {
    const auto piece = bench
                           .Build(R"(
- {name: piece, BoxCollider: {}}
- {name: behind, z: 1, BoxCollider: {size: 9}}
)")
                           ->Add<Witness>();
    const auto behind = Find("behind")->Add<Witness>();
    std::vector<Gesture> ends;
    int heldFrames = 0;
    // Raised in each frame of a touch, so it measures how long the piece was held.
    Gestures::TouchDown += {piece, [&] { ++heldFrames; }};
    Gestures::TouchUp += {piece, [&](const Gesture& gesture) { ends.push_back(gesture); }};

    // The drag leaves the piece and ends over the larger box behind it, but the touch stays with
    // what it first picked.
    bench.Play(playtest::Drag(playtest::ScreenPointOf(Vec3()), playtest::ScreenPointOf(Vec3(3, 1))));
    // Claims every point for the interface, so the tap that follows must reach neither object and
    // end no gesture.
    Input::AddInterfaceProbe([](Vec2) { return true; });
    bench.Play(playtest::Tap(piece));

    EXPECT_THAT(piece->Take(), ElementsAre("press", "release"));
    EXPECT_THAT(behind->Take(), IsEmpty());
    EXPECT_GT(heldFrames, 30);
    ASSERT_EQ(ends.size(), 1);
    EXPECT_EQ(ends[0].pickedObject, Find("piece"));
    EXPECT_CLOSE(ends[0].worldPoint, Vec2(3, 1), 0.01f);
}

}  // namespace
