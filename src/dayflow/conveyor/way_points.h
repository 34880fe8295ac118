// The chain of points along which a tray rides.
#pragma once

#include "engine/script.h"
#include "framework/state/observable.h"

namespace Torvane {
class DesireSticker;
}

namespace Torvane::ScenesManagment {

class AWayPoint : public Component {
public:
    static void Describe(Schema& schema);

    float SpeedMoveToPoint = 2;
    /// When not 0, the move to this point takes this long, whatever the speed.
    float MoveToPointTime = 0;
    Ref<AWayPoint> NextPoint;
    Event<Ref<SceneObject>> ObjectOnPoint;

    /// What the point does with an object that has arrived; the ride waits for it.
    virtual Routine PointAction(Ref<SceneObject> object);

protected:
    AWayPoint() = default;
};

/// Takes an object as its child, and sends it on its way.
class BeginPoint final : public AWayPoint {
public:
    static void Describe(Schema& schema);

    int SpriteOrder = 0;

    Routine HandleWayPoints(Ref<SceneObject> object);
    void StartHandleWay(Ref<SceneObject> object) { Start(HandleWayPoints(object)); }
    Routine PointAction(Ref<SceneObject> object) override;

private:
    void OnCreate() override;
};

/// Moves and turns an object onto another's pose.
class RotationPoint final : public AWayPoint {
public:
    static void Describe(Schema& schema);

    Ref<SceneObject> ApplyedTransform;
    float ApplyTime = 2;

    Routine PointAction(Ref<SceneObject> object) override;
};

/// Destroys what reaches it, which makes room on the belt for another right parcel.
class EndPoint final : public AWayPoint {
public:
    CachedProp<Ref<DesireSticker>> Sticker{{}, nullptr};

    Routine PointAction(Ref<SceneObject> object) override;

private:
    void OnCreate() override;
};

}  // namespace Torvane::ScenesManagment
