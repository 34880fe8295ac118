/*
 * Checks object lifetimes, copying, reparenting and scene loading, and that bad YAML fails with a
 * message naming its place. SceneTest registers Probe, whose callbacks append to the shared log in
 * calls; a test acts, steps the bench and compares what TakeCalls hands over. The ContentFile
 * tests mostly need no scene and feed text straight to Data::Parse, which has to throw
 * ContentError on files that grow or nest too far.
 */
#include <gmock/gmock.h>

#include "engine/core/resources.h"
#include "engine/platform/files.h"
#include "engine/scene/scene_event.h"
#include "support/bench.h"
#include "support/temp_folder.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Shared by every Probe and by the level listener in the load test, so entries stand in the order
// in which things happened across objects.
RunState<std::vector<std::string>> calls;

struct Probe : Component {
    static void Describe(Schema& schema) {
        schema.Field("number", &Probe::number);
        schema.Field("partner", &Probe::partner);
        schema.Field("onPoke", &Probe::onPoke);
        // Makes the method callable by name from an event in content; a name not registered here
        // is an error, as the Explode case shows.
        schema.Method("SetNumber", &Probe::SetNumber);
    }
    void SetNumber(int value) { number = value; }

    void Note(const char* what) { calls->push_back(Owner().name + " " + what); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    int number = 0;
    Ref<Probe> partner;
    SceneEvent<> onPoke;
};

struct SceneTest : testing::Test {
    // Members are built before this body runs, so Probe goes into the registry that is current
    // once the bench exists.
    SceneTest() { Registry::Current().Add<Probe>(); }
    // Empties the log as it returns it, so each check sees only the calls since the last one.
    static std::vector<std::string> TakeCalls() { return std::exchange(*calls, {}); }

    support::Bench bench;
};

TEST_F(SceneTest, CallbacksFollowTheLifeOfAnObject) {
    const auto a =
        bench.Build("[{name: a, Probe: , children: [{name: b, Probe: }, {name: c, active: false, Probe: }]}]");
    // Building runs create and enable at once, a parent before its child and both calls for one
    // object before the next. c is inactive and gets neither. Start waits for the following step.
    EXPECT_THAT(TakeCalls(), ElementsAre("a create", "a enable", "b create", "b enable"));
    bench.Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("a start", "b start"));
    a->Destroy();
    // Destroy only marks the object: the reference holds until the next step, where all the
    // disables run before the first destroy.
    EXPECT_TRUE(a);
    bench.Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("a disable", "b disable", "a destroy", "b destroy"));
    EXPECT_FALSE(a);
}

TEST_F(SceneTest, ObjectsMayDestroyEachOtherFromTheirLastCallbacks) {
    struct Avenger : Component {
        void OnDisable() override {
            if (victim) victim->DestroyImmediate();
        }
        Ref<SceneObject> victim;
    };
    const auto living = Object::LivingCount();
    const auto parent = CreateObject("parent");
    const auto child = CreateObject("child", parent);
    // Destroying the child disables its Avenger, which destroys the parent, whose own Avenger then
    // turns on the child that is already going. The living count must return to its starting
    // value, so neither object may be left over or counted off twice.
    child->Add<Avenger>()->victim = parent;
    parent->Add<Avenger>()->victim = child;
    child->DestroyImmediate();
    bench.Step();
    EXPECT_EQ(Object::LivingCount(), living);
}

TEST_F(SceneTest, ACopyPointsIntoItselfAndHasNoListeners) {
    const auto original = bench.Build("[{template: Tests/Pair, overrides: {inner: {Probe: {number: 5}}}}]");
    bool heard = false;
    original->Get<Probe>()->onPoke += Unowned([&] { heard = true; });

    const auto copy = Instantiate(original);
    const auto inner = copy->ChildAt("inner")->Get<Probe>();
    EXPECT_EQ(copy->name, "Pair(Clone)");
    // References inside the copied tree are redirected to the copy's own objects, and so are event
    // calls set in content: poking the copy changes its inner number to 9 while the original's
    // stays 5. A listener added in code is not carried over.
    EXPECT_EQ(copy->Get<Probe>()->partner, inner);
    EXPECT_EQ(inner->number, 5);
    copy->Get<Probe>()->onPoke();
    EXPECT_EQ(inner->number, 9);
    EXPECT_EQ(original->Get<Probe>()->partner->number, 5);
    EXPECT_FALSE(heard);
}

