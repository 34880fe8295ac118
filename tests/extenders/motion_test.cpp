/*
 * Runs the movement, scaling, turning and fading routines in frames of fixed length and compares
 * the poses with numbers worked out by hand. The fixture supplies a host that runs the routines, a
 * box to move and a mark to aim at. Tests call Frames to stop part of the way and Finish to run to
 * the end. The later tests cover targets that move or die, awkward parents, and the camera
 * helpers.
 */
#include "extenders/extenders.h"
#include "support/bench.h"

namespace {

class Host final : public Component {};

/// Frames of exactly a quarter of a second.
class Motion : public testing::Test {
protected:
    Motion() {
        Time::SetScale(4);
        Frames(1);
        mark->SetPosition({10, 7, 5});
        mark->SetEulerAngles({0, 0, 10});
    }

    // 0.0625 times the scale of 4 is 0.25, which floats hold exactly, so some tests can compare
    // with EXPECT_EQ.
    void Frames(int count) {
        while (count-- > 0) bench.Engine().Tick(0.0625f, nullptr);
    }
    void Finish(Routine routine) {
        const RoutineHandle handle = host->Start(std::move(routine));
        // The limit of 100 frames, or 25 scaled seconds, turns a routine that never ends into a
        // failure instead of a hang.
        for (int i = 0; i < 100 && handle.IsRunning(); ++i) Frames(1);
        EXPECT_TRUE(handle.IsFinished());
    }
    Ref<Sprite> Block(Ref<SceneObject> object, Vec2 size) {
        const auto sprite = object->Add<Sprite>();
        sprite->size = size;
        return sprite;
    }

