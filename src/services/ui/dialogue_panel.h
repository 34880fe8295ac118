// Modal panels that are laid out in a scene. They run on real time, so they work while the game is paused.
#pragma once

#include "engine/input/input.h"
#include "services/ui/click_handlers.h"
#include "services/ui/ordered_views.h"

namespace KUZ {

class SleeplessSceneBaseOffer;

/// A body that grows out of nothing, over a blocker whose tap closes it. It starts hidden.
class DialoguePanel : public Component, public IOrderedView {
public:
    static void Describe(Schema& schema);

    /// Raised when the body and the blocker are switched on or off.
    Event<bool> OnVisibleChanged;
    Ref<Element> pannel;
    Ref<SceneObject> blocker;
    float anim_duration = 0.2f;
    /// Whether it joins the ordered views while it is shown.
    bool contains_external_links = false;
    /// Whether a higher view closes it, or only hides it for the while.
    bool disable_on_overlap_view = true;
    int order_of_view = OrderedViewsManager::AboveTop;

    bool isVisible() const { return pannelVisible; }
    virtual void ShowPannel(bool show, bool use_tween = true);
    void TogglePannel() { ShowPannel(!pannelVisible); }
    void OpenSettingsPannel() { TogglePannel(); }

    void ActivateView();
    void DeactivateView();
    void OnVisibilityChanged(bool visible) override;

protected:
    void OnCreate() override;
    void OnStart() override { ShowPannel(false, false); }
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnBlockerClick() { ShowPannel(false); }
    virtual void TweenAnimation(bool show, Callback<> complete);
    virtual void NoTweenAction(bool show);
    virtual void ActivatePanelObjects(bool active);

private:
    void ShowAnimated(bool show) { ShowPannel(show); }
    void BlockerClick();
    void CreateLink();
    void DestroyLink();

    bool pannelVisible = false;
    Ref<PointerClickHandler> blocker_handler;
    /// Taps on the blocker count only once the animation is over.
    double timeAllowBlocker = 0;
    RoutineHandle showRoutine;
};

/// Open while the game is paused, unless an ad paused it. Disabling it resumes the game.
class PausePanel final : public DialoguePanel {
public:
    static void Describe(Schema& schema);

    bool show_on_esc = true;
    /// When false, the game comes back from the background still paused.
    bool ignore_application_pause = true;

    void ShowPannel(bool show, bool use_tween = true) override;
    void IgnoreApplicationPause(bool ignore) { ignore_application_pause = ignore; }

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnBlockerClick() override;

    void OnPause(bool pause);
    void KeyListener_OnKeyPressed(Key key);

    std::shared_ptr<SleeplessSceneBaseOffer> sleeplessScene;
};

class SettingsPanel final : public DialoguePanel {
public:
    Event<bool>& OnSettingsShown = OnVisibleChanged;
};

/// A full-screen cover that tells when it is up and when it is tapped.
class CanvasBlocker final : public Component, public ClickListener {
public:
    static inline StaticEvent<bool> OnCanvasLocked;
    static inline StaticEvent<> OnClick;

    void OnPointerClick(const PointerEvent& /*event*/) override { OnClick(); }

private:
    void OnEnable() override { OnCanvasLocked(true); }
    void OnDisable() override { OnCanvasLocked(false); }
};

}  // namespace KUZ
