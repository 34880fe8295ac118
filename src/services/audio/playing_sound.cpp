/*
 * Lets callers steer a sound through a small handle that checks at each use whether its sound is
 * still playing. The handle pairs a stream with the number of the sound it was made for, and
 * Stream gives nothing once either the sound has ended or the stream has moved on. Setters then do
 * nothing but still return the handle, so chains keep working, and listeners added too late are
 * queued for the next frame.
 */
#include "services/audio/playing_sound.h"

#include "services/audio/audio_controller.h"
#include "services/audio/audio_stream.h"
#include "services/core/next_frame_call.h"
#include "services/core/utils.h"

namespace KUZ::Audio {

const PlayingSound PlayingSound::Empty;

PlayingSound::PlayingSound(AudioStream& stream) {
    if (!stream.IsPlaying()) return;
    _stream = stream;
    // Play raises the counter before it makes a handle, so a real sound has at least 1 and 0 is
    // free to mean none.
    _sound = stream.SoundsStarted();
}

AudioStream* PlayingSound::Stream() const {
    AudioStream* stream = _stream.Get();
    // A handle to a stream's third sound holds 3; once the fourth starts, the counter reads 4 and
    // the handle is empty, although the stream plays.
    return stream && stream->IsPlaying() && stream->SoundsStarted() == _sound ? stream : nullptr;
}

AudioStream* PlayingSound::CheckedStream() const {
    AudioStream* stream = Stream();
    if (!stream && _sound != 0) {
        AudioControllerBase::LogMessage("Can not access the stream because it is already completed!");
    }
    return stream;
}

void PlayingSound::Stop() const {
    if (auto* stream = Stream()) stream->Stop();
}

PlayingSound PlayingSound::Volume(float volume) const {
    if (auto* stream = CheckedStream()) stream->SetVolume(volume < 0 ? 1 : volume);
    return *this;
}

PlayingSound PlayingSound::Pitch(float pitch) const {
    if (auto* stream = CheckedStream()) stream->SetPitch(pitch);
    return *this;
}

PlayingSound PlayingSound::MixerGroup(std::shared_ptr<AudioMixerGroup> mixer_group) const {
    if (auto* stream = CheckedStream()) stream->SetOutputMixerGroup(std::move(mixer_group));
    return *this;
}

PlayingSound PlayingSound::Loops(int repetitions) const {
    if (auto* stream = CheckedStream()) stream->SetLoops(repetitions);
    return *this;
}

int PlayingSound::Loops() const {
    const auto* stream = CheckedStream();
    return stream ? stream->Loops() : 0;
}

PlayingSound PlayingSound::OnComplete(Callback<> complete_action) const {
    if (!complete_action) return *this;
    if (auto* stream = CheckedStream()) {
        if (Utils::isEditor && stream->Loops() < 0) {
            AudioControllerBase::LogMessage(AudioStream::wrongOnCompleteSubscribe, true);
        }
        stream->OnComplete += std::move(complete_action);
    } else {
        // A handle that never had a sound comes here too, so code waiting for the end goes on even
        // when nothing was played.
        NextFrameCall::Add(std::move(complete_action));
    }
    return *this;
}

PlayingSound PlayingSound::OnStop(Callback<> stop_action) const {
    if (!stop_action) return *this;
    if (auto* stream = CheckedStream()) {
        stream->OnStop += std::move(stop_action);
    } else {
        NextFrameCall::Add(std::move(stop_action));
    }
    return *this;
}

bool PlayingSound::IsSequence() const {
    return IsPlaying() && Stream()->IsSequence();
}

float PlayingSound::Length() const {
    return IsPlaying() ? Stream()->GetLength() : NominalLength;
}

float PlayingSound::TimeLeft() const {
    const auto* stream = CheckedStream();
    return stream ? stream->GetTimeLeft() : NominalLength;
}

engine::Wait PlayingSound::AsWait() const {
    // The wait holds its own copy of the handle, so it ends with this sound even if the stream
    // takes another straight away.
    return Until([sound = *this] { return !sound.IsPlaying() && AudioControllerBase::IsValidPlay(); });
}

}  // namespace KUZ::Audio
