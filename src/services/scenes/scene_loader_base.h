// Every change of scene goes through here, one at a time: fade out, offers, loadables, load, fade in.
#pragma once

#include "services/core/safe_event.h"
#include "services/scenes/loadable.h"
#include "services/scenes/transition_handler.h"
#include "services/scenes/transition_method.h"

namespace KUZ {

class SceneLoaderBase {
public:
    using Transition = std::shared_ptr<TransitionHandler>;

    static constexpr const char* zero_scene = "InitScene";
    static constexpr const char* none_scene = "None";
    static constexpr const char* transition_simulation = "Simulation-Scene";
    static constexpr const char* logTag = "SceneLoader ► ";

    static const std::string& first_scene();
    static float transition_duration();
    /// The start-up hook: leaves the initial scene for the first one at the end of the frame.
    static void StaticAwake();

    // Switching. A negative duration means the settings'. The target is always loaded as the only scene.

    static Transition SwitchToScene(std::string target_scene, float fade_duration = -1,
                                    LoadMode scene_load_mode = LoadMode::Single);
    static Transition SwitchToScene(std::string target_scene, TransitionMethod transition_type, float fade_duration,
                                    LoadMode scene_load_mode);
    static Transition SwitchViaEmpty(std::string target_scene);
    static Transition SimulateTransition(Callback<> on_screen_obscured, Callback<> show_ads,
                                         float override_duration = -1);
    static Transition SimulateTransition(const std::string& name, Callback<> on_screen_obscured,
                                         float override_duration = -1);
    static Transition SwithToFirstScene() { return SwitchToScene(first_scene()); }
    /// Returns the transition that runs afterwards: an earlier one, this one, or none when it is not valid.
    static Transition ApplyTransition(Transition handler);

    static bool IsLoadingLevel() { return GetTransitionHandler() != nullptr; }
    static Transition GetTransitionHandler();
    static std::string GetCurrentSceneName() { return Stage::Active()->Name(); }
    static std::string GetStringCurrentScene() { return GetCurrentSceneName(); }
    static bool IsSceneActive(std::string_view scene_name);
    /// The loader keeps no scene loaded ahead.
    static bool IsSceneLoaded(std::string_view /*scene_name*/) { return false; }
    /// The active scene's name while no transition runs.
    static std::string GetTargetSceneName();
    static void SetTargetScene(std::string scene);
    /// The scene that was last left, offer scenes aside.
    static std::string GetPreviousSceneName();
    /// The target that an offer put aside.
    static std::string GetSuspendedSceneName();

    static inline StaticSafeEvent<> OnScreenObscured;
    /// From 0 to 1.
    static inline StaticEvent<float> OnLoadProgressChange;

    // For transitions to report through.

    static void ScreenObscured();
    static void ChangeLoadProgress(float percent);
    static void CompleteTransition();
    /// All but errors are logged only with the setting `scene_loader_debug`.
    static void LogMessage(std::string_view msg, bool error = false);
    static std::string Tagged(std::string_view text) { return fmt::format("{}{}", logTag, text); }

    // Offers.

    static void InitializeSceneOffers();
    static void AddOffer(std::shared_ptr<ISceneOffer> offer);
    static void RemoveOffer(const std::shared_ptr<ISceneOffer>& offer);
    template <class T>
    static void RemoveOffers() {
        while (const auto offer = First<T>(RegisteredOffers())) RemoveOffer(offer);
    }
    template <class T>
    static std::shared_ptr<T> FindOffer() {
        return First<T>(Offers());
    }
    static bool SortByPriority(const std::shared_ptr<ISceneOffer>& x, const std::shared_ptr<ISceneOffer>& y);
    static bool TrySetPreviousSceneName(const std::string& scene);
    /// Asks from the highest priority down, until one does not skip.
    static OfferReply CheckAllOffers(const std::string& current_scene, const std::string& target_scene);

    // Loadables.

    static void AddLoadable(std::shared_ptr<ILoadable> loadable);
    static void RemoveLoadable(const std::shared_ptr<ILoadable>& loadable);
    /// Disposes of all that have this identifier.
    static void RemoveLoadable(const std::string& identifier);
    template <class T>
    static std::shared_ptr<T> FindLoadable() {
        return First<T>(*_loadables);
    }
    static bool IsResourcesAreWaiting();
    /// Loads all that is queued, in order. An empty routine when nothing waits.
    static Routine LoadResourcesAction();

private:
    using OfferList = std::vector<std::shared_ptr<ISceneOffer>>;

    template <class T, class List>
    static std::shared_ptr<T> First(const List& list) {
        for (const auto& item : list) {
            if (auto found = std::dynamic_pointer_cast<T>(item)) return found;
        }
        return nullptr;
    }

    /// By rising priority. `Offers` first makes the marked ones, if that is still to do.
    static OfferList& Offers();
    static OfferList& RegisteredOffers();
    static void LogOffer(const ISceneOffer& offer, std::string_view message);
    static Routine LoadResources();

    static inline RunState<std::vector<std::shared_ptr<ILoadable>>> _loadables;
};

}  // namespace KUZ
