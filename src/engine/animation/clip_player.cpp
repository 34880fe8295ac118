/*
 * Moves objects in two ways. ClipPlayer keeps one playback in `_clips`; each step advances it,
 * mixes it over the rest pose, shows that and calls the events it passed. Sway turns a running
 * phase into an offset for its PoseHolder. `Newest()` needs a started clip, which `_playing`
 * vouches for.
 */
#include "engine/animation/clip_player.h"

#include <cmath>
#include <numbers>

#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr std::string_view ClipsKey = "clips";

}  // namespace

void ClipPlayer::Describe(Schema& schema) {
    ClipDriver::Describe(schema);
    DescribePart<ClipsKey>(schema);
    schema.Field("autoPlay", &ClipPlayer::autoPlay);
    schema.Field("speed", &ClipPlayer::speed);
    schema.Field("wrapMode", &ClipPlayer::wrapMode);
    schema.Method("Play", &ClipPlayer::Play);
}

void ClipPlayer::Play(const std::string& clip) {
    const auto& all = Clips().clips;
    const AnimationClip* found = clip.empty() && !all.empty() ? &all.front() : RequireClip(clip);
    if (!found || IsPlaying(found->name)) return;
    // A fade of 0 clears older entries, so just this one is held. Backwards it begins at the end,
    // since at time 0 it would count as finished.
    _clips.Start({found, false, speed < 0 ? found->length : 0}, 0);
    _playing = true;
}

void ClipPlayer::OnEnable() {
    ClipDriver::OnEnable();
    if (!autoPlay || _playing || !IsBound() || Clips().clips.empty()) return;
    Play();
    if (randomStart) _clips.Newest().time = RandomPhase() * _clips.Newest().clip->length;
}

void ClipPlayer::Animate(float seconds) {
    if (!_playing || !IsBound()) return;
    Playback& playback = _clips.Newest();
    const bool loop = wrapMode == WrapMode::AsAuthored ? playback.clip->loop : wrapMode == WrapMode::Loop;
    // Time runs on through laps, so it is folded into the current one: 7.5 in a clip of 2 seconds
    // becomes 1.5, and the rest of that lap still plays.
    if (playback.loop && !loop) playback.time = playback.ClipTime();
    playback.loop = loop;
    std::vector<const ClipEvent*> events;
    playback.Advance(seconds * speed, &events);
    _playing = loop || (speed < 0 ? playback.time > 0 : playback.time < playback.clip->length);
    _clips.Mix(Clips(), BeginPose());
    ShowPose();
    // Last, because a handler may call Play, which replaces the entry that `playback` refers to.
    CallEvents(events);
}

void Sway::Describe(Schema& schema) {
    Animated::Describe(schema);
    schema.Field("angle", &Sway::angle);
    schema.Field("bob", &Sway::bob);
    schema.Field("slide", &Sway::slide);
    schema.Field("pulse", &Sway::pulse);
    schema.Field("period", &Sway::period);
    schema.Field("spin", &Sway::spin);
}

void Sway::Animate(float seconds) {
    if (!_holder) {
        _holder.emplace(Owner());
        _phase = RandomPhase();
    }
    // A period of 0 or less holds the phase still.
    if (period > 0) _phase = std::fmod(_phase + seconds / period, 1.0f);
    _spun = std::fmod(_spun + spin * seconds, 360.0f);
    // Height runs a quarter cycle ahead of the rest, so that together they float and do not merely slant.
    const float radians = 2 * std::numbers::pi_v<float> * _phase;
    const float side = std::sin(radians), size = 1 + pulse * side;
    _holder->Apply({{slide * side, bob * std::cos(radians)}, angle * side + _spun, {size, size}});
}

}  // namespace engine
