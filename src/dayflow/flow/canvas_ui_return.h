#pragma once

#include "engine/script.h"
#include "services/scenes/scenes.h"

/// The button that ends a task early: the day plan moves on as if the task had been done.
class CanvasUIReturn final : public Component {
public:
    static void Describe(Schema& schema);
    /// The newest one.
    static Ref<CanvasUIReturn> instance();

    /// Its listeners take the place of the switch to `targetScene`, unless `forseSceneLoad` is set.
    Event<> OnReturnButtonClickEvent;
    KUZ::Scenes targetScene = KUZ::Scenes::GameMap;
    bool forseSceneLoad = false;

private:
    void OnCreate() override;
    void OnClick();
};
