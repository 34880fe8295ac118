/*
 * Checks the decorations around the counter: a tree, trash can and dog, the stamp and passport
 * that pass from desk to hand, the set-up of a queue, and the following camera. The tests build a
 * template, let game time pass and read the result from the scene tree, where Find giving nothing
 * means that a part is not showing. Methods that normally follow an animation are also called
 * directly, so that exact places and drawing orders can be compared. Timed checks bracket a moment
 * between two waits.
 */
#include <gmock/gmock.h>

#include "counter/props/consumers_controller.h"
#include "counter/props/follow_camera.h"
#include "counter/props/fun_elements.h"
#include "counter/props/placers.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "support/game.h"

namespace {

TEST(CounterProps, TheTreeAndTheTrashCanAnswerThePlayerAlone) {
    support::Game game;
    const auto walker = game.Build(R"(
- {name: Walker, position: [0, 1], BoxCollider: {size: 1}, BoxVolume: {}}
- template: Props/Tree
- template: Props/TrashCan
)");
    game.RunFor(1);
    EXPECT_FALSE(Find("Burst"));
    EXPECT_NEAR(Find("Trunk")->EulerAngles().z, 14, 0.01f);

    // Taken away for a moment so that it touches the props afresh, this time tagged as the player.
    walker->SetActive(false);
    game.RunFor(0.1);
    walker->tag = "Player";
    walker->SetActive(true);
    game.RunFor(4.5);
    EXPECT_TRUE(Find("Burst"));
    EXPECT_NEAR(Find("Trunk")->EulerAngles().z, 1, 0.01f);
    game.RunFor(1);
    EXPECT_TRUE(Find("Closed"));
}

TEST(CounterProps, TheDogRunsBarksAndRestsOverAndOver) {
    support::Game game;
    const auto animator = game.Build("- template: Props/Dog")->Get<Animator>();
    // The second DogRun proves that the cycle closes. Each wait starts from the state just found,
    // so the order counts as well.
    for (const auto* state : {"DogRun", "DogWoof", "None", "DogRun"}) {
        EXPECT_TRUE(game.RunUntil([&] { return animator->CurrentState().name.starts_with(state); }, 7)) << state;
    }
}

TEST(CounterProps, TheStampAndThePassportChangeHandsAndComeBack) {
    support::Game game;
    game.Build("[{template: Props/Stamp, position: [3, 1]}, {template: Props/Passport}]");
    EXPECT_FALSE(Find("Passport"));
    // The clips alone are started here, so the handing over has to come from them.
    Find("StampDesk")->Get<Animator>()->Play("Stamping");
    Find("PassportDesk")->Get<Animator>()->Play("Showing");
    game.RunFor(1);
    EXPECT_TRUE(Find("Arm/Stamp"));
    EXPECT_TRUE(Find("Table/Passport"));
    game.RunFor(2.5);
    // Back at the desk's own place, compared exactly so that no drift from the trip through the
    // hand is left.
    EXPECT_EQ(Find("StampDesk/Stamp")->Position(), Vec3(3, 1, 0));
    EXPECT_TRUE(Find("Arm/Passport"));
}

TEST(CounterProps, ATrashCanTouchedWhileBurstRattlesAgainButClosesOnTime) {
    support::Game game;
    const auto walker = game.Build(R"(
- {name: Walker, tag: Player, position: [6, 1], BoxCollider: {size: 1}, BoxVolume: {}}
- template: Props/TrashCan
)");
    // Walks in and out again, 0.2 seconds for each, so one touch takes 0.4 seconds.
    const auto touch = [&] {
        walker->SetPosition({0, 1});
        game.RunFor(0.2);
        walker->SetPosition({6, 1});
        game.RunFor(0.2);
    };
    game.RunFor(0.5);
    touch();
    // Counted from the first touch: the second begins at 3.0 seconds, the can is still burst at
    // 4.8 and closed at 5.3. Had the second touch restarted the time, it would stay burst beyond
    // 7.8.
    game.RunFor(2.6);
    touch();
    EXPECT_THAT(game.Traced("sound"), testing::ElementsAre("Big_trash_mouse", "Big_trash_mouse"));
    game.RunFor(1.4);
    EXPECT_TRUE(Find("Burst"));
    game.RunFor(0.5);
    EXPECT_FALSE(Find("Burst")) << "the second touch gave it no more time";
    EXPECT_TRUE(Find("Closed"));
}

TEST(CounterProps, AnElementWakesAtRandomAWhileAfterEachPerformanceEnds) {
    support::Game game({.seed = 7});
    game.Build("[{template: Props/TrashCan, FunController: {}}]");
    // Begins with the starting time, so the first difference is already a full wait.
    std::vector<double> changes{Time::Now()};
    bool burst = false;
    while (changes.size() < 9) {
        game.Step();
        // Notes a time only when the can changes between burst and closed. Eight changes give four
        // waits and four performances, in turn.
        if (bool(Find("Burst")) != burst) {
            burst = !burst;
            changes.push_back(Time::Now());
        }
    }
    std::set<int> waits;
    for (std::size_t i = 1; i < changes.size(); ++i) {
        const double lasted = changes[i] - changes[i - 1];
        // Odd entries end a wait and even ones a performance. Changes are seen once per step,
        // hence the small tolerances.
        if (i % 2 == 0) {
            EXPECT_NEAR(lasted, FunElements::FunElementContainer::OpenSeconds, 0.1) << "performance " << i / 2;
        } else {
            EXPECT_GE(lasted, 3 - 0.05) << "wait " << i / 2;
            EXPECT_LE(lasted, 6 + 0.05) << "wait " << i / 2;
            // Kept in tenths of a second, so 3.27 becomes 32. Two different values are enough to
            // show that the wait is not a constant.
            waits.insert(static_cast<int>(lasted * 10));
        }
    }
    EXPECT_GT(waits.size(), 1u) << "the waits are drawn afresh";
}

TEST(CounterProps, TheStampIsHeldAsEachStepOfTheStampingSaysAndPutBackAsItLay) {
    support::Game game;
    const auto placer = game.Build("[{template: Props/Stamp, position: [3, 1]}]")->Get<StampPlacer>();
    const auto stamp = Find("StampDesk/Stamp");
    const auto sprite = stamp->Get<Sprite>();
    // A scaled arm makes the return harder: the stamp must come back at full size although its
    // parent was at half.
    Find("StampDesk/Arm")->SetLocalScale(Vec3::All(0.5f));
    struct Step {
        // A pointer to a method, so that one loop can run the four steps. It is called through the
        // plain pointer from Get.
        void (StampPlacer::*event)();
        Vec2 place;
        float degrees;
    };
    for (const auto& [event, place, degrees] :
         {Step{&StampPlacer::GiveStampInHand, {0.2f, -1.5f}, 32}, Step{&StampPlacer::GirafeZig, {-0.04f, -1.75f}, 350},
          Step{&StampPlacer::GirafeHandNearHead, {-0.4f, -1.4f}, 295},
          Step{&StampPlacer::GirafeBeforeStandBack, {-0.23f, -1.67f}, 320}}) {
        (placer.Get()->*event)();
        EXPECT_EQ(stamp->Parent()->name, "Arm") << degrees;
        // Measured from the arm, so the desk's position of (3, 1) does not enter.
        EXPECT_CLOSE(stamp->LocalPosition(), Vec3(place, 0), 0.001f);
        EXPECT_NEAR(stamp->LocalEulerAngles().z, degrees, 0.01f);
        EXPECT_EQ(sprite->order, -1) << "in front of the hand";
    }
    placer->GirafeEnd();
    EXPECT_EQ(stamp->Parent()->name, "StampDesk");
    EXPECT_CLOSE(stamp->Position(), Vec3(3, 1, 0), 0.001f);
    EXPECT_CLOSE(stamp->LocalScale(), Vec3::All(1), 0.001f);
    EXPECT_NEAR(stamp->LocalEulerAngles().z, 0, 0.01f);
    EXPECT_EQ(sprite->order, 0);
}

TEST(CounterProps, OnlyPapasPassportGoesBackInFrontOfHisHand) {
    // The carrier's name alone differs between the two rounds, and it decides the drawing order
    // after the return: 0 for the desk, 40 for papa.
    for (const auto& [carrier, order] : {std::pair("PassportDesk", 0), std::pair("BluvoPapa", 40)}) {
        support::Game game;
        const auto placer =
            game.Build(fmt::format("[{{template: Props/Passport, name: {}}}]", carrier))->Get<PassportPlacer>();
        // The passport starts inactive and is therefore reached through its parent, not looked up
        // by its own name.
        const auto passport = Find(fmt::format("{}/Arm", carrier))->ChildAt("Passport");
        const auto sprite = passport->GetInChildren<Sprite>(true);
        EXPECT_FALSE(passport->IsActiveSelf());
        placer->ActivatePassport();
        EXPECT_TRUE(passport->IsActiveSelf());

        placer->GetPasspotrtAnotherPlace();
        EXPECT_EQ(passport->Parent()->name, "Table");
        EXPECT_CLOSE(passport->LocalPosition(), Vec3(0.2f, 1.7f, 0), 0.001f);
        EXPECT_EQ(sprite->order, -5);

        // Spoils the scale on purpose, so that the return must set it and cannot merely leave it
        // as it was.
        passport->SetLocalScale(Vec3::All(1));
        placer->GetPasspotrtBack();
        EXPECT_EQ(passport->Parent()->name, "Arm");
        EXPECT_CLOSE(passport->LocalPosition(), Vec3(0.4f, -1.2f, 0), 0.001f);
        EXPECT_CLOSE(passport->LocalScale(), Vec3::All(0.1201583f), 1e-6f);
        EXPECT_EQ(sprite->order, order) << carrier;
    }
}

TEST(CounterProps, TheOlderIssuanceSetUpDrawsACountAndShufflesWithoutLosingAnyone) {
    std::set<int> counts;
    std::set<std::string> firsts;
    // Thirty seeds give all three counts a chance to turn up; a narrower or wider draw fails the
    // comparison after the loop.
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        support::Game game({.seed = seed});
        const auto setUp = game.Build(R"(
- name: Queue
  ConsumersController: {consumers: [a, b, c, d], parcels: [p, q, r, s]}
  children: [{name: a, Package: {}}, {name: b, Package: {}}, {name: c, Package: {}}, {name: d, Package: {}},
             {name: p}, {name: q}, {name: r}, {name: s}]
)")
                               ->Get<ConsumersController>();
        // The drawing and shuffling have happened once this first step is done.
        game.Step();
        counts.insert(setUp->consumersCount);
        std::vector<std::string> consumers, parcels;
        for (const auto& consumer : setUp->consumers) consumers.push_back(consumer->Owner().name);
        for (const auto& parcel : setUp->parcels) parcels.push_back(parcel->name);
        // Order is free, but a lost or doubled name fails.
        EXPECT_THAT(consumers, testing::UnorderedElementsAre("a", "b", "c", "d"));
        EXPECT_THAT(parcels, testing::UnorderedElementsAre("p", "q", "r", "s"));
        // Joins the two first names, such as "b" and "r" to "br". There are 16 possible pairs, and
        // more than two must be seen.
        firsts.insert(consumers.front() + parcels.front());
    }
    EXPECT_EQ(counts, (std::set{3, 4, 5}));
    EXPECT_GT(firsts.size(), 2u);
}

TEST(CounterProps, TheCameraCatchesUpWithoutOvershooting) {
    for (const bool inertial : {false, true}) {
        support::Game game;
        const auto camera = game.Build(R"(
- {template: Props/FollowCamera, FollowCamera: {target: Goal}}
- {name: Goal, position: [6, 0]}
)");
        camera->Get<FollowCamera>()->inertial = inertial;
        // Expected to fail: the camera must stay below 6.001 for the full four seconds, so this is
        // also the wait for it to settle.
        EXPECT_FALSE(game.RunUntil([&] { return camera->Position().x > 6.001f; }, 4));
        // The goal is at (6, 0), so the camera keeps 2 above it and 10 back.
        EXPECT_LT(Distance(camera->Position(), Vec3(6, 2, -10)), 0.01f);
    }
}

}  // namespace
