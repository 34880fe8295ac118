// The hints that a judge shows and withdraws.
#pragma once

#include <map>

#include "framework/hints/judge.h"

namespace Torvane {

class SoundBehavior;

/// A hint that is a component and keeps its own status.
class HintComponent : public Component, public IUserHepler {
public:
    PopUpStatus HelpStatus() const override { return _status; }
    void SetHelpStatus(PopUpStatus status) { _status = status; }

protected:
    explicit HintComponent(PopUpStatus status) : _status(status) {}

private:
    PopUpStatus _status;
};

/// A voice repeats the task. The hint cannot be given before its component has started.
class TalkPhraseHelp final : public HintComponent {
public:
    TalkPhraseHelp() : HintComponent(PopUpStatus::Opened) {}
    static void Describe(Schema& schema);

    std::vector<std::string> PhrasesToTalk;
    /// Unset, the hint makes a voice of its own.
    Ref<SoundBehavior> Speaker;
    /// Seconds of silence between repetitions.
    float RepeatInterval = 10;

    void GiveHelpToUser() override;
    void TakeAwayHelpFromUser() override;

private:
    void OnStart() override;
    void OnDestroy() override;
    Routine RepeatPhrases();

    bool _wasSpeakerCreated = false;
};

/// Its own object fades in and out. It begins shown, and on an inactive object it stays `Opening` or `Hiding`.
class VisibilityHelp final : public HintComponent {
public:
    VisibilityHelp() : HintComponent(PopUpStatus::Opened) {}

    void GiveHelpToUser() override;
    void TakeAwayHelpFromUser() override;
    /// Hides it at once, whatever its status.
    void ForcedTakeAwayHelpFromUser();

private:
    bool IsShown() const { return HelpStatus() == PopUpStatus::Opened || HelpStatus() == PopUpStatus::Opening; }
    void StartFade(bool show);
    Routine Fade(bool show);
};

/// Swells and shrinks its object for as long as it is on it.
class Pulse final : public Component {
public:
    Vec3 BeforePulseSize;

private:
    void OnCreate() override { BeforePulseSize = Owner().LocalScale(); }
    void Update() override;

    std::size_t curIndex = 0;
    float _elapsedTime = 0;
    float _timeForScale = 0;
    Vec3 _beforeCurrentPulseScale;
    Vec3 _toSize;
};

/// The registered items pulse, and ease back to their size when the hint is withdrawn.
class PulsingHelp final : public HintComponent {
public:
    PulsingHelp() : HintComponent(PopUpStatus::Hiden) {}

    void AddStuffToPulse(Ref<Component> stuff);
    /// An item that is pulsing keeps the size that it has.
    void RemoveFromPulsing(Ref<Component> stuff);
    bool ContainsStuff(Ref<Component> stuff) const { return _stuffPulsing.contains(stuff); }

    void GiveHelpToUser() override { StartPulsing(); }
    void TakeAwayHelpFromUser() override { StopPulsing(); }
    void StartPulsing();
    void StopPulsing();

private:
    void OnEnable() override;

    std::map<Ref<Component>, Ref<Pulse>> _stuffPulsing;
    bool _isNowPulsing = false;
};

}  // namespace Torvane
