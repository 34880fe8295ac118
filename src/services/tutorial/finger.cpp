/*
 * Drives the hand's clips and keeps the pool from which tutorials borrow hands. Making the pool
 * loads the template and measures its clips, and gestures time their tweens by those lengths. A
 * hand is handed out hidden and occupied, and Release makes it available to the next tutorial.
 */
#include "services/tutorial/finger.h"

#include "engine/animation/track_player.h"
#include "services/tutorial/finger_tutorial.h"

namespace KUZ_Tutorials {

void Finger::Describe(Schema& schema) {
    schema.Field("skeleton", &Finger::skeleton);
}

// The time scale stays as it was, so a hand released while paused is still frozen.
// FingerTutorial::Play calls Resume for that reason.
void Finger::Release() {
    _avaliable = true;
    Hide();
}

void Finger::Pause() {
    if (skeleton) skeleton->timeScale = 0;
}

void Finger::Resume() {
    if (skeleton) skeleton->timeScale = 1;
}

void Finger::SetAnimation(FingerAnimations anim, FingerAnimations anim2, bool loop) {
    // `None` becomes an empty name, which means that no second clip follows.
    SetAnimation(EnumName(anim), anim2 == FingerAnimations::None ? "" : EnumName(anim2), loop);
}

void Finger::SetAnimation(const std::string& anim, const std::string& anim2, bool loop) {
    FingerUtils::SetSkeletonAnimation(skeleton, anim, anim2, false, 0, 0, loop);
}

void Finger::SetSortingOrder(int order) {
    const auto pictures = Owner().GetAllInChildren<Renderer>(true);
    // The minimum of an empty range is undefined, hence the early return.
    if (pictures.empty()) return;
    const int lowest = std::ranges::min(pictures, {}, [](const auto& picture) { return picture->order; })->order;
    // One shift for all keeps the pictures' order among themselves: 3 and 5 with `order` 10 become
    // 10 and 12.
    for (const auto& picture : pictures) picture->order += order - lowest;
}

// One clip gives the length for its whole group, as Swipe_Up does for swipes in each direction.
// With no skeleton, the lengths are 0.
void FingerUtils::Init(Ref<TrackPlayer> skeleton) {
    const auto length = [&](FingerAnimations animation) { return GetAnimLength(skeleton, EnumName(animation)); };
    *lengths = {
        .SWIPE_ANIM_LEENGTH = length(FingerAnimations::Swipe_Up),
        .TAP_ANIM_LENGTH = length(FingerAnimations::Tap),
        .TAP_DOWN_ANIM_LENGTH = length(FingerAnimations::Tap_Down),
        .TAP_UP_ANIM_LENGTH = length(FingerAnimations::Tap_Up),
        .SHAKE_ANIM_LENGTH = length(FingerAnimations::Shake),
        .ZOOM_ANIM_LENGTH = length(FingerAnimations::Zoom_In),
        .DOUBLE_TAP_ANIM_LENGTH = length(FingerAnimations::Double_Tap),
        .TWIST_ANIM_LENGTH = length(FingerAnimations::Twist_ClockWise),
        .POINT_ANIM_LENGTH = length(FingerAnimations::Point_Up),
        .WIPE_ANIM_LENGTH = length(FingerAnimations::Wipe),
    };
}

float FingerUtils::GetAnimLength(Ref<TrackPlayer> skeleton, std::string_view animation) {
    if (!skeleton) {
        Log::Error("Finger Manager Is Not Initialised. Call  \"FingerManager.Init()\" in the main thread once");
        return 0;
    }
    if (!skeleton->FindClip(animation)) Log::Error("The finger has no animation \"{}\"", animation);
    return skeleton->ClipLength(animation);
}

void FingerUtils::SetSkeletonAnimation(Ref<TrackPlayer> skeleton, const std::string& clip1, const std::string& clip2,
                                       bool delay, float delayFrom, float delayTo, bool loop) {
    if (!skeleton) {
        Log::Info("SetAnimation: Anim is null");
    } else if (delay) {
        // The lambda copies the clip names, because the references may be gone when the delay
        // ends.
        Tween::DelayedCall(Random::Range(delayFrom, delayTo),
                           {skeleton, [=] { SetSkeletonAnimation(skeleton, clip1, clip2, false, 0, 0, false); }});
    } else if (!clip1.empty()) {
        // The first clip loops only when nothing follows, since the queued clip has to get its
        // turn. With an empty `clip1` nothing plays, even if `clip2` is given.
        skeleton->Play(0, clip1, loop && clip2.empty());
        if (!clip2.empty()) skeleton->Queue(0, clip2, loop);
    }
}

std::shared_ptr<TrackEntry> FingerUtils::SetAnimationAtRandomFrame(TrackPlayer& state, int track,
                                                                   std::string_view animation, bool loop) {
    auto entry = state.Play(track, animation, loop);
    // A random starting point keeps several hands or objects with the same clip from moving in
    // step.
    if (entry) entry->time = Random::Range(0.0f, entry->Duration());
    return entry;
}

}  // namespace KUZ_Tutorials

using namespace KUZ_Tutorials;

namespace {

struct Pool {
    // Members are initialised before the body runs, so the template is already loaded when its
    // clips are measured.
    Pool() { FingerUtils::Init(fingerTemplate ? fingerTemplate->Get<TrackPlayer>() : nullptr); }

    Ref<SceneObject> fingerTemplate = LoadTemplate("FingerTutorial/Prefabs/FingerPrefab");
    std::vector<Ref<Finger>> fingers;
    std::vector<Ref<FingerTutorial>> tutorials;
};
RunState<Pool> pool;

}  // namespace

Ref<Finger> FingerManager::GetAvaliableFinger() {
    // Hands that went with their scene read as null, and must be gone before the loop dereferences
    // each entry.
    std::erase(pool->fingers, nullptr);
    for (const auto& finger : pool->fingers) {
        if (!finger->isAvaliable()) continue;
        finger->Ocupy();
        return finger;
    }
    return CreateNewFinger();
}

Ref<Finger> FingerManager::CreateNewFinger() {
    const auto finger = Instantiate(pool->fingerTemplate)->Get<Finger>();
    finger->Hide();
    finger->Ocupy();
    pool->fingers.push_back(finger);
    return finger;
}

void FingerManager::Add(Ref<FingerTutorial> tutorial) {
    // KillAll reaches only tutorials added here; FingerTutorial::Create does not add them.
    pool->tutorials.push_back(tutorial);
}

void FingerManager::KillAll() {
    // The list is emptied before the first Stop, so the loop runs over a copy that nothing else
    // can change.
    for (const auto& tutorial : std::exchange(pool->tutorials, {})) {
        if (tutorial) tutorial->Stop();
    }
}
