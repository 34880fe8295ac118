/*
 * Builds the field from the level's profile, scrambles it and waits until every piece is placed.
 * OnStart creates, places and scales the pieces; ActivatePuzzle then leads to Scramble, at once or
 * after a look at the solution. The pieces answer through Tube::OnRotate, whose results add up in
 * `completeTubesCount`, and when that equals the number of pieces, Win lights the field and calls
 * up the final menu. `_conductors` gathers on the way the sprites that will light up.
 */
#include "space/levels/tube_puzzle_controller.h"

#include <algorithm>

#include "engine/animation/track_player.h"
#include "engine/animation/tween.h"
#include "services/audio/audio_controller.h"
#include "services/core/post_utils.h"
#include "space/levels/map_controller.h"

namespace {

/// Neighbours overlap a little, so that no seam shows.
constexpr float SlotShareOfPiece = 0.98f;
// Added once to the whole width and height, so two opposite sides share it.
constexpr Vec2 PanelMargin{0.7f, 0.7f};
// A small field would grow until its end pieces stood in front of the machines, so no piece gets bigger than in a
// field four slots wide.
constexpr float LargestSlot = 1.75f;
constexpr float TutorialSeconds = 3;
constexpr float FinalMenuDelay = 1;

}  // namespace

void TubePuzzleController::Describe(Schema& schema) {
    using Self = TubePuzzleController;
    LevelGame::Describe(schema);
    schema.Field("ShowTarget", &Self::ShowTarget);
    schema.Field("showTargetDelay", &Self::showTargetDelay);
    schema.Field("tubePrefab", &Self::tubePrefab);
    schema.Field("exitTtubePrefab", &Self::exitTtubePrefab);
    schema.Field("exitElectricPrefab", &Self::exitElectricPrefab);
    schema.Field("platePrefab", &Self::platePrefab);
    schema.Field("panel", &Self::panel);
    schema.Field("fingerTapTutorial", &Self::fingerTapTutorial);
    schema.Field("PetrolAnimBg", &Self::PetrolAnimBg);
    schema.Field("ElectricsAnimBg", &Self::ElectricsAnimBg);
    schema.Field("top", &Self::top);
    schema.Field("bottom", &Self::bottom);
    schema.Field("left", &Self::left);
    schema.Field("right", &Self::right);
    schema.Field("center", &Self::center);
    schema.Field("tubesGroup", &Self::tubesGroup);
    schema.Field("tubesSprites", &Self::tubesSprites);
    schema.Field("electricCabelSprites", &Self::electricCabelSprites);
}

void TubePuzzleController::OnEnable() {
    Tube::OnRotate += {this, &TubePuzzleController::OnTubeRotate};
}

void TubePuzzleController::OnDisable() {
    Tube::OnRotate -= {this, &TubePuzzleController::OnTubeRotate};
}

// The order matters: everything reads the profile, InstantiateTubes measures `slotSize`,
// LocateTubes lays out by it, and ScaleField fits the finished group to the screen.
void TubePuzzleController::OnStart() {
    LoadProfile(LevelRecord::GameTypes::Tubes);
    LoadBG();
    SelectBgAnim();
    InstantiateTubes();
    LocateTubes();
    ScaleField();
    PlayAmbient();
    fingerTapTutorial->SetActive(false);
    *isTutorialShown = MapController::HighestCompleteLevel() >= KUZ::Post::Utils::maxTutorialLevel;
    ActivatePuzzle();
}

void TubePuzzleController::SelectBgAnim() {
    PetrolAnimBg->Owner().SetActive(IsPetrol());
    ElectricsAnimBg->Owner().SetActive(!IsPetrol());
    bgAnim = IsPetrol() ? PetrolAnimBg : ElectricsAnimBg;
}

void TubePuzzleController::InstantiateTubes() {
    // GetSize measures in world units, so the group must have scale 1 for `slotSize` to hold in
    // its local units too.
    tubesGroup->SetLocalScale(Vec3::All(1));
    tubesGroup->SetPosition({});
    const auto& sprites = IsPetrol() ? tubesSprites : electricCabelSprites;
    for (int row = 0; row < profile.height; ++row) {
        for (int column = 0; column < profile.width; ++column) {
            const TubeEditorButton& slot = profile.GetSlot(row, column);
            if (!slot.active) continue;
            const auto tube = allTubes.emplace_back(Instantiate(tubePrefab, tubesGroup)->Get<Tube>());
            tube->Init(sprites.at(static_cast<int>(slot.tubeType)), slot.tubeType, slot.orientation, profile.tubeType);
            tube->Owner().name += std::to_string(allTubes.size());
            _conductors.push_back(tube->Get<Sprite>());
        }
    }
    // Needs at least one active slot, as `at(0)` throws on an empty list. A piece 1 wide gives
    // slots of 0.98.
    slotSize = allTubes.at(0)->GetSize() * SlotShareOfPiece;
}

Vec2 TubePuzzleController::FieldSize() const {
    return Vec2(static_cast<float>(profile.width), static_cast<float>(profile.height)) * slotSize;
}

