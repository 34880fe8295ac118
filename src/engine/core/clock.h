// The game's only source of time.
#pragma once

#include <cstdint>

namespace engine {

/// Time in seconds. Scaled time follows the time scale; real time runs on while the game is paused.
/// Both move once a frame, by what the `Engine` is told, so a run replays exactly.
class Time {
public:
    static constexpr float FixedDelta = 0.02f;
    /// A longer frame counts as this long, which also bounds the physics steps of one frame.
    static constexpr float MaxDelta = 0.1f;

    static double Now();
    static double RealNow();
    /// Scaled length of this frame; `FixedDelta` inside a physics step.
    static float Delta();
    static float RealDelta();
    /// How long this frame really took, which may be longer than `MaxDelta`.
    static float FrameSeconds();
    static double SinceSceneLoad();
    static std::int64_t Frame();

    static float Scale();
    static void SetScale(float scale);

    /// Calendar time: milliseconds since 1970 UTC.
    static std::int64_t UnixMilliseconds();
    static void SetUnixMilliseconds(std::int64_t now);

    // For the frame loop.
    static void BeginFrame(float realSeconds);
    /// Enters the next physics step of this frame; false when there is none left.
    static bool NextFixedStep();
    static void MarkSceneLoad();
};

}  // namespace engine
