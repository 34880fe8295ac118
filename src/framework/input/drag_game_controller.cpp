/*
 * Picks a responder type by the difficulty setting, adds it to the object and hands it the target,
 * after which the controller only passes calls on to it.
 */
#include "framework/input/drag_game_controller.h"

#include "framework/state/game_settings.h"

namespace Torvane {

using namespace InputManagement::Local;

DragGameController::DragGameController(Ref<SceneObject> movable, Ref<Collider> target, const TypeInfo* forTwoYears,
                                       const TypeInfo* forFiveYears) {
    const bool younger = GameSettings::Difficulty().Value() == GameDifficulty::TwoYears;
    const TypeInfo* type = younger ? forTwoYears : forFiveYears;
    // A null type means the default for that same age, whatever was named for the other.
    if (!type) type = younger ? &TypeOf<TapDragToCollider>() : &TypeOf<DragToCollider>();
    // Checked before `Add`, so a throw leaves the object as it was.
    if (!type->Is<IDragableObj>()) throw std::invalid_argument(type->name + " is no IDragableObj");
    _dragControll = movable->Add(*type).As<IDragableObj>();
    _dragControll->SetTargetCollider(target);
}

bool DragGameController::MoveBackIfFinishedNotCorrect() const {
    const auto drag = _dragControll.As<DragToCollider>();
    return drag && drag->MoveBackAtItsPlace;
}

void DragGameController::SetMoveBackIfFinishedNotCorrect(bool moveBack) {
    // With any other responder the request is dropped without notice.
    if (const auto drag = _dragControll.As<DragToCollider>()) drag->MoveBackAtItsPlace = moveBack;
}

}  // namespace Torvane
