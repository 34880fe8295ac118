#pragma once

#include "engine/script.h"

namespace engine {
class Animator;
}

/// Tavi's talk on the phone, shown on top of the call scene. Skipping it ends the whole task.
class CutSceneOfficeController final : public Component {
public:
    static void Describe(Schema& schema);

    static inline RunState<Ref<CutSceneOfficeController>> instance;

    bool isCutSceneEnded = false;
    /// This talk is the last, and ends the task.
    bool canMoveNextScene = false;
    Ref<Animator> tavvi;

    bool IsCutSceneEnded() const { return isCutSceneEnded; }
    void SetCanMoveNextScene(bool can) { canMoveNextScene = can; }
    void NextScene();

private:
    void OnCreate() override { *instance = this; }
    void OnStart() override;
    void OnDestroy() override { WithdrawSkip(); }
    Routine Process();
    void WithdrawSkip();
};
