/*
 * Runs the town map between tasks. A visit makes sure of a plan, marks the unlocked places, pans
 * to the next task and then waits; a tap, or the judge when the child does nothing, leads to
 * OnSelectedLoadScene, which starts the task. The task ends in TransitHereAfterEndOfTask, which
 * advances the plan and can leave for a cut-scene. The controller outlives the map's scene, so its
 * references to map objects are looked up again on each visit.
 */
#include "dayflow/map/game_map_scene.h"

#include "dayflow/flow/canvas_ui_return.h"
#include "dayflow/flow/scenes_fsm.h"
#include "dayflow/map/camera_observe.h"
#include "dayflow/map/day_plan.h"
#include "dayflow/map/flight_map_item.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "extenders/extenders.h"
#include "framework/characters/voice.h"
#include "framework/hints/judge.h"
#include "framework/input/global_input.h"
#include "framework/input/local_input.h"
#include "framework/state/game_settings.h"

using InputManagement::Global::IsUserMakingAnyPlayActionsChecker;
using InputManagement::Local::SelectableBehaviour;
using KUZ::Scenes;

namespace {

using enum KUZ::Scenes;

// Must hold every scene in DayPlan's groups, because RunScenario looks up the next task's item
// with at(), which throws for a missing key. The flight is an extra that the plan does not deal
// out.
constexpr std::array PossibleLevels = {
    CallConsumer,
    FlightCutSceneBefore,
    FindParcelsType1,
    FindParcelsType2,
    FindParcelsType3Outside,
    FindParcelsType4,
    QuadcopterDelivery2,
    QuadcopterDelivery3,
    MopedDelivery,
    IssuanceOfParcelsType1,
    IssuanceOfParcelsType2,
    IssuanceOfParcelsType3,
    Scanner,
};
constexpr float PanSeconds = 2;
constexpr float EdgeMargin = 2;

/// The visit whose task has ended. Every load makes a new scene, so this needs no resetting.
RunState<Ref<Scene>> endedVisit;

// The cast picks the overload without a parameter. Adding, finding and removing the step all go
// through here, so that they compare the same callback.
Callback<> EndOfTaskStep() {
    return static_cast<void (*)()>(&GameMapScene::TransitHereAfterEndOfTask);
}

}  // namespace

void GameMapScene::TransitHereAfterEndOfTask() {
    TransitHereAfterEndOfTask(true);
}

// A return button that holds the map's step comes here twice, first without the cut-scene, and advances twice.
void GameMapScene::TransitHereAfterEndOfTask(bool needLoadCutScenes) {
    // LoadScene marks the scene as being left, so a call after it stops here and the plan does not
    // move on again.
    if (ScenesFSM::IsLeavingScene()) return;
    if (!*endedVisit) {
        *endedVisit = Stage::Active();
        Trace::Emit("task", Stage::Active()->Name());
    }
    DayPlan::Advance();
    if (!needLoadCutScenes) return;
    ScenesFSM::LoadScene(GameSettings::CurTime() == TimeOfDay::Evening ? CutScene4_EveningGoHome : CutScene3_TimeOfDay);
}

bool GameMapScene::HasTaskEnded() {
    // The first half also covers an end without the cut-scene, when the scene is not yet being
    // left.
    return *endedVisit || ScenesFSM::IsLeavingScene();
}

void GameMapScene::GenerateNewTasksLists() {
    DayPlan::Generate();
}

bool GameMapScene::IsRocketDay() {
    // The list index counts from zero, so this is the second list of a plan.
    return GameSettings::DayCount() == 2 && GameSettings::TasksListIndex() == 1;
}

void GameMapScene::OnFirstLaunch() {
    if (GameSettings::TasksLists().Count() == 0) GenerateNewTasksLists();
}

void GameMapScene::PrepareSceneToScenario() {
    SceneController::PrepareSceneToScenario();
    _camera = Camera::Main();
    for (const Scenes level : PossibleLevels) {
        // The item for Scanner, for example, is the object whose name ends in "_Scanner".
        _sceneAndMapItems[level] = FindFirstNameMatch(EndsWithText("_" + EnumName(level)));
    }
    _backgroungOfCamera = Find("Backgroung")->Get<Sprite>();
    // RunScenario unwraps the next task with value(), which throws on an empty one, so a plan that
    // leads to no task is replaced first.
    if (!DayPlan::NextTask()) GenerateNewTasksLists();

    if (const auto button = CanvasUIReturn::instance(); button && _taskStarted) {
        // On the map no task is running, so a click on the return button must not end one.
        button->OnReturnButtonClickEvent -= EndOfTaskStep();
        _taskStarted = false;
    }
}

