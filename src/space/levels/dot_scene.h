// The dot-connecting level: a number of pictures, each drawn at random.
#pragma once

#include "space/levels/level_game.h"

namespace engine {
class AudioSource;
}

class EncircleSceneController final : public LevelGame {
public:
    static void Describe(Schema& schema);

    static inline RunState<Ref<EncircleSceneController>> Instance;

    void OnEncircleComplete() { CheckForCompleteLevel(); }
    void CheckForCompleteLevel();
    void Win();

    /// The picture on the screen.
    Ref<SceneObject> zodiak;
    /// Its pitch climbs through each picture.
    Ref<AudioSource> pointCompleteSource;

private:
    void OnCreate() override { *Instance = this; }
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    int encircleCount = 0;
    int maxEncircles = 0;
    std::vector<Ref<SceneObject>> encirclesPrfabs;
};
