#pragma once

#include "framework/input/local_input.h"

namespace Quorvel::MopedDelivery {

/// A postbox beside the road: one tap opens it, and a second takes its letter. Its children are the closed box, the
/// opened box and the letter, in this order.
class PostboxController final : public Component {
public:
    static void Describe(Schema& schema);

    static constexpr int MaxPostboxesWithoutLetter = 3;
    /// Counted over all postboxes of the run.
    static inline RunState<int> PostboxesWithoutLetterInSequence;

    /// For the youngest, a postbox that this reaches opens and gives up its letter by itself.
    Ref<Collider> ObjectToOpenBoxOnItNear;

    bool IsOpened() const { return _openedPostbox->IsActiveSelf(); }
    void Open(bool isTop);
    /// Does nothing when there is no letter, or it has been taken.
    void CatchLetter();
    Routine SayIntroPhrases(float delay);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { Close(); }

    static bool DrawLetter();
    void Close();
    void OnTap();
    void OnContact(Ref<Collider> other);
    Routine EmptyItself();
    void StopAnsweringTaps();

    Ref<SceneObject> _closedPostbox;
    Ref<SceneObject> _openedPostbox;
    Ref<SceneObject> _letter;
    Vec3 _letterOriginPostition;
    Vec3 _letterOriginScale;
    Ref<Torvane::InputManagement::Local::SelectableBehaviour> _responder;
    bool _hasLetter = false;
    bool _wasLetterTaken = false;
};

}  // namespace Quorvel::MopedDelivery
