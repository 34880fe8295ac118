/*
 * Times the animator routines against a small machine in which ring fades back to idle by itself.
 */
#include "extenders/animators.h"

#include "extenders/extenders.h"
#include "support/bench.h"

namespace {

class Animators : public testing::Test {
protected:
    support::Bench bench;
    Ref<Animator> animator = bench
                                 .Build(R"(
- name: bell
  Animator:
    states:
      idle: {length: 4, loop: true, y: [0, 1]}
      ring: {length: 1, x: [0, 1], to: {idle: {exit: 1, fade: 0.5}}}
)")
                                 ->Get<Animator>();

    double SecondsOf(Routine routine) {
        const double start = bench.Seconds();
        const RoutineHandle handle = animator->Start(std::move(routine));
        bench.RunUntil([&] { return handle.IsFinished(); }, 10);
        return bench.Seconds() - start;
    }
};

TEST_F(Animators, AFullPlayLastsUntilTheStateIsLeft) {
    // One second of ring and the 0.5 fade make 1.5. At speed 2 the clip takes 0.5, so with true
    // the wait leaves the fade out, and the speed is put back afterwards.
    EXPECT_NEAR(SecondsOf(PlayFullAnimation(animator, "ring")), 1.5, 0.1);
    EXPECT_NEAR(SecondsOf(PlayFullAnimation(animator, "ring", true, 2)), 0.5, 0.1);
    EXPECT_EQ(animator->speed, 1);
    SecondsOf(WaitWhileInTransition(animator));
    EXPECT_TRUE(IsPlayingAnimation(animator, "idle"));
}

TEST_F(Animators, AHeldStateOutlastsItsTransitionAndGivesTheOldOneBack) {
    bench.RunFor(1);
    animator->Start(PlayAnimationForTime(animator, "ring", 3));
    bench.RunFor(2.9);
    EXPECT_TRUE(IsPlayingAnimation(animator, "ring"));
    bench.RunFor(0.2);
    EXPECT_TRUE(IsPlayingAnimation(animator, "idle"));
    // Idle had played 1 of its 4 seconds when ring took over. It goes on from there for another
    // 0.1, and 1.1 / 4 is 0.275; a restart would give about 0.025.
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 0.275, 0.02);
}

}  // namespace
