/*
 * Connects the exit and menu buttons and keeps the sound icon in step with the audio state.
 * OnCreate finds the children by name and attaches the clicks, OnStart sets up the canvas for the
 * main camera, and the toggles answer each click.
 */
#include "dayflow/menu/corner_buttons.h"

#include "dayflow/flow/scenes_fsm.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "extenders/extenders.h"
#include "services/audio/audio_controller.h"

namespace Torvane::UI {

void CornerButtons::Describe(Schema& schema) {
    schema.Method("ToggleSound", &CornerButtons::ToggleSound);
}

void CornerButtons::OnCreate() {
    FindChild(Owner(), "ButtonExit")->Get<Button>()->onClick += [] { ScenesFSM::LoadScene(KUZ::Scenes::MainMenu); };
    FindChild(Owner(), "ButtonMenu")->Get<Button>()->onClick += {this, &CornerButtons::ToggleMenu};
    SetSoundValue(AudioController::IsEnabledSounds());
}

void CornerButtons::OnStart() {
    const auto canvas = Owner().GetInParent<Canvas>();
    canvas->space = CanvasSpace::Camera;
    canvas->camera = Camera::Main();
    canvas->sortingLayer = SortingLayer::UI;
    canvas->distance = 10;
    // ScreenDarker uses the same layer with order 10000, so 10010 keeps these buttons above the
    // black.
    canvas->order = 10010;
}

void CornerButtons::SetSoundValue(bool on) {
    FindChild(Owner(), "SoundOn")->Get<Image>()->SetEnabled(on);
    FindChild(Owner(), "SoundOff")->Get<Image>()->SetEnabled(!on);
}

void CornerButtons::ToggleSound() {
    // The present state is passed as the wish to mute, so sounds that are on go off, and the
    // reverse. It is asked again afterwards, so that the icon shows the state that resulted.
    AudioController::MuteAllStreams(AudioController::IsEnabledSounds(), true);
    SetSoundValue(AudioController::IsEnabledSounds());
}

void CornerButtons::ToggleMenu() {
    Find("Menu")->Get<Animator>()->Play(_isHiden ? "ButtonMenu" : "ButtonMenu_exit");
    _isHiden = !_isHiden;
}

}  // namespace Torvane::UI
