#include <benchmark/benchmark.h>

#include "support/bench.h"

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

}  // namespace
