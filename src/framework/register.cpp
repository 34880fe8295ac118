#include "framework/register.h"

#include "engine/scene/registry.h"
#include "framework/hints/judge.h"
#include "framework/input/register.h"
#include "framework/root/game_manager.h"
#include "framework/scene/object_pool.h"
#include "framework/sorting/sorters.h"

using namespace Torvane;

void RegisterFramework(engine::Registry& registry) {
    registry.Add<GameManager, PoolManager>();
    registry.Add<LayerSorter, GroupSorter, RendererOrderSetter>();
    registry.Add<Timer>();
    RegisterInput(registry);

    registry.BeforeFirstScene += &GameManager::InitGame;
}
