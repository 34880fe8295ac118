/*
 * Exercises the two waybill sheets, one signed and one stamped, both as scenes of their own and
 * opened over a running game. Open returns the controller, and its isLevelEnded flag is what the
 * tests wait for. Who signed is told by the opacity of the default signatures, and how often the
 * child was reminded by counting sounds in the trace. Timing matters throughout, since a sheet
 * needs a moment before it takes touches and acts by itself when left alone.
 */
#include "dayflow/waybills/signing.h"
#include "dayflow/waybills/stamping.h"
#include "engine/application.h"
#include "engine/render/line_renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/ui/element.h"
#include "extenders/objects.h"
#include "playtest/child/shelves.h"
#include "services/tutorial/finger.h"
#include "support/game.h"

namespace {

using namespace Quorvel;
using namespace playtest;

auto TimesHeard(const support::Game& game, const std::string& sound) {
    return std::ranges::count(game.Traced("sound"), sound);
}

// Reports whether the flag rose in time, and runs the game meanwhile. A false result can be the
// wanted one: it shows that the sheet stayed open for the whole period.
bool Ends(support::Game& game, Ref<WaybillController> bill, double withinSeconds) {
    return game.RunUntil([&] { return bill->isLevelEnded; }, withinSeconds);
}

// The default signatures are transparent until the game signs, so one with any opacity is enough.
// A signature drawn by the child leaves them at alpha 0.
bool GameHasSigned(Ref<SignTheWaybillController> bill) {
    return std::ranges::any_of(bill->defaultSignatures, [](const auto& sprite) { return sprite->color.a > 0; });
}

bool FingerShows() {
    return bool(FindComponent<KUZ_Tutorials::Finger>());
}

TEST(Waybills, PlayAsScenesOfTheirOwn) {
    for (const char* scene : {"SignTheWaybill", "StampTheWaybill"}) {
        for (const int age : {2, 5}) {
            support::Game game({.scene = scene, .age = age});
            game.AddPlayer(Child());
            EXPECT_TRUE(game.RunUntil([&] { return game.TasksEnded() == 1; }, 15)) << scene << " at " << age;
        }
    }
}

TEST(Waybills, StayOnScreenAndClearOfTheCornerButtonsAtEveryAspect) {
    for (const char* scene : {"SignTheWaybill", "StampTheWaybill"}) {
        // At a height of 1080 these widths give 4:3, 16:9 and 20:9.
        for (const int width : {1440, 1920, 2400}) {
            SCOPED_TRACE(std::string(scene) + " " + std::to_string(width) + " wide");
            support::Game game({.scene = scene, .age = 5, .width = width, .height = 1080});
            game.RunFor(1.5);
            const Bounds world = Torvane::Extenders::GetBounds(Find("Waybill"));
            // World bounds are aligned to the axes, so their two extreme corners give the sheet's
            // rectangle in pixels, the unit in which the buttons are compared.
            const Rect sheet{ScreenPointOf(world.min), ScreenPointOf(world.max)};
            const Rect screen{{}, Screen::Size()};
            EXPECT_TRUE(screen.Contains(sheet.min) && screen.Contains(sheet.max));
            std::vector<const char*> corners{"Return"};
            if (std::string_view(scene) == "SignTheWaybill") corners.push_back("Skip");
            // Not only apart: a finger on the button must not seem to touch the sheet.
            const Vec2 room(0.05f * Screen::Size().y, 0.05f * Screen::Size().y);
            for (const char* corner : corners) {
                const auto button = Find(corner);
                ASSERT_TRUE(button && button->IsActive()) << corner;
                const Rect area = button->Get<Element>()->ScreenRect();
                EXPECT_FALSE(sheet.Overlaps({area.min - room, area.max + room})) << corner;
            }
        }
    }
}

TEST(Signing, OnlyStrokesInTheBoxCountAndTheyAddUp) {
    support::Game game({.age = 5});
    const auto camera = Camera::Main();
    // The camera is moved away from the origin to show that the sheet is placed relative to it: x
    // has to be 30, and y the camera's -2 plus the target offset. Its size of 6 must be the same
    // at the end.
    camera->Owner().SetPositionXY({30, -2});
    camera->size = 6;
    const auto bill = SignTheWaybillController::Open(1);
    game.RunFor(3.5);
    game.Snap("sign_hint");
    EXPECT_CLOSE(bill->waybill->Position().XY(), Vec2(30, -2 + bill->waybillTargetPosY), 0.01f);
    EXPECT_TRUE(FingerShows());

    const Vec2 box = ScreenPointOf(bill->signatureAreaController);
    // This stroke runs 250 pixels off the box, so it leaves no points on the line, yet the touch
    // still sends the finger away.
    game.Play(playtest::Drag(box + Vec2(0, 250), box + Vec2(90, 250), 3));
    EXPECT_TRUE(bill->signatureAreaController->lineRenderer->points.empty());
    EXPECT_FALSE(FingerShows());
    // This stroke leaves the sheet open and the next one ends it. Both span 200 pixels across, so
    // it is the sum carried over from one touch to the next that counts, not a longer stroke.
    game.Play(playtest::Drag(box - Vec2(200, 40), box, 1.2f));
    game.Snap("sign_half");
    EXPECT_FALSE(bill->isLevelEnded);
    game.Play(playtest::Drag(box, box + Vec2(200, -40), 1));
    EXPECT_TRUE(bill->isLevelEnded);
    EXPECT_FALSE(GameHasSigned(bill));
    game.RunFor(1.1);
    EXPECT_EQ(camera->size, 6);
}

TEST(Signing, OneTapAnywhereSignsForTheYoungest) {
    support::Game game({.age = 2});
    const auto bill = SignTheWaybillController::Open();
    // At age 2 the sheet does not sign itself: 40 idle seconds leave it open, whereas at age 5 it
    // ends within 30.
    EXPECT_FALSE(Ends(game, bill, 40));
    EXPECT_GE(TimesHeard(game, "zq-18"), 2) << "the reminder comes again";
    // A point near the corner of the screen, far from the signature box, since the place of the
    // tap must not matter at this age.
    game.Play(TapAt({20, 20}));
    EXPECT_TRUE(Ends(game, bill, 1.1));
    EXPECT_TRUE(GameHasSigned(bill));
}

// It reads the stored age itself: with none stored it is for the older child, and it stores none.
TEST(Signing, ReadsTheStoredAgeItselfAndOneTapSignsForTheYoungest) {
    for (const int age : {0, 2, 5}) {
        support::Game game({.age = age});
        const auto bill = SignTheWaybillController::Open();
        game.RunFor(2.2);
        game.Play(TapAt({20, 20}));
        EXPECT_EQ(Ends(game, bill, 1.1), age == 2) << age;
        EXPECT_EQ(Prefs().HasKey("Difficulty"), age != 0) << age;
    }
}

TEST(Signing, AChildWhoHasTappedAlreadyIsNotShownHow) {
    support::Game game({.age = 2});
    const auto bill = SignTheWaybillController::Open();
    game.RunFor(2.2);
    game.Play(TapAt({20, 20}));
    EXPECT_TRUE(Ends(game, bill, 1.1));
    // Zero means something here because an idle child of the same age hears this sound at least
    // twice in 40 seconds.
    EXPECT_EQ(TimesHeard(game, "zq-18"), 0);
}

TEST(Signing, TheGameSignsForAnIdleChildAndExplainsOnlyOnce) {
    support::Game game({.age = 5});
    const auto first = SignTheWaybillController::Open();
    ASSERT_TRUE(Ends(game, first, 30));
    EXPECT_TRUE(GameHasSigned(first));
    const auto reminders = TimesHeard(game, "zq-18");
    game.RunFor(1);
    EXPECT_FALSE(FingerShows());
    // Destroyed at once, so that the empty instance can be checked on the next line and the second
    // sheet opens with no other around.
    first->Owner().DestroyImmediate();
    EXPECT_FALSE(SignTheWaybillController::instance());

    EXPECT_TRUE(Ends(game, SignTheWaybillController::Open(), 22.2));
    EXPECT_EQ(TimesHeard(game, "po-8"), 1);
    // Compared with the count taken after the first sheet, so any reminder during the second one
    // fails.
    EXPECT_EQ(TimesHeard(game, "zq-18"), reminders);
}

TEST(Signing, ASkippedSheetStaysQuiet) {
    for (const int age : {2, 5}) {
        support::Game game({.age = age});
        const auto bill = SignTheWaybillController::Open();
        game.RunFor(6);
        game.Play(playtest::Tap(bill->skipButton));
        EXPECT_TRUE(bill->isLevelEnded);
        // The whole trace is kept, not one name, so any sound in the next 20 seconds fails,
        // including one set off by the tap.
        const auto heard = game.Traced("sound");
        game.Play(TapAt({600, 300}));
        game.RunFor(20);
        EXPECT_EQ(game.Traced("sound"), heard);
    }
}

TEST(Stamping, IgnoresAnEarlyTapAndStampsOnce) {
    support::Game game;
    Camera::Main()->size = 6;
    const auto bill = StampTheWaybillController::Open(1);
    // Early enough that the sheet is not yet ready. The tap must not be saved up either: the sheet
    // is still open 4 seconds later.
    game.RunFor(0.68);
    game.Play(playtest::Tap(bill->stampAreaController));
    EXPECT_FALSE(Ends(game, bill, 4));
    game.Snap("stamp_hint");
    const Vec3 rest = bill->stampTool->LocalPosition();

    // Three taps in quick succession must give one sound and one print. Prints become children of
    // the stamp area, so counting its children counts the stamps.
    for (int i = 0; i < 3; ++i) game.Play(playtest::Tap(bill->stampAreaController));
    ASSERT_TRUE(Ends(game, bill, 3));
    EXPECT_EQ(TimesHeard(game, "shtamp"), 1);
    EXPECT_CLOSE(bill->stampTool->LocalPosition(), rest, 0.01f);
    const auto prints = bill->stampAreaController->Owner().Children();
    ASSERT_EQ(prints.size(), 1U);
    // With a lower order the print would be hidden behind the sheet.
    EXPECT_GT(prints[0]->Get<Sprite>()->order, Find("sheet")->Get<Sprite>()->order);
    // The sheet is drawn smaller than life; the print shrinks with it, to the size of the tool that made it.
    EXPECT_CLOSE(prints[0]->WorldScale(), bill->stampTool->WorldScale(), 0.001f);
    EXPECT_CLOSE(prints[0]->Position(), bill->stampAreaController->Owner().Position(), 0.01f);
    game.RunFor(0.3);
    // Here the size of 6 set at the start gives way to 5 once the sheet has ended, unlike in the
    // signing test, where it stays.
    EXPECT_EQ(Camera::Main()->size, 5);
}

}  // namespace
