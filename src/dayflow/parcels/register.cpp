/*
 * Adds the component and scene types of the parcel games and the waybills to the registry in one
 * call, which RegisterDayFlow makes. Two further namespaces are opened inside the function only,
 * so the rest of the file keeps its own names. The lists hold concrete types: the shared base
 * ParcelGame is absent, while scenes built on it, such as FindParcelsType3InsideScene, are there.
 */
#include "dayflow/parcels/register.h"

#include "dayflow/conveyor/conveyor_game.h"
#include "dayflow/conveyor/parcel_generator.h"
#include "dayflow/conveyor/way_points.h"
#include "dayflow/falling/falling_game.h"
#include "dayflow/parcels/endless_road.h"
#include "dayflow/shelves/finger_helper.h"
#include "dayflow/shelves/shelf_game.h"
#include "dayflow/train/carriage_game.h"
#include "dayflow/train/platform_fingers.h"
#include "dayflow/train/platform_game.h"
#include "dayflow/waybills/signing.h"
#include "dayflow/waybills/stamping.h"
#include "dayflow/waybills/waybill_scene.h"
#include "engine/scene/registry.h"

namespace Torvane {

void RegisterParcels(Registry& registry) {
    using namespace Quorvel;
    using namespace ScenesManagment;
    // A new component of these games needs its entry in one of these lists as well as its include
    // above.
    registry.Add<Parcel, DesireSticker, Cart, RollingWheel, CheckoutCollider, ChildrenHider, EndlessRoad>();
    registry.Add<SignTheWaybillController, SignatureAreaController, StampTheWaybillController, StampAreaController>();
    registry.Add<WaybillScene, FindParcelsType1Scene, FindParcelsType1_FingerHelper, FindParcelsType4Scene>();
    registry.Add<BeginPoint, RotationPoint, EndPoint, ParcelGenerator, Carriage, FindParcelsType2Scene>();
    registry.Add<Train, DisapperableBox, FindParcelsType3Outside_Helper>();
    registry.Add<FindParcelsType3OutsideScene, FindParcelsType3InsideScene>();
}

}  // namespace Torvane