Routine GameMapScene::RunScenario() {
    const auto judge = _helpByTimeIfUserDontTakeRightStuff = HelpByTimeIfUserDontDoRightAction::GetNewInstance(10);
    judge->SetTimeOfWaitingToGiveHelp(_autoTransitTime);
    Log::Info("------GameSettings.TasksListsGenerationCount {}", GameSettings::TasksListsGenerationCount().ToString());
    Log::Info("------DayCount {}", GameSettings::DayCount().ToString());
    Log::Info("------GameSettings.TasksListIndex {}", GameSettings::TasksListIndex().ToString());
    Log::Info("<color=blue>ТУТ УСТАНОВКА ВРЕМЕНИ СУТОК CurTime: {}</color>", GameSettings::CurTime().ToString());
    AudioController::PlayMusic("gorod", 0.5f);
    UnlockReachedLevels();

    const Scenes next = DayPlan::NextTask().value();
    const auto item = _sceneAndMapItems.at(next);
    item->GetInChildren<Animator>()->Play("ArrowWaving");
    if (!GameSettings::allowedTasks().Contains(next)) GameSettings::allowedTasks().Add(next);
    SetLevelAllow(next, true);
    // A drag would only fight the pan.
    const auto swipe = _camera->Get<Torvane::ScenesManagment::CameraObserve>();
    swipe->EnableDisable(false);
    co_await ClampedMoveToObjectAndScaleOverSeconds(_camera, item, _backgroungOfCamera, PanSeconds, _camera->size,
                                                    EdgeMargin, EdgeMargin, EdgeMargin, EdgeMargin);
    swipe->EnableDisable(true);

    judge->OnGiveUserHelp += {this, &GameMapScene::StartNextTaskByItself};
    Common::ScriptsCommonContainer()->Add<IsUserMakingAnyPlayActionsChecker>()->SomethingHasHappen +=
        {judge, &UserHelpJudge::NotifyUserDidRightAction};
    // Comes last, with the pan over and both listeners attached, so that the pan does not use up
    // the child's waiting time.
    judge->StartWork();
}

void GameMapScene::ReleaseScene() {
    SceneController::ReleaseScene();
    if (_helpByTimeIfUserDontTakeRightStuff) _helpByTimeIfUserDontTakeRightStuff->Stop();
}

void GameMapScene::UnlockReachedLevels() {
    for (const Scenes level : PossibleLevels) SetLevelAllow(level, false);
    if (GameSettings::DayCount().Value() > 1) SetLevelAllow(FlightCutSceneBefore, true);
    for (const Scenes level : GameSettings::allowedTasks().Value()) {
        // SetLevelAllow uses at(), which throws for a scene without an item, and the stored list
        // may name one.
        if (_sceneAndMapItems.contains(level)) SetLevelAllow(level, true);
    }
}

void GameMapScene::SetLevelAllow(Scenes scene, bool allow) {
    const auto item = _sceneAndMapItems.at(scene);
    const auto arrow = FindChild(item, "Arrow");
    FindChild(item, "light")->SetActive(allow);
    arrow->SetActive(allow);
    arrow->Parent()->Get<Animator>()->SetEnabled(allow);
    // A tap may land on the item or on its arrow, so both become selectable, and both lose that
    // when the level is locked.
    for (const auto& target : {item, arrow}) {
        if (allow) {
            target->Add<SelectableBehaviour>()->Selected += {this, [this, scene] { OnSelectedLoadScene(scene); }};
        } else {
            DestroyIfExist<SelectableBehaviour>(target);
        }
    }
}

void GameMapScene::StartNextTaskByItself() {
    const auto next = DayPlan::NextTask();
    if (!next) return;  // the developer's key has wiped the plan
    const Ref<SceneObject> item = IsRocketDay() ? *FlightMapItem::instance : _sceneAndMapItems.at(*next);
    // Takes the way of a tap, so the click sound, the return button's step and the check for
    // leaving apply here too.
    item->Get<SelectableBehaviour>()->SimulateSelecting();
}

void GameMapScene::OnSelectedLoadScene(Scenes scene) {
    if (ScenesFSM::IsLeavingScene()) return;
    AudioController::PlaySound("knopka 1", StreamGroup::FX, 0.6f);
    _helpByTimeIfUserDontTakeRightStuff->NotifyUserDidRightAction();
    if (const auto button = CanvasUIReturn::instance()) {
        auto& click = button->OnReturnButtonClickEvent;
        // Added only when absent, since each further copy would run the end of the task once more
        // per click.
        if (std::ranges::count(click.Listeners(), EndOfTaskStep()) == 0) click += EndOfTaskStep();
        _taskStarted = true;
    }
    // The flight is not a task of the plan, so the task that is due is noted beside it, or None
    // when there is no plan.
    if (scene == FlightCutSceneBefore) *FlightMapItem::mustBeNextScene = DayPlan::NextTask().value_or(None);
    LoadNextScene(scene);
}

void GameMapScene::Update() {
    if (!Input::KeyPressed(Key::Z) || !Application::IsDeveloper()) return;
    Log::Info("KeyCode.Z");
    // This also wipes the plan while the map is open, so code that can run later must expect
    // NextTask to be empty.
    Prefs().DeleteAll();
}
