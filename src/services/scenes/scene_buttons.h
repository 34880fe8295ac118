// Components that switch to another scene on a tap or on Escape.
#pragma once

#include "engine/input/input.h"
#include "services/scenes/scenes.h"
#include "services/ui/click_handlers.h"

namespace KUZ::SceneManagement {

class GoToSceneButton final : public PointerClickBase {
public:
    static void Describe(Schema& schema);

    /// A scene's name; when given, it is used instead of `target`.
    std::string safeTarget;
    /// Whether a tap also resets the analytics' game mode.
    bool resetGameMode = false;
    Scenes target = Scenes::None;

private:
    void Click(const PointerEvent& event) override;
};

class SwitchBackToScene final : public Component {
public:
    static void Describe(Schema& schema);

    void Action();

    /// When given, it is used instead of `target_scene`.
    std::string sceneName;
    Scenes target_scene = Scenes::None;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ProcessKey(Key key);
};

}  // namespace KUZ::SceneManagement
