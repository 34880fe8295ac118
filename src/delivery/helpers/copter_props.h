// Small components for scenes with a quadcopter.
#pragma once

#include "engine/animation/animator.h"
#include "engine/script.h"

/// Marks a quadcopter.
class Quadcopter final : public Component {
public:
    static void Describe(Schema& schema);

    int number = 0;
};

/// A number sign that tells its animator to "show" a while after the start.
class QuadcopterDelivery3_CanvasNumber final : public Component {
private:
    void OnCreate() override { anim = Get<Animator>(); }
    void OnStart() override { Start(ShowLater()); }
    Routine ShowLater();

    Ref<Animator> anim;
};

/// Steps backwards through copter templates with the right arrow key, making a copy of each and storing the choice.
class QuadcopterSelector final : public Component {
public:
    enum class Direction { Left, Right };

    static void Describe(Schema& schema);

    int curWeapon = 0;
    int currentWeapon = 0;
    std::vector<Ref<SceneObject>> copters;
    std::vector<Ref<SceneObject>> points;
    Direction dir = Direction::Left;
    /// Blocks the stepping.
    bool changeRight = false;
    int counter = 0;
    bool changeLeft = false;
    Ref<SceneObject> nextCopter;
    Ref<SceneObject> currentCopter;

    /// Does nothing when there are no copters.
    void Right();

private:
    void Update() override;
};
