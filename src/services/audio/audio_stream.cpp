/*
 * Drives one audio source for one group: a request is copied onto the source, then played as a
 * single clip or as a sequence. A monitor coroutine notices the end of a single clip and the
 * sequence's own routine notices the end of the last pass; both finish in CompleteStream. That
 * goes through Stop, which ends the coroutines, empties the source and tells the listeners. The
 * stream keeps the sound's own volume and pitch, while the source gets them scaled by the group's
 * volume and, where it applies, the time scale.
 */
#include "services/audio/audio_stream.h"

#include "engine/core/strings.h"
#include "services/audio/audio_controller.h"
#include "services/core/coroutine_handler.h"
#include "services/core/utils.h"
#include "services/platform/settings.h"

namespace KUZ::Audio {

Wait WaitForEndAudio(Ref<AudioStream> stream) {
    return Until([stream] {
        // A stream or source that is gone counts as ended, so the waiting routine goes on instead
        // of hanging.
        if (!stream || !stream->Source()) return true;
        // SetPitch multiplies by the time scale of the moment, so passing the unchanged own pitch
        // again carries a new scale to the source: own pitch 1.2 at scale 0.5 gives 0.6.
        if (stream->FollowsTimeScale()) stream->SetPitch(stream->OwnPitch());
        // A paused source is not playing, but keeps its position.
        return !stream->Source()->IsPlaying() && stream->Source()->PositionInSamples() == 0;
    });
}

AudioSequenceStream::AudioSequenceStream(AudioStream& stream, const AudioHandler& handler)
    : clips(handler._clips),
      intervals(handler._intervals),
      length(handler.CalculateFullLength()),
      repeats(handler.Repeats()),
      _stream(stream) {
    Reset();
}

void AudioSequenceStream::Reset() {
    _routine.Stop();
    _routine = CoroutineHandler::Start(Run());
}

Routine AudioSequenceStream::Run() {
    const Ref<AudioSource> source = _stream.Source();
    while (true) {
        // The index runs one past the last clip, so that a pause may also follow it: two clips
        // with intervals 0.5, 1 and 2 give pause 0.5, clip, pause 1, clip, pause 2.
        for (std::size_t i = 0; i <= clips.size(); ++i) {
            if (i < intervals.size()) {
                co_await (source && source->ignoreListenerPause ? RealSeconds(intervals[i]) : Seconds(intervals[i]));
            }
            if (i == clips.size()) break;
            if (clips[i] && source) {
                source->SetClip(clips[i]);
                source->Play();
                co_await WaitForEndAudio(_stream);
            } else {
                // Waiting a frame for a missing clip keeps an endless sequence of missing clips
                // from spinning without ever yielding.
                co_await NextFrame();
            }
        }
        // Both 0 and 1 mean that this pass was the last. A count of 3 falls to 2 and then 1, which
        // makes three passes, and a negative count is never lowered.
        if (repeats == 0 || repeats == 1) break;
        if (repeats > 1) --repeats;
    }
    // This ends in Stop, which destroys the sequence, so nothing after it may touch the members.
    _stream.CompleteStream();
}

AudioStream::AudioStream(Ref<AudioSource> source, AudioStreamContainer& container)
    : _source(source), _container(container) {
    _source->playOnStart = false;
}

PlayingSound AudioStream::Play(const AudioHandler& handler, bool firstOnly) {
    if (!_source) {
        LogClip("Play is called on null AudioSource", true);
        return PlayingSound::Empty;
    }
    // The new request's action replaces earlier completion listeners and OnStop is emptied, so
    // listeners of the previous sound do not hear this one.
    OnComplete = handler._completeAction;
    OnStop.Clear();
    // Must come before SetPitch, which reads this flag from the source to decide whether the time
    // scale applies.
    _source->ignoreListenerPause = handler._ignorePause;
    SetOutputMixerGroup(handler._mixerGroup);
    SetPitch(handler._pitch);
    _source->mute = _container.IsMuted();
    _playing = true;
    // Handles remember this number, so raising it cuts off those of earlier sounds on the same
    // stream.
    ++_soundsStarted;
    SetVolume(handler._volume);
    // A sequence repeats through its routine; a looping source would never leave the first clip.
    _source->loop = firstOnly && handler._loop;
    _source->SetPosition(0);

    if (firstOnly) {
        _source->SetClip(handler._clips.at(0));
        _source->Play();
        if (!handler._loop) StartSoundStopMonitor();
        LogClip("Play");
    } else {
        _sequence.emplace(*this, handler);
        std::string names;
        for (const auto& clip : handler._clips) names += "[" + (clip ? clip->Name() : "") + "]";
        AudioControllerBase::LogMessage("Playing sequence " + names);
    }
    return PlayingSound(*this);
}

void AudioStream::Stop() {
    if (!_playing) return;
    _fade.Stop();
    _sequence.reset();
    KillSoundStopMonitor();
    // A stream on a caller's source leaves its group, and so ends with this call.
    const auto leaving = _container.IsPooled(*this) ? nullptr : _container.UnbindStream(*this);
    // Cleared before the listeners run, so a Stop called from one of them returns at once and
    // handles already read as empty.
    _playing = false;
    if (_source) {
        // The message names the clip, so it has to come before the clip is taken off the source.
        LogClip("Stopped");
        _source->Stop();
        _source->SetClip(nullptr);
    } else {
        LogClip("Stop is called on null AudioSource");
    }
    OnComplete.Clear();
    OnStop.InvokeAndClear();
}

void AudioStream::Stop(float fade_duration) {
    // A fade on a free stream would end the next sound to take it.
    if (!_playing) return;
    if (!_source) return Stop();
    // A clip that ends by itself cannot fade for longer than it lasts: with 2 seconds left, a fade
    // of 5 becomes 2. A duration of 0 stops the sound within this call.
    if (!_source->loop) fade_duration = std::min(fade_duration, GetTimeLeft());
    SetSmoothVolume(fade_duration, 0, {this, [this] { Stop(); }});
}

void AudioStream::CompleteStream() {
    if (!_playing) return;
    // Stop clears OnComplete and destroys a stream on a caller's source, so the listeners are
    // copied first and run from the local copy.
    const Event<> completion = OnComplete;
    LogClip("Completed");
    Stop();
    Utils::Try("Audio On Complete", [&] { completion(); });
}

void AudioStream::StartSoundStopMonitor() {
    if (!_stopMonitor.IsRunning()) _stopMonitor = CoroutineHandler::Start(CompleteAtEndOfClip());
}

Routine AudioStream::CompleteAtEndOfClip() {
    co_await WaitForEndAudio(this);
    CompleteStream();
}

void AudioStream::SetVolume(float volume) {
    _volume = volume;
    if (_source) _source->volume = _container.VolumeMultiplierForStreams() * volume;
}

void AudioStream::SetSmoothVolume(float duration, float target, Callback<> callback) {
    // The callback of a fade that is cut off here does not run.
    _fade.Stop();
    target = std::clamp(target, 0.0f, 1.0f);
    if (duration > 0 && _volume != target) {
        _fade = CoroutineHandler::Start(SmoothChangeVolume(duration, target, std::move(callback)));
    } else {
        SetVolume(target);
        callback();
    }
}

Routine AudioStream::SmoothChangeVolume(float duration, float target, Callback<> callback) {
    // The speed is fixed at the start: from 1 to 0.25 in 3 seconds is 0.25 per second. The exact
    // comparison below relies on MoveTowards landing on the target itself.
    const float rate = std::abs(_volume - target) / duration;
    while (_volume != target) {
        SetVolume(MoveTowards(_volume, target, rate * (IgnoresPause() ? Time::RealDelta() : Time::Delta())));
        co_await NextFrame();
    }
    callback();
}

bool AudioStream::FollowsTimeScale() const {
    return _container.HandleTimeScale() && !IgnoresPause();
}

void AudioStream::SetPitch(float pitch) {
    _pitch = pitch;
    if (_source) _source->pitch = FollowsTimeScale() ? pitch * Time::Scale() : pitch;
}

void AudioStream::SetOutputMixerGroup(std::shared_ptr<AudioMixerGroup> group) {
    if (_source) _source->mixerGroup = std::move(group);
}

void AudioStream::SetLoops(int repetitions) {
    if (_source) _source->loop = !_sequence && repetitions < 0;
    if (_sequence) {
        _sequence->repeats = repetitions;
    } else if (repetitions < 0) {
        // An endless clip has no end to watch for. Going back to 0 or 1 starts the monitor again,
        // as without it nothing would complete the stream.
        KillSoundStopMonitor();
    } else if (repetitions <= 1) {
        StartSoundStopMonitor();
    } else {
        LogClip(
            "Set repetitions not supported for started single play. Try set number of repetitions before Start "
            "playback.",
            true);
    }
}

int AudioStream::Loops() const {
    if (_sequence) return _sequence->repeats;
    return _source && _source->loop ? -1 : 0;
}

bool AudioStream::IsPlayingClip(std::string_view clip_name, bool searchInWholeSequence) const {
    if (!_playing) return false;
    const auto isWanted = [wanted = ToLower(clip_name)](Ref<AudioClip> clip) {
        return clip && ToLower(clip->Name()) == wanted;
    };
    return searchInWholeSequence && _sequence ? std::ranges::any_of(_sequence->clips, isWanted) : isWanted(Clip());
}

std::string AudioStream::GetClipName() const {
    return Clip() ? Clip()->Name() : "";
}

float AudioStream::GetLength() const {
    if (_sequence) return _sequence->length;
    return Clip() ? Clip()->Length() / std::abs(_pitch) : 0;
}

float AudioStream::GetTimeLeft() const {
    if (!_playing) return PlayingSound::NominalLength;
    if (_sequence) return _sequence->length;
    return Clip() ? Clip()->Length() / _pitch - _source->Position() : 0;
}

void AudioStream::LogClip(std::string_view msg, bool error) const {
    if (!error && !KUZSettings::settings().audio_controller_debug) return;
    const std::string place = _source ? _source->Owner().name : "source is missing";
    AudioControllerBase::LogMessage(fmt::format("Audio: {} [{}] {}", place, GetClipName(), msg), error);
}

}  // namespace KUZ::Audio
