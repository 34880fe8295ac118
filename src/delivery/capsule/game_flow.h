// The course of the capsule drop: wind up the dial, steer the capsule down through the gusts, hand the parcel over.
#pragma once

#include "delivery/capsule/events_manager.h"
#include "framework/input/base_subscriber.h"

class QuadroDelivery3_PlayerController;

namespace Minigame1_3 {

class PanelsManager;

/// Runs the two parts. A scene in which only `secondScene` is active begins with the descent.
class PlayGroundManager final : public BaseSubscriber {
public:
    static void Describe(Schema& schema);

    static inline RunState<Ref<PlayGroundManager>> Instance;

    float nmbrOfNeedRotations = 1;
    float decreaseSpeed = 0;
    /// Seconds that the descent takes, without its pauses.
    float decreaseTime = 0;
    Ref<SceneObject> firstScene;
    Ref<SceneObject> secondScene;

    float NmbrOfNeedRotations() const { return nmbrOfNeedRotations; }
    float DecreaseSpeed() const { return decreaseSpeed; }
    float DecreaseTime() const { return decreaseTime; }

    void StartGame() {}
    void CheckFirstPanel();
    void ProgressComplete();
    void NextScene();
    void SecondSceneActive();
    void GameComplete();

private:
    void OnCreate() override { *Instance = this; }
    void OnStart() override;
    void Subscribe() override;
    void Unsubscribe() override;

    void ShowPart(bool second);

    Ref<PanelsManager> panelsManager;
};

/// Chooses and directs the receiver, calms the wind for the youngest, and ends the task.
class QuadcopterDelivery3Controller_2 final : public BaseSubscriber {
public:
    static void Describe(Schema& schema);

    /// The characters of whom one waits for the parcel.
    std::vector<Ref<QuadroDelivery3_PlayerController>> list_quadroDelivery3_Parcels;
    Ref<QuadroDelivery3_PlayerController> currentPlayer;

private:
    void OnStart() override;
    void Update() override;
    void Subscribe() override;
    void Unsubscribe() override;

    void ChooseReceiver();
    void AllowJumping() { isJumpingAllowed = true; }
    void ForbidJumping() { isJumpingAllowed = false; }
    void HandOver();
    void Finish() { Start(IeFinish()); }

    Routine IePlayerLookAt();
    Routine IeJoy();
    Routine IeFinish();

    RoutineHandle ieJumper;
    bool isDecreasingGame = true;
    bool isJumpingAllowed = false;
    float nextJump = 0;
};

/// Says how to turn the dial, until the child does, and has a finger tap each control button that is showing.
class Tutorial final : public BaseSubscriber {
public:
    static void Describe(Schema& schema);

    /// The hints. A scene calls it again when it brings buttons in later.
    void FingerTutorialInitialize();
    /// The spoken line.
    void FingerTutorialStart();
    void TutorialComplete(float rotate);

private:
    void OnStart() override;
    void Subscribe() override;
    void Unsubscribe() override;
};

}  // namespace Minigame1_3
