// The two simple ways to move things: one named clip at a time, and endless sway for scenery.
#pragma once

#include "engine/animation/player.h"

namespace engine {

enum class WrapMode { AsAuthored, Once, Loop };

/// Plays one clip at a time; by default its first, whenever it is enabled. A finished clip leaves its last pose.
class ClipPlayer final : public ClipDriver {
public:
    static void Describe(Schema& schema);

    bool autoPlay = true;
    float speed = 1;
    /// Changed to `Once`, it lets a looping clip run to the end of its cycle.
    WrapMode wrapMode = WrapMode::AsAuthored;

    /// With no name, the first clip. One that is playing is not restarted.
    void Play(const std::string& clip = {});
    void Stop() { _playing = false; }
    bool IsPlaying() const { return _playing; }
    bool IsPlaying(std::string_view clip) const { return _playing && _clips.Newest().clip->name == clip; }

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Animate(float seconds) override;

    Crossfade _clips;
    bool _playing = false;
};

/// Rocks, bobs, slides, pulses or spins its object for ever, each copy at its own phase.
class Sway final : public Animated {
public:
    static void Describe(Schema& schema);

    /// How far to each side: degrees, units, units, and a share of the scale.
    float angle = 0, bob = 0, slide = 0, pulse = 0;
    /// Seconds there and back.
    float period = 3;
    /// Degrees a second, anticlockwise.
    float spin = 0;

private:
    void Animate(float seconds) override;

    std::optional<PoseHolder> _holder;
    float _phase = 0, _spun = 0;
};

}  // namespace engine
