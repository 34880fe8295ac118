/*
 * Plays speech, effects and background sounds through `AudioController`. A `SoundBehavior` keeps
 * its current phrase in `Source` and stops it before starting another, while its event tells
 * listeners when to move the mouth. `Narrator` speaks without any such event.
 */
#include "framework/characters/voice.h"

namespace Torvane {
namespace {

constexpr float BackgroundPause = 2;

// Shared by all callers, so effects started from different places replace one another.
RunState<PlayingSound> lastEffect;
RunState<Ref<SceneObject>> scriptsContainer;

}  // namespace

PlayingSound SoundBehavior::Talk(const Phrase& clipsNames) {
    // Read before `StopPlaying`, which ends the old phrase and with it the answer.
    const bool wasTalking = IsTalking();
    StopPlaying();
    // Captures a copy of the event instead of `this`, so the callback does not reach back into
    // this component when the phrase ends.
    const Callback<bool> animate = Unowned([handlers = PlayTalkingAnimation](bool on) { handlers(on); });
    const auto phrase = AudioController::Play(clipsNames).StartPhrase(animate);
    // With no phrase, `Source` becomes `Empty`. The mouth is then told to stop only if an earlier
    // phrase had it moving.
    Source = phrase.value_or(PlayingSound::Empty);
    // A phrase that never sounds never completes, and would leave the mouth moving.
    if (!IsTalking() && (phrase || wasTalking)) animate(false);
    return Source;
}

PlayingSound SoundBehavior::TalkWithNoAnimation(const Phrase& clipsNames) {
    StopPlaying();
    return Source = Narrator::Talk(clipsNames);
}

// Raises the event even when nothing was playing, so handlers must accept a repeated `false`.
void SoundBehavior::StopTalking() {
    StopPlaying();
    PlayTalkingAnimation(false);
}

void SoundBehavior::StopPlaying() {
    if (IsTalking()) Source.Stop();
}

PlayingSound Narrator::Talk(const Phrase& clipsNames) {
    return AudioController::Play(clipsNames).LikeVoice().Start();
}

// Releases the whole voice group, not just the last phrase started here.
void Narrator::StopTalking() {
    AudioController::Release(StreamGroup::VOICE);
}

void SoundEffectsPlayer::Play(const std::string& sound) {
    if (lastEffect->IsPlaying()) lastEffect->Stop();
    *lastEffect = AudioController::PlaySound(sound);
}

const std::map<int, std::string>& Common::ParcelNumber() {
    static const std::map<int, std::string> lines = {{1, "zq-8"},  {2, "zq-9"},  {3, "zq-10"},
                                                     {4, "zq-11"}, {5, "zq-12"}, {6, "zq-13"},
                                                     {7, "zq-14"}, {8, "zq-15"}, {9, "zq-16"}};
    return lines;
}

// Creates the object on first use, and again whenever the kept reference tests false.
Ref<SceneObject> Common::ScriptsCommonContainer() {
    if (!*scriptsContainer) *scriptsContainer = CreateObject("ScriptsCommonContainer");
    return *scriptsContainer;
}

// Never finishes by itself, so it plays until it is stopped. The list is taken by value because
// the routine outlives the call.
Routine Common::PlayBackgroundSounds(std::vector<std::string> sounds) {
    AudioController::PlaySound(Random::Pick(sounds));
    while (true) {
        co_await Seconds(BackgroundPause);
        // Waits out the sound, then the loop adds the pause: after a 3-second sound the next
        // starts 5 seconds after it began.
        co_await Seconds(AudioController::PlaySound(Random::Pick(sounds)).TimeLeft());
    }
}

}  // namespace Torvane
