// A small scene played through pointer events alone, with the framework's pieces wired as a task wires them.
#include <gmock/gmock.h>

#include <set>

#include "framework/characters/hero.h"
#include "framework/hints/hints.h"
#include "framework/input/drag_responders.h"
#include "framework/sorting/sorters.h"
#include "support/game.h"

namespace {

using namespace Torvane;
using namespace Torvane::InputManagement::Local;
using playtest::ScreenPointOf;

struct Playground : testing::Test {
    // Lets the opening pass before a test sends any pointer events.
    Playground() { game.RunFor(1.5); }

    bool IsTaviInFront() const {
        return tavi->Get<LayerSorter>()->CalculatedOreder > Find("Postbox")->Get<Sprite>()->order;
    }
    // Gives the name of the mouth now showing, or an empty string if there is none. Inactive parts
    // must be left out, or the same name would come first every time.
    std::string Mouth() const {
        for (const auto& part : tavi->Owner().Subtree(false)) {
            if (part->name.starts_with("mouth_")) return part->name;
        }
        return {};
    }
    bool IsNear(const char* marker) const {
        return Distance(tavi->Owner().Position(), Find(marker)->Position()) < 0.1f;
    }

    support::Game game{{.scene = "Playground"}};
    // Declared after `game`, because members are built in that order and the scene has to be
    // loaded before she can be found.
    Ref<Hero> tavi = Find("Tavvi")->Get<Hero>();
};

// Rubs sideways in strokes of 0.2 s, ending in turn 25 pixels right and left of the middle; two
// strokes last 0.4 s and six 1.2 s. `middle` is passed by value, since the routine outlives the
// call that creates it.
Routine Rub(Vec2 middle, int strokes) {
    playtest::Press(middle);
    // Gives the press a frame of its own before the finger moves.
    co_await NextFrame();
    for (int i = 0; i < strokes; ++i) co_await playtest::MoveTo(middle + Vec2(i % 2 == 0 ? 25 : -25, 0), 0.2f);
    playtest::Release();
    co_await NextFrame();
}

TEST_F(Playground, ATappedCharacterTalksAndWalksRoundAProp) {
    tavi->AddSelectableBehaviour()->Selected += Unowned([&] {
        tavi->SoundBehavior->Talk({"zq-7", "zq-8"});
        tavi->Walking->SetWalkSpeed(2);
        tavi->Start(tavi->Walking->WalkAllNonStop({"Behind", "InFront"}));
    });
    game.Play(playtest::Tap(tavi));

    std::set<std::string> mouths;
    // The comma lets the condition also collect the mouth seen at each check, so that the wait
    // itself gathers the shapes counted below.
    ASSERT_TRUE(game.RunUntil([&] { return mouths.insert(Mouth()), IsNear("Behind"); }, 5));
    EXPECT_GE(mouths.size(), 3U);
    EXPECT_TRUE(tavi->CharacterAnimations->Walking());
    EXPECT_FALSE(IsTaviInFront());
    game.Snap("playground_behind");

    // Speech and walk may end in either order, so both are awaited.
    ASSERT_TRUE(game.RunUntil([&] { return !tavi->Walking->IsWalking && !tavi->SoundBehavior->IsTalking(); }, 10));
    game.RunFor(0.9);
    EXPECT_TRUE(IsNear("InFront"));
    EXPECT_TRUE(IsTaviInFront());
    EXPECT_FALSE(tavi->CharacterAnimations->Walking());
    EXPECT_FALSE(tavi->CharacterAnimations->Talking());
    EXPECT_EQ(tavi->Owner().Rotation(), Quat()) << "she came from the right, and then faces the middle";
    game.Snap("playground_in_front");
}

// The judge offers help after 4 s without a right action. Dropping the parcel on the cart or
// rubbing the letter long enough both count as right, take the help away and start the wait anew.
TEST_F(Playground, HintsComeWhenTheChildWaitsAndGoWhenTheChildDragsOrRubs) {
    const auto parcel = Find("Parcel")->Get<DragToCollider>();
    const auto letter = Find("Letter")->Get<WhileMovingInColliderTimeRecorder>();
    const auto star = Find("Star")->Get<VisibilityHelp>();
    const auto pulsing = Find("Hints")->Get<PulsingHelp>();
    const auto judge = HelpByTimeIfUserDontDoRightAction::GetNewInstance(4);
    const auto starAlpha = [&] { return star->Get<Sprite>()->materialColor.a; };
    judge->AddUserHelpers({star, pulsing, Find("Hints")->Get<TalkPhraseHelp>()});
    // Hides the star at the start, so that its alpha can be seen to rise from 0.
    star->ForcedTakeAwayHelpFromUser();
    pulsing->AddStuffToPulse(letter);
    parcel->FinishedSuccessfully() += {judge, &UserHelpJudge::NotifyUserDidRightAction};
    letter->WaitingFinished += {judge, &UserHelpJudge::NotifyUserDidRightAction};
    judge->StartWork();

    game.RunFor(3.9);
    EXPECT_EQ(starAlpha(), 0);
    // Now 4.5 s have passed, so the help is 0.5 s old: the star is half visible and the letter has
    // grown from 2 to 2.4.
    game.RunFor(0.6);
    EXPECT_NEAR(starAlpha(), 0.5, 0.05);
    EXPECT_NEAR(letter->Owner().LocalScale().x, 2.4, 0.05);
    EXPECT_TRUE(tavi->SoundBehavior->IsTalking());
    game.Snap("playground_hints");

    game.Play(playtest::Drag(parcel, Find("Cart")));
    game.RunFor(0.1);
    EXPECT_FALSE(tavi->CharacterAnimations->Talking());
    game.RunFor(1);
    EXPECT_GT(parcel->Owner().Position().x, 3);
    EXPECT_EQ(star->HelpStatus(), PopUpStatus::Hiden);
    EXPECT_EQ(starAlpha(), 0);
    EXPECT_EQ(letter->Owner().LocalScale(), Vec3::All(2));

    // With the 1.1 s already run since the drop this makes 4.3 s, so the help is open again when
    // the rubbing starts.
    game.RunFor(3.2);
    game.Play(Rub(ScreenPointOf(letter), 2));
    EXPECT_EQ(judge->HelpStatus(), PopUpStatus::Opened) << "that was too short a rub";
    game.Play(Rub(ScreenPointOf(letter), 6));
    EXPECT_EQ(judge->HelpStatus(), PopUpStatus::Hiden);
}

TEST_F(Playground, AWalkAlongAnAxisArrivesFarFromTheOrigin) {
    // At x 200 neighbouring floats lie much further apart than near 0, so an arrival test that is
    // too exact would never be met.
    tavi->Owner().SetPosition({200, 1});
    for (const Vec2 door : {Vec2(207.3f, 3.1f), Vec2(199.7f, -2.9f), Vec2(211.9f, 0.3f)}) {
        Find("Behind")->SetPosition(door);
        // Read before the walk begins, because she must have turned as soon as `Start` returns.
        const bool goesLeft = door.x < tavi->Owner().Position().x;
        tavi->Start(tavi->Walking->WalkToObjByAxisWithSpeed(Find("Behind"), Extenders::Axis3D::X, -1));
        EXPECT_EQ(tavi->Owner().Rotation(), Quat::Euler({0, goesLeft ? 180.0f : 0.0f, 0}));
        ASSERT_TRUE(game.RunUntil([&] { return !tavi->Walking->IsWalking; }, 5));
        // Only x is walked, and the offset of -1 stops her left of the door: the door at 207.3
        // gives (206.3, 1). The next one, at 199.7, then lies to her left.
        EXPECT_CLOSE(tavi->Owner().Position(), Vec2(door.x - 1, 1), 0.025);
    }
}

TEST_F(Playground, ANewWalkReplacesTheOneOnTheWalkingComponent) {
    const auto walking = tavi->Walking;
    int finished = 0;
    walking->FinishedWalk += Unowned([&] { ++finished; });
    // The condition stays true, so this walk would go left for ever; only the next `Start` on the
    // same component ends it.
    walking->Start(walking->WalkOnDirectionWhile({-1, 0}, [] { return true; }));
    game.RunFor(0.2);
    walking->Start(walking->Walk("InFront"));
    game.RunFor(2);
    walking->Start(walking->Walk("InFront"));
    game.Step();
    EXPECT_TRUE(IsNear("InFront"));
    EXPECT_EQ(finished, 1);
}

// A line that cannot be heard must neither leave her in the talking state nor hold up a routine
// that waits for its end.
TEST_F(Playground, AMutedOrMissingLineStrandsNobody) {
    const auto voice = tavi->SoundBehavior;
    voice->Talk("no such line");
    EXPECT_FALSE(game.TakeErrors().empty());
    EXPECT_FALSE(tavi->CharacterAnimations->Talking());

    AudioController::MuteStreams(StreamGroup::VOICE, true);
    const PlayingSound phrase = voice->Talk("zq-7");
    EXPECT_EQ(phrase.Length(), PlayingSound::Empty.Length());
    EXPECT_FALSE(tavi->CharacterAnimations->Talking());
    // The sound is a parameter and not a capture: parameters are kept in the coroutine's own
    // frame, while captures would die with the temporary lambda.
    EXPECT_TRUE(game.Play([](PlayingSound sound) -> Routine { co_await sound; }(phrase), 0.2));
}

TEST(TimedJudge, ARightActionRestartsItAfterStopButNotAfterDispose) {
    support::Game game;
    const ActionSlot right;
    const auto judge = HelpByTimeIfUserDontDoRightAction::GetNewInstance(right, {}, 10);
    const auto helpsWithin = [&](double seconds) {
        return game.RunUntil([&] { return judge->HelpStatus() == PopUpStatus::Opened; }, seconds);
    };
    // The judge does not begin by itself; the first right action starts its clock.
    EXPECT_FALSE(helpsWithin(11));
    right.Value()();
    EXPECT_FALSE(helpsWithin(5));
    judge->NotifyUserDidWrongAction();
    judge->SetTimeOfWaitingToGiveHelp(8);
    // A wrong action does not restart the clock. With 5 s gone and the limit now 8, help is due
    // after 3 more; a restart would take the full 8.
    EXPECT_TRUE(helpsWithin(3.1));

    // Stopping must also close the help that is open, or the next wait would succeed at once.
    judge->Stop();
    EXPECT_FALSE(helpsWithin(9));
    right.Value()();
    EXPECT_TRUE(helpsWithin(8.1));
    judge->Dispose();
    right.Value()();
    EXPECT_FALSE(helpsWithin(9));
}

}  // namespace
