// Loading a scene behind a full-screen effect. The game's own scene switch fades instead.
#pragma once

#include "framework/root/scene_singleton.h"
#include "framework/transitions/effects.h"

namespace Torvane {

/// Captures the screen, loads the next scene and plays an effect over it, in real time.
class TransitionPlayer final : public SceneSingleton<TransitionPlayer> {
public:
    /// Refused, with a warning, while another effect plays.
    void Play(std::unique_ptr<TransitionEffect> effect);
    /// Null between transitions.
    const TransitionEffect* Current() const { return _effect.get(); }

private:
    void Update() override;
    void Paint(Painter& painter) const;

    std::unique_ptr<TransitionEffect> _effect;
    std::shared_ptr<Texture> _lastScene;
    float _elapsed = 0;
};

}  // namespace Torvane

class ShaderTransitions {
public:
    enum class SceneToSceneEffects {
        Default,
        Fade,
        VerticalSlices,
        TriangleSlices,
        Blur,
        BigSquares,
        LittleSquares,
        Ripples,
        FishEye,
        FishEyeAlt,
        Dooraway,
        DoorwayReversed,
        Wind,
        WindCurved,
    };

    /// `target` is the number of a `Scenes` value. The fade and the slices keep their own durations, and `Default`
    /// does nothing at all.
    static void StartTransition(int target, float transition_duration, SceneToSceneEffects effect);
};
