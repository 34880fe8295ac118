// The scene loader as the game uses it: by `Scenes` rather than by name.
#pragma once

#include "services/scenes/scene_loader_base.h"
#include "services/scenes/scenes.h"

namespace KUZ {

enum class BannerPosition { TopCenter, TopLeft, TopRight, BottomCenter, BottomLeft, BottomRight, Undefined = 7 };

class SceneLoader : public SceneLoaderBase {
public:
    using OnSceneLoadedDelegate = Callback<Scenes, Scenes>;

    /// What the loader needs of the ads, which lie in a higher layer and fill it in.
    struct Ads {
        Callback<> ShowInterstitial;
        Callback<std::optional<bool>, BannerPosition> OverrideBannerSettings;
    };
    static inline RunState<Ads> ads;

    /// `None` for a scene that has no id.
    static Scenes GetCurrentScene();

    static Transition SwitchToScene(Scenes target_scene, float fade_duration = -1, LoadMode mode = LoadMode::Single);
    static Transition SwitchToScene(Scenes target_scene, TransitionMethod transition_type, float fade_duration,
                                    LoadMode mode);
    /// Fades out and in with no change of scene, and calls back while the screen is still dark.
    static Transition SimulateTransition(Callback<> on_screen_obscured, bool show_ads = true,
                                         float override_duration = -1);
    /// Holds for the small banner of the next scene.
    static void OverrideBannerSettings(std::optional<bool> visible = {},
                                       BannerPosition pos = BannerPosition::Undefined);

    /// Raised with the old and the new scene whenever the active one changes.
    static inline StaticEvent<Scenes, Scenes> OnSceneLoaded;
    /// Listens to the engine's change of the active scene for the whole run.
    static void SceneLoadedReady();
};

}  // namespace KUZ
