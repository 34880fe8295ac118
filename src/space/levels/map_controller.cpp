/*
 * Scrolls the planet map by finger and wheel, keeps the player's progress in the preferences and
 * hands the level records to other scenes. The map restores the player's place on creation. On
 * start it gathers the buttons, links their lines, fills the buffer and scrolls to the last
 * completed level. Touch events drive the scroll while a finger is down, and the frame update lets
 * it glide afterwards.
 */
#include "space/levels/map_controller.h"

#include "engine/application.h"
#include "engine/input/input.h"
#include "engine/physics/gestures.h"
#include "services/audio/audio_controller.h"
#include "services/core/buffer_manager.h"

namespace {

constexpr std::string_view CompleteLevelKey = "CompleteLevel";
constexpr std::string_view CurPlanetKey = "CurPlanet";

/// World units that a small finger may slip and still tap.
constexpr float TapSlack = 0.4f;
constexpr float WheelStep = 1.2f;
constexpr float GlideLeftPerSecond = 0.02f;

}  // namespace

void MapScroll::Describe(Schema& schema) {
    schema.Field("length", &MapScroll::length);
}

void MapScroll::OnCreate() {
    Gestures::TouchStart += {this, &MapScroll::Grab};
    Gestures::TouchDown += {this, &MapScroll::Pull};
}

void MapScroll::Grab(const Gesture& gesture) {
    _fingerY = gesture.worldPoint.y;
    _velocity = 0;
    _dragged = false;
}

void MapScroll::Pull(const Gesture& gesture) {
    const float step = gesture.worldPoint.y - _fingerY;
    // `_fingerY` stays put until the slack is used up, so small slips add up. A slip of 0.3 does
    // nothing, and at 0.5 the map moves the whole 0.5. After that, every move counts.
    if (!_dragged && std::abs(step) < TapSlack) return;
    _dragged = true;
    _fingerY = gesture.worldPoint.y;
    ScrollTo(Owner().LocalPosition().y + step);
    // A quarter of the new speed is blended in to smooth jitter: from rest, 0.1 units in 0.02 s is
    // 5, so the velocity becomes 1.25. The test prevents a division by zero.
    if (Time::RealDelta() > 0) _velocity = Lerp(_velocity, step / Time::RealDelta(), 0.25f);
}

void MapScroll::Update() {
    if (Input::PointerHeld()) return;
    // The power makes the glide independent of the frame rate: after one second 0.02 of the speed
    // is left, in however many frames.
    _velocity *= std::pow(GlideLeftPerSecond, Time::RealDelta());
    ScrollTo(Owner().LocalPosition().y + _velocity * Time::RealDelta() - Input::Scroll().y * WheelStep);
}

void MapController::Describe(Schema& schema) {
    schema.Field("cameraBgColor", &MapController::cameraBgColor);
    schema.Field("LevelsGroup", &MapController::LevelsGroup);
    schema.Field("map", &MapController::map);
    schema.Method("SaveMapPosition", &MapController::SaveMapPosition);
    schema.Method("ForgetChosenLevel", &MapController::ForgetChosenLevel);
}

int MapController::HighestCompleteLevel() {
    return std::max(Prefs().GetInt(CompleteLevelKey), 0);
}

void MapController::CompleteLevel(int curLevel) {
    // Replaying an earlier level must not lower the stored number.
    if (HighestCompleteLevel() >= curLevel) return;
    Prefs().SetInt(CompleteLevelKey, curLevel);
    Log::Info("level  {}  complete", curLevel);
    SavePrefs();
}

void MapController::ArriveAt(int levelNumber) {
    // The flag follows when the map is next created, as `curPlanetNumber` is read from the store
    // then.
    Prefs().SetInt(CurPlanetKey, levelNumber);
}

void MapController::LoadLevelsToBuffer(const std::vector<Ref<LevelButton>>& buttons) {
    std::vector<LevelRecord> levels;
    for (const auto& button : buttons) levels.push_back(button->Record());
    BufferManager::SetVar(BufferManagerVars::LevelsList, std::move(levels));
}

std::vector<LevelRecord> MapController::BufferedLevels() {
    return BufferManager::GetVar<std::vector<LevelRecord>>(BufferManagerVars::LevelsList);
}

// The planet number is set here and not in `OnStart`, because the buttons compare it with their
// own when they start.
void MapController::OnCreate() {
    *Instance = this;
    *LevelButton::curPlanetNumber = Prefs().GetInt(CurPlanetKey);
    mapScrollRect = map->Get<MapScroll>();
}

void MapController::OnStart() {
    isLevelSelected = false;
    LevelsList = LevelButton::ChildrenOf(LevelsGroup);
    // Each line leads to the following button. The last gets no target and draws nothing new.
    for (std::size_t i = 1; i < LevelsList.size(); ++i) LevelsList[i - 1]->line->SetTarget(LevelsList[i]);
    LoadAllLevelsToBuffer();
    SetMapPosition();
    Camera::Main()->background = cameraBgColor;
    AudioController::PlayMusic("MapMusic", 0.5f);
}

float MapController::GetRefCurLevelPosY() const {
    // With nothing complete the index is -1 and becomes 0, the first level. The list must not be
    // empty, or the upper bound would lie below the lower.
    const int index = std::clamp(HighestCompleteLevel() - 1, 0, static_cast<int>(LevelsList.size()) - 1);
    // A button at height 30 on a map of length 120 gives -0.25, which `SetMapPosition` turns back
    // into -30, bringing that button to the origin.
    return -LevelsList[index]->Owner().LocalPosition().y / mapScrollRect->length;
}

void MapController::SetMapPosition() const {
    mapScrollRect->ScrollTo(mapScrollRect->length * GetRefCurLevelPosY());
}

void MapController::SaveMapPosition() {
    Prefs().SetFloat("MapPosition", map->Position().y);
    SavePrefs();
}
