// One change of scene under way.
#pragma once

#include "services/scenes/scene_offer.h"

namespace KUZ {

/// It starts in the frame after the request, so settings made on the handler that the loader returns take effect.
class TransitionHandler : public Object {
public:
    TransitionHandler(std::string scene, float duration);

    /// The darkening, and the clearing at the end. A negative duration means the settings'.
    TransitionHandler& FadeInDuration(float in_fade);
    TransitionHandler& FadeOutDuration(float out_fade);
    TransitionHandler& VisibleLoading(bool visible_loading_ui);
    TransitionHandler& HandleILoadable(bool handle_all_resources);
    TransitionHandler& FadeColor(Color fade_color);
    TransitionHandler& AllowScreenObscuredEvent(bool allow);
    /// False keeps the screen dark, and the loaded scene asleep, until it is allowed again.
    TransitionHandler& AllowSceneActivation(bool allow = true);
    bool IsSceneActivationAllowed() const { return _allowDone; }

    /// Ends the running transition where it is, and clears the screen at once.
    static void Stop();

    /// For the loader: whether this can run. If so, it starts in the next frame.
    bool IsValid();
    /// An offer's scene hands back during this transition.
    virtual void CompleteOffer(ISceneOffer& /*offer*/) {}

    /// Offers may change it.
    std::string target_scene;

protected:
    virtual void PrepareTransition() = 0;
    virtual Routine LoadAction() = 0;
    /// Starts to clear the screen, and frees the loader at once.
    virtual void Complete();

    void Darken(Callback<> whenDark);
    void Clear() const;
    void ScreenObscured() const;
    void ShowLoadingUI() const;
    /// Asks the offers, and goes on to load as soon as no ad is in the way.
    OfferReply CheckAllOffers(const std::string& current_scene);
    void ContinueLoadAfterAd();
    void ContinueLoad();
    /// Starts a routine that `Stop` ends.
    void Run(Routine routine);

    /// Loads the target, or failing that the first scene, and completes. The progress reported is the load's own,
    /// times `share`, plus `offset`.
    Routine LoadTarget(float share, float offset);

    bool _handleLoadables = true;

private:
    enum class LoadState { Awake, WaitOfPrepare, Prepare, Loading, Ended };

    void NextFrameInit();
    void ContinueLoadAfterAdsOfferDone(bool adsVisible);

    float _fadeInDuration;
    float _fadeOutDuration;
    bool _visibleLoadingUI = true;
    bool _allowScreenObscuredEvent = true;
    bool _allowDone = true;
    Color _fadeColor = Color::Clear();
    LoadState _loadState = LoadState::Awake;
    RoutineHandle _routine;
    std::shared_ptr<AsyncOperation> _operation;
};

}  // namespace KUZ
