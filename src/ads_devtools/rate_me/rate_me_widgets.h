// The parts of the rating dialogue.
#pragma once

#include "engine/animation/animator.h"
#include "engine/script.h"
#include "engine/ui/controls.h"
#include "services/ui/ordered_views.h"

namespace RateMePlugin {

/// A press lights this star and all to its left.
class StarScript : public Component, public PointerPressListener {
public:
    static void Describe(Schema& schema) { schema.Field("positive", &StarScript::positive); }

    /// With whether the star is a good rating, and its x in the world.
    static inline StaticEvent<bool, float> OnStarClicked;

    void OnPointerDown(const PointerEvent& event) override;
    virtual void SetActive(bool active);

    bool positive = false;

private:
    void OnCreate() override { starImage = Get<Image>(); }
    void OnEnable() override;
    void OnDisable() override { OnStarClicked -= {this, &StarScript::CheckIfActive}; }
    void CheckIfActive(bool /*positive*/, float x) { SetActive(x >= Owner().Position().x); }

    Ref<Image> starImage;
};

/// Locked until a star is chosen.
class RateButtonScript final : public Component, public ClickListener {
public:
    static void Describe(Schema& schema);

    static inline StaticEvent<> OnRateClicked;

    void OnPointerClick(const PointerEvent& event) override;

    /// Needs no star, and counts as a good rating.
    bool ignoreStars = false;
    /// Runs while the button is unlocked. Optional.
    Ref<Animator> animator;

private:
    void OnCreate() override { btn = Get<Button>(); }
    void OnEnable() override;
    void OnDisable() override { StarScript::OnStarClicked -= {this, &RateButtonScript::OnStarClicked}; }
    void OnStarClicked() { SetUnlocked(true); }
    void SetUnlocked(bool unlocked);

    Ref<Button> btn;
};

class CloseButton final : public Component, public ClickListener {
public:
    /// While nobody listens, the button leads to the first scene.
    static inline StaticEvent<> OnClose;

    void OnPointerClick(const PointerEvent& event) override;
};

/// The dimming backdrop, which holds the rest and speaks the question.
class PanelScript final : public Component, public KUZ::IOrderedView {
public:
    static void Describe(Schema& schema) { schema.Field("order", &PanelScript::order); }

    void OnVisibilityChanged(bool visible) override { Owner().SetLocalScale(Vec3::All(visible ? 1 : 0)); }
    void ShowBackground();

    int order = KUZ::OrderedViewsManager::AboveTop;

private:
    void OnCreate() override { img = Get<Image>(); }
    void OnEnable() override;
    void OnDisable() override { KUZ::OrderedViewsManager::RemoveView(this); }
    void Update() override;

    bool animate = false;
    Ref<Image> img;
    float target_alpha = 100.0f / 255;
};

class TextScript final : public Component {
private:
    void OnCreate() override { rateMeText = Get<Label>(); }
    void OnEnable() override;

    Ref<Label> rateMeText;
};

}  // namespace RateMePlugin
