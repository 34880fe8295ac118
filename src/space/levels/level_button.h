// One numbered planet of the planet map, and the dotted line that leads on from it.
#pragma once

#include "engine/script.h"
#include "space/levels/level_record.h"

namespace engine {
class Animator;
class BoxCollider;
class LineRenderer;
struct Gesture;
}  // namespace engine

class DottedLineRenderer final : public Component {
public:
    void SetTarget(Ref<SceneObject> object) { target = object; }

private:
    void OnStart() override;
    void LateUpdate() override;

    Ref<LineRenderer> lR;
    Ref<SceneObject> target;
};

/// Its object's name is the level's number. Children tagged "flag", "lock", "done" and "next" show how things stand.
class LevelButton final : public Component {
public:
    using GameTypes = LevelRecord::GameTypes;
    using PuzzleTypes = LevelRecord::PuzzleTypes;
    using TubeTypes = LevelRecord::TubeTypes;
    using AssociationTypes = LevelRecord::AssociationTypes;
    using TubeItemType = ::TubeItemType;
    using PlanetType = ::PlanetType;

    static void Describe(Schema& schema);

    static inline StaticEvent<Ref<LevelButton>> OnLevelButtonClick;
    /// The number of the level where the player is.
    static inline RunState<int> curPlanetNumber;

    /// The buttons that are the children of `group`, which may be a template.
    static std::vector<Ref<LevelButton>> ChildrenOf(Ref<SceneObject> group);

    /// The design with this button's number and picture. It also works before the button has started.
    LevelRecord Record() const;
    Picture GetPlanetSprite() const;

    LevelRecord level;
    bool isUnlocked = false;
    bool isComplete = false;
    Ref<DottedLineRenderer> line;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    void InitAnimator();
    void SetTouch() { *isTouched = true; }
    void OnButtonClick(const Gesture& gesture);
    Ref<SceneObject> ShowTagged(std::string_view tag, bool shown);

    static inline RunState<bool> isTouched;
    Ref<Animator> animator;
    Ref<BoxCollider> thisCollider;
    Ref<SceneObject> flag;
    Ref<SceneObject> levelLock;
};
