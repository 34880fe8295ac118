/*
 * Builds small scenes from text, changes parameters or plays clips, lets the bench run for a known
 * time and checks what the objects then look like. Three players are covered: the Animator with
 * its state machine, the ClipPlayer with its events and the TrackPlayer with its layered tracks,
 * along with the simple Sway. Most changes are requests that the next update carries out, so a
 * test has to step the bench before it looks. Expected numbers follow from the authored values,
 * the clip's keys and the time that has run.
 */
#include "engine/animation/animator.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/track_player.h"
#include "engine/render/sprite.h"
#include "engine/scene/registry.h"
#include "support/bench.h"

namespace {

using Words = std::vector<std::string>;

// Stands in for a game script. Describe makes Hear callable by name from a clip's events, and the
// words are kept in the order they arrive.
struct Listener : Component {
    static void Describe(Schema& schema) { schema.Method("Hear", &Listener::Hear); }
    void Hear(const std::string& word) { heard.push_back(word); }

    Words heard;
};

class Animation : public testing::Test {
protected:
    // The bench member is already built when this body runs, and the test body comes later, so the
    // type is registered before any text names it.
    Animation() { Registry::Current().Add<Listener>(); }

    // Starts in shut. The way from open back to shut has exit 1, so it waits for the end of the
    // two-second pass even when Open is already false. Knock leads to rattle, which returns to
    // shut after half a second.
    Ref<Animator> Door() {
        return bench
            .Build(R"(
- name: door
  children: [{name: leaf, position: [5, 0]}]
  Animator:
    parameters: {Open: false, Kind: 0, Knock: trigger}
    any: {rattle: Knock}
    states:
      shut: {to: {open: {when: Open and Kind != 2 or Kind > 5, fade: 0.5}}}
      open: {length: 2, leaf.x: 1, to: {shut: {when: not Open, exit: 1}}}
      rattle: {length: 0.5, leaf.y: 1, then: shut}
)")
            ->Get<Animator>();
    }

