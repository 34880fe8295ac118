/*
 * Covers helpers of the delivery games: fades, panels, clip callbacks, touch buttons, minigame
 * progress, the choice of copter, translated labels and tween control. Most tests build an object
 * or two from a short scene text, run simulated time past the moment of interest and read the
 * outcome from the objects or from stored preferences. Where callbacks matter, the test notes them
 * down as they come, so that their number and order can be checked and not just the end state.
 */
#include <gmock/gmock.h>

#include "delivery/capsule/controls.h"
#include "delivery/helpers/copter_props.h"
#include "delivery/helpers/interface_helpers.h"
#include "delivery/helpers/minigames_manager.h"
#include "delivery/helpers/skeleton_helpers.h"
#include "delivery/helpers/tween_controller.h"
#include "engine/animation/animator.h"
#include "engine/application.h"
#include "engine/ui/graphic.h"
#include "services/localization/languages.h"
#include "support/game.h"

namespace {

using namespace GameHelpers;
using testing::ElementsAre;

TEST(GameHelpers, AnAutoFadeCallsBackWhenCoveredAndWhenClear) {
    support::Game game;
    const auto canvas = game.Build(R"(
- name: Canvas
  Canvas: {}
  FadeScreenController: {fadingTime: 0.5, fadingImage: Veil}
  children: [{name: Veil, active: false, Image: {color: "#00000000"}}])");
    const auto veil = canvas->Get<FadeScreenController>()->fadingImage;
    std::vector<std::pair<float, bool>> seen;
    // One callback serves both ends of the fade and notes the veil as it is at that moment. Two
    // fades of 0.5 seconds fit into the 1.2 seconds run, so two entries are expected, opaque first
    // and then clear and inactive.
    const Callback<> look = Unowned([&] { seen.emplace_back(veil->color.a, veil->Owner().IsActive()); });
    FadeScreenManager::AutoFade(look, look);
    game.RunFor(1.2);
    EXPECT_THAT(seen, ElementsAre(std::pair(1.0f, true), std::pair(0.0f, false)));
}

TEST(GameHelpers, APanelHidesOnRealTimeOnlyWhenAsked) {
    support::Game game;
    const auto manager = game.Build("[{UIManager: {activationPanelTime: 0.3}, name: Manager}]")->Get<UIManager>();
    const auto scaled = CreateObject("scaled"), real = CreateObject("real");
    // Scaled time now stands still, so the first panel cannot get through its 0.3 seconds. The
    // second is asked to use real time and is gone after 0.5.
    Time::SetScale(0);
    manager->PanelActive(scaled, 0, false, Ease::InBack);
    manager->PanelActive(real, 0, false, Ease::InBack, true, {});
    game.RunFor(0.5);
    EXPECT_TRUE(scaled->IsActive());
    EXPECT_FALSE(real->IsActive());
}

TEST(GameHelpers, ACompletionCallsBackOnceAndAnEventEveryTime) {
    support::Game game;
    const auto puppet = game.Build(R"(
- name: Puppet
  TrackPlayer: {clips: {nod: {length: 1, y: [0, 1, 0], events: {0.75: Dip}}}}
  AnimationControllerBase: {skeletonAnimation: .})")
                            ->Get<AnimationControllerBase>();
    game.Step();
    int completions = 0, dips = 0;
    puppet->SetCallBackToEvent("Dip", Unowned([&] { ++dips; }));
    // The clip loops, yet this callback is due once, at the end of the first pass. The one tied to
    // the event stays in place and is called again on a later pass.
    puppet->SetAnimationWithDuration("nod", true, 0.5f, Unowned([&] { ++completions; }));
    game.RunFor(1.6);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(dips, 2);

    puppet->UpdateAnimation(0.8f);
    game.RunFor(2);
    EXPECT_EQ(dips, 3) << "one step, and then frozen";

    // The time is given in the clip's own seconds, 0.75 as in the scene text, even though the clip
    // was played with a duration of 0.5.
    EXPECT_EQ(SkeletonHelpers::GetAnimationEventTime(*puppet->skeletonAnimation, "Dip"), 0.75f);
    // An unknown event gives 0, and so does the duration of an unknown clip. The number alone
    // cannot be told from a real 0, so the logged errors are checked as well.
    EXPECT_EQ(SkeletonHelpers::GetAnimationEventTime(*puppet->skeletonAnimation, "Hop"), 0);
    EXPECT_EQ(puppet->GetAnimationDuration("bow"), 0);
    EXPECT_THAT(game.TakeErrors(), ElementsAre(testing::HasSubstr("required event: Hop"), testing::HasSubstr("bow")));
}

TEST(GameHelpers, AWorldButtonHearsOnlyItsOwnTouchesAndTheirEndAnywhere) {
    using Minigame1_3::EventsManager;
    support::Game game;
    game.Build("[{name: Pedal, BoxCollider: {size: [2, 2]}, TouchObj: {btnType: Left}}]");
    std::string heard;
    EventsManager::OnControlButtonPress += Unowned([&] { heard += "down "; });
    EventsManager::OnControlButtonUp += Unowned([&] { heard += "up"; });
    // The button is 2 units wide around the origin, reaching from -1 to 1, so x = 4 is well
    // outside it.
    const Vec2 on = playtest::ScreenPointOf(Vec3(0, 0)), off = playtest::ScreenPointOf(Vec3(4, 0));
    game.RunFor(2);
    // This drag begins outside and is released on the button, and must stay unheard. The next
    // begins on the button and ends outside, and must give both a down and an up: what counts is
    // where the touch began.
    game.Play(playtest::Drag(off, on));
    game.Play(playtest::Drag(on, off));
    game.Step();
    EXPECT_EQ(heard, "down up");
}

TEST(MinigamesManager, AnotherIsDueWhenAllThatAreUnlockedAreDoneUntilNoneIsLeft) {
    using Minigames = MinigamesManager::Minigames;
    support::Game game;
    EXPECT_THAT(MinigamesManager::AvailableMinigames(), ElementsAre(Minigames::Minigame1));
    for (int i = 0; i < static_cast<int>(Minigames::NumberOfTypes); ++i) {
        const auto minigame = static_cast<Minigames>(i);
        // An unlocked minigame that is not yet done keeps the next from falling due. Completing it
        // makes another due, except after Minigame15, when none is left.
        MinigamesManager::UnlockMinigame(minigame);
        EXPECT_FALSE(MinigamesManager::IsNeedUnlockMinigame());
        MinigamesManager::CompleteMinigame(minigame);
        // Completed a second time on purpose: a plain tally of completions would now be one too
        // high and give a wrong answer in the next round.
        MinigamesManager::CompleteMinigame(minigame);
        EXPECT_EQ(MinigamesManager::IsNeedUnlockMinigame(), minigame != Minigames::Minigame15);
    }
}

TEST(QuadcopterSelector, StepsBackwardsAndWraps) {
    support::Game game;
    const auto selector = game.Build(R"(
- name: Hangar
  QuadcopterSelector: {copters: [a, b, c]}
  children: [{name: a}, {name: b}, {name: c}])")
                              ->Get<QuadcopterSelector>();
    // The Right key steps backwards, so from index 0 the first press wraps to 2, and the fourth
    // wraps again.
    for (const int expected : {2, 1, 0, 2}) {
        game.Play(playtest::HitKey(Key::Right));
        EXPECT_EQ(Prefs().GetInt("CurrentCopter"), expected);
        // The copter on show is a clone of the chosen entry, so its name carries the suffix of a
        // clone.
        EXPECT_EQ(selector->currentCopter->name, selector->copters[expected]->name + "(Clone)");
    }
}

TEST(GameHelpers, ATranslatedLabelKeepsTheLanguageOfItsCreationUntilAskedAgain) {
    using KUZ::Localization::Languages;
    support::Game game;
    // Set before the labels are built, because a translator fills in its label on creation and a
    // later change of language does not reach it.
    Languages::SetLanguage(Languages::Language::Russian);
    const auto translator = game.Build(R"(
- {name: Caption, Label: {text: Play}, TextTranslator: {text: ., phraseKey: play_btn}}
- {name: Odd, Label: {text: Odd}, TextTranslator: {text: ., phraseKey: no_such_phrase}}
)")
                                ->Get<TextTranslator>();
    const auto caption = Find("Caption")->Get<Label>();
    EXPECT_EQ(caption->text, "Играть");
    // A key without a phrase replaces the label's own text with this mark, so the gap can be seen
    // on screen.
    EXPECT_EQ(Find("Odd")->Get<Label>()->text, "####");

    Languages::SetLanguage(Languages::Language::English);
    EXPECT_EQ(caption->text, "Играть");
    translator->SetTextTranslate();
    EXPECT_EQ(caption->text, "Play");
}

TEST(TweenController, PlaysAndCompletesOnlyAPausedTweenAndLeavesOneThatIsGoneAlone) {
    support::Game game;
    const auto box = CreateObject("box");
    // Two kinds of tween that are gone: an empty one, and one that has run out, since the first
    // wait of 0.2 seconds is longer than its 0.1. Nothing is expected inside the loop; getting
    // through the calls is the test.
    for (const Tween& gone : {Tween(), Tween::MoveXTo(box, 1, 0.1f)}) {
        game.RunFor(0.2);
        TweenController::TweenPlay(gone);
        TweenController::TweenPause(gone);
        TweenController::TweenComplete(gone);
        TweenController::TweenKill(gone);
        TweenController::SequenceKill(gone);
    }
    // The finished tween left the box at x = 1, and the figures below count from 0.
    box->SetPosition({});

    const Tween move = Tween::MoveXTo(box, 10, 1).SetEase(Ease::Linear);
    game.RunFor(0.5);
    TweenController::TweenComplete(move);
    // At a linear 10 units a second the box is near 5 after half a second. Had the tween been
    // completed, it would be at 10.
    EXPECT_LT(box->Position().x, 6) << "a playing tween is left to run";
    TweenController::TweenPause(move);
    const float paused = box->Position().x;
    // Play and pause follow each other with no time in between, so the box must stay put during
    // the 0.3 seconds after them.
    TweenController::TweenPlay(move);
    TweenController::TweenPause(move);
    game.RunFor(0.3);
    EXPECT_EQ(box->Position().x, paused);
    TweenController::TweenPlay(move);
    game.RunFor(0.1);
    EXPECT_GT(box->Position().x, paused);
    TweenController::TweenPause(move);
    // The same call that did nothing while the tween was playing now takes the box to its end
    // value and finishes the tween.
    TweenController::TweenComplete(move);
    EXPECT_EQ(box->Position().x, 10);
    EXPECT_FALSE(move.IsActive());
}

TEST(GameHelpers, TheCopterNumberShowsItselfFourSecondsIn) {
    support::Game game;
    const auto animator = game.Build(R"(
- name: Number
  Animator: {parameters: {show: false}, states: {Hidden: {}}}
  QuadcopterDelivery3_CanvasNumber: {}
)")
                              ->Get<Animator>();
    // The two waits put the readings at 3.9 and 4.1 seconds, on either side of the fourth second.
    game.RunFor(3.9);
    EXPECT_FALSE(animator->GetBool("show"));
    game.RunFor(0.2);
    EXPECT_TRUE(animator->GetBool("show"));
}

}  // namespace
