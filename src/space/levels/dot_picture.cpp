/*
 * A point raises an event while a finger is inside its collider, and the controller decides
 * whether that point may be joined. The first touch picks any point, the second picks one of its
 * two neighbours and with it the way round, and from then on a single point at a time is accepted.
 * Joined points are switched off, but the start comes back on once the direction is known, because
 * touching it again closes the loop. Closing it starts the reveal, which ends by telling the scene
 * that the picture is done.
 */
#include "space/levels/dot_picture.h"

#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/gestures.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/world_text.h"
#include "services/audio/audio_controller.h"
#include "space/levels/dot_scene.h"

namespace {

constexpr float FirstPitch = 0.5f;
constexpr float PitchStep = 0.05f;
constexpr float AdmireSeconds = 3;

Ref<AudioSource> PointCompleteSource() {
    return (*EncircleSceneController::Instance)->pointCompleteSource;
}

}  // namespace

void EnCirclePoint::Describe(Schema& schema) {
    schema.Field("text", &EnCirclePoint::text);
    schema.Field("star", &EnCirclePoint::star);
    schema.Field("litStar", &EnCirclePoint::litStar);
    schema.Field("glow", &EnCirclePoint::glow);
}

void EnCirclePoint::OnCreate() {
    thisCollider = Get<BoxCollider>();
    line = Get<LineRenderer>();
    Activate();
    text->text.clear();
    star->SetLocalEulerAngles({0, 0, static_cast<float>(Random::Range(0, 360))});
}

void EnCirclePoint::OnEnable() {
    Gestures::TouchStart += {this, &EnCirclePoint::CheckPiont};
    // Listening to this as well lets a stroke that began elsewhere join points as it slides over
    // them.
    Gestures::TouchDown += {this, &EnCirclePoint::CheckPiont};
}

void EnCirclePoint::OnDisable() {
    Gestures::TouchStart -= {this, &EnCirclePoint::CheckPiont};
    Gestures::TouchDown -= {this, &EnCirclePoint::CheckPiont};
}

void EnCirclePoint::Update() {
    if (isTargetPresent) line->points = {Owner().Position(), lineTarget};
}

// Not by the picked object: that stays the same for a whole stroke, which would close the loop from afar.
void EnCirclePoint::CheckPiont(const Gesture& gesture) {
    if (isActive && thisCollider->Contains(gesture.worldPoint)) ActivatePiontEvent(this);
}

void EnCirclePoint::SetReacting(bool reacting) {
    isActive = reacting;
    thisCollider->SetEnabled(reacting);
}

void EnCirclePoint::SetNumber(int number) {
    text->text = fmt::format("\t{}", number);
    star->Get<Sprite>()->picture = litStar;
    star->SetLocalScale(Vec3::All(1.5f));
    Tween::ScaleTo(star, 1, 0.4f).SetEase(Ease::OutBack);
}

void EnCirclePoint::SetTarget(Vec2 target) {
    lineTarget = target;
    isTargetPresent = true;
}

void EnCircleController::Describe(Schema& schema) {
    schema.Field("picture", &EnCircleController::picture);
    schema.Field("PointsGroup", &EnCircleController::PointsGroup);
    schema.Field("PointPrefab", &EnCircleController::PointPrefab);
}

void EnCircleController::OnEnable() {
    EnCirclePoint::ActivatePiontEvent += {this, &EnCircleController::ActivatePoint};
    Gestures::TouchStart += {this, &EnCircleController::SetTouchPosition};
    Gestures::TouchUp += {this, &EnCircleController::ReleaseTOuch};
}

void EnCircleController::OnDisable() {
    EnCirclePoint::ActivatePiontEvent -= {this, &EnCircleController::ActivatePoint};
    Gestures::TouchStart -= {this, &EnCircleController::SetTouchPosition};
    Gestures::TouchUp -= {this, &EnCircleController::ReleaseTOuch};
}

void EnCircleController::OnStart() {
    for (const auto& marker : PointsGroup->Children()) {
        allPoints.push_back(Instantiate(PointPrefab, marker->Position(), {}, marker)->Get<EnCirclePoint>());
    }
    line = Get<LineRenderer>();
    // Shrunk to nothing, the picture stays unseen until Reveal grows it to full size.
    picture->Owner().SetLocalScale({});
    // The source belongs to the scene and outlives this picture, so its pitch would otherwise
    // carry on from the previous one.
    PointCompleteSource()->pitch = FirstPitch;
}

