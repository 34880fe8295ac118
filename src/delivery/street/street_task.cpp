/*
 * Runs the part that street tasks share: an intro in the post office, then the street.
 * `StayIndoors` shows the office and waits for the intro, which `TalkAndWalkOut` can perform, and
 * `GoOutdoors` swaps the scenes and sounds. A skip stops the intro routine and goes on through
 * `AfterSkip`, so the code that awaits `StayIndoors` does not go on as well.
 */
#include "delivery/street/street_task.h"

#include "engine/animation/tween.h"
#include "framework/characters/voice.h"
#include "framework/ui/overlay_canvas.h"

namespace Quorvel::LevelController {
namespace {

constexpr const char* WallClock = "Tikaut shasi";
constexpr Vec2 StepsFromTheDesk{1, -1};
constexpr Vec2 WayToTheDoor{6, 0};

}  // namespace

void StreetTask::Describe(Schema& schema) {
    schema.Field("indoors", &StreetTask::indoors);
    schema.Field("outdoors", &StreetTask::outdoors);
    schema.Field("bluvo", &StreetTask::bluvo);
}

// An override has to call this, or the controller stays empty and skip presses go unheard.
void StreetTask::OnCreate() {
    _uiController = CanvasUIController::instance();
}

void StreetTask::OnEnable() {
    if (_uiController) _uiController->OnSkipButtonClickEvent += {this, &StreetTask::OnSkipButtonClick};
}

void StreetTask::OnDisable() {
    if (_uiController) _uiController->OnSkipButtonClickEvent -= {this, &StreetTask::OnSkipButtonClick};
}

void StreetTask::PlayIndoorMusic() {
    AudioController::PlayMusic("Loop 22 song", 0.5f);
    AudioController::SetMusicVolume(0.35f);
}

Routine StreetTask::StayIndoors(Routine intro) {
    indoors->SetActive(true);
    outdoors->SetActive(false);
    AudioController::PlaySound(WallClock, StreamGroup::FX, 0.1f, true);
    if (_uiController) _uiController->SetSkipButtonActive(true);
    // Started as a routine of its own, so that a skip can stop it by its handle.
    _sayIntroPhrasesRoutine = Start(std::move(intro));
    co_await _sayIntroPhrasesRoutine;
}

Routine StreetTask::TalkAndWalkOut(Routine speech) {
    // The animator is on the puppet; its parent also carries the shadow.
    const auto worker = bluvo->Owner().Parent();
    bluvo->Play("talking");
    co_await std::move(speech);

    bluvo->Play("idle");
    Tween::MoveTo(worker, worker->Position().XY() + StepsFromTheDesk, 1);
    co_await Seconds(1);

    bluvo->Play("walk_footOUT");
    // Starts from where the first move ended: from (0, 0) the worker goes to (1, -1) and then to
    // (7, -1).
    Tween::MoveTo(worker, worker->Position().XY() + WayToTheDoor, 2).SetEase(Ease::Linear);
    co_await Seconds(2);
}

Routine StreetTask::NarrateIntroLine() {
    co_await Torvane::Narrator::Talk(_introLine);
}

void StreetTask::OnSkipButtonClick() {
    if (!_sayIntroPhrasesRoutine.IsRunning()) return;
    _sayIntroPhrasesRoutine.Stop();
    AudioController::StopSound(_introLine);
    // The skip may come in mid-speech or mid-step, with another clip playing.
    bluvo->Play("idle");
    AfterSkip();
}

void StreetTask::GoOutdoors(const std::string& music) {
    if (_uiController) _uiController->SetSkipButtonActive(false);
    indoors->SetActive(false);
    outdoors->SetActive(true);
    AudioController::StopSound(WallClock);
    AudioController::PlayMusic(music, 0.5f);
    AudioController::SetMusicVolume(0.45f);
    AudioController::PlaySound("Motor", StreamGroup::FX, 0.4f, true);
}

}  // namespace Quorvel::LevelController