TEST_F(SceneTest, BadContentIsReportedWithItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"Nonsense: {}", "Nonsense: no such component"},
        {"Probe: {numbr: 1}", "numbr: Probe has no such field"},
        {"Probe: {number: many}", "number: expected a whole number"},
        {"Probe: {partner: nobody}", "partner: there is no object \"nobody\""},
        {"Probe: {partner: Main Camera}", "partner: \"Main Camera\" has no Probe"},
        {"Probe: {onPoke: {call: Explode}}", "onPoke: \"x\" has no method Explode"},
        {"Sprite: {picture: tavi/wings}", "picture: unknown picture \"tavi/wings\""},
        {"template: ../../outside", "template: unknown template"},
        {"positon: [1, 2]", "positon: no such key"},
    };
    // The two spaces make the faulty key a neighbour of name on the second line, which is why
    // every message starts with test.yaml:2.
    for (const auto& [line, message] : cases) {
        EXPECT_THAT([&] { bench.Build(std::string("- name: x\n  ") + line); },
                    testing::ThrowsMessage<ContentError>(HasSubstr(std::string("test.yaml:2: ") + message)));
    }
}

TEST(ContentFile, AFileThatWouldNeverEndIsRefusedAndSaysWhichItIs) {
    std::string bomb = "a: &a [x, x, x, x, x, x, x, x, x, x]\n";
    // Each level lists the one before it ten times, so a short file stands for 10 to the power of
    // 10 values at j. The cast is needed because level - 1 is an int and would be printed as a
    // number.
    for (char level = 'b'; level <= 'j'; ++level) {
        bomb += fmt::format("{0}: &{0} [*{1}, *{1}, *{1}, *{1}, *{1}, *{1}, *{1}, *{1}, *{1}, *{1}]\n", level,
                            static_cast<char>(level - 1));
    }
    EXPECT_THAT([&] { Data::Parse(bomb, "bomb.yaml"); },
                testing::ThrowsMessage<ContentError>(HasSubstr("once its aliases are expanded")));
    // Few values, but long ones: 17 texts of 2,000 letters repeated five levels deep would be 2.9 GB.
    const auto seventeen = [](const std::string& item) {
        std::string list = item;
        for (int i = 1; i < 17; ++i) list += ", " + item;
        return "[" + list + "]\n";
    };
    std::string wide = "a: &a " + seventeen(std::string(2000, 'x'));
    for (char level = 'b'; level <= 'e'; ++level) {
        wide += fmt::format("{}: &{} ", level, level) + seventeen(fmt::format("*{}", static_cast<char>(level - 1)));
    }
    EXPECT_THAT([&] { Data::Parse(wide, "wide.yaml"); },
                testing::ThrowsMessage<ContentError>(testing::StartsWith("wide.yaml:")));
    // Parsed a second time because each matcher looks at one part of the message, first the file's
    // name and then the cause.
    EXPECT_THAT([&] { Data::Parse(wide, "wide.yaml"); },
                testing::ThrowsMessage<ContentError>(HasSubstr("holds more than 64 MiB of text once its aliases")));
    // Few values and short texts, but every item of a list takes the key that it stands under: half a million items
    // under a key of 200 letters would be more than 100 MB.
    std::string keyed = "a: &a [x, x, x, x, x, x, x, x, x, x]\n";
    for (char level = 'b'; level <= 'e'; ++level) {
        keyed += fmt::format("{0}: &{0} [*{1}, *{1}, *{1}, *{1}, *{1}, *{1}, *{1}, *{1}, *{1}, *{1}]\n", level,
                             static_cast<char>(level - 1));
    }
    // e expands to 100,000 items and f to 500,000. Under its own short key f costs little; it is
    // the alias under the long key that passes the limit.
    keyed += "f: &f [*e, *e, *e, *e, *e]\n" + std::string(200, 'k') + ": *f\n";
    EXPECT_THAT([&] { Data::Parse(keyed, "keyed.yaml"); },
                testing::ThrowsMessage<ContentError>(HasSubstr("holds more than 64 MiB of text once its aliases")));
    // Reading this device to its end would never finish, so it has to be turned away for not being
    // a plain file.
    EXPECT_THAT([] { Data::Load("/dev/zero"); },
                testing::ThrowsMessage<ContentError>(HasSubstr("/dev/zero: cannot be read, or is no plain file")));

    support::Bench bench;
    const support::TempFolder folder;
    // A file with nothing but a comment holds no value at all, which must be reported instead of
    // loading as an empty scene.
    WriteFile(folder / "scenes/Hollow/scene.yaml", "# nothing yet\n");
    Resources::Mount(folder.Path());
    EXPECT_THAT([] { Resources::LoadScene("Hollow"); },
                testing::ThrowsMessage<ContentError>(HasSubstr("Hollow/scene.yaml: a scene is a list of its objects")));
}