    support::Bench bench;
    Ref<Host> host = CreateObject("host")->Add<Host>();
    Ref<SceneObject> box = CreateObject("box");
    Ref<SceneObject> mark = CreateObject("mark");
    Ref<Camera> camera = Camera::Main();
};

TEST_F(Motion, RoutinesReachTheirWorkedPoses) {
    struct Case {
        const char* name;
        Routine routine;
        /// After this many frames; 0 means at the end.
        int frames;
        Vec3 position;
        float angle = 350;
        Vec3 scale = Vec3::All(1);
    };
    const Vec3 start(0, 2, -1), point(3, 4, 9), big(3, 3, 3);
    // The routines are made before the loop poses the box, so they must read their start when they
    // run. Several end a frame short of the full time: turning from 350 to 10 by plain numbers
    // stops at three quarters, 350 - 255 = 95. The shift's 0.90625 is 1 - 0.75 * 0.5 * 0.25, as
    // when three frames close a quarter, a half and three quarters of what is left; the shake goes
    // back by that and then forward by twice as much. While centring, z waits for the end.
    Case cases[] = {
        {"to a point, half way", MoveOverSeconds(box, point, 1), 2, {1.5f, 3, -1}},
        {"to a point", MoveOverSeconds(box, point, 1), 0, {3, 4, -1}},
        {"to an object in no time", MoveOverSeconds(box, mark, 0), 0, {10, 7, -1}},
        {"scaling, to a point", MoveAndScaleOverSeconds(box, point, big, 1), 0, point, 350, big},
        {"scaling, beside an object", MoveAndScaleOverSeconds(box, mark, {1, 1, 1}, big, 1), 0, {11, 8, -1}, 350, big},
        {"centring, half way",
         CenterToObjectAndScaleOverSeconds(box, mark, {0, 0, 2}, big, 1),
         2,
         {5, 4.5f, -1},
         350,
         {2, 2, 0}},
        {"centring", CenterToObjectAndScaleOverSeconds(box, mark, {0, 0, 2}, big, 1), 0, {10, 7, 1}, 350, big},
        {"shift", ShiftInDirectionOverSeconds(box, {1, 0, 5}, 1), 0, {0.90625f, 2, -1}},
        {"shake", ShakePos(box, {{{-1, 0}, 1}, {{2, 0}, 1}}), 0, {0.90625f, 2, -1}},
        {"at a speed, to an object", MoveWithSpeed(box, mark, 3), 0, {10, 7, -1}},
        {"at a speed, to a point", MoveWithSpeed(box, Vec2(3, 4), 3), 0, {3, 4, 0}},
        {"along an axis, stopping short", MoveToObjByAxisWithSpeed(box, mark, Axis3D::X, 1, -1), 0, {8.75f, 2, 0}},
        {"short arc", RotateOverSecondsOver180(box, {0, 0, 30}, 1), 2, start, 10},
        {"plain angles, stopping short", RotateOverSecondsOver360(box, {0, 0, 10}, 1), 0, start, 95},
        {"over a full turn", MoveScaleRotateOverSeconds(box, point, big, {0, 0, 370}, 1), 0, point, 10, big},
        {"a pose, the long way", SetToTransformOverSeconds(box, mark, 1), 1, {2.5f, 3.25f, 0.5f}, 265},
        {"a pose, the short way",
         SetToTransformOverSecondsNoMoreThen360Rotation(box, mark, 1),
         1,
         {2.5f, 3.25f, 0.5f},
         355},
        {"a pose, unturned", SetToTransformOverSecondsWithNoRotation(box, mark, 1), 0, {10, 7, 5}},
        {"endless pulse, second round", PulseEternally(box), 14, start, 350, Vec3::All(0.9f)},
        {"one pulse", PulseOnce(box), 0, start},
        {"timed pulse", PulseForTime(box, 1.6f), 5, start, 350, Vec3::All(0.95f)},
        {"timed pulse restores", PulseForTime(box, 1.6f), 0, start},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        box->SetPosition(start);
        box->SetLocalScale(Vec3::All(1));
        box->SetEulerAngles({0, 0, 350});
        if (c.frames == 0) {
            Finish(std::move(c.routine));
        } else {
            host->Start(std::move(c.routine));
            Frames(c.frames);
            // A routine cut off half way would otherwise go on moving the box during the next
            // case.
            host->StopAllRoutines();
        }
        EXPECT_CLOSE(box->Position(), c.position, 1e-4);
        EXPECT_CLOSE(box->LocalScale(), c.scale, 1e-4);
        EXPECT_NEAR(box->EulerAngles().z, c.angle, 0.05);
    }
}

TEST_F(Motion, FollowsAMovingTargetAndEndsQuietlyWhenEitherDies) {
    const auto rider = CreateObject("rider");
    host->Start(MoveOverSeconds(box, mark, 1));
    host->Start(MoveWithAccelerationAndScaleOverTime(rider, mark, {1, 1}, {1, 1, 1}, 1));
    Frames(2);
    mark->MoveBy({5, 0});
    Frames(2);
    // The box lands where the mark is now, not where it was at the start. The rider's (6, 1) is
    // the mark's shift of (5, 0) plus 1 on each axis.
    EXPECT_EQ(box->Position(), Vec3(15, 7));
    EXPECT_EQ(rider->Position(), Vec3(6, 1));

    const RoutineHandle running[] = {host->Start(MoveWithSpeed(rider, mark, 0.1f)),
                                     host->Start(MoveOverSeconds(camera, mark, 9)), host->Start(PulseEternally(box)),
                                     host->Start(TransparentOverSeconds(box, 0, 9))};
    mark->Destroy();
    box->Destroy();
    Frames(3);
    for (const auto& handle : running) EXPECT_TRUE(handle.IsFinished());

    host->Start(MoveOverSeconds(rider, Find("no such mark"), 1));
    // The one error belongs to the move without a target. It also shows that the four routines
    // above ended without logging, since theirs would be counted here too.
    EXPECT_EQ(bench.TakeErrors().size(), 1);
}

TEST_F(Motion, ArrivesUnderAScaledAndTurnedParentFarFromTheOrigin) {
    const auto train = bench.Build("- {name: train, position: [311.7, 3.3], scale: [0.37, 0.37], rotation: 13}");
    box->SetParent(train);
    // The parent's odd place, scale and angle make positions round on their way through its space.
    // A move that waited for exact equality might never arrive, and Finish would report that.
    for (float x = 1; x < 10; x += 0.37f) {
        mark->SetPosition({x, 7.1f});
        Finish(MoveWithSpeed(box, mark, 500));
    }
}

TEST_F(Motion, FadesStartFromEachRenderersOwnAlpha) {
    const auto outer = Block(box, {1, 1});
    const auto hidden = Block(CreateChild(box, "hidden"), {1, 1});
    hidden->Owner().SetActive(false);
    host->Start(TransparentOverSeconds(box, 0, 0));
    // Start has already run the instant fade, so this adds to 0. Hidden then goes from 0.5 to 1
    // and stands at 0.75 half way, while outer goes from 0 and stands at 0.5.
    hidden->materialColor.a += 0.5f;
    host->Start(TransparentOverSeconds(box, 1, 1));
    Frames(2);
    EXPECT_EQ(outer->materialColor.a, 0.5f);
    EXPECT_EQ(hidden->materialColor.a, 0.75f);
    Frames(2);

    Finish(DissapearObjectOverSeconds(box, 1, true, true));
    EXPECT_FALSE(box->IsActiveSelf());
    EXPECT_EQ(outer->materialColor.a, 1);
    Finish(DissapearObjectOverSeconds(box, 1, false, false));
    EXPECT_TRUE(box->IsActiveSelf());
    Finish(TransparencyOverSeconds(outer, 0, 1));
    EXPECT_EQ(outer->color.a, 0);
    // Left by the fade before, which stopped three quarters of the way; this last one changes
    // color and not materialColor.
    EXPECT_EQ(outer->materialColor.a, 0.25f);
}

TEST_F(Motion, TheSizeSearchFindsTheSmallestFitAndAlwaysEnds) {
    const auto search = [&](float from, Vec3 size, float step) {
        camera->size = from;
        return GetOrthographicSizeWhenObjectIsCompletelyInCameraView(camera, Bounds::Around({9, 9}, size), step, true);
    };
    // Size is half the view's height, so 2 just holds a box 4 tall, whether reached from above or
    // below. An empty box stops at one step, and a zero step or a width out of reach gives back
    // the starting size.
    EXPECT_EQ(search(5, {4, 4}, 0.5f), 2);
    EXPECT_EQ(search(1, {4, 4}, 0.5f), 2);
    EXPECT_EQ(search(5, {0, 0}, 0.5f), 0.5f);
    EXPECT_EQ(search(5, {4, 4}, 0), 5);
    EXPECT_EQ(search(5, {1e30f, 4}, 0.05f), 5);
}

TEST_F(Motion, TheClampedMoveKeepsTheViewOnTheBackdrop) {
    camera->Owner().SetPosition({0, 0, -10});
    const auto backdrop = Block(box, {24, 16});
    Block(mark, {1, 1});
    const auto move = [&](float limit) {
        return ClampedMoveToObjectAndScaleOverSeconds(camera, mark, backdrop, 1, limit, 0, 1, 2, 0);
    };
    Finish(move(5));
    EXPECT_EQ(camera->Owner().Position(), Vec3(0, 0, -10)) << "the mark's z is off the backdrop";

    mark->SetPosition({10, 7});
    Finish(move(5));
    // The backdrop reaches to (12, 8); the view stops 1 and 2 short of that, matching the numbers
    // near the end of the call.
    EXPECT_CLOSE(camera->View().max, Vec2(11, 6), 1e-4);
    Finish(move(3));
    EXPECT_EQ(camera->size, 3.5f);
}

TEST_F(Motion, AFollowerKeepsItsOffsetUntilItIsDisposedOf) {
    camera->Owner().SetPosition({12, 7, -10});
    const auto follower = FollowToObject(camera, mark);
    mark->MoveBy({5, 1});
    Frames(20);
    // The camera began (2, 0, -15) from the mark, which is now at (15, 8, 5).
    EXPECT_CLOSE(camera->Owner().Position(), Vec3(17, 8, -10), 1e-2);
    follower->Dispose();
    Frames(1);
    Finish(MoveOverSeconds(camera, mark, {-5, 2}, 1));
    // A follower still at work would pull the camera back towards (17, 8) during these frames.
    Frames(4);
    EXPECT_CLOSE(camera->Owner().Position(), Vec3(10, 10, -10), 1e-4);
}

}  // namespace
