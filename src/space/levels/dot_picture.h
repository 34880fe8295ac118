// One dot picture: a ring of stars, joined in order from any of them and either way round.
#pragma once

#include "engine/script.h"

namespace engine {
class BoxCollider;
class LineRenderer;
class WorldText;
struct Gesture;
}  // namespace engine

class EnCirclePoint final : public Component {
public:
    static void Describe(Schema& schema);

    /// Raised in every frame in which a finger is on an active point.
    static inline StaticEvent<Ref<EnCirclePoint>> ActivatePiontEvent;

    void CheckPiont(const Gesture& gesture);
    void Activate() { SetReacting(true); }
    void DeActivate() { SetReacting(false); }
    /// Also lights the star.
    void SetNumber(int number);
    void SetTarget(Vec2 target);
    /// Invites a touch.
    void SetGlowing(bool glowing) { glow->SetActive(glowing); }

    Ref<WorldText> text;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void SetReacting(bool reacting);

    Ref<BoxCollider> thisCollider;
    Ref<SceneObject> star;
    Picture litStar;
    Ref<SceneObject> glow;
    Vec2 lineTarget;
    bool isActive = false;
    bool isTargetPresent = false;
    Ref<LineRenderer> line;
};

class EnCircleController final : public Component {
public:
    enum class Directions { Left, Right };

    static void Describe(Schema& schema);

    static inline StaticEvent<> FinishEncircle;

    /// Whether a touch on that point would join it now.
    bool Accepts(Ref<EnCirclePoint> point) const;
    void ActivatePoint(Ref<EnCirclePoint> point);
    void SetTouchPosition() { isTouchActive = true; }
    void ReleaseTOuch() { isTouchActive = false; }
    void SetNeighbourPoints(Ref<EnCirclePoint> point);
    /// Reorders `allPoints` to run that way round, from the one after `from` to `from` itself.
    void CreateSequenceFromPoint(Ref<EnCirclePoint> from, Directions way);
    void CheckForWin();
    void Win();

    /// The points joined so far. The start counts a second time when the loop closes.
    int completeIndex = 0;
    std::vector<Ref<EnCirclePoint>> allPoints;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void Update() override;
    void Join(Ref<EnCirclePoint> point);
    Routine Reveal();

    Ref<Sprite> picture;
    /// The rubber band from the last point to the finger.
    Ref<LineRenderer> line;
    bool isStartPointSelected = false;
    bool isDirectionSelected = false;
    bool isConnecting = true;
    bool isTouchActive = false;
    Ref<EnCirclePoint> lastPoint, startPoint;
    Ref<SceneObject> PointsGroup;
    Ref<SceneObject> PointPrefab;
    /// The start's predecessor and successor.
    std::vector<Ref<EnCirclePoint>> neighbourPoints;
    Directions direction = Directions::Left;
};
