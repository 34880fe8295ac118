/*
 * The picture starts assembled, then its pieces fly out to the tray, where some take slots and the
 * others vanish to wait for one. A held piece follows the finger and snaps in as soon as it is
 * near its place, even before it is let go. It then reports to the controller, which counts it and
 * hands its slot to a waiting piece. When all are placed, the finished picture replaces the puzzle
 * and its animation starts.
 */
#include "space/levels/jigsaw_picture.h"

#include "engine/animation/track_player.h"
#include "engine/animation/tween.h"
#include "engine/physics/gestures.h"
#include "engine/physics/physics.h"
#include "services/audio/audio_controller.h"
#include "services/core/post_utils.h"

namespace {

// Placed pieces rank lowest, loose ones above them, and the held one highest.
constexpr int PlacedOrder = 0;
constexpr int LooseOrder = 2;
constexpr int HeldOrder = 6;
constexpr Vec3 PoppedScale{1.5f, 1.5f, 1};

}  // namespace

void PuzzleItemController::Describe(Schema& schema) {
    schema.Field("minDeviation", &PuzzleItemController::minDeviation);
}

void PuzzleItemController::OnCreate() {
    thisCollider = Get<Collider>();
    thisSpriteRenderer = Get<Sprite>();
    // The piece stays closed to touches until RestIn gives it a slot.
    SetPickable(false);
}

void PuzzleItemController::OnEnable() {
    Gestures::TouchStart += {this, &PuzzleItemController::OnItemTouchStart};
    Gestures::TouchUp += {this, &PuzzleItemController::OnTouchUp};
    PuzzleController::Pause += {this, &PuzzleItemController::OnPause};
    PuzzleController::Resume += {this, &PuzzleItemController::OnResume};
}

void PuzzleItemController::OnDisable() {
    Gestures::TouchStart -= {this, &PuzzleItemController::OnItemTouchStart};
    Gestures::TouchUp -= {this, &PuzzleItemController::OnTouchUp};
    PuzzleController::Pause -= {this, &PuzzleItemController::OnPause};
    PuzzleController::Resume -= {this, &PuzzleItemController::OnResume};
}

// Only a piece that rests in a tray slot can be picked. Were every piece to take its collider back at each touch-up, a
// tap during the opening scatter would let the child grab a piece in flight, or one that is meant to wait out of sight
// and has no slot to go back to: it would stay where it was let go, and the picture could not be finished.
void PuzzleItemController::SetPickable(bool pickable) {
    thisCollider->SetEnabled(pickable && placeholder && !isPlaced);
}

void PuzzleItemController::RestIn(Ref<SceneObject> slot) {
    placeholder = slot;
    // SetPickable tests the slot, so it must be stored before the call below.
    Owner().SetPosition(slot->Position());
    SetPickable(true);
}

void PuzzleItemController::OnItemTouchStart(const Gesture& gesture) {
    if (gesture.pickedObject == Ref(&Owner())) {
        // It may be caught on its way back to the tray, or while it is still growing there.
        Tween::CompleteAll(Owner());
        isCaptured = true;
        thisSpriteRenderer->order = HeldOrder;
        AudioController::PlaySound("Pop");
    }
    // All pieces hear the touch, not just the picked one, so no second piece can be picked until
    // the finger lifts.
    SetPickable(false);
}

void PuzzleItemController::Update() {
    if (!isCaptured) return;
    Owner().SetPositionXY(PointerWorldPoint().XY());
    chekForPlaced();
}

void PuzzleItemController::OnTouchUp(const Gesture& gesture) {
    isCaptured = false;
    // A piece that snapped in during this stroke must not be sent back to the tray.
    if (isPlaced) return;
    SetPickable(true);
    *lastZ -= 0.001f;
    Owner().SetLocalPosition(Owner().LocalPosition().WithZ(*lastZ));
    thisSpriteRenderer->order = LooseOrder;
    // The picked object stays the same for the whole stroke, so it still names this piece although
    // its collider was off.
    if (gesture.pickedObject == Ref(&Owner())) Tween::MoveTo(Owner(), placeholder->Position(), 0.4f);
}

void PuzzleItemController::chekForPlaced() {
    const Vec3 offset = Owner().LocalPosition();
    // The parent marks the right place, so the local position is the error. The two distances are
    // added: with the default 0.7, offsets of 0.3 and 0.3 snap in, while 0.4 and 0.4 do not.
    if (std::abs(offset.x) + std::abs(offset.y) < minDeviation) CompleteItem();
}

void PuzzleItemController::CompleteItem() {
    // Stops Update from pulling the piece back to the finger in the next frame.
    isCaptured = false;
    isPlaced = true;
    Owner().SetLocalPosition({});
    SetPickable(false);
    thisSpriteRenderer->order = PlacedOrder;
    // Raised last, when the piece has settled, because the listener passes its slot on at once.
    PuzzleItemCompleteEvent(this);
}

