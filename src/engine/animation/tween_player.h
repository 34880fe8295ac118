#pragma once

#include "engine/animation/tween.h"

namespace engine {

/// A tween of its object's local pose, authored in a scene: a swaying sign, a breathing button.
class TweenPlayer final : public Component {
public:
    enum class Kind { Move, Scale, Rotate };

    static void Describe(Schema& schema);

    Kind kind = Kind::Scale;
    Vec3 to = Vec3::All(1);
    float seconds = 1;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool autoPlay = true;

    void Play() { _tween.Play(); }
    void Pause() { _tween.Pause(); }

private:
    void OnCreate() override;
    void OnDestroy() override { _tween.Kill(); }

    Tween _tween;
};

}  // namespace engine
