// A hint: one gesture, or a chain of them, that a finger from the pool shows to the child.
//
//     _hint = FingerTutorial::Create(Tap(button, false).SetLoops(-1));
//     _hint->OnUpdate({this, &Shop::WatchForTouch}).Play();
#pragma once

#include "services/tutorial/moving_gestures.h"
#include "services/tutorial/stationary_gestures.h"

namespace KUZ_Tutorials {

/// It lives as long as the scene in which it was made. One gesture ends by its own loops; only a chain heeds `loops`
/// and runs the completion callbacks.
class FingerTutorial final : public Component {
public:
    using Primitives = std::vector<std::unique_ptr<TutorialPrimitiveBase>>;

    /// Takes a finger at once; nothing shows until `Play`.
    template <std::derived_from<TutorialPrimitiveBase>... Gestures>
    static Ref<FingerTutorial> Create(const Gestures&... gestures) {
        Primitives primitives;
        (primitives.push_back(std::make_unique<Gestures>(gestures)), ...);
        return Create(std::move(primitives));
    }
    static Ref<FingerTutorial> Create(Primitives primitives);

    FingerTutorial& SetLoops(int count);
    FingerTutorial& OnComplete(Callback<> callback);
    /// Runs every frame while the tutorial plays or is hidden.
    FingerTutorial& OnUpdate(const Callback<>& callback);
    /// A whole tutorial has no steps to report; its gestures have.
    FingerTutorial& OnStepComplete(const Callback<>& /*callback*/) { return *this; }

    bool IsPlaying() const { return _isPlaying && finger; }
    /// From the first gesture. A tutorial that has ended takes a finger again.
    void Play();
    /// Gives the finger back, with no callback.
    void Stop();

    // These do nothing before `Play` or after the end.

    void Hide();
    /// Replays the active gesture.
    void Show();
    /// Only `Play` sets the hand's animation going again.
    void Pause();
    /// Ends the active gesture as if it had run out.
    void NextStep();

    TutorialPrimitiveBase& Primitive(std::size_t index) const { return *_primitives.at(index); }
    /// Makes one of this tutorial's gestures the active one, and plays it.
    void PlayPrimitive(TutorialPrimitiveBase& primitive);

    int loops = 1;
    /// The finger that this holds, or held last.
    Ref<Finger> finger;

private:
    void OnDestroy() override { Stop(); }

    bool IsUnderWay() const { return _active && finger; }
    void TakeFinger();
    void OnPrimitiveComplete(std::size_t index);
    void AddLoop();

    Primitives _primitives;
    TutorialPrimitiveBase* _active = nullptr;
    bool _holdsFinger = false;
    bool _isPlaying = false;
    Tween _hideTimer;
    Callback<> _onUpdate;
    Event<> _onComplete;
};

}  // namespace KUZ_Tutorials