void EnCircleController::Update() {
    line->points.clear();
    // A count above zero also guarantees that lastPoint is set.
    if (completeIndex > 0 && isTouchActive && isConnecting) {
        line->points = {lastPoint->Owner().Position(), PointerWorldPoint()};
    }
    for (const auto& point : allPoints) point->SetGlowing(Accepts(point));
}

bool EnCircleController::Accepts(Ref<EnCirclePoint> point) const {
    if (!isStartPointSelected) return true;
    if (!isDirectionSelected) return std::ranges::count(neighbourPoints, point) > 0;
    // The list is reordered as the second point is joined, so index 0 holds the third. With A to
    // E, begun at A and then B, it reads C, D, E, A, B: a count of 2 expects C, and a count of 5
    // expects A, which closes the loop.
    return isConnecting && point == allPoints.at(completeIndex - 2);
}

void EnCircleController::ActivatePoint(Ref<EnCirclePoint> point) {
    AudioController::PlaySound("EncirclePointComplete");
    PointCompleteSource()->pitch += PitchStep;
    if (!Accepts(point)) return;

    if (!isStartPointSelected) {
        isStartPointSelected = true;
        startPoint = point;
        SetNeighbourPoints(point);
    } else if (!isDirectionSelected) {
        isDirectionSelected = true;
        direction = point == neighbourPoints.front() ? Directions::Left : Directions::Right;
        CreateSequenceFromPoint(point, direction);
        // Join switched the start off, and without this it could not be touched again to close the
        // loop.
        startPoint->Activate();
    }
    Join(point);
    CheckForWin();
}

void EnCircleController::Join(Ref<EnCirclePoint> point) {
    // The point being left draws the line to the new one, so this must come before lastPoint moves
    // on.
    if (lastPoint) lastPoint->SetTarget(point->Owner().Position().XY());
    lastPoint = point;
    // A finger resting here would otherwise raise the event again in the next frame.
    point->DeActivate();
    // At the closing touch the count exceeds the number of points, so the start keeps its 1.
    if (++completeIndex <= std::ssize(allPoints)) point->SetNumber(completeIndex);
}

void EnCircleController::SetNeighbourPoints(Ref<EnCirclePoint> point) {
    const std::size_t count = allPoints.size();
    const std::size_t index = std::ranges::find(allPoints, point) - allPoints.begin();
    // Adding count before taking one away keeps the unsigned index from wrapping below zero: of 5
    // points, index 0 has neighbours 4 and 1.
    neighbourPoints = {allPoints[(index + count - 1) % count], allPoints[(index + 1) % count]};
}

void EnCircleController::CreateSequenceFromPoint(Ref<EnCirclePoint> from, Directions way) {
    if (way == Directions::Left) std::ranges::reverse(allPoints);
    // Going left from A to E, the reversed list E, D, C, B, A becomes D, C, B, A, E.
    std::ranges::rotate(allPoints, std::ranges::find(allPoints, from) + 1);
}

void EnCircleController::CheckForWin() {
    if (completeIndex == std::ssize(allPoints) + 1) Win();
}

void EnCircleController::Win() {
    Log::Info("Win");
    AudioController::PlaySound("EncirclePuzzleComplete");
    // From here Accepts refuses all points, which also puts out their glow, and the rubber band is
    // no longer drawn.
    isConnecting = false;
    Start(Reveal());
}

Routine EnCircleController::Reveal() {
    for (const auto& renderer : PointsGroup->GetAllInChildren<Renderer>()) {
        // These fades are not awaited, so they run while the picture bounces in.
        Tween::FadeTo(renderer, &Renderer::materialColor, 0, 0.5f).SetDelay(0.4f);
    }
    co_await Tween::ScaleTo(picture, 1, 0.5f).SetEase(Ease::OutBounce);
    co_await RealSeconds(AdmireSeconds);
    // This comes last because the scene may answer by destroying this picture.
    FinishEncircle();
}
