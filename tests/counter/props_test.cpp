#include "counter/props/follow_camera.h"
#include "engine/animation/animator.h"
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
    for (const auto* state : {"DogRun", "DogWoof", "None", "DogRun"}) {
        EXPECT_TRUE(game.RunUntil([&] { return animator->CurrentState().name.starts_with(state); }, 7)) << state;
    }
}

TEST(CounterProps, TheStampAndThePassportChangeHandsAndComeBack) {
    support::Game game;
    game.Build("[{template: Props/Stamp, position: [3, 1]}, {template: Props/Passport}]");
    EXPECT_FALSE(Find("Passport"));
    Find("StampDesk")->Get<Animator>()->Play("Stamping");
    Find("PassportDesk")->Get<Animator>()->Play("Showing");
    game.RunFor(1);
    EXPECT_TRUE(Find("Arm/Stamp"));
    EXPECT_TRUE(Find("Table/Passport"));
    game.RunFor(2.5);
    EXPECT_EQ(Find("StampDesk/Stamp")->Position(), Vec3(3, 1, 0));
    EXPECT_TRUE(Find("Arm/Passport"));
}

TEST(CounterProps, TheCameraCatchesUpWithoutOvershooting) {
    for (const bool inertial : {false, true}) {
        support::Game game;
        const auto camera = game.Build(R"(
- {template: Props/FollowCamera, FollowCamera: {target: Goal}}
- {name: Goal, position: [6, 0]}
)");
        camera->Get<FollowCamera>()->inertial = inertial;
        EXPECT_FALSE(game.RunUntil([&] { return camera->Position().x > 6.001f; }, 4));
        EXPECT_LT(Distance(camera->Position(), Vec3(6, 2, -10)), 0.01f);
    }
}

}  // namespace
