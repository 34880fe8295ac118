/*
 * Puts hints into effect as a repeated phrase, a fade or a pulse, and records the progress in each
 * hint's status. The spoken and the fading hint look at that status first, so asking twice changes
 * nothing. The pulsing hint may be started again at any time, which is how items added late join
 * in.
 */
#include "framework/hints/hints.h"

#include "extenders/fades.h"
#include "extenders/motion.h"
#include "framework/characters/voice.h"

namespace Torvane {

using namespace Extenders;

namespace {

constexpr float FadeSeconds = 1;
// Factors of the resting size, taken in a circle. At half a second each, an object of scale 2 goes
// to 2.4, 2, 1.8 and back to 2 in two seconds.
constexpr std::array PulseSizes = {1.2f, 1.0f, 0.9f, 1.0f};
constexpr float PulseStepSeconds = 0.5f;

void EndPulse(Ref<Pulse>& pulse) {
    if (!pulse) return;
    pulse->SetEnabled(false);
    // Clears the caller's map entry as well, which tells `StartPulsing` that the item needs a new
    // pulse.
    std::exchange(pulse, nullptr)->Destroy();
}

}  // namespace

void TalkPhraseHelp::Describe(Schema& schema) {
    schema.Field("PhrasesToTalk", &TalkPhraseHelp::PhrasesToTalk);
    schema.Field("Speaker", &TalkPhraseHelp::Speaker);
    schema.Field("RepeatInterval", &TalkPhraseHelp::RepeatInterval);
}

void TalkPhraseHelp::OnStart() {
    SetHelpStatus(PopUpStatus::Hiden);
    if (Speaker) return;
    Speaker = Owner().Add<SoundBehavior>();
    _wasSpeakerCreated = true;
}

void TalkPhraseHelp::OnDestroy() {
    // A speaker that was assigned from outside is left alone.
    if (_wasSpeakerCreated) engine::Destroy(Speaker);
}

void TalkPhraseHelp::GiveHelpToUser() {
    if (HelpStatus() != PopUpStatus::Hiden) return;
    SetHelpStatus(PopUpStatus::Opened);
    Start(RepeatPhrases());
}

void TalkPhraseHelp::TakeAwayHelpFromUser() {
    if (HelpStatus() != PopUpStatus::Opened) return;
    // The routine goes first. Otherwise it could outlive the silenced phrase and speak again after
    // the interval.
    StopAllRoutines();
    if (Speaker) Speaker->StopTalking();
    SetHelpStatus(PopUpStatus::Hiden);
}

Routine TalkPhraseHelp::RepeatPhrases() {
    while (true) {
        // The interval starts when the phrase ends, so 4 seconds of speech and an interval of 10
        // repeat every 14 seconds. With no phrases the loop just waits, and picks up any that are
        // added later.
        if (!PhrasesToTalk.empty()) co_await Speaker->Talk(PhrasesToTalk);
        co_await Seconds(RepeatInterval);
    }
}

void VisibilityHelp::GiveHelpToUser() {
    if (!IsShown()) StartFade(true);
}

void VisibilityHelp::TakeAwayHelpFromUser() {
    if (IsShown()) StartFade(false);
}

void VisibilityHelp::ForcedTakeAwayHelpFromUser() {
    // A fade still running would go on changing the transparency and set its own status at the
    // end.
    StopAllRoutines();
    for (const auto& renderer : Owner().GetAllInChildren<Renderer>(true)) renderer->materialColor.a = 0;
    SetHelpStatus(PopUpStatus::Hiden);
}

void VisibilityHelp::StartFade(bool show) {
    StopAllRoutines();
    SetHelpStatus(show ? PopUpStatus::Opening : PopUpStatus::Hiding);
    if (Owner().IsActive()) Start(Fade(show));
}

Routine VisibilityHelp::Fade(bool show) {
    co_await SceneObjectExtender::TransparentOverSeconds(Owner(), show ? 1 : 0, FadeSeconds);
    // Reached only by a fade that runs to its end. One that is cut off leaves the status to
    // whatever replaced it.
    SetHelpStatus(show ? PopUpStatus::Opened : PopUpStatus::Hiden);
}

void Pulse::Update() {
    // Both times begin at 0, so the first frame enters here and sets the step up before anything
    // is divided by `_timeForScale`. Each step starts from the scale the object has now, so the
    // motion has no jumps.
    if (_elapsedTime >= _timeForScale) {
        _beforeCurrentPulseScale = Owner().LocalScale();
        _toSize = BeforePulseSize * PulseSizes[curIndex];
        _timeForScale = PulseStepSeconds;
        _elapsedTime = 0;
        curIndex = (curIndex + 1) % PulseSizes.size();
    }
    Owner().SetLocalScale(Lerp(_beforeCurrentPulseScale, _toSize, _elapsedTime / _timeForScale));
    _elapsedTime += Time::Delta();
}

void PulsingHelp::AddStuffToPulse(Ref<Component> stuff) {
    // An item that is already registered keeps its entry and its running pulse.
    _stuffPulsing.try_emplace(stuff);
    if (_isNowPulsing) StartPulsing();
}

void PulsingHelp::RemoveFromPulsing(Ref<Component> stuff) {
    if (const auto entry = _stuffPulsing.extract(stuff)) EndPulse(entry.mapped());
}

void PulsingHelp::StartPulsing() {
    _isNowPulsing = true;
    for (auto& [stuff, pulse] : _stuffPulsing) {
        if (stuff && !pulse) pulse = stuff->Owner().Add<Pulse>();
    }
    SetHelpStatus(PopUpStatus::Opened);
}

void PulsingHelp::StopPulsing() {
    for (auto& [stuff, pulse] : _stuffPulsing) {
        if (pulse && stuff && stuff->IsActiveAndEnabled()) {
            // The resting size is read from the pulse, so this must come before `EndPulse`. The
            // entries stay in the map, and the next start makes the same items pulse again.
            stuff->Start(TransformExtender::ScaleOverSeconds(stuff, pulse->BeforePulseSize, PulseStepSeconds));
        }
        EndPulse(pulse);
    }
    SetHelpStatus(PopUpStatus::Hiden);
    _isNowPulsing = false;
}

void PulsingHelp::OnEnable() {
    if (_isNowPulsing) StartPulsing();
}

}  // namespace Torvane
