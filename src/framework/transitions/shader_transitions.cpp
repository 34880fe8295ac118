/*
 * Turns a requested effect into a configured object and plays it over a scene change.
 * `StartTransition` builds the effect and hands it to the player, which captures the screen, loads
 * the scene and hooks `Paint` into the debug overlay. `Update` then advances the clock, and
 * `Paint` turns it into progress, until the total time is up and both the effect and the picture
 * are released. The effect, the picture and the overlay hook live and end together.
 */
#include "framework/transitions/shader_transitions.h"

#include "engine/render/drawing.h"
#include "engine/render/painter.h"
#include "services/scenes/scenes.h"

namespace Torvane {

void TransitionPlayer::Play(std::unique_ptr<TransitionEffect> effect) {
    // The refused effect is destroyed on return, and its scene isn't loaded.
    if (_effect) return Log::Warning("A transition effect is already playing.");
    const std::string scene = EnumName(static_cast<KUZ::Scenes>(effect->nextScene));
    if (!Stage::CanLoad(scene)) return Log::Error("There is no scene number {}.", effect->nextScene);

    // Captured before the load, while the old scene is still there to be drawn. Both checks come
    // earlier, so a refusal leaves the player untouched.
    _lastScene = Texture::FromBitmap(DrawToBitmap());
    _effect = std::move(effect);
    _elapsed = 0;
    Stage::Load(scene);
    OnOverlay(Overlay::Debug) += {this, &TransitionPlayer::Paint};
}

void TransitionPlayer::Update() {
    if (!_effect) return;
    // Real time keeps the effect running when game time is slowed or paused.
    _elapsed += Time::RealDelta();
    if (_elapsed < _effect->TotalSeconds()) return;
    // Unhooked before the release, because `Paint` uses the effect and the picture without a
    // check.
    OnOverlay(Overlay::Debug) -= {this, &TransitionPlayer::Paint};
    _effect.reset();
    _lastScene.reset();
}

void TransitionPlayer::Paint(Painter& painter) const {
    // Scales the unit square to the whole target, so that effects can work in fractions; the
    // former transform is put back afterwards.
    const Affine pixels = std::exchange(painter.transform, Affine::Of({}, {}, {painter.Size(), 1}));
    _effect->Paint(painter, *_lastScene, InverseLerp(0, _effect->TotalSeconds(), _elapsed));
    painter.transform = pixels;
    // `FishEyeEffect` ends in additive mode, which would otherwise spill into whatever is drawn
    // next.
    painter.blend = BlendMode::Normal;
}

}  // namespace Torvane

namespace {

using namespace Torvane;
using Effects = ShaderTransitions::SceneToSceneEffects;

template <class Effect, class Setup>
std::unique_ptr<TransitionEffect> Make(Setup setUp) {
    auto effect = std::make_unique<Effect>();
    setUp(*effect);
    return effect;
}

std::unique_ptr<TransitionEffect> Squares(int columns, int rows, float smoothness, std::optional<Color> color = {}) {
    return Make<SquaresEffect>([&](auto& squares) {
        squares.columns = columns;
        squares.rows = rows;
        squares.smoothness = smoothness;
        // Without a colour the effect's own default stays.
        squares.squareColor = color.value_or(squares.squareColor);
    });
}

std::unique_ptr<TransitionEffect> FishEye(float size, float zoom, float colorSeparation) {
    return Make<FishEyeEffect>([&](auto& lens) {
        lens.size = size;
        lens.zoom = zoom;
        lens.colorSeparation = colorSeparation;
    });
}

std::unique_ptr<TransitionEffect> MakeEffect(Effects effect) {
    switch (effect) {
        case Effects::Default: break;
        case Effects::Fade: return Make<FadeEffect>([](auto& fade) { fade.fadedDelay = 0.2f; });
        case Effects::VerticalSlices:
            return Make<VerticalSlicesEffect>([](auto& slices) { slices.divisions = Random::Range(3, 20); });
        case Effects::TriangleSlices:
            return Make<TriangleSlicesEffect>([](auto& slices) { slices.divisions = Random::Range(2, 10); });
        case Effects::Blur: return Make<BlurEffect>([](auto& blur) { blur.blurMax = 0.01f; });
        // A smoothness of 0 makes tiles switch at once instead of blending.
        case Effects::BigSquares: return Squares(5, 4, 0);
        case Effects::LittleSquares: return Squares(64, 45, 0.1f, Color::Hex(0xFFEB04));
        case Effects::Ripples:
            return Make<RippleEffect>([](auto& ripple) {
                ripple.amplitude = 1500;
                ripple.speed = 20;
            });
        case Effects::FishEye: return FishEye(0.08f, 10, 3);
        case Effects::FishEyeAlt: return FishEye(0.2f, 100, 0.1f);
        case Effects::Dooraway:
            return Make<DoorwayEffect>([](auto& doorway) {
                doorway.perspective = 1.5f;
                doorway.depth = 3;
            });
        case Effects::DoorwayReversed:
            return Make<DoorwayEffect>([](auto& doorway) {
                doorway.perspective = 1.1f;
                // `depth` isn't set here and stays at 2.
                doorway.runInReverse = true;
            });
        case Effects::Wind: return Make<WindEffect>([](auto& wind) { wind.size = 0.3f; });
        case Effects::WindCurved:
            return Make<WindEffect>([](auto& wind) {
                wind.size = 0.3f;
                wind.curved = true;
                wind.verticalSegments = 300;
            });
    }
    // Reached by `Default` and by numbers outside the enumeration; `StartTransition` takes null as
    // nothing to do.
    return nullptr;
}

}  // namespace

void ShaderTransitions::StartTransition(int target, float transition_duration, SceneToSceneEffects effect) {
    auto transition = MakeEffect(effect);
    if (!transition) return;
    transition->nextScene = target;
    const bool keepsOwnDuration =
        effect == Effects::Fade || effect == Effects::VerticalSlices || effect == Effects::TriangleSlices;
    // The others keep the base duration of 0.5, so the fade lasts 2 * 0.5 + 0.2 = 1.2 seconds in
    // all.
    if (!keepsOwnDuration) transition->duration = transition_duration;
    TransitionPlayer::Instance()->Play(std::move(transition));
}
