#pragma once

#include "dayflow/map/game_map_scene.h"
#include "dayflow/waybills/waybill.h"

namespace Quorvel {

/// Makes a task of the waybill on its object, for the scenes that hold nothing else.
class WaybillScene final : public Component {
    void OnStart() override { Start(Host()); }

    Routine Host() {
        co_await Get<WaybillController>()->WaitForEnd();
        co_await Seconds(1);
        GameMapScene::TransitHereAfterEndOfTask();
    }
};

}  // namespace Quorvel
