/*
 * Keeps the engine's times in one state, whose scaled, real and fixed clocks move only in
 * BeginFrame and NextFixedStep. A frame must call BeginFrame first and then NextFixedStep until it
 * returns false; stopping earlier would leave Delta at the fixed length.
 */
#include "engine/core/clock.h"

#include <algorithm>

#include "engine/core/run_state.h"

namespace engine {
namespace {

struct Clock {
    double now = 0;
    double realNow = 0;
    double fixedNow = 0;
    double sceneLoadedAt = 0;
    float delta = 0;
    float realDelta = 0;
    float frameSeconds = 0;
    float scale = 1;
    bool inFixedStep = false;
    std::int64_t frame = 0;
    std::int64_t unixAtStart = 0;
};
RunState<Clock> state;

std::int64_t RealMilliseconds() {
    return static_cast<std::int64_t>(state->realNow * 1000);
}

}  // namespace

double Time::Now() {
    return state->now;
}

double Time::RealNow() {
    return state->realNow;
}

float Time::Delta() {
    return state->inFixedStep ? FixedDelta : state->delta;
}

float Time::RealDelta() {
    return state->realDelta;
}

float Time::FrameSeconds() {
    return state->frameSeconds;
}

double Time::SinceSceneLoad() {
    return state->now - state->sceneLoadedAt;
}

std::int64_t Time::Frame() {
    return state->frame;
}

float Time::Scale() {
    return state->scale;
}

void Time::SetScale(float scale) {
    state->scale = std::clamp(scale, 0.0f, 100.0f);
}

std::int64_t Time::UnixMilliseconds() {
    return state->unixAtStart + RealMilliseconds();
}

void Time::SetUnixMilliseconds(std::int64_t now) {
    // Works back to the start: setting 1000000 at 5 real seconds stores 995000, so two seconds
    // later the time reads 1002000.
    state->unixAtStart = now - RealMilliseconds();
}

void Time::BeginFrame(float realSeconds) {
    Clock& clock = *state;
    ++clock.frame;
    clock.frameSeconds = std::max(realSeconds, 0.0f);
    // A 0.25-second frame at scale 2 gives a real delta of 0.1 and a delta of 0.2; the other 0.15
    // reaches neither clock.
    clock.realDelta = std::min(clock.frameSeconds, MaxDelta);
    clock.delta = clock.realDelta * clock.scale;
    clock.realNow += clock.realDelta;
    clock.now += clock.delta;
}

bool Time::NextFixedStep() {
    Clock& clock = *state;
    // The remainder waits: with `now` at 0.05 and `fixedNow` at 0, steps reach 0.02 and 0.04, and
    // 0.01 is left for the next frame.
    clock.inFixedStep = clock.fixedNow + FixedDelta <= clock.now;
    if (clock.inFixedStep) clock.fixedNow += FixedDelta;
    return clock.inFixedStep;
}

void Time::MarkSceneLoad() {
    state->sceneLoadedAt = state->now;
}

}  // namespace engine
