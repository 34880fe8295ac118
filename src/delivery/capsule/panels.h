// The capsule drop's interface: a panel for each part, the fade between them, and their progress bars.
#pragma once

#include "delivery/capsule/events_manager.h"
#include "delivery/helpers/interface_helpers.h"

namespace Minigame1_3 {

class PanelsManager final : public GameHelpers::UIManager {
public:
    /// The order of `panels`.
    enum class Panels { Minigame1_Panel, Minigame2_Panel, CompleteGamePanel };

    static void Describe(Schema& schema);

    static inline RunState<Ref<PanelsManager>> Instance;

    Ref<Image> fadeImage;
    float fadeTime = 0;
    Ease fadeEase = Ease::OutQuad;
    Panels panelType = Panels::Minigame1_Panel;

    void Fade(float fade, bool active, Callback<> callBack);
    void PanelActive(Panels panel, bool active) { UIManager::PanelActive(ObjectOf(panel), active); }
    void ShowPanel(Panels panel, bool ignoreTimeScale) { ShowPanel(panel, {}, ignoreTimeScale); }
    void ShowPanel(Panels panel, Callback<> callBack, bool ignoreTimeScale);
    void HidePanel(Panels panel, bool ignoreTimeScale) { HidePanel(panel, {}, ignoreTimeScale); }
    void HidePanel(Panels panel, Callback<> callBack, bool ignoreTimeScale);

private:
    void OnCreate() override { *Instance = this; }
    Ref<SceneObject> ObjectOf(Panels panel) const { return panels.at(static_cast<std::size_t>(panel)); }
};

namespace FirstPart {

/// Fills as the dial turns, and ends the first part when it is full.
class ProgressPanel final : public BaseSubscriber {
public:
    static void Describe(Schema& schema);

    Ref<Image> progressImage;
    float nmbrOfNeedRotations = 1;

    void Progress(float tiltAngle);
    void CheckCompleteProgres();

private:
    void OnStart() override;
    void Subscribe() override;
    void Unsubscribe() override;
};

}  // namespace FirstPart

namespace SecondPart {

/// Fills over the time of the descent, and pauses with it.
class ProgressPanel final : public BaseSubscriber {
public:
    static void Describe(Schema& schema);

    Ref<Image> progressImage;
    Tween progressTween;
    float progressTime = 0;

    void ProgressStart();
    void DecreaseContinue();
    void DecreasePause();
    void Hide();
    void Disable() { Owner().SetActive(false); }

private:
    void OnStart() override;
    void Subscribe() override;
    void Unsubscribe() override;
};

}  // namespace SecondPart

}  // namespace Minigame1_3
