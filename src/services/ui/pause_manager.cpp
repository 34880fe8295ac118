/*
 * Holds time, sound and tweens while the game is paused. SetPause is the one gate: it flips the
 * state, applies it to the time scale and the audio, then raises OnPause, through which
 * TweenDefaults stops and resumes the tweens. The two start-up hooks make the subscriptions that
 * bring in the application's own pauses and the tweens.
 */
#include "services/ui/pause_manager.h"

#include "engine/animation/tween.h"
#include "engine/audio/audio_listener.h"
#include "services/core/application_event_agent.h"
#include "services/core/awake_static.h"
#include "services/core/coroutine_handler.h"
#include "services/platform/ads_interop.h"

namespace KUZ {
namespace {

struct Pause {
    bool paused = false;
    /// By the player or the game, as opposed to the application's going to the background.
    bool game_paused = false;
    std::vector<Tween> paused_tweens;
};
RunState<Pause> state;

/// Undoes whatever raises the time scale during the pause.
Routine UpdateTimeScale() {
    while (state->paused) {
        Time::SetScale(0);
        co_await FixedStep();
    }
}

void OnApplicationPause(bool pause) {
    if (!state->game_paused && !AdsInterop::isFullscreenAdVisible()) PauseManager::SetPause(pause, false);
}

}  // namespace

void PauseManager::StaticAwake() {
    AwakeStatic::Done(typeid(PauseManager));
    ApplicationEventAgent::OnPause += &OnApplicationPause;
}

void PauseManager::SetPause(bool pause, bool save_state) {
    if (std::exchange(state->paused, pause) == pause) return;
    if (save_state) state->game_paused = pause;

    // The flag is already changed here, as UpdateTimeScale runs only while it reads true. Resuming
    // sets 1, whatever the scale was before the pause.
    Time::SetScale(pause ? 0 : 1);
    AudioListener::SetPaused(pause);
    if (pause) CoroutineHandler::Start(UpdateTimeScale());
    OnPause.Invoke(pause);
}

bool PauseManager::IsPaused() {
    return state->paused;
}

void TweenDefaults::InitDefault() {
    AwakeStatic::Done(typeid(TweenDefaults));
    PauseManager::OnPause += &OnPause;
}

void TweenDefaults::OnPause(bool paused) {
    if (paused) {
        state->paused_tweens = Tween::PauseAll();
    } else {
        for (const Tween& tween : std::exchange(state->paused_tweens, {})) tween.Play();
    }
}

}  // namespace KUZ
