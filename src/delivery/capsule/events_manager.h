// The parts of the capsule drop do not call each other; they talk through these events.
#pragma once

#include "engine/script.h"

namespace Minigame1_3 {

/// The side of a push, a gust or a button. Lists with an entry for each side are in this order.
enum class MoveDirection { Right, Left, WindRecession };

constexpr std::size_t IndexOf(MoveDirection side) {
    return static_cast<std::size_t>(side);
}

class EventsManager {
public:
    static inline StaticEvent<> OnCapsuleLandingComplete;
    /// The dial has been wound up.
    static inline StaticEvent<> OnWrapComplete;
    /// The dial has turned by these degrees, which are negative.
    static inline StaticEvent<float> OnWrap;
    static inline StaticEvent<> OnStartMovingCapsule;
    /// The capsule has left the target's range, has entered it, and has come all the way down.
    static inline StaticEvent<> OnDecreaseCapsulePause;
    static inline StaticEvent<> OnDecreaseCapsuleContinue;
    static inline StaticEvent<> OnDecreaseCapsuleComplete;
    static inline StaticEvent<> OnCapsuleCollisionExitToBorder;
    /// With the name of the border's object.
    static inline StaticEvent<const std::string&> OnCapsuleCollisionToBorder;
    /// A push, by a button or by a border.
    static inline StaticEvent<MoveDirection> OnCustomMovingStart;
    static inline StaticEvent<MoveDirection> OnCustomMovingEnd;
    static inline StaticEvent<> OnWindRecession;
    static inline StaticEvent<float> OnChangeWindForce;
    static inline StaticEvent<MoveDirection> OnChangeWindDirection;
    static inline StaticEvent<Ref<Object>, MoveDirection> OnControlButtonPress;
    static inline StaticEvent<Ref<Object>, MoveDirection> OnControlButtonUp;

    static void CapsuleLandingComplete() { OnCapsuleLandingComplete(); }
    static void WrapComplete() { OnWrapComplete(); }
    static void Wrap(float turn) { OnWrap(turn); }
    static void StartMovingCapsule() { OnStartMovingCapsule(); }
    static void DecreaseCapsulePause() { OnDecreaseCapsulePause(); }
    static void DecreaseCapsuleContinue() { OnDecreaseCapsuleContinue(); }
    static void DecreaseCapsuleComplete() { OnDecreaseCapsuleComplete(); }
    static void CapsuleCollisionExitToBorder() { OnCapsuleCollisionExitToBorder(); }
    static void CapsuleCollisionToBorder(const std::string& borderName) { OnCapsuleCollisionToBorder(borderName); }
    static void CustomMovingStart(MoveDirection side) { OnCustomMovingStart(side); }
    static void CustomMovingEnd(MoveDirection side) { OnCustomMovingEnd(side); }
    static void WindRecession() { OnWindRecession(); }
    static void ChangeWindForce(float force) { OnChangeWindForce(force); }
    static void ChangeWindDirection(MoveDirection side) { OnChangeWindDirection(side); }
    static void ControlButtonPress(Ref<Object> button, MoveDirection side) { OnControlButtonPress(button, side); }
    static void ControlButtonUp(Ref<Object> button, MoveDirection side) { OnControlButtonUp(button, side); }
};

}  // namespace Minigame1_3
