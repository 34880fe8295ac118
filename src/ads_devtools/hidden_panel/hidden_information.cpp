/*
 * Opens the hidden panel from inside the running game. CountTap collects taps within a time limit
 * and then calls ShowAccessWindow, which swaps the scene for an empty one and puts an AccessWindow
 * on a new canvas. The right code there leads to ShowWindow, which builds the panel; in the editor
 * this step is skipped. The name of the scene left behind travels through each step, so that
 * cancelling or closing can load it again.
 */
#include "ads_devtools/hidden_panel/hidden_information.h"

#include "ads_devtools/hidden_panel/hidden_window.h"
#include "ads_devtools/settings_file.h"
#include "dayflow/flow/scenes_fsm.h"
#include "engine/application.h"
#include "services/core/service_fade.h"

namespace KUZ {
namespace {

constexpr float SecondsForTaps = 8;
constexpr float FadeSeconds = 0.5f;
constexpr const char* ResetCall = "ClearCountClicks";

/// Leaves an empty scene active, and returns the name of the one that has gone.
std::string ReplaceScene() {
    const Ref<Scene> old = Stage::Active();
    // Its controller outlives the scene, and would go on playing with what has gone.
    ScenesFSM::ForceStopScene();
    // The unloading below is asynchronous, so the objects are destroyed here at once instead of
    // living on beside the new scene.
    for (const auto& root : old->Roots()) {
        if (root) root->DestroyImmediate();
    }
    Stage::SetActive(Stage::CreateScene(HiddenInformation::sceneName));
    Stage::UnloadAsync(old->Name());
    CreateObject("Camera")->Add<Camera>()->background = Color::Hex(0x8C3939);
    return old->Name();
}

}  // namespace

std::string HiddenInformation::passValue() {
    return HiddenPanelCode();
}

// The time runs from the first tap of a series, not from the latest. With the first tap at 0
// seconds, a sixth at 7 seconds opens the window, while a tap at 9 seconds starts a new count.
// Without a code in the settings taps do nothing.
void HiddenInformation::CountTap() {
    if (!active || passValue().empty() || SceneLoader::IsLoadingLevel()) return;
    if (clicksInRow == 0) Invoke({this, &HiddenInformation::ClearCountClicks}, SecondsForTaps, ResetCall);
    if (++clicksInRow <= required_clicks) return;
    // A timer left running would clear the next series too early.
    CancelInvoke(ResetCall);
    ClearCountClicks();
    // Stays the last step, because replacing the scene destroys its root objects, and this
    // component may be under one of them.
    ShowAccessWindow();
}

void HiddenInformation::ShowAccessWindow() {
    ServiceFade::FadeScreen(1, 0);
    ServiceFade::ShowLoadingUI();
    const std::string left = ReplaceScene();
    ServiceFade::HideLoadingUI();
    if (Utils::isEditor) return ShowWindow(left);

    const Ref<SceneObject> canvas = HiddenWindow::CreateCanvas();
    // The name of the old scene serves twice: ShowWindow receives it on success, and Cancel loads
    // it.
    canvas->Add<AccessWindow>(canvas, passValue(), &ShowWindow, left, true);
    SceneLoader::OverrideBannerSettings(false);
    ServiceFade::FadeScreen(0, FadeSeconds);
}

void HiddenInformation::ShowWindow(const std::string& backToSceneName) {
    const Ref<SceneObject> canvas = HiddenWindow::CreateCanvas();
    canvas->Add<HiddenWindow>(backToSceneName, canvas);
    SceneLoader::OverrideBannerSettings();
    ServiceFade::FadeScreen(0, FadeSeconds);
}

HiddenInformation::AccessWindow::AccessWindow(Ref<SceneObject> canvas, std::string password,
                                              Callback<const std::string&> onSuccses, std::string succsesArg,
                                              bool destroyWindowOnSuccses)
    : CanvasConstructor("AccessWindow", canvas),
      targetValue(std::move(password)),
      destroyWindowOnSuccses(destroyWindowOnSuccses),
      succsesArg(std::move(succsesArg)) {
    OnSuccses += std::move(onSuccses);
}

void HiddenInformation::AccessWindow::OnCreate() {
    // Anchors of 0.2 and 0.8 give the window the middle 60% of its parent in both directions.
    baseTran->anchorMin = {0.2f, 0.2f};
    baseTran->anchorMax = {0.8f, 0.8f};
    const auto group = baseObject->Add<LayoutGroup>();
    group->flow = Flow::Column;
    group->spacing = 10;
    group->stretch = true;

    passwordInput = AddInputField(baseObject);
    passwordInput->digitsOnly = true;
    passwordInput->secret = true;
    passwordInput->onEndEdit += {this, &AccessWindow::CheckValidPassword};
    AddButton(baseObject, "Enter", {this, [this] { CheckValidPassword(passwordInput->text); }});
    AddButton(baseObject, "Cancel", {this, &AccessWindow::LoadFirstScene});
}

// A wrong code changes nothing and shows no message. The "Enter" button passes the field's own
// text by reference, so the content must not be read after the field is cleared.
void HiddenInformation::AccessWindow::CheckValidPassword(const std::string& content) {
    if (!OnSuccses || content.empty() || content != targetValue) return;
    // Leaving the field for "Enter" gets here twice, and must open one panel.
    passwordInput->text.clear();
    if (destroyWindowOnSuccses) DestroyWindow();
    OnSuccses(succsesArg);
}

void HiddenInformation::AccessWindow::LoadFirstScene() {
    AdsManager::ResetLastInterstitialTime();
    Stage::Load(succsesArg);
}

}  // namespace KUZ
