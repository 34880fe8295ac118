// The canvas that lies over every scene, and the choice of age.
#pragma once

#include "engine/script.h"

namespace engine {
class Canvas;
}

namespace Quorvel {

/// Carries the skip button, to which the running scene lends its own skip step. The first one stays for the whole run,
/// and later copies remove themselves.
class CanvasUIController final : public Component {
public:
    static void Describe(Schema& schema);

    /// The start-up hook, thanks to which no scene has to bring the canvas along.
    static void CreateAtStartUp();
    static Ref<CanvasUIController> instance();

    Event<> OnSkipButtonClickEvent;
    Ref<SceneObject> skipButton;
    Ref<Canvas> canvas;

    void SetSkipButtonActive(bool isActive) { skipButton->SetActive(isActive); }
    void OnSkipButtonClick();

private:
    void OnCreate() override;
    void HideButtonOnMap();
};

class AgeCategoryManager final : public Component {
public:
    static void Describe(Schema& schema);

    /// `category` is the number of a `GameDifficulty`. It goes straight to the store, so no change event is raised.
    void ChooseAgeCategory(int category);

private:
    void OnCreate() override;
};

}  // namespace Quorvel
