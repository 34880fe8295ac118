#include <benchmark/benchmark.h>

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/platform/json.h"
#include "support/game.h"

namespace {

class Spinner : public Component {
public:
    Routine Doze() {
        for (;;) co_await Seconds(5);
    }

private:
    void Update() override { Owner().Rotate({0, 0, 90 * Time::Delta()}); }
};

void FrameOf1000UpdatingObjectsAnd200WaitingRoutines(benchmark::State& state) {
    support::Bench bench;
    for (int i = 0; i < 1000; ++i) {
        const auto object = CreateObject("thing");
        object->Add<Sprite>();
        const auto spinner = object->Add<Spinner>();
        if (i < 200) spinner->Start(spinner->Doze());
    }
    for ([[maybe_unused]] auto round : state) bench.Engine().Tick(playtest::Session::FrameSeconds);
}
BENCHMARK(FrameOf1000UpdatingObjectsAnd200WaitingRoutines)->Unit(benchmark::kMillisecond);

// A reply from outside may hold any number of members.
void ParseJsonOf120000Members(benchmark::State& state) {
    std::string text = "{";
    for (int i = 0; i < 120'000; ++i) text += fmt::format("\"key {}\": {},", i, i);
    text.back() = '}';
    for ([[maybe_unused]] auto round : state) benchmark::DoNotOptimize(Json::Parse(text));
}
BENCHMARK(ParseJsonOf120000Members)->Unit(benchmark::kMillisecond);

class Sensor : public Component, public ContactListener {};

void FrameOf300MovingCollidersAnd10Bodies(benchmark::State& state) {
    support::Bench bench;
    const auto street = bench.Build("- {name: street, BoxCollider: {size: [200, 1]}}");
    for (int i = 0; i < 300; ++i) {
        const auto object = CreateObject("thing", street);
        object->SetLocalPosition({Random::Range(-30.0f, 30.0f), Random::Range(1.0f, 9.0f)});
        object->Add<Sprite>();
        object->Add<BoxCollider>()->isTrigger = i % 2 == 1;
        if (i % 30 == 0) object->Add<RigidBody>();
        if (i % 10 == 1) object->Add<Sensor>();
    }
    for ([[maybe_unused]] auto round : state) {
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
