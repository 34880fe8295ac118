/*
 * Makes the input components known to the registry. A new concrete responder has to join one of
 * these lists, while abstract bases stay out and checkers are added by `Instance()` on first use.
 */
#include "framework/input/register.h"

#include "engine/scene/registry.h"
#include "framework/input/drag_responders.h"
#include "framework/input/global_input.h"
#include "framework/input/trigger_2d.h"

namespace Torvane {

void RegisterInput(Registry& registry) {
    using namespace InputManagement::Local;
    using namespace InputManagement::Global;
    registry.Add<SelectableBehaviour, TapDragToCollider, DragToCollider, DragInstantiatedTemplateBehaviour>();
    registry.Add<WhileMovingInColliderTimeRecorder, IsUserMakingAnyPlayActionsChecker, UserFingerFolower, Trigger2D>();
}

}  // namespace Torvane
