// The quadcopter flights and the moped ride, played by hand and by the scripted child.
#include "dayflow/flow/scenes_fsm.h"
#include "delivery/flights/address_flight.h"
#include "delivery/flights/houses.h"
#include "delivery/flights/postbox_flight.h"
#include "delivery/flights/quadcopter.h"
#include "delivery/flights/rope_and_wind.h"
#include "delivery/flights/rope_flight.h"
#include "delivery/moped/moped_ride.h"
#include "delivery/moped/postbox.h"
#include "engine/application.h"
#include "engine/platform/store.h"
#include "framework/ui/overlay_canvas.h"
#include "playtest/child/child.h"
#include "services/scenes/scene_loader.h"
#include "support/game.h"

namespace {

using namespace Quorvel;
using namespace Quorvel::LevelController;
using namespace playtest;
using support::Game;
using Lines = std::vector<std::string>;

// The four names serve both for loading a scene and for comparing it with the scene the game
// reports, so they must match the game's own names exactly. They also become part of the generated
// test names further down, which GoogleTest limits to letters, digits and underscores.
const std::string PostboxFlight = "QuadcopterDelivery2";
const std::string AddressFlight = "QuadcopterDelivery3";
const std::string RopeFlight = "QuadcopterDelivery3House";
const std::string MopedRide = "MopedDelivery";

// Takes the whole sound history in the order it was played and keeps only names that begin with
// "zq-", plus "po-11". Because the order survives, tests can compare the result with an exact
// list, and a line spoken twice shows up twice.
Lines Spoken(const Game& game) {
    Lines lines = game.Traced("sound");
    std::erase_if(lines, [](const std::string& name) { return !name.starts_with("zq-") && name != "po-11"; });
    return lines;
}

void PressSkip(Game& game) {
    game.Play(Tap(CanvasUIController::instance()->skipButton));
}

// The ASSERT leaves only this helper, not the test that called it. If "outdoors" doesn't turn up
// within two seconds, the failure is recorded and the caller still runs on.
void SkipOutdoors(Game& game) {
    game.RunFor(1.5);
    PressSkip(game);
    ASSERT_TRUE(game.RunUntil([] { return bool(Find("outdoors")); }, 2));
}

// Goes through the movement behaviour's instance at each call instead of keeping a reference, so
// it follows whichever game is running. It needs a scene in which that behaviour exists.
SceneObject& Quadcopter() {
    return QuadcopterMovementBehaviour::instance()->Owner();
}

// The order of the fields matters: the list of values below fills them by position, and the test
// unpacks them by position too.
struct Visit {
    std::string scene;
    int age;
    std::uint64_t seed;
};

class StreetPlaythrough : public testing::TestWithParam<Visit> {};

// One child plays both visits, since the player is added once and the scene is then loaded again
// within the same game. The count of ended tasks runs on across the visits: it must be exactly 1
// after the first, and the second is over once it exceeds 1.
TEST_P(StreetPlaythrough, TheChildEndsTheTaskOnceOnEachOfTwoVisits) {
    const auto& [scene, age, seed] = GetParam();
    Game game({.scene = scene, .age = age, .seed = seed});
    // Read before the child plays, because by the time the id is needed for the second visit the
    // game has moved on to the cut scene.
    const KUZ::Scenes id = KUZ::SceneLoader::GetCurrentScene();
    game.AddPlayer(Child());
    ASSERT_TRUE(game.RunUntilScene("CutScene3_TimeOfDay", 240));
    EXPECT_EQ(game.TasksEnded(), 1);
    game.RunFor(1.5);
    ScenesFSM::LoadScene(id);
    ASSERT_TRUE(game.RunUntilScene(scene, 5));
    ASSERT_TRUE(game.RunUntil([&] { return game.TasksEnded() > 1; }, 240));
    // The last scene entered when the second task ends. The address flight has gone on to a house
    // scene by then, while the other three end the task in the scene they began in.
    EXPECT_EQ(game.Traced("scene").back(), scene == AddressFlight ? "QuadcopterDelivery3House_2" : scene);
    if (scene == AddressFlight) EXPECT_EQ(Prefs().GetString(WallsColorKey).size(), 6u);
    // The comparison yields a bool, so the stored number must be 1 after the address and rope
    // flights and 0 after the postbox flight and the moped ride.
    EXPECT_EQ(Prefs().GetInt(SkipIntroKey), scene == AddressFlight || scene == RopeFlight);
}

// Each scene is played at ages 2 and 5 with a seed of its own. Test names are built from scene and
// age alone, for example MopedDelivery_2, and GoogleTest wants them unique, so another Visit with
// the same scene and age would need the seed in its name as well.
INSTANTIATE_TEST_SUITE_P(Delivery, StreetPlaythrough,
                         testing::Values(Visit{PostboxFlight, 2, 1}, Visit{PostboxFlight, 5, 2},
                                         Visit{AddressFlight, 2, 3}, Visit{AddressFlight, 5, 4},
                                         Visit{RopeFlight, 2, 5}, Visit{RopeFlight, 5, 6}, Visit{MopedRide, 2, 7},
                                         Visit{MopedRide, 5, 8}),
                         [](const auto& info) { return fmt::format("{}_{}", info.param.scene, info.param.age); });

// The age of 5 adds one line, zq-68, before the last. The lines are compared at the moment the
// first mailbox can take a letter, so a mailbox that came too early would leave the list short.
TEST(PostboxFlight, MailboxesAppearAfterTheLinesOfTheAge) {
    for (const auto& [age, lines] :
         {std::pair{2, Lines{"zq-66", "zq-67", "zq-69"}}, std::pair{5, Lines{"zq-66", "zq-67", "zq-68", "zq-69"}}}) {
        Game game({.scene = PostboxFlight, .age = age});
        const auto isAnyGrown = [] {
            return std::ranges::any_of(FindComponents<QuadcopterDelivery::PostboxController>(),
                                       [](const auto& box) { return box->isFirstSetting && box->TakesLetter(); });
        };
        ASSERT_TRUE(game.RunUntil(isAnyGrown, 30));
        EXPECT_EQ(Spoken(game), lines);
        EXPECT_EQ(QuadcopterDelivery2Controller::instance()->progressLabel->text, "0/8");
    }
}

// The postbox flight reads the stored age itself, a missing one as the older child's.
TEST(PostboxFlight, ReadsTheStoredAgeItself) {
    for (const auto& [age, expected] :
         {std::pair{0, AgeCategory::FIVE_PLUS}, {2, AgeCategory::TWO_PLUS}, {5, AgeCategory::FIVE_PLUS}}) {
        Game game({.scene = PostboxFlight, .age = age});
        SkipOutdoors(game);
        EXPECT_EQ(QuadcopterDelivery2Controller::instance()->ageCategory, expected) << age;
    }
}

// The rope flight asks the game's settings, like the rest of the game, so it is for the youngest until an age is
// chosen, as the menu shows.
TEST(RopeFlight, IsForTheYoungestUntilAnAgeIsChosen) {
    Game game({.scene = "QuadcopterDelivery3House"});
    game.RunFor(1);
    const auto rope = FindComponent<QuadcopterDelivery3HouseController>();
    ASSERT_TRUE(rope);
    EXPECT_EQ(rope->ageCategory, AgeCategory::TWO_PLUS);
}

// The second errand starts 0.7 seconds after the first. Both the place and the scale are compared
// with those at rest, so the second errand may not take the point where it found the quadcopter as
// the place to return to.
TEST(PostboxFlight, AnErrandEndsWhereItBeganEvenWhenASecondInterruptsIt) {
    Game game({.scene = PostboxFlight, .age = 2});
    SkipOutdoors(game);
    const Vec3 rest = Quadcopter().Position();
    QuadcopterMovementBehaviour::instance()->MoveToTarget({5, 0}, 0.5f);
    game.RunFor(0.7);
    QuadcopterMovementBehaviour::instance()->MoveToTarget({3, -2}, 0.5f);
    game.RunFor(1.1);
    EXPECT_LT(Distance(Quadcopter().Position(), rest), 0.05f);
    EXPECT_EQ(Quadcopter().LocalScale(), Vec3::All(1));

    // The finger takes over from the autopilot, as far as the edge allows.
    Press(ScreenPointOf(Vec3(0, -4.8f)));
    game.RunFor(3);
    // The finger is held at (0, -4.8), yet the quadcopter must settle at (1.3, -2.5): the expected
    // place is where the edge stops it, not the finger itself.
    EXPECT_LT(Distance(Quadcopter().Position(), Vec3(1.3f, -2.5f)), 0.05f);
}

// Holds of 3 to 15 frames are tried in one game. Odd counts pull towards x = 7 and even ones
// towards x = -3, so the direction changes with each press. The velocity has to be non-zero before
// the finger lifts, or the zero one frame later would prove nothing.
TEST(PostboxFlight, TheQuadcopterStopsWhicheverFrameTheFingerLiftsIn) {
    Game game({.scene = PostboxFlight, .age = 5});
    SkipOutdoors(game);
    for (int frames = 3; frames < 16; ++frames) {
        Press(ScreenPointOf(Vec3(frames % 2 ? 7 : -3, 2)));
        for (int frame = 0; frame < frames; ++frame) game.Step();
        ASSERT_NE(Quadcopter().Get<RigidBody>()->velocity, Vec2());
        Release();
        game.Step();
        EXPECT_EQ(Quadcopter().Get<RigidBody>()->velocity, Vec2());
    }
}

// With the intro skipped by the stored key, the next test hears zq-75 alone, so that line marks
// the start of the street. A street started twice would put a second zq-75 in the list.
TEST(AddressFlight, ASecondSkipDoesNotStartTheStreetAgain) {
    Game game({.scene = AddressFlight});
    game.RunFor(1.5);
    PressSkip(game);
    PressSkip(game);
    game.RunFor(3);
    EXPECT_EQ(Spoken(game), (Lines{"zq-81", "zq-75"}));
}

TEST(AddressFlight, TheStreetWaitsForTheFirstTouchAndStopsAtTheRightHouse) {
    for (const bool isRight : {false, true}) {
        Game game({.scene = AddressFlight, .stored = {{SkipIntroKey, "1"}}});
        game.RunFor(2);
        EXPECT_EQ(Spoken(game), Lines{"zq-75"});
        const auto flight = QuadcopterDelivery3Controller::instance();
        EXPECT_FALSE(flight->backgroundScroll->IsEnabled());

        const auto house = Find("Row1")->Child(3)->Get<HouseController>();
        // Overwrites the address of one fixed house, so the outcome doesn't hang on what the
        // street dealt it. If the wanted address were 4, the house would get 5 in the first round
        // and 4 in the second.
        house->SetAddress(flight->currCorrectAddress + (isRight ? 0 : 1));
        game.Play(Tap(house));
        // A wrong house sets the street moving and leaves the level open, while the right one ends
        // the level with the street still.
        EXPECT_EQ(flight->HasLevelEnded(), isRight);
        EXPECT_EQ(flight->backgroundScroll->IsEnabled(), !isRight);
    }
}

TEST(AddressFlight, AStreetOfTwoHousesStillHasAWantedOne) {
    Game game({.scene = AddressFlight});
    for (const char* row : {"Row1", "Row2"}) {
        // Reached through the controller's own reference, because the outdoors can't be found by
        // name until the intro is skipped. The removal has to be immediate: the loop waits for
        // ChildCount to fall to 1, leaving one house in each row.
        const auto houses = QuadcopterDelivery3Controller::instance()->outdoors->FindInSubtree(row);
        while (houses->ChildCount() > 1) houses->Child(1)->DestroyImmediate();
    }
    SkipOutdoors(game);
    game.RunFor(0.5);
    EXPECT_EQ(QuadcopterDelivery3Controller::instance()->correctAddressText->text, "2");
}

TEST(RopeFlight, ReadsStoredColours) {
    // A leading # or 0x is dropped and small letters are accepted. Six digits get FF as alpha,
    // eight keep their own, and a lone seventh digit is ignored. Fewer than six digits, or a
    // character that isn't hexadecimal, give no colour.
    const std::pair<std::string, std::string> cases[] = {
        {"FF8000", "FF8000FF"}, {"#ff8000", "FF8000FF"}, {"0xFF800040", "FF800040"}, {"FF80001", "FF8000FF"},
        {"", "none"},           {"F80", "none"},         {"GG8000", "none"}};
    for (const auto& [text, expected] : cases) {
        const auto color = QuadcopterDelivery3HouseController::HexToColor(text);
        EXPECT_EQ(color ? color->ToHex() : "none", expected) << text;
    }
}

// The unreadable wall colour must still leave the walls tinted, not white, and must not spoil the
// roof, whose six digits gain an alpha of FF. The wind may blow either way, hence the absolute
// value against the limit of 10.
TEST(RopeFlight, ABadColourAndAWeakWindLeaveItPlayable) {
    Game game({.scene = RopeFlight, .age = 5, .stored = {{WallsColorKey, "oops"}, {RoofColorKey, "AB34CD"}}});
    FindComponent<WindControl>()->magnitudeLimit = 10;
    game.RunFor(5);
    EXPECT_EQ(Find("roof")->GetInChildren<Sprite>()->color.ToHex(), "AB34CDFF");
    EXPECT_NE(Find("walls")->GetInChildren<Sprite>()->color, Color::White());
    EXPECT_LE(std::abs(FindComponent<AreaEffector>()->forceMagnitude), 10);

    // Both arrows are held in the same game, so Up starts from the length that Down has reached:
    // about 41 after four seconds, then back to about 1.5.
    for (const auto& [arrow, squaredLength] : {std::pair{"Down", 41.0f}, std::pair{"Up", 1.5f}}) {
        Press(ScreenPointOf(Find(arrow)));
        game.RunFor(4);
        Release();
        game.RunFor(0.2);
        EXPECT_NEAR(FindComponent<QuadcopterRopeControl>()->ropeLength, squaredLength, 0.6f);
    }
}

TEST(RopeFlight, TheRopeSagsWhileTheParcelSwingsAndStraightensAtRest) {
    Game game({.scene = RopeFlight, .age = 5});
    // No wind, so the parcel swings only because of the quadcopter's own flight and can come to
    // rest again.
    FindComponent<WindControl>()->magnitudeLimit = 0;
    game.RunFor(2);
    const auto rope = Find("Rope")->Get<LineRenderer>();
    // How far the rope's middle lies off the straight line from the quadcopter to the parcel.
    const auto offCentre = [&] { return rope->bend; };
    EXPECT_LT(offCentre().Length(), 0.02f);

    for (const float side : {7.0f, -7.0f}) {
        Press(ScreenPointOf(Vec3(side, 3.8f)));
        game.RunFor(0.4);
        EXPECT_EQ(rope->points, (std::vector{Quadcopter().Position(), Find("Parcel")->Position()}));
        EXPECT_LT(offCentre().y, -0.05f) << side;
        Release();
        game.RunFor(8);
        EXPECT_LT(offCentre().Length(), 0.02f) << side;
    }
}

TEST(RopeFlight, TheYoungestSeeSparklesWhileTheyHoldOnAndABurstWhenTheParcelIsTaken) {
    Game game({.scene = RopeFlight, .age = 2});
    game.RunFor(4);
    const auto receiver = QuadcopterDelivery3HouseController::instance()->bluvo;
    // Leaves the finger down when it returns, so the caller can look at the receiver while it is
    // still held.
    const auto hold = [&](float seconds) {
        Press(ScreenPointOf(receiver->Owner().Position()));
        game.RunFor(seconds);
    };
    hold(1.5f);
    EXPECT_TRUE(receiver->sparkles->IsPlaying());
    EXPECT_GT(receiver->childIndicator->fillAmount, 0.2f);
    Release();
    game.RunFor(1.5);
    EXPECT_FALSE(receiver->sparkles->IsPlaying());
    // The indicator must be back at exactly zero before the second hold. The 1.5 seconds of the
    // first hold then can't count towards the catch, and the 2.8 seconds have to earn it alone.
    EXPECT_EQ(receiver->childIndicator->fillAmount, 0);
    EXPECT_EQ(receiver->burst->ParticleCount(), 0);

    hold(2.8);
    EXPECT_TRUE(receiver->isParcelCaught);
    EXPECT_FALSE(receiver->sparkles->IsPlaying());
    EXPECT_GT(receiver->burst->ParticleCount(), 0);
}

TEST(MopedRide, OnlyTheYoungestGetLettersWithoutTapping) {
    for (const int age : {2, 5}) {
        Game game({.scene = MopedRide, .age = age});
        SkipOutdoors(game);
        game.RunFor(25);
        // One comparison covers both ages: after 25 seconds without a tap the number must differ
        // from "0" at age 2 and still be "0" at age 5.
        EXPECT_EQ(MopedDeliveryController::instance()->lettersNumberText->text != "0", age == 2);
    }
}

TEST(MopedRide, AReusedPostboxGivesOneLetterAndFewInARowAreEmpty) {
    Game game({.scene = MopedRide, .age = 5});
    SkipOutdoors(game);
    const auto postbox = Instantiate(Find("Houses")->FindInSubtree("Postbox"), Vec3(0, 0), {});
    // Switching the postbox off and on stands for its reuse further along the road, and each reuse
    // decides afresh whether there is a letter.
    const auto bringsLetter = [&] {
        postbox->SetActive(false);
        postbox->SetActive(true);
        postbox->Get<MopedDelivery::PostboxController>()->Open(true);
        return postbox->ChildAt("letter")->IsActive();
    };
    int emptyInARow = 0, mostInARow = 0;
    for (int pass = 0; pass < 2000; ++pass) {
        emptyInARow = bringsLetter() ? 0 : emptyInARow + 1;
        mostInARow = std::max(mostInARow, emptyInARow);
    }
    // Equality checks two things: no run of empty postboxes is longer than three, and runs of
    // three do occur. The loop below therefore needs at most four tries to get a letter.
    EXPECT_EQ(mostInARow, 3);

    while (!bringsLetter()) {
    }
    for (int tap = 0; tap < 3; ++tap) game.Play(Tap(postbox));
    game.RunFor(2);
    // Three taps on one postbox bring a single letter, and the 2000 openings above have added
    // nothing to the number.
    EXPECT_EQ(MopedDeliveryController::instance()->lettersNumberText->text, "1");
}

TEST(MopedRide, ASpawnWithNoFreeHouseIsLeftOut) {
    Game game({.scene = MopedRide});
    SkipOutdoors(game);
    const auto spawner = FindComponent<HousesSpawner>();
    // No frame passes between the calls, so no house can drive off and become free in the
    // meantime.
    for (int spawn = 0; spawn < 20; ++spawn) spawner->SpawnHouse();
    for (const auto& house : spawner->Owner().Children()) EXPECT_TRUE(house->IsActive());
}

TEST(MopedRide, TheReturnButtonRacingTheClockEndsTheTaskOnce) {
    // Measured from the end of SkipOutdoors, the button is tapped after 1.7, 2.0 and 2.2 seconds
    // against a level of 2 seconds: before the clock runs out, together with it and after it.
    for (const double headStart : {0.3, 0.0, -0.2}) {
        Game game({.scene = MopedRide});
        MopedDeliveryController::instance()->levelDuration = 2;
        SkipOutdoors(game);
        game.RunFor(2 - headStart);
        game.Play(Tap(Find("Return")));
        game.RunFor(2);
        EXPECT_EQ(game.TasksEnded(), 1);
    }
}

}  // namespace
