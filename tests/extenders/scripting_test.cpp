/*
 * Exercises the scripting helpers: chained and tracked routines, event listeners, object lookups,
 * reflection, audio, physics and rectangles. Most tests start routines on the fixture's Probe and
 * advance time through the bench. Callbacks made by Note write to a shared list, so the order of
 * calls can be compared as a list of words.
 */
#include <gmock/gmock.h>

#include "extenders/audio.h"
#include "extenders/bodies.h"
#include "extenders/extenders.h"
#include "extenders/interface.h"
#include "support/bench.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Probe : public Component {
public:
    static void Describe(Schema& schema) { schema.Field("secret", &Probe::_secret); }

    void Count() { ++value; }

    int value = 0;
    int valueAtCreation = -1;

private:
    void OnCreate() override { valueAtCreation = value; }

    int _secret = 7;
};

class Scripting : public testing::Test {
protected:
    Callback<> Note(std::string what) {
        return Unowned([this, what] { notes.push_back(what); });
    }

    // Declared before the bench so that it is destroyed after it: Note's callbacks hold this
    // fixture and may write here for as long as the engine lives. The host comes last because it
    // needs the bench to exist.
    std::vector<std::string> notes;
    support::Bench bench;
    Ref<Probe> host = CreateObject("host")->Add<Probe>();
};

TEST_F(Scripting, ComposedRoutinesRunInOrder) {
    bool isOpen = false;
    const auto tracker = GetTrack(
        Append(RunWithDelay(1, Note("first")), RunWhenConditionBecomeTrue(Note("second"), [&] { return isOpen; }),
               Append(GetEmpty(), 5, Unowned([&](int n) { notes.push_back(std::to_string(n)); }))));
    // Wrapping a routine does not start it; the state changes once the host runs CoroutineTarget.
    EXPECT_EQ(tracker->State(), CoroutineState::NotStarted);
    host->Start(tracker->CoroutineTarget());
    bench.RunFor(2);
    EXPECT_EQ(tracker->State(), CoroutineState::Working);
    EXPECT_THAT(notes, ElementsAre("first"));
    isOpen = true;
    bench.RunFor(0.1);
    EXPECT_TRUE(tracker->IsCoroutineFinished());
    EXPECT_THAT(notes, ElementsAre("first", "second", "5"));
}

Routine Answer(std::any answer) {
    co_yield answer;
}

TEST_F(Scripting, ATypedTrackerKeepsOnlyAResultOfItsType) {
    const auto text = StartTrackedRoutine<std::string>(host, Answer(std::string("yes")));
    const auto wrong = StartTrackedRoutine<std::string>(host, Answer(3));
    EXPECT_THROW(text->Result(), std::logic_error);
    bench.RunFor(0.1);
    EXPECT_EQ(text->Result(), "yes");
    // A yielded value of another type is reported and dropped, and the tracker goes on waiting
    // instead of finishing.
    EXPECT_EQ(wrong->State(), CoroutineState::Working);
    EXPECT_THAT(bench.TakeErrors(), ElementsAre(HasSubstr("Return value is not type of String")));
}

TEST_F(Scripting, ListenersAreRemovedWhollyAndFilteredByOwner) {
    const Callback<> a = Note("a"), b = Note("b");
    Event<> event, pair;
    for (const auto& listener : {a, b, a, Callback<>(host, &Probe::Count), b}) event += listener;
    pair += a;
    pair += b;
    host->Owner().SetActive(false);
    // Calls just the listener that belongs to a component, and does so although the host's object
    // is inactive; a and b have no owner and stay silent. Removing pair then takes out one a and
    // one b, so the next call notes a, b. Removing a after adding it again takes out both copies,
    // which leaves the last b.
    InvokeOnlyActiveBehaviours(event);
    EXPECT_EQ(host->value, 1);
    UnsubscribeSafe(event, pair);
    InvokeSafe(event);
    event += a;
    UnsubscribeSafe(event, a);
    InvokeSafe(event);
    EXPECT_THAT(notes, ElementsAre("a", "b", "b"));

    Funk<int, int> funk;
    EXPECT_EQ(InvokeSafe(funk, 4), 0);
    funk += [](int& answer, int n) { answer = n; };
    funk += [](int& answer, int n) { answer = 2 * n; };
    // Listeners write to the same answer in turn, so the last one wins: 4, then 8. With no
    // listener the answer is 0.
    EXPECT_EQ(InvokeSafe(funk, 4), 8);
}

