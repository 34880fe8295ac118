// Stamping a waybill: one tap on the box brings the stamp down on it.
#pragma once

#include <vector>

#include "dayflow/waybills/waybill.h"
#include "engine/physics/physics.h"
#include "engine/render/picture.h"

namespace Quorvel {

/// Reports the first press that somebody listens for.
class StampAreaController final : public Component, public PressListener {
public:
    Event<> OnAreaClicked;

private:
    void OnPress() override;

    bool isAreaClickedOnce = false;
};

inline namespace LevelController {

class StampTheWaybillController final : public WaybillController {
public:
    static void Describe(Schema& schema);

    /// Lays a new waybill over the scene, `rise` above the middle of the view.
    static Ref<StampTheWaybillController> Open(float rise = 0);
    /// The newest, while it lives.
    static Ref<StampTheWaybillController> instance() { return *_instance; }

    Ref<StampAreaController> stampAreaController;
    Ref<SceneObject> stampTool;
    /// At rest, and pressing.
    std::vector<Picture> stampToolSprites;
    /// The print.
    Ref<SceneObject> stampTemplate;
    float stampMovementTime = 0.5f;
    Ref<SceneObject> fignerTapPos;

    void MoveStampToArea() { Start(MakeStamp()); }

private:
    void OnCreate() override { *_instance = this; }
    void OnStart() override { Start(Begin()); }

    Routine Begin();
    Routine PlayGamePhase(GamePhase phase) { return phase == GamePhase::START ? Explain() : PutAway(); }
    Routine Explain();
    Routine MakeStamp();
    void LeavePrint();
    Routine PutAway();
    void FingerTutorialTap();
    void Check();

    static inline RunState<Ref<StampTheWaybillController>> _instance;
    bool isStamped = false;
};

}  // namespace LevelController

/// A whole stamping. It leaves the sheet in the scene, and the camera at size 5.
Routine StampBill(float rise = 0);

}  // namespace Quorvel
