/*
 * Times whole engine frames and the reading of very large texts. A benchmark here builds its scene
 * or its text before the loop over the state, so that setup stays out of the result and the loop
 * body is what gets measured: one Tick of fixed length, or one parse, overlay or store opening.
 * The library may call a function several times to settle its number of rounds, and the setup then
 * runs again. Within one call the rounds share the same world, so a frame carries on from where
 * the last one stopped.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/platform/files.h"
#include "engine/platform/json.h"
#include "engine/platform/store.h"
#include "support/game.h"

namespace {

namespace fs = std::filesystem;

class Spinner : public Component {
public:
    Routine Doze() {
        // Never finishes, so a started routine is still waiting however many frames are timed.
        // Most frames merely find that its five seconds are not over.
        for (;;) co_await Seconds(5);
    }

private:
    // Scaling by the frame's length makes this a quarter turn a second at any step.
    void Update() override { Owner().Rotate({0, 0, 90 * Time::Delta()}); }
};

void FrameOf1000UpdatingObjectsAnd200WaitingRoutines(benchmark::State& state) {
    support::Bench bench;
    for (int i = 0; i < 1000; ++i) {
        const auto object = CreateObject("thing");
        object->Add<Sprite>();
        const auto spinner = object->Add<Spinner>();
        // Objects 0 to 199 get a routine as well, while all 1000 have an Update.
        if (i < 200) spinner->Start(spinner->Doze());
    }
    for ([[maybe_unused]] auto round : state) bench.Engine().Tick(playtest::Session::FrameSeconds);
}
BENCHMARK(FrameOf1000UpdatingObjectsAnd200WaitingRoutines)->Unit(benchmark::kMillisecond);

// A reply from outside may hold any number of members.
void ParseJsonOf120000Members(benchmark::State& state) {
    std::string text = "{";
    // Each member brings its own comma, and the last comma is then overwritten by the closing
    // brace: {"key 0": 0,"key 1": 1, becomes {"key 0": 0,"key 1": 1}.
    for (int i = 0; i < 120'000; ++i) text += fmt::format("\"key {}\": {},", i, i);
    text.back() = '}';
    for ([[maybe_unused]] auto round : state) benchmark::DoNotOptimize(Json::Parse(text));
}
BENCHMARK(ParseJsonOf120000Members)->Unit(benchmark::kMillisecond);

// A settings file laid over the shipped one may hold any number of keys.
void OverlayOf100000Keys(benchmark::State& state) {
    std::string text;
    for (int i = 0; i < 100'000; ++i) text += fmt::format("key{}: {}\n", i, i);
    // Loaded once, outside the timing. The large text is parsed inside the loop, so the result
    // covers parsing and overlaying together.
    const Data shipped = Data::Load(FindAssetFolder("bluvo-post") + "/content/resources/ProjectSettings.yaml");
    for ([[maybe_unused]] auto round : state) {
        benchmark::DoNotOptimize(shipped.OverlaidWith(Data::Parse(text, "overlay")));
    }
}
BENCHMARK(OverlayOf100000Keys)->Unit(benchmark::kMillisecond);

// A damaged store of 4 MB, with 999 numbers too large to read among its entries.
void StoreOf4MBWith999NumbersTooLarge(benchmark::State& state) {
    // The process number keeps two runs at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / fmt::format("store-benchmark-{}", getpid());
    std::string text = "{";
    for (int i = 0; text.size() < (4 << 20); ++i) {
        // A 1 with 400 zeros is 10^400, far above the largest double of about 1.8 * 10^308.
        // Entries 0 to 998 are of this kind, and ordinary ones fill the rest up to 4,194,304
        // bytes.
        text += i < 999 ? fmt::format(R"("big {}": 1{},)", i, std::string(400, '0'))
                        : fmt::format(R"("key {}": {},)", i, i);
    }
    text.back() = '}';
    for ([[maybe_unused]] auto round : state) {
        state.PauseTiming();
        // Every round must open the same damaged bytes, whatever the round before left in the
        // folder. The pause keeps this restoring out of the time.
        fs::remove_all(folder);
        WriteFile(folder / "store.json", text);
        state.ResumeTiming();
        benchmark::DoNotOptimize(Store(folder / "store.json"));
    }
    fs::remove_all(folder);
}
BENCHMARK(StoreOf4MBWith999NumbersTooLarge)->Unit(benchmark::kMillisecond);

class Sensor : public Component, public ContactListener {};

void FrameOf300MovingCollidersAnd10Bodies(benchmark::State& state) {
    support::Bench bench;
    const auto street = bench.Build("- {name: street, BoxCollider: {size: [200, 1]}}");
    for (int i = 0; i < 300; ++i) {
        const auto object = CreateObject("thing", street);
        object->SetLocalPosition({Random::Range(-30.0f, 30.0f), Random::Range(1.0f, 9.0f)});
        object->Add<Sprite>();
        // Odd objects are triggers. Bodies go to multiples of 30, which are even and so solid, and
        // the 30 sensors to 1, 11, 21 and so on, which are triggers.
        object->Add<BoxCollider>()->isTrigger = i % 2 == 1;
        if (i % 30 == 0) object->Add<RigidBody>();
        if (i % 10 == 1) object->Add<Sensor>();
    }
    for ([[maybe_unused]] auto round : state) {
        // The 300 objects are children of the street, so shifting it moves all their colliders in
        // every frame.
        street->SetPosition({std::sin(static_cast<float>(Time::Now())), 0});
        bench.Engine().Tick(playtest::Session::FrameSeconds);
    }
}
BENCHMARK(FrameOf300MovingCollidersAnd10Bodies)->Unit(benchmark::kMillisecond);

void FrameOfAnIdleInterface(benchmark::State& state) {
    support::Bench bench;
    Instantiate(LoadTemplate("WidgetPanel"));
    for ([[maybe_unused]] auto round : state) bench.Engine().Tick(playtest::Session::FrameSeconds);
}
BENCHMARK(FrameOfAnIdleInterface)->Unit(benchmark::kMicrosecond);

void FrameOf12WalkingAndTalkingPuppets(benchmark::State& state) {
    support::Game game;
    for (int i = 0; i < 12; ++i) {
        const auto animator = Instantiate(LoadTemplate("Characters/Tavi"))->GetInChildren<Animator>();
        animator->SetBool("Walking", true);
        animator->SetBool("Talking", true);
    }
    for ([[maybe_unused]] auto round : state) game.Engine().Tick(playtest::Session::FrameSeconds);
}
BENCHMARK(FrameOf12WalkingAndTalkingPuppets)->Unit(benchmark::kMillisecond);

}  // namespace