// A file may nest a value 100 deep, under lists or through aliases, but no deeper: an alias nests what it names as
// deep as it stands, and so does an anchor that holds it.
TEST(ContentFile, AFileNestedMoreThanAHundredDeepIsRefusedHoweverItsAliasesNestIt) {
    const auto nested = [](int depth, const std::string& inner) {
        return std::string(depth, '[') + inner + std::string(depth, ']');
    };
    const std::string chain = "a: &a " + nested(60, "1") + "\nb: &b [*a]\n";
    // The cases stand on both sides of the limit: 99 lists under a key pass and 100 fail. An
    // aliased number adds no depth, but l adds 1 and b adds 61, so 38 lists around b pass and 39
    // fail. c is 63 deep, so 37 more around it reach 100. The error names the line and key where
    // the alias is used, not where its anchor stands.
    const std::pair<std::string, const char*> files[] = {
        {"a: " + nested(99, "1"), ""},
        {"a: " + nested(100, "1"), "f.yaml:1: a: nested too deeply"},
        {"s: &s 1\na: " + nested(99, "*s"), ""},
        {"s: &s 1\na: " + nested(100, "*s"), "f.yaml:2: a: nested too deeply"},
        {"l: &l [1]\na: " + nested(98, "*l"), ""},
        {"l: &l [1]\na: " + nested(99, "*l"), "f.yaml:2: a: nested too deeply"},
        {chain + "c: " + nested(38, "*b"), ""},
        {chain + "c: " + nested(39, "*b"), "f.yaml:3: c: nested too deeply"},
        {chain + "c: &c [[*b]]\nd: " + nested(37, "*c"), "f.yaml:4: d: nested too deeply"},
    };
    for (const auto& [file, message] : files) {
        // Names the failing case by its start only, since the nested brackets make long lines.
        SCOPED_TRACE(file.substr(0, 80));
        if (*message == '\0') {
            EXPECT_NO_THROW(Data::Parse(file, "f.yaml"));
        } else {
            EXPECT_THAT([&] { Data::Parse(file, "f.yaml"); },
                        testing::ThrowsMessage<ContentError>(testing::StrEq(message)));
        }
    }
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseUnderAMirroredOrFlatParent) {
    const auto parent = bench.Build("[{name: p, position: [3, 1], rotation: [0, 180, 0], scale: 2}]");
    const auto child = bench.Build("[{name: c, position: [1, 2], rotation: 30, scale: 0.5}]");
    child->SetParent(parent);
    // The offset from the parent is (-2, 1). Undoing the half turn makes x 2, and halving for the
    // scale of 2 gives (1, 0.5).
    EXPECT_CLOSE(child->LocalPosition(), Vec3(1, 0.5f), 1e-5f);
    EXPECT_CLOSE(child->WorldScale(), Vec3::All(0.5f), 1e-5f);
    EXPECT_CLOSE(child->EulerAngles(), Vec3(0, 0, 30), 1e-3f);
    EXPECT_EQ(parent->EulerAngles(), Vec3(0, 180, 0));

    // A parent of zero scale cannot be inverted. Whatever position is asked for, the child stays
    // at the parent's (3, 1), and no division by zero may leak into the result.
    parent->SetLocalScale({});
    child->SetPosition({5, 5});
    EXPECT_EQ(child->Position(), Vec3(3, 1));
}

TEST_F(SceneTest, ALoadReportsProgressBeforeItReplacesAllButPersistentObjects) {
    const auto kept = CreateObject("kept");
    kept->KeepAcrossScenes();
    Stage::LevelLoaded += [](const std::string& name) { calls->push_back(name); };

    Stage::Load("Second", LoadMode::Additive);
    bench.Step();
    EXPECT_TRUE(Find("Second root"));
    EXPECT_EQ(Stage::Active()->Name(), "Blank");

    const auto load = Stage::LoadAsync("Second");
    bench.Step();
    EXPECT_GT(load->progress, 0.5f);
    // Set after the first step, so that step may bring progress but must not yet swap the scenes.
    // While the flag is false the old camera survives however long the bench runs.
    load->allowActivation = false;
    bench.RunFor(1);
    EXPECT_TRUE(Find("Main Camera"));
    load->allowActivation = true;
    bench.Step();
    EXPECT_TRUE(load->isDone);
    // The old camera and the root that was added earlier are both gone, which leaves the kept
    // object and one from the new scene.
    EXPECT_EQ(AllObjects().size(), 2);
    EXPECT_TRUE(kept);
    // Two loads have run, yet the listener was told of only one.
    EXPECT_THAT(TakeCalls(), ElementsAre("Second"));
}

}  // namespace
