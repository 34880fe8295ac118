// What moves the rope flight's parcel: the winch with its buttons, and the wind.
#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/render/line_renderer.h"
#include "engine/script.h"
#include "engine/ui/controls.h"

namespace Quorvel {

/// Winds the rope while an arrow, or the key W or S, is held. The quadcopter must fly well above the origin.
/// The rope is drawn as a curve through its middle, which trails behind the ends like a weight on a spring, so that
/// it bows against the quadcopter's motion and wobbles when it stops.
class QuadcopterRopeControl final : public Component {
public:
    static void Describe(Schema& schema);

    Ref<SceneObject> parcel;
    Ref<LineRenderer> rope;
    Ref<SceneObject> quadcopter;
    /// Squared.
    float ropeLength = 0;

    void OnUpArrowDown();
    void OnUpArrowUp() { _isUpArrowPressed = false; }
    void OnDownArrowDown();
    void OnDownArrowUp() { _isDownArrowPressed = false; }

private:
    void Update() override;
    void LateUpdate() override;

    void DrawRope();

    bool _isUpArrowPressed = false;
    bool _isDownArrowPressed = false;
    std::optional<Vec2> _middle;
    Vec2 _middleVelocity;
};

/// Makes authored calls when its interface object is pressed and when it is let go.
class WinchButton final : public Component, public PointerPressListener {
public:
    static void Describe(Schema& schema);

    SceneEvent<> onDown;
    SceneEvent<> onUp;

    void OnPointerDown(const PointerEvent&) override { onDown(); }
    void OnPointerUp(const PointerEvent&) override { onUp(); }
};

/// Changes the force of the `AreaEffector` beside it every so often, and shows it on a gauge and in the plants.
class WindControl final : public Component {
public:
    static void Describe(Schema& schema);

    Ref<Slider> windIndicator;
    /// Should be well above 100, the least change from one gust to the next.
    float magnitudeLimit = 0;
    /// Seconds between two gusts.
    float differentialTimeStep = 0;
    /// Their children bend.
    std::vector<Ref<SceneObject>> floraParents;

private:
    void OnStart() override;
    Routine Blow();
    float DrawMagnitude(float previousMagnitude) const;
};

}  // namespace Quorvel
