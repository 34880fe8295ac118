#pragma once

#include "services/scenes/scene_offer.h"
#include "services/scenes/scenes.h"

namespace KUZ::SceneManagement {

/// The morning's cut-scenes run for long without a touch, and the screen must not go to sleep in them.
class SleeplessSceneOffer final : public SleeplessSceneBaseOffer {
public:
    SceneNames ScenesList() const override {
        return {EnumName(Scenes::CutScene1_MorningAwake), EnumName(Scenes::CutScene2_MorningCameToWork)};
    }
};

}  // namespace KUZ::SceneManagement
