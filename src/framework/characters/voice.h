// The ways in which the game speaks, and the lines that several scenes share. A phrase is a list of sound names,
// among which "||0.5" is a pause.
#pragma once

#include <array>
#include <map>

#include "services/audio/audio_controller.h"

namespace Torvane {

using Phrase = AudioControllerBase::Names;

/// A character's voice. A new phrase cuts the last one off.
class SoundBehavior final : public Component {
public:
    /// Gets true when a phrase begins, and false when it ends by itself or through `StopTalking`.
    Event<bool> PlayTalkingAnimation;
    PlayingSound Source;

    /// While the voice is muted this gives `PlayingSound::Empty`, which is safe to wait for and to measure.
    PlayingSound Talk(const Phrase& clipsNames);
    PlayingSound Talk(const std::string& clipName) { return Talk(Phrase{clipName}); }
    PlayingSound Talk(std::initializer_list<std::string> clipsNames) { return Talk(Phrase(clipsNames)); }
    PlayingSound TalkWithNoAnimation(const Phrase& clipsNames);

    bool IsTalking() const { return Source.IsPlaying(); }
    void StopTalking();
    /// Leaves the mouth moving.
    void StopPlaying();
};

/// The voice from off screen.
class Narrator {
public:
    static PlayingSound Talk(const Phrase& clipsNames);
    static PlayingSound Talk(const std::string& clipName) { return Talk(Phrase{clipName}); }
    static PlayingSound Talk(std::initializer_list<std::string> clipsNames) { return Talk(Phrase(clipsNames)); }
    /// Silences the characters too.
    static void StopTalking();
};

/// Short effects, each of which cuts the last one off.
class SoundEffectsPlayer {
public:
    static void Play(const std::string& sound);
};

class Common {
public:
    static constexpr std::array NarratorNegativeCommends = {"n-34", "n-35", "n-36"};
    static constexpr std::array NarratorPositiveCommends = {"n-31", "n-32", "n-33"};
    static constexpr std::array PostOfficerWellDone = {"po-1", "po-2", "po-3"};
    static constexpr std::array PostOfficerWrong = {"po-4", "po-5", "po-6"};
    static constexpr const char* PostOfficerReturnToStore = "po-7";
    static constexpr const char* PostOfficerSignHere = "po-8";
    static constexpr const char* PostOfficerAllRight = "po-9";
    static constexpr const char* PostOfficerMakePress = "po-10";
    static constexpr const char* PostOfficerHaveNiceDay = "po-11";
    /// The spoken numbers from one to nine.
    static const std::map<int, std::string>& ParcelNumber();

    /// An object for a scene's loose components. It is made on demand and ends with its scene.
    static Ref<SceneObject> ScriptsCommonContainer();

    /// Plays effects drawn from the list, with pauses, for ever.
    static Routine PlayBackgroundSounds(std::vector<std::string> sounds);
};

}  // namespace Torvane
