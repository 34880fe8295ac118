#pragma once

#include "engine/core/random.h"
#include "engine/render/blend_mode.h"
#include "engine/render/renderer.h"

namespace engine {

/// Throws out small copies of a picture. A range is `[least, most]` or one number; each particle draws its own value,
/// from a generator of the emitter's own, so that decoration never changes what happens in the game.
class ParticleEmitter final : public Renderer {
public:
    static void Describe(Schema& schema);

    ParticleEmitter();

    /// With none, a soft-edged dot.
    Picture picture;
    BlendMode blend = BlendMode::Normal;
    /// Each particle takes one of these.
    std::vector<Color> colors;

    /// Particles a second.
    float emissionRate = 10;
    /// Particles at once on `Play`.
    int burst = 0;
    /// Seconds until it stops by itself; 0 is never.
    float duration = 0;
    bool playOnEnable = true;
    /// Begins as if it had long been playing.
    bool prewarm = false;
    /// Whether particles stay behind when the object moves.
    bool worldSpace = false;

    /// The box round the object in which particles are born.
    Vec2 area;
    /// The angle at which they leave, and the width of the fan round it.
    float direction = 90;
    float spread = 0;
    Vec2 speed{1, 1};
    Vec2 lifetime{1, 1};
    /// Degrees a second. Particles that spin start at any angle.
    Vec2 spin;
    /// The longer side, before the object's y scale.
    float startSize = 0.3f;
    /// Ranges over factors of `startSize`.
    Vec2 sizeFactor{1, 1};
    /// What is left of the size at the end of a life.
    float endScale = 1;
    /// The shares of a life spent fading.
    float fadeIn = 0.1f;
    float fadeOut = 0.3f;
    /// An acceleration along the world's axes, felt by all living particles.
    Vec2 force;

    /// Does nothing while it is playing.
    void Play();
    /// The living particles live on.
    void Stop() { _playing = false; }
    bool IsPlaying() const { return _playing; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    Bounds WorldBounds() const override;
    void Draw(Painter& painter) const override;
    Picture MainPicture() const override { return picture; }

private:
    struct Particle {
        Vec2 position, velocity;
        float age, lifetime, size, angle, spin;
        Color color;
    };

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void Advance(float seconds);
    void Emit(int count);
    Vec2 WorldPosition(const Particle& particle) const;
    float WorldSize(const Particle& particle) const;

    Generator _chance;
    std::vector<Particle> _particles;
    bool _playing = false;
    float _played = 0;
    float _due = 0;
};

}  // namespace engine