// Centres the field on the group's origin. With 4 columns, 3 rows and slots of 1, `startX` is (1 -
// 4) / 2 = -1.5 and `startY` is (3 - 1) / 2 = 1, so columns run from -1.5 to 1.5 and rows from 1
// down to -1.
void TubePuzzleController::LocateTubes() {
    startX = (slotSize - FieldSize().x) / 2;
    startY = (FieldSize().y - slotSize) / 2;
    panel->size = FieldSize() + PanelMargin;
    // Walks `allTubes` in step with the slots, so these loops must visit and skip the same slots
    // as those in InstantiateTubes.
    auto tube = allTubes.begin();
    for (int row = 0; row < profile.height; ++row) {
        for (int column = 0; column < profile.width; ++column) {
            const TubeEditorButton& slot = profile.GetSlot(row, column);
            if (!slot.active) continue;
            const Vec2 cell =
                Vec2(startX, startY) + Vec2(static_cast<float>(column), -static_cast<float>(row)) * slotSize;
            (*tube++)->Owner().SetLocalPosition(cell);
            Instantiate(platePrefab, tubesGroup)->SetLocalPosition(cell);
            if (slot.isFinish || slot.isStart) {
                SetExitTube(cell, slot.isFinish ? profile.finishOrient : profile.startOrient);
            }
        }
    }
}

void TubePuzzleController::SetExitTube(Vec2 cell, Tube::Positions orientation) {
    const auto exit = Instantiate(IsPetrol() ? exitTtubePrefab : exitElectricPrefab, tubesGroup);
    exit->SetLocalEulerAngles({0, 0, Tube::PositionRotation(orientation)});
    // The end piece stands one slot away from the cell, on the side it is turned to, so its
    // rotation has to be set first. At -90 degrees (0, slotSize) becomes (slotSize, 0), one slot
    // to the right. The small z keeps it out of the pieces' plane.
    exit->SetLocalPosition(Vec3(cell, 0.001f) + exit->LocalRotation() * Vec3(0, slotSize));
    _conductors.push_back(exit->Get<Sprite>());
}

// The longer side decides the scale, the width if they are equal. In a room of 10 by 6 with slots
// of 1, a field of 8 by 4 gets 10 / 8 = 1.25, while one of 3 by 3 would get 3.33 and is held to
// 1.75.
void TubePuzzleController::ScaleField() {
    const Vec2 room(right->Position().x - left->Position().x, top->Position().y - bottom->Position().y);
    const Vec2 field = FieldSize();
    const float fit = field.x >= field.y ? room.x / field.x : room.y / field.y;
    tubesGroup->SetLocalScale(tubesGroup->LocalScale() * std::min(fit, LargestSlot / slotSize));
    tubesGroup->SetParent(center);
    tubesGroup->SetLocalPosition({});
}

void TubePuzzleController::ActivatePuzzle() {
    if (!ShowTarget) {
        Scramble();
        return;
    }
    // This only turns the pieces; their current positions and the count stay as they are until the
    // scramble.
    SetTargetTubesRotation(true);
    Tween::DelayedCall(showTargetDelay, {this, &TubePuzzleController::Scramble});
}

// Taps count only from here on, which keeps `completeTubesCount` true. The scramble itself may solve the field.
void TubePuzzleController::Scramble() {
    // Each piece adds at most 1 to a count that starts at 0, so the win cannot come before the
    // last piece has reported. If it does come, taps must stay off, hence the return below.
    SetRandomTubesRotation(true);
    if (IsWon()) return;
    ActivateTubes();
    InitTutorial();
}

void TubePuzzleController::PlayAmbient() const {
    AudioController::PlayMusic(IsPetrol() ? "TubesMusic" : "ElectricMusic", 0.5f);
}

void TubePuzzleController::InitTutorial() {
    if (*isTutorialShown) return;
    fingerTapTutorial->SetPosition(Random::Pick(allTubes)->Owner().Position());
    fingerTapTutorial->SetActive(true);
    const auto putAway = [this] {
        *isTutorialShown = true;
        fingerTapTutorial->SetActive(false);
    };
    Tween::DelayedCall(TutorialSeconds, {this, putAway});
}

void TubePuzzleController::OnTubeRotate(int result) {
    completeTubesCount += result;
    CheckForWin();
}

void TubePuzzleController::CheckForWin() {
    if (completeTubesCount == std::ssize(allTubes)) Win();
}

void TubePuzzleController::Win() {
    if (!RecordWin()) return;
    Log::Info("WINNER");
    // Through Tube::DeActivate this also starts the lamps of the cable plugs.
    DisableTubes();
    fingerTapTutorial->SetActive(false);
    LightUp();
    AnimateBG();
    Tween::DelayedCall(FinalMenuDelay, {this, &TubePuzzleController::ShowFinalMenu});
}

Picture TubePuzzleController::LitPicture(const Picture& piece) {
    // A piece named "bend" gets "bend_on". A lit picture has no such twin, so each sprite may go
    // through here only once.
    return Picture::Load(piece->name + "_on");
}

void TubePuzzleController::LightUp() const {
    for (const auto& sprite : _conductors) sprite->picture = LitPicture(sprite->picture);
}

void TubePuzzleController::AnimateBG() const {
    // Both backgrounds need an animation of this name.
    bgAnim->Play(0, "animation", true);
    if (IsPetrol()) {
        AudioController::PlaySound("ElectricsBGMechanizm");
    } else {
        AudioController::PlayMusic("ElectricsBGMechanizm", 0.5f);
    }
}
