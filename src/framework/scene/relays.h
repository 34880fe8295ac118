// Small components that start animations, or that buttons and animation events call.
#pragma once

#include "engine/script.h"
#include "engine/ui/pointer.h"

namespace engine {
class Animator;
}

/// Holds its animation back for up to 20 s. Its removal kills every tween in the game, not only its own.
class StarExplosion final : public Component {
public:
    static void Describe(Schema& schema);

    /// By default that of its own object.
    Ref<Animator> anim;

private:
    void OnCreate() override;
    void OnDestroy() override;
};

/// Starts a state at a random time, so that copies of a prop do not move in step.
class StartAnimationRanomTime final : public Component {
public:
    static void Describe(Schema& schema);

    std::string AnimName;

private:
    void OnStart() override;
};

class LangPanel final : public Component {
public:
    static void Describe(Schema& schema);

    /// Slides the panel in and out by turns.
    void ShowPanel();

private:
    bool show = false;
};

class ActiveSetter final : public Component {
public:
    static void Describe(Schema& schema);

    Ref<SceneObject> target;
    bool ActivityValue = false;

    void SetActvity() { target->SetActive(ActivityValue); }
};

class AnimationPlayer final : public Component {
public:
    static void Describe(Schema& schema);

    /// By default that of its own object.
    Ref<Animator> animator;

    void PlayAnimation(const std::string& name);
};

class PlaySoundAnim final : public Component {
public:
    static void Describe(Schema& schema);

    /// One effect at a time.
    void PlaySound(const std::string& name);
};

/// Marks for scenes; they do nothing.
class AudioPlayer final : public Component {};
class Item final : public Component {};

/// Starts the menu's music.
class MainMenuController final : public Component {
    void OnStart() override;
};

/// Nudges `green` along the main axis of a drag's first step.
class SmoothScroll final : public Component, public DragListener {
public:
    static void Describe(Schema& schema);

    Ref<SceneObject> green;

    void OnDragBegin(const PointerEvent& event) override;
};
