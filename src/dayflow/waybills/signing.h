// Signing a waybill: an older child scribbles in the box until the bar is full, and a younger one taps once.
#pragma once

#include <vector>

#include "dayflow/waybills/waybill.h"
#include "engine/physics/physics.h"
#include "framework/state/game_enums.h"

namespace engine {
class Image;
class LineRenderer;
}  // namespace engine

namespace Quorvel {

/// Draws the child's strokes over the collider "SignatureArea" as one line, and times them.
class SignatureAreaController final : public Component, public PressListener {
public:
    static void Describe(Schema& schema);

    /// At every press, on the area or not.
    Event<> OnSignatureStarted;
    Event<> OnSignatureReady;
    Ref<Image> progressBar;
    /// The seconds of drawing that make a signature.
    float significationTime = 2;
    Ref<LineRenderer> lineRenderer;
    /// Follows the end of the line.
    Ref<SceneObject> pen;
    bool isDrawingAllowed = false;

    void DestroySignature();

private:
    void OnCreate() override;
    void Update() override;
    void OnRelease() override;
    void UpdateLinePoint(Vec2 point);

    float mouseOverTime = 0;
};

inline namespace LevelController {

/// Only the first signing of a run is explained and has hints.
class SignTheWaybillController final : public WaybillController {
public:
    static void Describe(Schema& schema);

    /// Lays a new waybill over the scene, `rise` above the middle of the view.
    static Ref<SignTheWaybillController> Open(float rise = 0);
    /// The newest, while it lives.
    static Ref<SignTheWaybillController> instance() { return *_instance; }
    static inline RunState<bool> IsSignificationLevelPlayedOnce;

    Ref<SceneObject> skipButton;
    Ref<SignatureAreaController> signatureAreaController;
    Ref<SceneObject> progressBar;
    std::vector<Ref<Sprite>> defaultSignatures;
    /// The seconds after which the game signs for an older child.
    int autoLevelEndDelay = 20;
    /// The hint's path. The third point is where it taps for the youngest.
    std::vector<Ref<SceneObject>> fingerWay;

    void PlayLevelEnd();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override { Start(Begin()); }
    void Update() override;

    Routine Begin();
    Routine PlayGamePhase(GamePhase phase);
    void PlayAfterIntroLogic();
    Routine StartDelayedEndLevel(float delay);
    void FingerTutorial();
    void Check();

    static inline RunState<Ref<SignTheWaybillController>> _instance;
    float cameraStartSize = 5;
    AgeCategory ageCategory = AgeCategory::FIVE_PLUS;
};

}  // namespace LevelController

/// A whole signing. It ends as the sheet begins to slide away, and leaves it in the scene.
Routine SignBill(float rise = 0);

}  // namespace Quorvel
