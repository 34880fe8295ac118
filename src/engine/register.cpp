/*
 * Adds the engine's component types to one registry: animation, rendering and audio types
 * directly, physics and interface types through their own functions, which are given the same
 * registry. A type in one of the groups added here has to have its header included above.
 */
#include "engine/register.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/track_player.h"
#include "engine/animation/tween_player.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/register.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/paint_mask.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite.h"
#include "engine/render/visibility.h"
#include "engine/scene/registry.h"
#include "engine/ui/register.h"

namespace engine {

void RegisterEngine(Registry& registry) {
    registry.Add<TweenPlayer>();
    registry.Add<Camera, Sprite>();
    registry.Add<ParticleEmitter, LineRenderer, MaskedSprite, VisibilityWatcher>();
    RegisterPhysics(registry);
    RegisterInterface(registry);
    registry.Add<AudioSource>();
    registry.Add<Animator, ClipPlayer, TrackPlayer, Sway>();
}

}  // namespace engine
