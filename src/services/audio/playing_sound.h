// The handle of a started sound.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/callback.h"
#include "engine/core/routine.h"

namespace engine {
struct AudioMixerGroup;
}

namespace KUZ::Audio {

class AudioStream;

/// A small value that a routine can await. It empties when its sound stops, and never reaches a later sound.
/// A default one is `Empty`.
class PlayingSound {
public:
    static const PlayingSound Empty;
    /// What the times of a sound that is not playing read as.
    static constexpr float NominalLength = 0.1f;

    PlayingSound() = default;
    /// Empty unless the stream plays.
    explicit PlayingSound(AudioStream& stream);

    void Stop() const;
    /// A negative volume means 1.
    PlayingSound Volume(float volume) const;
    PlayingSound Pitch(float pitch) const;
    PlayingSound MixerGroup(std::shared_ptr<engine::AudioMixerGroup> mixer_group) const;
    /// A negative count means no end. Only a sequence can be given more than one pass.
    PlayingSound Loops(int repetitions) const;
    PlayingSound Loop(bool loop) const { return Loops(loop ? -1 : 0); }
    int Loops() const;

    /// Runs when the sound ends by itself; `OnStop` also when it is stopped. Either runs in the next frame if the
    /// sound is over already.
    PlayingSound OnComplete(engine::Callback<> complete_action) const;
    PlayingSound OnStop(engine::Callback<> stop_action) const;

    bool IsPlaying() const { return Stream() != nullptr; }
    bool IsSequence() const;
    float Length() const;
    float TimeLeft() const;
    explicit operator bool() const { return IsPlaying(); }
    explicit operator float() const { return TimeLeft(); }

    PlayingSound Wait() const { return *this; }
    /// Lasts while the sound plays, and then for as long as a scene change lets no sound start.
    engine::Wait AsWait() const;

    /// Lets go of the sound, which plays on.
    void Dispose() { _stream = nullptr; }

    /// All empty handles are equal.
    bool operator==(const PlayingSound& other) const { return Stream() == other.Stream(); }

private:
    friend struct std::hash<PlayingSound>;

    AudioStream* Stream() const;
    /// The same, with a line in the audio log when the sound is over.
    AudioStream* CheckedStream() const;

    engine::Ref<AudioStream> _stream;
    /// Which of the stream's sounds this is; 0 for a handle that never had one.
    std::uint64_t _sound = 0;
};

}  // namespace KUZ::Audio

template <>
struct std::hash<KUZ::Audio::PlayingSound> {
    std::size_t operator()(const KUZ::Audio::PlayingSound& sound) const {
        return std::hash<const void*>()(sound.Stream());
    }
};

using KUZ::Audio::PlayingSound;