    support::Bench bench;
};

TEST_F(Animation, CurvesDriveEveryKindOfPropertyAndLetGoAgain) {
    const auto thing = bench.Build(R"(
- name: thing
  position: [1, 2]
  rotation: 10
  scale: 2
  Sprite: {picture: fx/star, order: 3}
  children: [{name: eye_open}, {name: eye_shut, active: false}, {name: lamp, active: false}]
  Animator:
    states:
      all:
        position: [[0, 0], [2, 4]]
        rotation: {0: 0, 100% InQuad: 80}
        scale: {0: [0.5, 3]}
        alpha: {keys: [1, 0], ease: Linear}
        picture: [fx/dot, fx/heart, fx/ring]
        Sprite.order: [0, 20]
        eye_*.show: shut
        lamp.active: true
      still: {}
)");
    const auto sprite = thing->Get<Sprite>();
    // Halfway through the pass. Position and rotation add to the authored values: (1, 2) plus half
    // of (2, 4) gives (2, 4), and 10 plus a quarter of 80, which is InQuad at one half, gives 30.
    // Scale multiplies: 2 times (0.5, 3) gives (1, 6). Sprite.order replaces the authored 3, so it
    // reads 10.
    bench.RunFor(0.5);
    EXPECT_CLOSE(thing->Position(), Vec3(2, 4, 0), 0.01f);
    EXPECT_NEAR(thing->EulerAngles().z, 30, 0.1f);
    EXPECT_CLOSE(thing->LocalScale(), Vec3(1, 6, 2), 0.01f);
    EXPECT_NEAR(sprite->color.a, 0.5f, 0.01f);
    EXPECT_EQ(sprite->picture->name, "fx/heart");
    EXPECT_EQ(sprite->order, 10);
    EXPECT_TRUE(Find("eye_shut") && Find("lamp") && !Find("eye_open"));

    // The object stands at (2, 4), of which (1, 2) comes from the curve. The move makes it (12,
    // 4), and taking the curve's share away leaves (11, 2), so letting go must not simply restore
    // the authored place.
    thing->MoveBy({10, 0, 0});
    thing->Get<Animator>()->Play("still");
    bench.Step();
    EXPECT_CLOSE(thing->Position(), Vec3(11, 2, 0), 0.001f) << "a script's move is kept";
    EXPECT_NEAR(thing->EulerAngles().z, 10, 0.01f);
    EXPECT_EQ(sprite->color.a, 1);
    EXPECT_EQ(sprite->picture->name, "fx/star");
    EXPECT_TRUE(!Find("eye_shut") && !Find("lamp") && Find("eye_open"));
}

TEST_F(Animation, TransitionsFollowConditionsFadesExitTimesAndTriggers) {
    const auto door = Door();
    door->SetBool("Open", true);
    door->SetInt("Kind", 2);
    bench.RunFor(0.2);
    EXPECT_FALSE(door->IsInTransition());

    door->SetInt("Kind", 1);
    // Half of the 0.5 second fade. The state being left still counts as the current one, and the
    // leaf is halfway between 5 and 6.
    bench.RunFor(0.25);
    EXPECT_TRUE(door->IsInTransition());
    EXPECT_EQ(door->CurrentState().name, "shut");
    EXPECT_NEAR(Find("leaf")->Position().x, 5.5f, 0.06f);

    // Open has been running since the fade began, so it is 1.75 seconds old here and must hold
    // until 2. The next half second takes it past its exit.
    door->SetBool("Open", false);
    bench.RunFor(1.5);
    EXPECT_EQ(door->CurrentState().name, "open");
    bench.RunFor(0.5);
    EXPECT_EQ(door->CurrentState().name, "shut");

    door->SetTrigger("Knock");
    bench.RunFor(0.3);
    EXPECT_EQ(door->CurrentState().name, "rattle");
    bench.RunFor(0.5);
    EXPECT_EQ(door->CurrentState().name, "shut");
}

TEST_F(Animation, PlayWaitsForAnUpdateAndRestartsOnlyWithATime) {
    const auto door = Door();
    door->SetEnabled(false);
    door->Play("open");
    bench.RunFor(0.2);
    EXPECT_EQ(door->CurrentState().name, "shut");

    door->SetEnabled(true);
    bench.RunFor(0.5);
    // Playing the current state again without a time leaves it running: 0.5 and 0.5 seconds make
    // half of its two. With a time it jumps to 0.75, and one second backwards takes it to 0.25.
    door->Play("open");
    bench.RunFor(0.5);
    EXPECT_NEAR(door->CurrentState().normalizedTime, 0.5f, 0.02f);
    door->Play(door->CurrentState().id, 0, 0.75f);
    door->speed = -1;
    bench.RunFor(1);
    EXPECT_NEAR(door->CurrentState().normalizedTime, 0.25f, 0.02f);

    door->SetInt("Kind", 3);
    // Switching the object off and on starts the machine afresh: first state, default parameters
    // and the leaf back at its authored place.
    door->Owner().SetActive(false);
    door->Owner().SetActive(true);
    bench.Step();
    EXPECT_EQ(door->CurrentState().name, "shut");
    EXPECT_EQ(door->GetInt("Kind"), 0);
    EXPECT_EQ(Find("leaf")->Position().x, 5);
}

TEST_F(Animation, AStatePlayedInEveryFrameRunsOnWhileItsWayOutIsOpen) {
    const auto door = Door();
    door->SetBool("Open", true);
    door->SetInt("Kind", 1);
    for (int frame = 0; frame < 30; ++frame) {
        door->Play("shut");
        // Open and Kind would allow the way to open in each frame. A repeated Play has to call
        // that transition off without setting the state's time back, so thirty frames still add up
        // to half a pass.
        if (door->IsInTransition()) door->Play("shut");
        bench.Step();
    }
    EXPECT_EQ(door->CurrentState().name, "shut");
    EXPECT_NEAR(door->CurrentState().normalizedTime, 0.5f, 0.05f);
}

TEST_F(Animation, EventsFireOnceAPassAndALoopCanBeToldToEnd) {
    const auto bell = bench.Build(R"(
- name: bell
  Listener: {}
  children:
    - name: clapper
      ClipPlayer:
        realTime: true
        clips: {ring: {loop: true, events: {0: {Hear: start}, 0.5: {Hear: half}, 100%: {Hear: end}}}}
)");
    const auto player = bell->GetInChildren<ClipPlayer>();
    // Scaled time stands still, so the clip can only advance because it asks for real time.
    Time::SetScale(0);
    bench.RunFor(1.25);
    // The change comes a quarter into the second pass. That pass still fires half and end, but no
    // third start follows. The events sit on the child and reach the Listener on its parent.
    player->wrapMode = WrapMode::Once;
    bench.RunFor(2);
    EXPECT_EQ(bell->Get<Listener>()->heard, (Words{"start", "half", "end", "start", "half", "end"}));
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(Animation, ATriggerTakenBackBeforeTheNextUpdateFiresNothingAndTheMachineKnowsItsNames) {
    const auto door = Door();
    bench.Step();
    door->SetTrigger("Knock");
    door->ResetTrigger("Knock");
    // Shorter than the half second that rattle lasts, so a trigger that had slipped through would
    // still be visible here.
    bench.RunFor(0.3);
    EXPECT_EQ(door->CurrentState().name, "shut");
    EXPECT_FALSE(door->GetBool("Knock"));

    EXPECT_TRUE(door->HasState("rattle"));
    EXPECT_TRUE(door->HasState("open", 0));
    EXPECT_FALSE(door->HasState("ajar"));
    EXPECT_TRUE(door->HasParameter("Kind"));
    EXPECT_FALSE(door->HasParameter("rattle")) << "a state is no parameter";
}

TEST_F(Animation, APuppetsTintReachesEveryPartAsleepOrAwake) {
    const auto player = bench
                            .Build(R"(
- name: puppet
  Sprite: {}
  children: [{name: arm, Sprite: {}}, {name: spare, active: false, Sprite: {}}]
  TrackPlayer: {}
)")
                            ->Get<TrackPlayer>();
    const Color tint{1, 0.5f, 0.25f, 0.8f};
    player->SetColor(tint);
    EXPECT_EQ(player->GetColor(), tint);
    // The argument true includes inactive objects, without which the sleeping spare part would go
    // unchecked.
    for (const auto& renderer : player->Owner().GetAllInChildren<Renderer>(true)) {
        EXPECT_EQ(renderer->materialColor, tint) << renderer->Owner().name;
    }
}

TEST_F(Animation, TracksQueueOverrideAndReport) {
    const auto puppet = bench.Build(R"(
- name: puppet
  children: [{name: slot, children: [{name: cap}, {name: crown, active: false}]}]
  TrackPlayer:
    clips:
      land: {length: 0.5, x: 1, events: {0.2: dust}}
      rest: {x: 2, y: 1}
      lift: {y: 5}
)");
    const auto player = puppet->Get<TrackPlayer>();
    Words news;
    player->Completed += Unowned([&](const TrackEntry& entry) { news.push_back(entry.Name()); });
    player->EventReached += Unowned([&](const TrackEntry&, const ClipEvent& event) { news.push_back(event.name); });
    player->Play(0, "land", false);
    player->Queue(0, "rest", true);
    // Land ends at 0.5 seconds, and the looping rest then completes a pass at 1.5 and another at
    // 2.5, so Completed reports rest twice.
    bench.RunFor(2.7);
    EXPECT_EQ(news, (Words{"dust", "land", "rest", "rest"}));

    player->Play(1, "lift", false);
    bench.Step();
    // The higher track takes over only what it animates: y comes from lift, while x stays at the 2
    // that rest gives it.
    EXPECT_CLOSE(puppet->Position(), Vec3(2, 5, 0), 0.001f);
    player->timeScale = 0;
    player->FadeOut(1, 1);
    bench.RunFor(1);
    // With timeScale at 0 the second that just ran has not moved the fade. Advancing by hand takes
    // it halfway, and y lies midway between lift's 5 and rest's 1.
    player->Advance(0.5f);
    EXPECT_CLOSE(puppet->Position(), Vec3(2, 3, 0), 0.001f);

    player->SetAttachment("slot", "crown");
    EXPECT_TRUE(Find("crown") && !Find("cap"));
}

TEST_F(Animation, SwayKeepsAMirroredObjectMirroredAndAboutItsPlace) {
    const auto flag =
        bench.Build("[{name: flag, position: [3, 1], rotation: [0, 180, 0], Sway: {angle: 10, bob: 0.5}}]");
    float highest = 0;
    for (int frame = 0; frame < 600; ++frame) {
        bench.Step();
        highest = std::max(highest, flag->Position().y);
        // Turned by 180 degrees, the point one unit along the flag's own x lies near x = 2, and a
        // sway of 10 degrees shifts it by under 0.02. If the turn were lost it would lie near 4.
        ASSERT_LT(flag->ToWorld({1, 0, 0}).x, 2.1f);
    }
    EXPECT_NEAR(highest, 1.5f, 0.01f);
}

TEST_F(Animation, BadContentIsReportedWithItsLine) {
    bench.Build("[{name: stranger}]");
    // Each text becomes the fifth line of the content built below, which is why the messages are
    // looked for after ":5: ". The stranger does exist in the scene, but not below the animated
    // object, so it must not be found.
    const std::pair<std::string, std::string> cases[] = {
        {"to: {nowhere: ~}", "unknown state \"nowhere\""},
        {"to: {idle: Missing}", "idle: unknown parameter \"Missing\""},
        {"stranger.x: 1", "stranger.x: there is no \"stranger\" below"},
        {"wobble: 1", "\"wobble\" is nothing"},
        {"x: {2: 1}", "2: this time lies outside"},
        {"like: idle", "like: this is like itself"},
        {"events: {0: Nobody}", "nothing on \"bad\" has the method"},
    };
    for (const auto& [line, message] : cases) {
        const auto bad = bench.Build("- name: bad\n  Animator:\n    states:\n      idle:\n        " + line);
        bench.RunFor(0.1);
        const auto errors = bench.TakeErrors();
        ASSERT_EQ(errors.size(), 1u) << line;
        EXPECT_NE(errors[0].find(":5: " + message), std::string::npos) << errors[0];
        // Removed at once so that it can't report again during the next case, where exactly one
        // error is expected.
        bad->DestroyImmediate();
    }
    const auto door = Door();
    door->Play("ajar");
    door->SetBool("Locked", true);
    // Both mistakes are reported by the calls themselves, without an update in between.
    EXPECT_EQ(bench.TakeErrors().size(), 2u);
}

}  // namespace