TEST_F(Scripting, LookupsSeeInactiveObjectsAndBoundsDoNot) {
    const auto shelf = bench.Build(R"(
- name: shelf
  position: [2, 0.5]
  Sprite: {size: [2, 1]}
  children:
    - {name: box1, position: [1.5, -0.75], Sprite: {size: [3, 1.5]}, children: [{name: box2, active: false, Sprite: {size: [99, 99]}}]}
    - {name: box2}
)");
    // The search goes down into box1 before it reaches the shelf's own box2, so the deeper,
    // inactive one is found first.
    const auto deep = shelf->ChildAt("box1/box2");
    EXPECT_EQ(FindChild(shelf, "box2"), deep);
    EXPECT_EQ(FindExtended("box2"), deep);
    EXPECT_EQ(FindParrent(deep, "shelf"), shelf);
    EXPECT_EQ(FindChildsNameMatch(shelf, AppendInt(CreateWordRegex("box"))).size(), 3);
    EXPECT_FALSE(FindChild(shelf, "lid"));
    EXPECT_THROW(FindExtended("lid"), MissingObject);
    // The shelf spans x 1 to 3 and y 0 to 1, and box1 spans 2 to 5 and -1 to 0.5. The inactive
    // sprite of 99 is left out, or the corners would lie far outside.
    EXPECT_THAT(GetCornersPositions2D(shelf), ElementsAre(Vec3(1, 1), Vec3(5, 1), Vec3(1, -1), Vec3(5, -1)));
    EXPECT_EQ(CreateIfNotExist(shelf, "lid"), CreateIfNotExist(shelf, "lid"));
    EXPECT_EQ(FindChild(shelf, "lid")->Position(), shelf->Position());
}

TEST_F(Scripting, AComponentIsSetUpBeforeItWakes) {
    const auto probe = AddComponentWithInit<Probe>(CreateObject("late"), [](Probe& added) { added.value = 3; });
    // Had the callback run after OnCreate, this would be 0.
    EXPECT_EQ(probe->valueAtCreation, 3);
    EXPECT_EQ((Reflection::GetPrivateField<Probe, int>(*probe, "secret")), 7);
}

struct Animal {
    virtual ~Animal() = default;
};
struct Bird : Animal {
    virtual int Legs() const = 0;
};
struct Hen : Bird {
    int Legs() const override { return 2; }
};

TEST_F(Scripting, ReflectionListsAndMakesSubclasses) {
    Registry::Current().Add<Animal, Bird, Hen>();
    EXPECT_THAT(Reflection::GetInheritorsTypes(TypeOf<Animal>()), ElementsAre(&TypeOf<Bird>(), &TypeOf<Hen>()));
    EXPECT_EQ(Reflection::GetInheritorsInstances<Bird>().at(0)->Legs(), 2);
    // Bird is listed among the types but has a pure virtual method, so making one of each heir of
    // Animal must fail.
    EXPECT_THROW(Reflection::GetInheritorsInstances<Animal>(), std::logic_error);
}

TEST_F(Scripting, APlaylistGoesOnFromAClipAndThenLoops) {
    const auto source = host->Owner().Add<AudioSource>();
    const auto first = AudioClip::Load("Sounds/NonLanguage/Boing");
    const auto second = AudioClip::Load("Sounds/NonLanguage/DoorBell");
    host->Start(PlayListFromClipTimeTillEndAndNextLoop(source, {first, second}, second, second->Length() - 0.2f));
    EXPECT_TRUE(IsPlayingClip(source, second));
    // Each limit counts from the moment the previous clip was seen: 0.2 seconds of second are
    // left, then the list starts over from first.
    for (const auto& [clip, within] :
         {std::pair{first, 0.3f}, {second, first->Length() + 0.1f}, {first, second->Length() + 0.1f}}) {
        EXPECT_TRUE(bench.RunUntil([&] { return IsPlayingClip(source, clip); }, within));
    }
}

TEST_F(Scripting, AFreeFallEndsOnlyAfterItHasBegun) {
    const auto body = CreateObject("parcel")->Add<RigidBody>();
    const RoutineHandle fall = host->Start(WaitUntilFreeFallEnd(body));
    bench.RunFor(0.5);
    // The body starts at rest, and that must not pass for the end of a fall. Sideways motion alone
    // later does count as the end.
    EXPECT_TRUE(fall.IsRunning());
    body->gravityScale = 0;
    body->velocity = {1, 0};
    bench.RunFor(0.1);
    EXPECT_TRUE(fall.IsFinished());
}

TEST_F(Scripting, ARectangleIsSizedRoundItsPivotAndPlacedByItsCorners) {
    const auto parent = CreateObject("panel")->Add<Element>();
    parent->size = {100, 100};
    const auto rect = CreateChild(parent, "strip")->Add<Element>();
    SetPivotAndAnchors(rect, {0.25f, 0});
    rect->anchorMax.x = 1;
    SetSize(rect, {40, 20});
    SetRightTopPosition(rect, {5, 5});
    bench.Step();
    EXPECT_EQ(GetSize(rect), Vec2(40, 20));
    // The right top corner goes to (5, 5). The pivot lies 0.75 * 40 to the left and 20 below, at
    // (-25, -15), even though the anchors stretch across part of the parent.
    EXPECT_EQ(rect->Owner().LocalPosition(), Vec3(-25, -15));
}

}  // namespace
