#pragma once

#include "framework/root/scene_singleton.h"

namespace Torvane {

/// The application root: the parent of what must outlive scenes, and the source of the application's events, each of
/// which fires once for a real change.
class GameManager final : public SceneSingleton<GameManager> {
public:
    Event<> ApplicationInit;
    /// With the active scene's name: for the first scene when the root starts, then after every scene change.
    Event<const std::string&> OnLevelLoaded;
    Event<> ApplicationPause;
    Event<> ApplicationUnPause;
    Event<> ApplicationGetFocus;
    Event<> ApplicationLostFocus;
    Event<> ApplicationQuit;

    bool IsGamePaused() const { return _isGamePaused; }
    bool HasGameFocus() const { return _hasGameFocus; }

    /// The start-up hook.
    static void InitGame();
    /// Names what runs the scenes' scenarios; the root adds it to `OnLevelLoaded` when it starts. The day flow, which
    /// this layer may not include, calls this when it is registered.
    static void SetSceneFlow(Callback<const std::string&> levelWasLoaded);

private:
    void OnStart() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void RaiseLevelLoaded();

    bool _isGamePaused = false;
    bool _hasGameFocus = false;
};

/// The place for a developer's own start-up settings. The shipped game has none.
class DebuggingConfigurations {
public:
    static void LoadDebugingConfigurations() {}
};

}  // namespace Torvane
