// The kinds of transition that the loader makes.
#pragma once

#include "services/scenes/transition_handler.h"

namespace KUZ {

class TransitionHandlerMain final : public TransitionHandler {
public:
    using TransitionHandler::TransitionHandler;

private:
    void PrepareTransition() override;
    void ChangeScene();
    Routine LoadAction() override;
};

/// Unloads the current scene before the offers are asked, so that an ad has its memory.
class TransitionViaEmpty final : public TransitionHandler {
public:
    explicit TransitionViaEmpty(std::string scene) : TransitionHandler(std::move(scene), -1) {}

private:
    void PrepareTransition() override;
    void SceneFaded();
    Routine LoadEmptyScene(std::string current_scene);
    Routine LoadAction() override;
};

/// Fades out and in with no change of scene, and calls back just as the screen starts to clear.
class SimulatedTransition : public TransitionHandler {
protected:
    SimulatedTransition(std::string name, Callback<> screen_changed, float duration);

    virtual void ScreenGotObscured() = 0;
    Routine WaitForLoadablesAndActivation();
    void CompleteAndCallBack();

private:
    void PrepareTransition() final;

    Callback<> _screenChanged;
};

class SimulationTransitionHandler final : public SimulatedTransition {
public:
    /// `show_ads` must report its ad's end through `AdsInterop`, even when it has none to show.
    SimulationTransitionHandler(Callback<> screen_changed, Callback<> show_ads, float override_duration);

private:
    void ScreenGotObscured() override;
    Routine LoadAction() override;

    Callback<> _showAds;
};

/// Asks the offers under its own name. An offer's scene is shown on top of the current one.
class SimulationTransitionOffersHandler final : public SimulatedTransition {
public:
    SimulationTransitionOffersHandler(const std::string& transition_name, Callback<> screen_changed,
                                      float override_duration);

    void CompleteOffer(ISceneOffer& offer) override;

private:
    void ScreenGotObscured() override;
    Routine ShowOfferScene();
    Routine LoadAction() override;

    std::string _transitionName;
};

}  // namespace KUZ
