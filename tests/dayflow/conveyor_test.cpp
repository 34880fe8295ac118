/*
 * Plays the second parcel game through a simulated game and checks its outcomes: a finished round,
 * a timed-out round, a late pick and the quota over repeated plays. Scene tests wait on scene
 * changes or a predicate under a time limit, while the last two build small object trees from
 * inline text to check way points and the generator alone. Each test makes its own Game, which has
 * to exist before objects are looked up or built.
 */
#include "dayflow/conveyor/parcel_generator.h"
#include "dayflow/conveyor/way_points.h"
#include "dayflow/flow/scenes_fsm.h"
#include "dayflow/parcels/cart.h"
#include "dayflow/parcels/parcel.h"
#include "engine/render/screen.h"
#include "framework/input/local_input.h"
#include "playtest/child/shelves.h"
#include "support/game.h"

namespace {

using namespace Torvane;
using namespace Torvane::ScenesManagment;

constexpr const char* Conveyor = "FindParcelsType2";
// The department whose parcels count towards the quota here; a parcel matches through its
// NumberOfDepartment.
constexpr int Wanted = 5;

int RightParcelsRiding() {
    return static_cast<int>(std::ranges::count_if(
        FindComponents<Parcel>(true), [](const auto& parcel) { return parcel->NumberOfDepartment == Wanted; }));
}

TEST(ConveyorGame, TheChildFinishesItAtBothAges) {
    for (const int age : {2, 5}) {
        support::Game game({.scene = Conveyor, .age = age});
        game.AddPlayer(playtest::Child());
        EXPECT_TRUE(game.RunUntilScene("CutScene3_TimeOfDay", 160));
        EXPECT_EQ(game.TasksEnded(), 1);
        EXPECT_EQ(std::ranges::count(game.Traced("sound"), "po-7"), 0);
    }
}

TEST(ConveyorGame, TheTimeOutLeadsToTheRepeatPanelAndAnEmptyCartNeedsNoWaybill) {
    support::Game game({.scene = Conveyor, .age = 5});
    // A false result is the pass here: for 89 seconds the count never goes above six. The repeat
    // panel then gets another 30 seconds to appear.
    EXPECT_FALSE(game.RunUntil([] { return RightParcelsRiding() > 6; }, 89)) << "over the quota";
    ASSERT_TRUE(game.RunUntil([] { return bool(Find("RepeatPanel")); }, 30));
    game.Play(playtest::AnswerRepeatPanel("ContinueButton"));
    EXPECT_TRUE(game.RunUntilScene("CutScene3_TimeOfDay", 10));
}

TEST(ConveyorGame, APickThatReachesTheEndOfTheBeltWhileItShakesStillLandsInTheCart) {
    support::Game game({.scene = Conveyor, .age = 2, .width = 1800, .height = 600});
    // The belt's end is in sight only on a screen wider than any that the game is made for.
    Screen::SetAspectRange(0, 3);
    const auto end = FindComponent<EndPoint>();
    Ref<Parcel> last;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            // There is no break, so if several parcels are within 0.6 units of the end in one
            // check, the last one visited is kept. A non-null last ends the wait.
            for (const auto& parcel : FindComponents<Parcel>()) {
                if (Distance(parcel->Owner().Position().XY(), end->Owner().Position().XY()) < 0.6f) last = parcel;
            }
            return bool(last);
        },
        30));
    game.Play(playtest::Tap(last));
    game.RunFor(2);
    // The reference has gone empty, so the parcel object no longer exists, yet the cart still
    // counts it.
    EXPECT_FALSE(last);
    EXPECT_EQ(Find("Cart")->Get<Cart>()->GetCurrentStuffCount(), 1);
}

TEST(ConveyorGame, ParcelsLeftOnTheBeltDoNotUseUpTheNextPlaysQuota) {
    support::Game game({.scene = Conveyor, .age = 5});
    for (int play = 0; play < 5; ++play) {
        game.RunFor(17);
        EXPECT_GT(RightParcelsRiding(), 0) << play;
        // Reloads the same scene inside the same Game, so whatever outlives a scene carries over
        // into the next play. A quota eaten up by leftovers would show as a zero count in a later
        // round.
        ScenesFSM::LoadScene(KUZ::Scenes::FindParcelsType2);
    }
}

TEST(WayPoints, ARotationPointTurnsWhatArrivesOntoItsPose) {
    support::Game game;
    const auto begin = game.Build(R"(
      - {name: Begin, BeginPoint: {NextPoint: Turn}}
      - {name: Turn, position: [2, 0], RotationPoint: {MoveToPointTime: 1, ApplyedTransform: Pose, ApplyTime: 1}}
      - {name: Pose, position: [3, 1], rotation: 90}
    )");
    const auto rider = CreateObject("rider");
    begin->Get<BeginPoint>()->StartHandleWay(rider);
    // One second to move to Turn and one to take on Pose make two; the extra 0.3 leaves room for
    // the steps between them.
    game.RunFor(2.3);
    EXPECT_CLOSE(rider->Position(), Vec3(3, 1), 1e-3f);
    EXPECT_NEAR(rider->EulerAngles().z, 90, 0.1f);
}

TEST(ParcelGenerator, HandsEachParcelToAnAuthoredListener) {
    support::Game game;
    const auto begin = game.Build(R"(
      - {name: Begin, position: [2, 0], BeginPoint: {}}
      - {template: Prefabs/TaviWithCloud}
      - name: Generator
        ParcelGenerator: {PositionToSetOn: ., StartWithTime: 2, OnObjectGeneratedUI: {target: Begin, call: StartHandleWay}}
    )");
    game.RunFor(2);
    // The listener is named only in the authored text, so a parcel beneath Begin shows that the
    // call to StartHandleWay was resolved and received the new object.
    EXPECT_EQ(begin->GetAllInChildren<Parcel>().size(), 1);
}

}  // namespace
