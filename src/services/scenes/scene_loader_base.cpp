/*
 * Keeps the one running transition and lets a new one in only while that slot is empty. The switch
 * and simulate calls build a handler and pass it to ApplyTransition, where the base handler's
 * IsValid also books its start for the next frame. From then on the handler drives itself and
 * reports back through ScreenObscured, ChangeLoadProgress and at last CompleteTransition, which
 * frees the slot. A request that comes before that is refused with an error and gets the running
 * transition back.
 */
#include "services/scenes/scene_loader_base.h"

#include "services/core/awake_static.h"
#include "services/core/coroutine_handler.h"
#include "services/core/service_fade.h"
#include "services/platform/settings.h"
#include "services/scenes/transitions.h"

namespace KUZ {
namespace {

using Transition = SceneLoaderBase::Transition;

struct State {
    Transition running;
    /// A transition completes from within its own routine, which must outlast that call.
    Transition completed;
};
RunState<State> state;

std::string Description(const TransitionHandler& handler) {
    return fmt::format("{}: {}", ShortTypeName(typeid(handler)), handler.target_scene);
}

}  // namespace

const std::string& SceneLoaderBase::first_scene() {
    return KUZSettings::settings().first_scene_name;
}

float SceneLoaderBase::transition_duration() {
    return KUZSettings::settings().transition_duration;
}

void SceneLoaderBase::StaticAwake() {
    AwakeStatic::Done(typeid(SceneLoaderBase));
    // A start in any other scene leaves that scene in place and the screen undarkened.
    if (GetCurrentSceneName() != zero_scene) return;
    // The screen starts dark, so the first transition spends no time on darkening it.
    ServiceFade::SetAlpha(1);
    CoroutineHandler::Start(EndOfFrame(), [] { SwithToFirstScene(); }, false);
}

Transition SceneLoaderBase::SwitchToScene(std::string target_scene, float fade_duration, LoadMode) {
    return ApplyTransition(std::make_shared<TransitionHandlerMain>(std::move(target_scene), fade_duration));
}

Transition SceneLoaderBase::SwitchToScene(std::string target_scene, TransitionMethod transition_type,
                                          float fade_duration, LoadMode) {
    // Default is resolved before None is tested, so a setting of None counts too: Default with
    // that setting passes a duration of 0, while -1 with another method is passed on as -1.
    if (transition_type == TransitionMethod::Default) transition_type = KUZSettings::settings().transition_method;
    return SwitchToScene(std::move(target_scene), transition_type == TransitionMethod::None ? 0 : fade_duration);
}

Transition SceneLoaderBase::SwitchViaEmpty(std::string target_scene) {
    return ApplyTransition(std::make_shared<TransitionViaEmpty>(std::move(target_scene)));
}

Transition SceneLoaderBase::SimulateTransition(Callback<> on_screen_obscured, Callback<> show_ads,
                                               float override_duration) {
    return ApplyTransition(std::make_shared<SimulationTransitionHandler>(std::move(on_screen_obscured),
                                                                         std::move(show_ads), override_duration));
}

Transition SceneLoaderBase::SimulateTransition(const std::string& name, Callback<> on_screen_obscured,
                                               float override_duration) {
    return ApplyTransition(
        std::make_shared<SimulationTransitionOffersHandler>(name, std::move(on_screen_obscured), override_duration));
}

Transition SceneLoaderBase::ApplyTransition(Transition handler) {
    if (state->running) {
        LogMessage("There is still a transition to the scene, so the next transition is impossible!", true);
    } else if (handler->IsValid()) {
        // Reached only with a free slot, because the base IsValid does more than test: it changes
        // the handler's state and books its first step. A handler that fails it is dropped, and
        // the caller gets null.
        LogMessage("Apply " + Description(*handler));
        state->running = std::move(handler);
    }
    return state->running;
}

Transition SceneLoaderBase::GetTransitionHandler() {
    return state->running;
}

bool SceneLoaderBase::IsSceneActive(std::string_view scene_name) {
    // Case is ignored, so "gamemap" matches "GameMap".
    return ToLower(GetCurrentSceneName()) == ToLower(scene_name);
}

std::string SceneLoaderBase::GetTargetSceneName() {
    return state->running ? state->running->target_scene : GetCurrentSceneName();
}

void SceneLoaderBase::SetTargetScene(std::string scene) {
    if (!state->running) {
        return LogMessage("You can set the target scene only when switching the scene transition.", true);
    }
    // LoadTarget reads the target only when it comes to load the scene, so a change made while
    // offers are asked still decides what is loaded.
    state->running->target_scene = std::move(scene);
}

void SceneLoaderBase::ScreenObscured() {
    LogMessage("Call Screen Obscured event");
    OnScreenObscured.Invoke();
}

void SceneLoaderBase::ChangeLoadProgress(float percent) {
    // LoadTarget reports from inside its loop, so an exception from a listener must not get out
    // and end the load.
    Utils::Try(Tagged("OnLoadProgressChange Error:"), [&] { OnLoadProgressChange(percent); });
}

void SceneLoaderBase::CompleteTransition() {
    if (!state->running) return;
    LogMessage("Complete " + Description(*state->running));
    // The slot is free at once for the next transition, while `completed` holds this handler until
    // another completion replaces it. A second call finds the slot empty and returns above.
    state->completed = std::exchange(state->running, nullptr);
}

void SceneLoaderBase::LogMessage(std::string_view msg, bool error) {
    if (error) {
        Log::Error("{}", Tagged(msg));
    } else if (KUZSettings::settings().scene_loader_debug) {
        Log::Info("{}", Tagged(msg));
    }
}

}  // namespace KUZ