void PuzzleController::Describe(Schema& schema) {
    schema.Field("piecesGroup", &PuzzleController::piecesGroup);
    schema.Field("placeholdersGroup", &PuzzleController::placeholdersGroup);
    schema.Field("showedPlaceholdersGroup", &PuzzleController::showedPlaceholdersGroup);
    schema.Field("completePuzzle", &PuzzleController::completePuzzle);
    schema.Field("puzzle", &PuzzleController::puzzle);
    schema.Field("animatedPuzzle", &PuzzleController::animatedPuzzle);
    schema.Method("pause", &PuzzleController::pause);
}

void PuzzleController::OnEnable() {
    PuzzleItemController::PuzzleItemCompleteEvent += {this, &PuzzleController::CompletePuzzleItem};
}

void PuzzleController::OnDisable() {
    PuzzleItemController::PuzzleItemCompleteEvent -= {this, &PuzzleController::CompletePuzzleItem};
}

void PuzzleController::OnStart() {
    completePuzzle->SetActive(false);
    placeholders = placeholdersGroup->Children();
    showedPlaceholders = showedPlaceholdersGroup->Children();
    for (const auto& piece : piecesGroup->Children()) {
        // The number of pieces stored so far serves as the index, which pairs each piece with the
        // place at the same position. More pieces than places would make this throw.
        piece->SetParent(placeholders.at(pieces.size()));
        piece->SetLocalPosition({});
        pieces.push_back(piece->Get<PuzzleItemController>());
    }
    // Shuffling has to wait until the pairing is done; it changes who gets a slot first, not where
    // a piece belongs.
    Random::Shuffle(pieces);
    const std::size_t slots = showedPlaceholders.size();
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        if (k >= slots) hiddenPieces.push_back(pieces[k]);
        // With 9 pieces and 4 slots, the first four stay in sight, while piece 6 flies to slot 2
        // and waits hidden.
        Start(Scatter(pieces[k], showedPlaceholders[k % slots], k < slots));
    }
}

// Tweens without an await run beside the awaited one that follows. The steps are a pop in place, a
// flight to the middle of the tray, a second pop and a flight to the slot.
Routine PuzzleController::Scatter(Ref<PuzzleItemController> piece, Ref<SceneObject> slot, bool staysInSight) {
    co_await Seconds(0.3f);
    const int tilt = Random::Range(0, 30);
    Tween::RotateTo(piece, {0, 0, static_cast<float>(tilt * KUZ::Post::Utils::RandomSign())}, 0.4f);
    co_await Tween::ScaleTo(piece, PoppedScale, 0.5f);

    Tween::ScaleTo(piece, 1, 0.5f);
    Tween::RotateTo(piece, {}, 0.3f);
    co_await Tween::MoveTo(piece, showedPlaceholdersGroup->Position(), 0.4f);
    co_await Tween::ScaleTo(piece, PoppedScale, 0.5f);

    Tween::ScaleTo(piece, 1, 0.5f);
    if (!staysInSight) Tween::FadeTo(piece->Get<Sprite>(), 0, 0.1f);
    co_await Tween::MoveTo(piece, slot->Position(), 0.5f).SetEase(Ease::InCubic);
    if (staysInSight) {
        piece->RestIn(slot);
    } else {
        // The piece gets no slot, so it cannot be picked; showNextItem later grows it from this
        // zero size.
        piece->Owner().SetLocalScale({});
    }
}

void PuzzleController::CompletePuzzleItem(Ref<PuzzleItemController> piece) {
    ++completedPieces;
    // Hidden pieces count towards the total too, so a win means that none is still waiting.
    checkForWin();
    AudioController::PlaySound(Random::Pick(ConstructionSounds));
    if (!hiddenPieces.empty()) showNextItem(piece);
}

void PuzzleController::showNextItem(Ref<PuzzleItemController> placedPiece) {
    const Ref<PuzzleItemController> next = Random::Pick(hiddenPieces);
    // Removed at once, so that the same piece cannot be handed out twice.
    std::erase(hiddenPieces, next);
    next->RestIn(placedPiece->placeholder);
    // Undoes the fade and the shrinking with which Scatter hid the piece.
    Tween::FadeTo(next->Get<Sprite>(), 1, 0.2f);
    Tween::ScaleTo(next, 1, 0.3f).SetEase(Ease::OutBack);
}

void PuzzleController::checkForWin() {
    if (completedPieces != std::ssize(pieces)) return;
    Log::Info("WIN");
    puzzle->SetActive(false);
    completePuzzle->SetActive(true);
    PlayAnimation();
    CompletePuzzleEvent();
}

void PuzzleController::PlayAnimation() {
    // The object's name selects both sound and track: one called Cat would play the sound Cat and
    // the track CatIdle.
    const std::string idle = Owner().name + "Idle";
    Log::Info("playAnim {}", idle);
    AudioController::PlaySound(Owner().name);
    if (animatedPuzzle) animatedPuzzle->Play(0, idle, true);
}
