/*
 * Puts one level's planet on the map, shows its state and turns a tap into the choice of that
 * level. On start a button completes its record from its scene object and compares its number with
 * the stored progress to show or hide its tagged children. Each touch release first raises a flag
 * shared by the buttons and then runs the tap test. A tap that passes puts the record into the
 * buffer and raises the click event. The dotted line is redrawn every frame between its own object
 * and its target.
 */
#include "space/levels/level_button.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "engine/physics/gestures.h"
#include "engine/render/bitmap.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/world_text.h"
#include "services/audio/audio_controller.h"
#include "space/levels/map_controller.h"

void DottedLineRenderer::OnStart() {
    lR = Get<LineRenderer>();
}

void DottedLineRenderer::LateUpdate() {
    if (!target) return;
    lR->SetPoint(0, Owner().Position());
    lR->SetPoint(1, target->Position());
    // Half a repeat for each whole unit, so the dots keep their spacing: a distance of 7.8 gives 7
    // * 0.5 = 3.5 repeats.
    lR->textureScale = {std::floor(Distance(Owner().Position().XY(), target->Position().XY())) * 0.5f, 1};
}

void LevelButton::Describe(Schema& schema) {
    schema.Field("level", &LevelButton::level);
}

std::vector<Ref<LevelButton>> LevelButton::ChildrenOf(Ref<SceneObject> group) {
    std::vector<Ref<LevelButton>> buttons;
    for (const auto& child : group->Children()) child->AppendComponents(buttons);
    return buttons;
}

LevelRecord LevelButton::Record() const {
    LevelRecord record = level;
    // The object's name must begin with a number, or `stoi` throws.
    record.levelNumber = std::stoi(Owner().name);
    record.landingPlanetSprite = GetPlanetSprite();
    return record;
}

Picture LevelButton::GetPlanetSprite() const {
    return Owner().ChildAt("image") ? Owner().GetInChildren<Sprite>()->picture : Picture::Of(Bitmap(1, 1));
}

void LevelButton::OnCreate() {
    line = Get<DottedLineRenderer>();
    thisCollider = Get<BoxCollider>();
}

void LevelButton::OnEnable() {
    // In the other order, the first button would miss the first tap of a run.
    Gestures::TouchUp += {this, &LevelButton::SetTouch};
    Gestures::TouchUp += {this, &LevelButton::OnButtonClick};
    InitAnimator();
}

void LevelButton::OnDisable() {
    Gestures::TouchUp -= {this, &LevelButton::SetTouch};
    Gestures::TouchUp -= {this, &LevelButton::OnButtonClick};
}

void LevelButton::InitAnimator() {
    animator = Owner().GetInChildren<Animator>();
    animator->speed = Random::Range(0.3f, 1.0f);
}

void LevelButton::OnStart() {
    level = Record();
    const int completed = MapController::HighestCompleteLevel();
    // With 3 levels complete, level 3 shows "done", level 4 is unlocked and shows "next", and
    // level 5 shows "lock".
    isUnlocked = completed >= level.levelNumber - 1;
    isComplete = completed >= level.levelNumber;
    flag = ShowTagged("flag", level.levelNumber == *curPlanetNumber);
    levelLock = ShowTagged("lock", !isUnlocked);
    ShowTagged("done", isComplete);
    ShowTagged("next", isUnlocked && !isComplete);
    Owner().GetInChildren<WorldText>()->text = Owner().name;
}

// Only the first child with the tag is switched. Without one the handle is empty.
Ref<SceneObject> LevelButton::ShowTagged(std::string_view tag, bool shown) {
    for (const auto& child : Owner().Children()) {
        if (child->tag != tag) continue;
        child->SetActive(shown);
        return child;
    }
    return {};
}

void LevelButton::OnButtonClick(const Gesture& gesture) {
    const Ref<MapController> map = *MapController::Instance;
    // The flag is cleared before the other tests, so it is used up even when the tap was meant for
    // another button.
    if (!std::exchange(*isTouched, false) || gesture.pickedObject != Ref(&Owner())) return;
    if (map->isLevelSelected || map->mapScrollRect->WasDragged() || !thisCollider->Contains(gesture.worldPoint)) return;
    if (!isUnlocked) {
        Tween::CompleteAll(levelLock);
        Tween::ShakeScale(levelLock, 0.5f, 0.35f);
        AudioController::PlaySound("knopka 1");
        return;
    }
    // The buffer is filled before the event, so listeners can already read the chosen level.
    level.Choose();
    OnLevelButtonClick(this);
    Log::Info("map pos {}", map->map->Position().y);
    Log::Info("button pos {}", Owner().LocalPosition().y);
}
