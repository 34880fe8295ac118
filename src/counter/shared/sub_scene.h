// Scenes that a counter task shows on top of itself for a while.
//
//     co_await SubScene::Open("Payment", scene);
//     co_await Until([] { return PaymentMoneyController::instance()->isLevelEnded; });
//     co_await SubScene::Close("Payment", scene);
//
// The script that does so must not lie below `scene`, which is switched off in between.
#pragma once

#include "engine/script.h"

namespace SubScene {

/// Darkens the screen, swaps the host's content for the sub-scene, and lightens.
Routine Open(std::string name, Ref<SceneObject> hostContent);
/// The way back. `whileDark` may pose the content, whose animators have been reset, before it is seen.
Routine Close(std::string name, Ref<SceneObject> hostContent, Callback<> whileDark = {});

}  // namespace SubScene

/// On the root of a sub-scene that is drawn about the origin: brings it in front of the host's camera.
class SubSceneRoot final : public Component {
public:
    static void Describe(Schema& schema);

    /// What the scene needs only when it is opened by itself, such as a camera. Author it inactive.
    Ref<SceneObject> whenAlone;

    bool IsAlone() const { return Owner().GetScene() == Stage::Active(); }

private:
    void OnCreate() override;
};
