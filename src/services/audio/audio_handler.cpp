/*
 * Gathers the options of one sound or sequence and, on Start, either hands them to a stream of the
 * chosen group or passes them on to a sound that already plays there. Until then setters write to
 * the request's fields; while _playingSound plays, they go to that sound or are refused through
 * CanChange. In the editor, copies of a request share one reminder, so starting one of them
 * silences it for all.
 */
#include "services/audio/audio_handler.h"

#include "services/audio/audio_controller.h"
#include "services/audio/audio_stream.h"
#include "services/core/next_frame_call.h"
#include "services/core/utils.h"

namespace KUZ::Audio {

/// Shared by the copies of a request; complains when the last one goes unstarted.
struct AudioHandler::StartReminder {
    ~StartReminder() {
        if (!clipName.empty()) Log::Error("Sound won't be played because you did not call Start()\n{}", clipName);
    }

    std::string clipName;
};

AudioHandler::AudioHandler(std::vector<Ref<AudioClip>> clips) : _clips(std::move(clips)) {
    if (Utils::isEditor && !_clips.empty() && _clips.front()) {
        _reminder = std::make_shared<StartReminder>();
        _reminder->clipName = _clips.front()->Name();
    }
}

AudioHandler& AudioHandler::DisableWarning() {
    if (_reminder) _reminder->clipName.clear();
    return *this;
}

// Started means playing at this moment, so once the sound has ended the options can be set again
// for another Start.
bool AudioHandler::CanChange(std::string_view option) const {
    if (isSoundStarted()) AudioControllerBase::LogMessage(fmt::format("Can't be changed {} after start", option), true);
    return !isSoundStarted();
}

AudioHandler& AudioHandler::Group(int index) {
    if (CanChange("Group")) _groupId = index;
    return *this;
}

AudioHandler& AudioHandler::Volume(float volume) {
    if (isSoundStarted()) {
        _playingSound.Volume(volume);
    } else {
        _volume = volume < 0 ? 1 : volume;
    }
    return *this;
}

AudioHandler& AudioHandler::Pitch(float pitch) {
    if (isSoundStarted()) {
        _playingSound.Pitch(pitch);
    } else {
        _pitch = pitch;
    }
    return *this;
}

AudioHandler& AudioHandler::Loop(bool loop) {
    if (isSoundStarted()) {
        _playingSound.Loop(loop);
    } else {
        _loop = loop;
    }
    return *this;
}

AudioHandler& AudioHandler::MixerGroup(std::shared_ptr<AudioMixerGroup> mixer_group) {
    if (isSoundStarted()) {
        _playingSound.MixerGroup(std::move(mixer_group));
    } else {
        _mixerGroup = std::move(mixer_group);
    }
    return *this;
}

AudioHandler& AudioHandler::OnComplete(Callback<> complete_action) {
    if (isSoundStarted()) {
        _playingSound.OnComplete(std::move(complete_action));
    } else {
        _completeAction += std::move(complete_action);
    }
    return *this;
}

AudioHandler& AudioHandler::AllowDuplicate(bool duplicates_allowed) {
    if (CanChange("AllowDuplicate")) _duplicatesAllowed = duplicates_allowed;
    return *this;
}

AudioHandler& AudioHandler::IgnorePause(bool ignore_pause) {
    if (CanChange("Ignore Pause")) _ignorePause = ignore_pause;
    return *this;
}

AudioHandler& AudioHandler::Intervals(std::vector<float> intervals) {
    if (CanChange("Intervals")) _intervals = std::move(intervals);
    return *this;
}

AudioHandler& AudioHandler::AddIntervals(const std::vector<float>& intervals) {
    if (intervals.empty() || !CanChange("Intervals")) return *this;
    // With no pauses yet, the new list is taken whole; otherwise only the positions that both
    // lists have are summed.
    if (_intervals.empty()) return Intervals(intervals);
    for (std::size_t i = 0; i < std::min(_intervals.size(), intervals.size()); ++i) _intervals[i] += intervals[i];
    return *this;
}

PlayingSound AudioHandler::Start(Ref<AudioSource> source) {
    DisableWarning();
    if (_clips.empty()) {
        // With nothing to play, the callbacks are still passed on, so a caller waiting for the end
        // can continue. The exchange empties the event, so a second Start does not repeat them.
        for (const auto& action : std::exchange(_completeAction, {}).Listeners()) NextFrameCall::Add(action);
        return PlayingSound::Empty;
    }
    if (!AudioControllerBase::IsValidPlay()) {
        // Refused during a scene change, the request drops its callbacks without running them.
        _completeAction.Clear();
        return PlayingSound::Empty;
    }

    AudioStreamContainer& group = AudioControllerBase::GetGroup(_groupId);
    // Only the first clip is compared, by name, so it must not be null.
    const bool mayTakeOver = !_duplicatesAllowed && _clips.front();
    if (const PlayingSound same = mayTakeOver ? group.GetPlaying(_clips.front()->Name()) : PlayingSound::Empty) {
        TakeOver(same);
    } else {
        if (Utils::isEditor && _loop && _completeAction) {
            AudioControllerBase::LogMessage(AudioStream::wrongOnCompleteSubscribe, true);
        }
        group.OnPrepareNewSound();
        AudioStream& stream = source ? group.BindStream(source) : group.GetEmpty();
        _playingSound = stream.Play(*this, _clips.size() == 1 && _intervals.empty());
    }
    // Callbacks belong to one start; a later Start of this request does not bring them along.
    _completeAction.Clear();
    return _playingSound;
}

// The request's callbacks are added to the running sound, while its clips and pauses go unused.
// Looping is passed as -1 repeats, else 0.
void AudioHandler::TakeOver(PlayingSound sound) {
    for (const auto& action : _completeAction.Listeners()) sound.OnComplete(action);
    _playingSound = sound.Volume(_volume).Pitch(_pitch).MixerGroup(_mixerGroup).Loops(Repeats());
}

std::optional<PlayingSound> AudioHandler::StartPhrase(Callback<bool> animation_action) {
    if (!isSoundStarted()) LikeVoice();
    if (AudioControllerBase::GetGroup(_groupId).IsMuted()) {
        DisableWarning();
        return std::nullopt;
    }
    if (animation_action) {
        animation_action(true);
        // Added before the sound starts, so that even a request with no clips gets its false, by
        // way of NextFrameCall.
        OnComplete(Unowned([animation_action] { animation_action(false); }));
    }
    return Playing();
}

// Pauses are not scaled by pitch. Clips of 2 and 3 seconds at pitch 2, with pauses of 0 and 0.5,
// give 1 + 2 = 3 seconds, plus NominalLength and two frames. A pause after the last clip is left
// out.
float AudioHandler::CalculateFullLength() const {
    float length = PlayingSound::NominalLength;
    for (std::size_t i = 0; i < _clips.size(); ++i) {
        if (i < _intervals.size()) length += _intervals[i];
        // The end of each clip is noticed a frame late.
        if (_clips[i]) length += _clips[i]->Length() / std::abs(_pitch) + Time::Delta();
    }
    return length;
}

AudioHandler::operator float() {
    return isSoundStarted() ? _playingSound.TimeLeft() : Start().Length();
}

}  // namespace KUZ::Audio
