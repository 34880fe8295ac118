/*
 * Carries an object along a linked chain of points. BeginPoint runs the ride as one routine: it
 * starts with itself, moves the object to a point, waits for that point's action, and goes on to
 * NextPoint until the chain ends or the object is gone. The actions run the base action first, so
 * ObjectOnPoint fires and a frame passes before a point does its own work.
 */
#include "dayflow/conveyor/way_points.h"

#include "dayflow/conveyor/parcel_generator.h"
#include "dayflow/parcels/parcel.h"
#include "extenders/extenders.h"

namespace Torvane::ScenesManagment {

void AWayPoint::Describe(Schema& schema) {
    schema.Field("SpeedMoveToPoint", &AWayPoint::SpeedMoveToPoint);
    schema.Field("MoveToPointTime", &AWayPoint::MoveToPointTime);
    schema.Field("NextPoint", &AWayPoint::NextPoint);
}

Routine AWayPoint::PointAction(Ref<SceneObject> object) {
    ObjectOnPoint(object);
    co_await NextFrame();
}

void BeginPoint::Describe(Schema& schema) {
    AWayPoint::Describe(schema);
    schema.Field("SpriteOrder", &BeginPoint::SpriteOrder);
    schema.Method("StartHandleWay", &BeginPoint::StartHandleWay);
}

// The ride's first step goes to the begin point itself. Time 0 selects the move by speed, and the
// huge speed makes it practically a jump.
void BeginPoint::OnCreate() {
    SpeedMoveToPoint = 10000;
    MoveToPointTime = 0;
}

Routine BeginPoint::HandleWayPoints(Ref<SceneObject> object) {
    for (Ref<AWayPoint> point = this; point && object; point = point->NextPoint) {
        // A set time wins over the speed. With both at 0 the timed move is taken too, because a
        // move at speed 0 would get nowhere.
        if (point->MoveToPointTime != 0 || point->SpeedMoveToPoint == 0) {
            co_await TransformExtender::MoveOverSeconds(object, point, point->MoveToPointTime);
        } else {
            co_await MoveWithSpeed(object, point, point->SpeedMoveToPoint);
        }
        co_await point->PointAction(object);
    }
}

Routine BeginPoint::PointAction(Ref<SceneObject> object) {
    co_await AWayPoint::PointAction(object);
    object->SetParent(Owner());
    if (const auto parcel = object->GetInChildren<Parcel>()) parcel->SetSpriteOrder(SpriteOrder);
    SetToTransformGlobal(object, Owner());
}

void RotationPoint::Describe(Schema& schema) {
    AWayPoint::Describe(schema);
    schema.Field("ApplyedTransform", &RotationPoint::ApplyedTransform);
    schema.Field("ApplyTime", &RotationPoint::ApplyTime);
}

Routine RotationPoint::PointAction(Ref<SceneObject> object) {
    co_await AWayPoint::PointAction(object);
    co_await SetOnPositionAndRotationOverSecondsNoMoreThen360(object, ApplyedTransform, ApplyTime);
}

void EndPoint::OnCreate() {
    Sticker.SetValue(FindComponent<DesireSticker>(true));
}

Routine EndPoint::PointAction(Ref<SceneObject> object) {
    co_await AWayPoint::PointAction(object);
    // The number has to be read before the object is destroyed below.
    if (object->GetInChildren<Parcel>(true)->NumberOfDepartment == Sticker.Value()->Number) {
        --ParcelGenerator::Shared->GeneratedPackagesWithRightDepartments;
    }
    object->Destroy();
}

}  // namespace Torvane::ScenesManagment
