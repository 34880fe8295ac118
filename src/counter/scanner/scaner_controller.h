// The security check. The child sends four boxes through the X-ray and points out what may not be posted, and the
// officer carries those boxes off. One box is hidden from the X-ray, and is rubbed clear in a close view.
//
// scaner_controller.cpp tells the story, scaner_decisions.cpp reads the child's answers and gives the hints, and
// scaner_close_view.cpp is the ultrasonic scanner.
#pragma once

#include "counter/scanner/boxes.h"
#include "counter/shared/drag_game.h"
#include "framework/state/observable.h"

namespace engine {
class Animator;
class BoxCollider;
}  // namespace engine
namespace KUZ_Tutorials {
class FingerTutorial;
}
namespace Torvane {
class HelpByTimeIfUserDontDoRightAction;
class Hero;
}  // namespace Torvane

/// The child's last deciding action: passing the scanned box as safe, or picking the restricted thing.
enum class DragItemState { none, package, item };

struct CameraProperties {
    Vec3 position;
    float size = 5;
};

/// Sits on the main camera.
class ScanerController final : public DragGame {
public:
    static void Describe(Schema& schema);

    static inline RunState<Ref<ScanerController>> instance;

    Ref<PlayerController> taviController;
    /// The belt, which runs while this is enabled.
    Ref<Animator> xRayConveyor;
    /// Off, then on.
    std::vector<Ref<SceneObject>> lamps;
    /// On the X-ray screen: the outline of a see-through box, and a hidden box.
    Ref<SceneObject> scanerBox;
    Ref<SceneObject> scanerHiddenBox;
    Ref<SceneObject> scaner1Screen;
    Ref<SceneObject> tableCollider;
    // The close view.
    Ref<SceneObject> scaner2Screen;
    Ref<SceneObject> boxScaner2;
    Ref<SceneObject> okButton;
    Ref<SceneObject> scannerHandle;
    std::vector<Ref<SceneObject>> slots;
    /// Where the older child drops an icon.
    Ref<BoxCollider> scaner2Collider;
    /// The template of the scratch-off set.
    Ref<SceneObject> cleaningController;

    /// The box in the scanner, or on its way there.
    Ref<Box> currentBox;
    /// The box that is to leave next, by the belt or with the officer.
    Ref<Box> lastBox;
    DragItemState dragItemState = DragItemState::none;
    /// A decision is awaited.
    bool game2plus = false;
    /// OK is awaited on a clean fourth box.
    bool last = false;
    /// The scanner's head follows the finger.
    bool scanerHandleMove = false;
    /// What the hint points out.
    Ref<SceneObject> pulsingObject;

    bool CheckIsDropCorrect(Ref<DragGame_Parent> target, Ref<SceneObject> held) override;
    Routine MoveToCorrectPlace(Ref<SceneObject> from, Ref<SceneObject> to) override;
    void GameFinished();
    void Lamp(bool isOn);
    void StartHelp();
    void StopHelp();

private:
    static constexpr CameraProperties camera0{{-0.6f, 0.5f, -10}, 5};
    static constexpr CameraProperties camera2{{-3.42f, -0.42f, -10}, 2.75f};

    /// Behind the machine, which hides what is inside it.
    static constexpr int OnBeltOrder = 300;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void Update() override;

    // The story.
    Routine Process();
    void MoveCamera();
    Routine PorterBehaviour();
    void ClearLastBoxAway();
    Routine MoveBoxIntoScaner();
    Routine MoveBoxOutOfScaner();
    Routine MoveBoxAway(Ref<Box> box);
    void BlankScreen();
    Routine CopPackageCheck();
    Routine Confiscate(Ref<Box> box, bool wasFound);
    Routine CopTalking(Ref<Box> box);

    // Decisions and hints.
    Routine StartDragGame();
    void Raycasting();
    void PressOk();
    void PressRestricted(DragGame_Child& thing);
    void TapBox(Ref<Box> box);
    bool RefuseNextBox();
    void EndDecision();
    Routine PulseAndFinishGame(Ref<SceneObject> object);
    Routine PulseFromRest(Ref<SceneObject> object);
    void OnDropItem(Ref<DragGame_Child> child, Ref<DragGame_Parent> target);
    Routine HideItem(Ref<DragGame_Child> child, Ref<DragGame_Parent> target);
    void DragGame_OnItemTaken();
    Ref<SceneObject> HintedObject() const;
    void StopPulse();
    void SayTip1();
    void SayTip2();
    Routine SayTip3();
    Routine SayTip4();
    Routine PointAtOk();
    void Check();

    // The close view.
    Routine UltraSonicScaner();
    Routine ChangeViewToUltrasonicScaner();
    Routine ChangeViewToXRayScaner();
    void ShowView(bool close);
    Routine CleaningGame();
    void MoveHandle();
    void AlignItems();

    Ref<Torvane::Hero> tavi;
    Ref<Torvane::Hero> jiraffe;
    Ref<Torvane::Hero> officer;

    bool lastBoxHadRestricted = false;
    bool allowTap = false;
    /// The first explanation of the screen is still to come.
    bool tutorial = false;
    bool moveCamera = false;
    CameraProperties cameraProp;
    Ref<SceneObject> cleaning;
    bool _inCloseView = false;
    /// Those of the cart's takeable boxes, switched off while the close view covers them.
    std::vector<Ref<BoxCollider>> _coveredBoxes;

    Ref<KUZ_Tutorials::FingerTutorial> finger;
    Ref<Torvane::HelpByTimeIfUserDontDoRightAction> _helpByTimeIfUserDontTakeRightStuff;
    Torvane::ActionSlot _userSelectedRightStuff;
    Torvane::ActionSlot _userSelectedWrongStuff;
    RoutineHandle pulse;
    Vec3 pulsingObjectDefaultScale = Vec3::All(1);
};
