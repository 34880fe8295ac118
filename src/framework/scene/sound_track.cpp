/*
 * Plays a clip on a newly added source and follows it with its own clocks until it ends. PlaySound
 * sets up the track and starts it at once or leaves that to Update, which then advances the
 * position, reports wraps and decides when to finish. The ways out meet in End, which reports once
 * and then removes what PlaySound had added.
 */
#include "framework/scene/sound_track.h"

#include "engine/audio/audio_listener.h"

Ref<SoundTrack> SoundTrack::PlaySound(Ref<AudioClip> clip, float volume, float pitch, float loop_time,
                                      float delay_time) {
    const auto track = PlaySound(CreateObject("[~SOUND]" + clip->Name()), clip, volume, pitch, loop_time, delay_time);
    track->ownSceneObject = true;
    return track;
}

Ref<SoundTrack> SoundTrack::PlaySound(Ref<SceneObject> target, Ref<AudioClip> clip, float volume, float pitch,
                                      float loop_time, float delay_time) {
    const float length = clip->Length();
    const auto track = target->Add<SoundTrack>();
    const auto source = track->audioSrc = target->Add<AudioSource>();
    source->SetClip(clip);
    source->volume = volume;
    source->pitch = pitch;
    source->loop = loop_time != 0;

    track->_length = length;
    // A clip of 3 s with a loop time of 7 plays for 7 s and wraps twice. Infinity makes the test
    // in Update fail for ever.
    track->_loop_time = loop_time == 0 ? length : loop_time;
    if (loop_time < 0) track->_loop_time = INFINITY;
    track->_delay_time = std::max(delay_time, 0.0f);
    track->_last_time_position = Time::RealNow();
    track->startTime = Time::RealNow() + track->_delay_time;
    if (delay_time <= 0) track->Begin();
    return track;
}

void SoundTrack::Begin() {
    audioSrc->Play();
    start_action(*this);
    _was_started = true;
}

void SoundTrack::Update() {
    if (!audioSrc) return End(false);
    const float step = static_cast<float>(Time::RealNow() - _last_time_position) * audioSrc->pitch;
    // While the listener is paused, a source that is not playing must not be taken for one that
    // has finished.
    if (_was_started && !AudioListener::IsPaused()) {
        if (audioSrc->IsPlaying()) {
            Advance(step);
        } else if (!audioSrc->loop) {
            return End(true);
        }
    }
    _life_time += step;
    // This moves on during a delay or pause too, so that time is not added to the clip position
    // afterwards.
    _last_time_position = Time::RealNow();
    if (_playing_time >= _loop_time) return End(true);
    if (!_was_started && Time::RealNow() >= startTime) Begin();
    processing(*this);
}

void SoundTrack::Advance(float seconds) {
    _time_position += seconds;
    _playing_time += seconds;
    if (_time_position < _length) return;
    // The overshoot is kept: with a length of 3, a position of 3.25 becomes 0.25.
    _time_position = Repeat(_time_position, _length);
    complete_action(*this, _time_position);
}

void SoundTrack::setTimePosition(float time) {
    const auto rate = static_cast<float>(audioSrc->Clip()->SampleRate());
    audioSrc->SetPositionInSamples(static_cast<int>(rate * Repeat(time, _length)));
    // A jump counts as playing time: from 1 s to 2.5 s adds 1.5 s, and a jump back takes time off.
    Advance(time - _time_position);
}

void SoundTrack::End(bool atEndOfSound) {
    // Destroying the track leads back here through OnDestroy, and a listener may call
    // DestroyTrack. The flag is set before the event, so both find the work done.
    if (std::exchange(destroyed, true)) return;
    destroy_action(*this, atEndOfSound, Repeat(_time_position, _length), audioSrc ? audioSrc->Clip() : nullptr);
    // An object made for this sound goes as a whole. A caller's object loses only the source and
    // the track.
    if (ownSceneObject) return Owner().Destroy();
    engine::Destroy(audioSrc);
    Destroy();
}
