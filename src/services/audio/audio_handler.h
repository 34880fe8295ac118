// A request to play something.
#pragma once

#include <optional>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/script.h"
#include "services/audio/audio_group_settings.h"
#include "services/audio/playing_sound.h"

namespace KUZ::Audio {

/// Made by `AudioController::Play`, given its options, then started. Once its sound plays, the options that can still
/// be changed act on the sound, and the others are refused with an error.
class AudioHandler {
public:
    /// With no clips it plays nothing.
    explicit AudioHandler(std::vector<Ref<AudioClip>> clips = {});

    AudioHandler& Group(int index);
    AudioHandler& Group(StreamGroup group) { return Group(static_cast<int>(group)); }
    AudioHandler& LikeVoice() { return Group(StreamGroup::VOICE); }
    /// A negative volume means 1.
    AudioHandler& Volume(float volume);
    AudioHandler& Pitch(float pitch);
    AudioHandler& Loop(bool loop);
    AudioHandler& MixerGroup(std::shared_ptr<AudioMixerGroup> mixer_group);
    AudioHandler& OnComplete(Callback<> complete_action);
    /// Without duplicates, a sound of the same name that plays in the group is taken over.
    AudioHandler& AllowDuplicate(bool duplicates_allowed);
    AudioHandler& IgnorePause(bool ignore_pause);
    /// The pause before each clip in seconds, and perhaps one after the last.
    AudioHandler& Intervals(std::vector<float> intervals);
    AudioHandler& AddIntervals(const std::vector<float>& intervals);

    /// Plays on `source` if there is one, else on a source of the group.
    PlayingSound Start(Ref<AudioSource> source = {});
    PlayingSound Play() { return Start(); }
    /// Starts the sound unless it plays already.
    PlayingSound Playing() { return isSoundStarted() ? _playingSound : Start(); }
    /// Speaks the clips. `animation_action` gets true now and false when they end by themselves.
    /// Nothing at all happens while the voice is muted.
    std::optional<PlayingSound> StartPhrase(Callback<bool> animation_action = {});

    bool isSoundStarted() const { return _playingSound.IsPlaying(); }
    bool Loop() const { return _loop; }
    float CalculateFullLength() const;
    /// The seconds left to play. Starts the sound unless it plays already.
    explicit operator float();

    /// For a request that may rightly be dropped unstarted.
    AudioHandler& DisableWarning();

private:
    friend class AudioStream;
    friend class AudioSequenceStream;
    struct StartReminder;

    bool CanChange(std::string_view option) const;
    int Repeats() const { return _loop ? -1 : 0; }
    void TakeOver(PlayingSound sound);

    bool _loop = false;
    float _volume = 1;
    int _groupId = AudioGroupSettings::FX;
    bool _duplicatesAllowed = true;
    bool _ignorePause = false;
    float _pitch = 1;
    std::vector<float> _intervals;
    std::shared_ptr<AudioMixerGroup> _mixerGroup;
    Event<> _completeAction;
    std::vector<Ref<AudioClip>> _clips;
    PlayingSound _playingSound;
    std::shared_ptr<StartReminder> _reminder;
};

}  // namespace KUZ::Audio

using KUZ::Audio::AudioHandler;
