/*
 * Keeps the state and position of one sound and registers it with the `Mixer`, which moves the
 * position on and makes the voice. A source has a channel there exactly while its state is not
 * Stopped, and then it also has a clip. Play, Stop and SetPosition add and remove it to keep that
 * so.
 */
#include "engine/audio/audio_source.h"

#include <cmath>

#include "engine/audio/mixer.h"

namespace engine {

void AudioSource::Describe(Schema& schema) {
    schema.Property("clip", &AudioSource::Clip, &AudioSource::SetClip);
    schema.Field("volume", &AudioSource::volume);
    schema.Field("pitch", &AudioSource::pitch);
    schema.Field("loop", &AudioSource::loop);
    schema.Field("mute", &AudioSource::mute);
    schema.Field("ignoreListenerPause", &AudioSource::ignoreListenerPause);
    schema.Field("playOnStart", &AudioSource::playOnStart);
    schema.Method("Play", &AudioSource::Play);
    schema.Method("Stop", &AudioSource::Stop);
}

void AudioSource::SetClip(Ref<AudioClip> clip) {
    // Stops before the swap, since Stop traces the name of the old clip.
    if (clip != _clip) Stop();
    _clip = clip;
}

void AudioSource::Play() {
    if (!_clip) return;
    if (!IsActiveAndEnabled()) {
        Log::Warning("A disabled audio source cannot play \"{}\"", _clip->Name());
        return;
    }
    // Stop rewinds a playing source and leaves it Stopped, so the next test adds it anew. A paused
    // one skips both and resumes in the channel it still has.
    if (_state == State::Playing) Stop();
    if (_state == State::Stopped) {
        Trace::Emit("sound", _clip->Name(), Folder());
        Mixer::Current().Add(*this);
    }
    _state = State::Playing;
}

void AudioSource::Pause() {
    if (_state == State::Playing) _state = State::Paused;
}

void AudioSource::Stop() {
    if (_state != State::Stopped) {
        // A clip that plays to its end stops in the mixer; this is one that was cut off.
        if (_clip) Trace::Emit("stop", _clip->Name(), Folder());
        Mixer::Current().Remove(*this);
    }
    _state = State::Stopped;
    _position = 0;
}

void AudioSource::SetPosition(float seconds) {
    // Past the end counts as the end: 5 in a 2-second clip gives 2.
    _position = _clip && seconds > 0 ? std::min<double>(seconds, _clip->Format().Seconds()) : 0;
    // A voice is told its start only when it is made, so the jump needs a new channel.
    if (_state != State::Stopped) {
        Mixer::Current().Remove(*this);
        Mixer::Current().Add(*this);
    }
}

std::string AudioSource::Folder() const {
    return _clip->File().parent_path().filename().string();
}

int AudioSource::PositionInSamples() const {
    return _clip ? static_cast<int>(std::lround(_position * _clip->SampleRate())) : 0;
}

void AudioSource::SetPositionInSamples(int samples) {
    if (_clip) SetPosition(static_cast<float>(samples) / static_cast<float>(_clip->SampleRate()));
}

void AudioSource::OnEnable() {
    if (playOnStart) Play();
}

}  // namespace engine
