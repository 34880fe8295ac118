/*
 * Registers the framework's components group by group, leaves the input ones to `RegisterInput`,
 * and then adds the hooks that run before the first scene. A component of this layer that scenes
 * are to use has to be named in one of these lists.
 */
#include "framework/register.h"

#include "engine/scene/registry.h"
#include "framework/characters/hero.h"
#include "framework/hints/hints.h"
#include "framework/input/register.h"
#include "framework/root/game_manager.h"
#include "framework/scene/item_spawn.h"
#include "framework/scene/object_pool.h"
#include "framework/scene/relays.h"
#include "framework/scene/screen_components.h"
#include "framework/sorting/sorters.h"
#include "framework/ui/overlay_canvas.h"

using namespace Torvane;

void RegisterFramework(engine::Registry& registry) {
    registry.Add<GameManager, PoolManager>();
    registry.Add<LayerSorter, GroupSorter, RendererOrderSetter>();
    RegisterInput(registry);
    registry.Add<Hero, SoundBehavior, WalkingBehavior, CharacterAnimationParameters>();
    registry.Add<Timer, TalkPhraseHelp, VisibilityHelp, PulsingHelp, Pulse>();
    registry.Add<Quorvel::CanvasUIController, Quorvel::AgeCategoryManager>();
    registry.Add<StarExplosion, StartAnimationRanomTime, LangPanel, ActiveSetter, AnimationPlayer, PlaySoundAnim>();
    registry.Add<AudioPlayer, Item, ItemSpawn, MainMenuController, SmoothScroll>();
    registry.Add<StretchingCameraEffector, ScaleToScreenSize, TimeScaleControl>();

    // Makes the root through `Instance()` and raises `ApplicationInit`, so no scene has to contain
    // a `GameManager` of its own.
    registry.BeforeFirstScene += &GameManager::InitGame;
    registry.BeforeFirstScene += &SleepTimeoutRefresh::Init;
    registry.BeforeFirstScene += &Quorvel::CanvasUIController::CreateAtStartUp;
}
