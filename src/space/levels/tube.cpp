/*
 * Each piece holds its current and its target position and turns on orders that
 * TubePuzzleController sends as static events. Taps reach it only between Activate and DeActivate.
 * After a tap or a scramble it reports through OnRotate how the count of placed pieces changes,
 * and the controller adds these reports up.
 */
#include "space/levels/tube.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/physics/gestures.h"
#include "services/audio/audio_controller.h"
#include "space/levels/tube_puzzle_controller.h"

void Tube::Describe(Schema& schema) {
    schema.Field("elapseTimme", &Tube::elapseTimme);
    schema.Field("bulbController", &Tube::bulbController);
    schema.Field("TubesColor", &Tube::TubesColor);
    schema.Field("ElectricColor", &Tube::ElectricColor);
}

void Tube::OnEnable() {
    thisRenderer = Get<Sprite>();
    SetOrientation(Positions::Up);
    TubePuzzleController::SetRandomTubesRotation += {this, &Tube::SetRandomPosition};
    TubePuzzleController::SetTargetTubesRotation += {this, &Tube::SetTargetPosition};
    TubePuzzleController::DisableTubes += {this, &Tube::DeActivate};
    TubePuzzleController::ActivateTubes += {this, &Tube::Activate};
}

void Tube::OnDisable() {
    // Activate adds this one, not OnEnable, but a piece can be disabled while taps are still on.
    Gestures::TouchStart -= {this, &Tube::SetNextPosition};
    TubePuzzleController::SetRandomTubesRotation -= {this, &Tube::SetRandomPosition};
    TubePuzzleController::SetTargetTubesRotation -= {this, &Tube::SetTargetPosition};
    TubePuzzleController::DisableTubes -= {this, &Tube::DeActivate};
    TubePuzzleController::ActivateTubes -= {this, &Tube::Activate};
}

void Tube::Init(Picture sprite, TubeItemType type, Positions target, LevelRecord::TubeTypes graphics) {
    const bool isCable = graphics == LevelRecord::TubeTypes::Electrics;
    thisRenderer->picture = std::move(sprite);
    thisRenderer->color = isCable ? ElectricColor : TubesColor;
    targetPosition = target;
    tubeType = type;
    if (!isCable || type != TubeItemType::Plug) return;
    animator = CloneComponent(*bulbController, Owner()).As<Animator>();
    // The lamp's animation rests until DeActivate starts it.
    animator->SetEnabled(false);
}

// A cross looks the same at every turn, and a straight piece the same after a half turn: with
// target Up, one that stands at Down counts as placed, since two steps on from Down is Up.
bool Tube::ChekForPlaced() const {
    if (tubeType == TubeItemType::Cross || curPosition == targetPosition) return true;
    return tubeType == TubeItemType::Straight && NextPosition(NextPosition(curPosition)) == targetPosition;
}

void Tube::SetNextPosition(const Gesture& gesture) {
    if (gesture.pickedObject != Ref(&Owner())) return;
    UpdateCurPosition();
    TurnTo(curPosition, true);
    // The report is measured against `prevPosPlaced`, so that may be updated only afterwards. A
    // piece turned out of its place gives 0 - 1 = -1, one turned into it 1, and any other 0.
    OnRotate(RotionResult());
    prevPosPlaced = ChekForPlaced();
    AudioController::PlaySound("TubeRotate");
}

void Tube::SetRandomPosition(bool elapsed) {
    curPosition = Random::Pick(positionsList);
    TurnTo(curPosition, elapsed);
    prevPosPlaced = ChekForPlaced();
    // Reports a full 1 rather than a difference, which fits a piece that is not yet in the
    // controller's count.
    OnRotate(prevPosPlaced ? 1 : 0);
}

void Tube::TurnTo(Positions position, bool elapsed) {
    const Vec3 angles(0, 0, PositionRotation(position));
    // Finishes a turn still under way, so that a quick second tap starts from a whole quarter and
    // not from an angle in between.
    Tween::CompleteAll(Owner());
    if (elapsed) {
        Tween::LocalRotateTo(Owner(), angles, elapseTimme);
    } else {
        Owner().SetLocalEulerAngles(angles);
    }
}

void Tube::Activate() {
    Gestures::TouchStart += {this, &Tube::SetNextPosition};
}

void Tube::DeActivate() {
    Gestures::TouchStart -= {this, &Tube::SetNextPosition};
    ActivateAnimation();
}

void Tube::ActivateAnimation() {
    if (animator) animator->SetEnabled(true);
}
