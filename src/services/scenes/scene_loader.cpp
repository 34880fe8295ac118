/*
 * Translates between `Scenes` ids and the scene names that `SceneLoaderBase` works with, and
 * passes advertising calls to the functions held in `ads`. Those must be filled in before an
 * interstitial or a banner is asked for.
 */
#include "services/scenes/scene_loader.h"

namespace KUZ {
namespace {

/// Remembered, because the old scene has gone by the time that a change is announced.
RunState<Scenes> announced;

}  // namespace

Scenes SceneLoader::GetCurrentScene() {
    // A scene name with no matching id becomes `None` instead of failing.
    return Utils::ToEnum(GetCurrentSceneName(), Scenes::None);
}

SceneLoader::Transition SceneLoader::SwitchToScene(Scenes target_scene, float fade_duration, LoadMode mode) {
    return SceneLoaderBase::SwitchToScene(EnumName(target_scene), fade_duration, mode);
}

SceneLoader::Transition SceneLoader::SwitchToScene(Scenes target_scene, TransitionMethod transition_type,
                                                   float fade_duration, LoadMode mode) {
    return SceneLoaderBase::SwitchToScene(EnumName(target_scene), transition_type, fade_duration, mode);
}

SceneLoader::Transition SceneLoader::SimulateTransition(Callback<> on_screen_obscured, bool show_ads,
                                                        float override_duration) {
    return SceneLoaderBase::SimulateTransition(std::move(on_screen_obscured),
                                               show_ads ? ads->ShowInterstitial : Callback<>(), override_duration);
}

void SceneLoader::OverrideBannerSettings(std::optional<bool> visible, BannerPosition pos) {
    ads->OverrideBannerSettings(visible, pos);
}

void SceneLoader::SceneLoadedReady() {
    // Stores the new scene and returns the one announced before, in one step. After a change from
    // A to B, `from` is A and `announced` is B.
    const Scenes from = std::exchange(*announced, GetCurrentScene());
    OnSceneLoaded(from, *announced);
}

}  // namespace KUZ
