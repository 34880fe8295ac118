/*
 * Keeps one black image on a canvas of its own and changes its transparency over time. A fade
 * switches the object on and leaves it on and black; a rise makes it clear and then switches it
 * off, which lets taps through again.
 */
#include "dayflow/flow/screen_darker.h"

#include "engine/ui/canvas.h"
#include "extenders/extenders.h"
#include "extenders/interface.h"
#include "framework/root/game_manager.h"

namespace {
RunState<ScreenDarker> darker;
}

ScreenDarker& ScreenDarker::Instance() {
    return *darker;
}

ScreenDarker::ScreenDarker() : _source(CreateChild(GameManager::Instance(), "ScreenDarker")) {
    _source->SetActive(false);
    // With no camera of its own, the canvas follows the main camera of each scene.
    const auto canvas = _source->Add<Canvas>();
    canvas->space = CanvasSpace::Camera;
    canvas->sortingLayer = SortingLayer::UI;
    canvas->order = 10000;
    _darkImage = CreateChild(_source, "Dark")->Add<Image>();
    _darkImage->color = {0, 0, 0, 0};
}

Routine ScreenDarker::FadeScreenCor(float seconds) {
    darker->_source->SetActive(true);
    co_await TransparencyOverSeconds(darker->_darkImage, 1, seconds);
}

Routine ScreenDarker::RiseScreenCor(float seconds) {
    // Needed for callers that rise without a fade before, as ScenesFSM::LevelWasLoaded does.
    darker->_source->SetActive(true);
    co_await TransparencyOverSeconds(darker->_darkImage, 0, seconds);
    darker->_source->SetActive(false);
}
