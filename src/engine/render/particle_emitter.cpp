/*
 * Moves, spawns and paints short-lived copies of a picture. `Play` starts emission, each
 * `LateUpdate` hands the frame's time to `Advance`, and `Advance` ages the living, removes the
 * expired and asks `Emit` for new ones. Positions and velocities are kept in the object's own
 * space, or in the world's when `worldSpace` is set, and `WorldPosition` settles the difference.
 * `Stop` ends only the emission, so `Advance` must go on running to let the remaining particles
 * finish.
 */
#include "engine/render/particle_emitter.h"

#include "engine/core/clock.h"
#include "engine/render/dot.h"
#include "engine/render/painter.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr int MaxParticles = 1000;
constexpr float PrewarmStep = 0.05f;

RunState<Generator> seeds;

}  // namespace

ParticleEmitter::ParticleEmitter() : _chance(seeds->Next()) {}

void ParticleEmitter::Describe(Schema& schema) {
    Renderer::Describe(schema);
    schema.Field("picture", &ParticleEmitter::picture);
    schema.Field("blend", &ParticleEmitter::blend);
    schema.Field("colors", &ParticleEmitter::colors);
    schema.Field("emissionRate", &ParticleEmitter::emissionRate);
    schema.Field("burst", &ParticleEmitter::burst);
    schema.Field("duration", &ParticleEmitter::duration);
    schema.Field("playOnEnable", &ParticleEmitter::playOnEnable);
    schema.Field("prewarm", &ParticleEmitter::prewarm);
    schema.Field("worldSpace", &ParticleEmitter::worldSpace);
    schema.Field("area", &ParticleEmitter::area);
    schema.Field("direction", &ParticleEmitter::direction);
    schema.Field("spread", &ParticleEmitter::spread);
    schema.Field("speed", &ParticleEmitter::speed);
    schema.Field("lifetime", &ParticleEmitter::lifetime);
    schema.Field("spin", &ParticleEmitter::spin);
    schema.Field("startSize", &ParticleEmitter::startSize);
    schema.Field("sizeFactor", &ParticleEmitter::sizeFactor);
    schema.Field("endScale", &ParticleEmitter::endScale);
    schema.Field("fadeIn", &ParticleEmitter::fadeIn);
    schema.Field("fadeOut", &ParticleEmitter::fadeOut);
    schema.Field("force", &ParticleEmitter::force);
    schema.Method("Play", &ParticleEmitter::Play);
    schema.Method("Stop", &ParticleEmitter::Stop);
}

void ParticleEmitter::Play() {
    if (std::exchange(_playing, true)) return;
    _played = 0;
    // Warming needs `_playing` already set, or `Advance` would emit nothing. With a longest life
    // of 2 seconds it takes 40 steps of 0.05. An emitter with a duration is not warmed, as the
    // steps would use that duration up.
    const int warmingSteps = prewarm && duration == 0 ? RoundToInt(lifetime.y / PrewarmStep) : 0;
    for (int i = 0; i < warmingSteps; ++i) Advance(PrewarmStep);
    Emit(burst);
    // A pure burst is over at once, and so can be played again.
    if (burst > 0 && emissionRate == 0) Stop();
}

void ParticleEmitter::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
    // Without this, `Play` would return at once when the object is enabled again.
    Stop();
    _particles.clear();
}

void ParticleEmitter::LateUpdate() {
    Advance(Time::Delta());
}

void ParticleEmitter::Advance(float seconds) {
    // Local particles turn with the object, so the world's force is turned back into its space
    // first.
    const Vec2 pull = worldSpace ? force : (Owner().Rotation().Inverse() * force).XY();
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity += pull * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    // Removal keeps age below lifetime for all that remain, which `Draw` and `WorldSize` count on,
    // and makes room under the limit before `Emit`.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!_playing) return;

    // The fraction is carried over: at 10 a second and frames of 0.016, `_due` grows by 0.16 and
    // reaches 1.12 on the seventh frame, which emits one and keeps 0.12.
    _due += emissionRate * seconds;
    const float whole = std::floor(_due);
    _due -= whole;
    Emit(static_cast<int>(whole));
    _played += seconds;
    if (duration > 0 && _played >= duration) Stop();
}

void ParticleEmitter::Emit(int count) {
    const auto within = [this](Vec2 range) { return _chance.Range(range.x, range.y); };
    const auto around = [this](float width) { return _chance.Range(-width / 2, width / 2); };
    // What exceeds the limit is dropped, not owed: with 990 alive, a burst of 50 adds 10.
    for (count = std::min(count, MaxParticles - ParticleCount()); count > 0; --count) {
        Particle particle{.position = {around(area.x), around(area.y)},
                          .lifetime = std::max(within(lifetime), 0.001f),
                          .size = startSize * within(sizeFactor),
                          .angle = spin == Vec2() ? 0 : around(360),
                          .spin = within(spin)};
        const float heading = Radians(direction + around(spread));
        particle.velocity = Vec2(std::cos(heading), std::sin(heading)) * within(speed);
        if (!colors.empty()) particle.color = colors[_chance.Range(0, static_cast<int>(colors.size()))];
        if (worldSpace) {
            // Converted once, at birth; later moves of the object no longer touch this particle.
            particle.position = Owner().ToWorld(particle.position).XY();
            particle.velocity = Owner().LocalToWorld().Vector(particle.velocity).XY();
        }
        _particles.push_back(particle);
    }
}

Vec2 ParticleEmitter::WorldPosition(const Particle& particle) const {
    return worldSpace ? particle.position : Owner().ToWorld(particle.position).XY();
}

float ParticleEmitter::WorldSize(const Particle& particle) const {
    return particle.size * Lerp(1, endScale, particle.age / particle.lifetime) * Owner().LocalToWorld().y.Length();
}

Bounds ParticleEmitter::WorldBounds() const {
    const Vec3 origin = Owner().Position();
    Bounds bounds{origin, origin};
    for (const Particle& particle : _particles) {
        const Rect covered = Rect::Around(WorldPosition(particle), Vec2(1, 1) * WorldSize(particle));
        bounds.Include({covered.min, origin.z});
        bounds.Include({covered.max, origin.z});
    }
    return bounds;
}

void ParticleEmitter::Draw(Painter& painter) const {
    const Picture& shown = picture ? picture : DotPicture();
    const Vec2 extent = shown->rect.Size();
    // The longer side becomes 1, so 200 by 100 pixels gives 1 by 0.5, and `WorldSize` is the
    // longer side as shown.
    const Rect unit = Rect::Around({}, extent / std::max(extent.x, extent.y));
    // Each particle's transform is built on this copy; multiplying into the painter's own would
    // pile one on another.
    const Affine view = painter.transform;
    painter.blend = blend;
    for (const Particle& particle : _particles) {
        const float life = particle.age / particle.lifetime;
        Color color = particle.color * materialColor;
        // With `fadeIn` at 0.1, a share of 0.05 halves the alpha. A fade of 0 never passes its
        // test, so nothing is divided by zero.
        if (life < fadeIn) color.a *= life / fadeIn;
        if (1 - life < fadeOut) color.a *= (1 - life) / fadeOut;
        painter.transform =
            view * Affine::Of(WorldPosition(particle), Quat::AboutZ(particle.angle), Vec3::All(WorldSize(particle)));
        painter.Quad(shown->texture.get(), unit, color);
    }
}

}  // namespace engine
