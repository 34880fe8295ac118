// The hand that shows gestures to the child, and the pool that hands come from.
#pragma once

#include <memory>

#include "engine/animation/tween.h"
#include "engine/script.h"

namespace engine {
class TrackPlayer;
struct TrackEntry;
}  // namespace engine

namespace KUZ_Tutorials {

class FingerTutorial;

/// Each name but `None` is that of one of the hand's clips.
// clang-format off
enum class FingerAnimations {
    Tap_Down, Tap, Tap_Up, Tap_Down_Idle, Idle, Zoom_In, Zoom_Out, Double_Tap, Tap_Scaling,
    Point_Up, Point_Down, Point_Left, Point_Right,
    Swipe_Up, Swipe_Down, Swipe_Left, Swipe_Right,
    Swipe_Up_Stationary, Swipe_Down_Stationary, Swipe_Left_Stationary, Swipe_Right_Stationary,
    Twist_ClockWise, Twist_AntiClockWise, Shake, Clean, Wipe, None,
};
// clang-format on

enum class Directions { Up, Down, Left, Right };

class Finger final : public Component {
public:
    static void Describe(Schema& schema);

    bool isAvaliable() const { return _avaliable; }
    void Ocupy() { _avaliable = false; }
    /// Hides it and gives it back to the pool.
    void Release();
    void Show() { Owner().SetActive(true); }
    void Hide() { Owner().SetActive(false); }
    void Pause();
    void Resume();

    /// Plays `anim`, then `anim2` if there is one; `loop` holds for the last.
    void SetAnimation(FingerAnimations anim, FingerAnimations anim2, bool loop);
    void SetAnimation(const std::string& anim, const std::string& anim2, bool loop);
    /// Shifts the hand's pictures so that the lowest has this order.
    void SetSortingOrder(int order);

    Ref<TrackPlayer> skeleton;

private:
    bool _avaliable = true;
};

class FingerUtils {
public:
    /// In seconds; 0 until `Init`.
    struct Lengths {
        float SWIPE_ANIM_LEENGTH = 0;
        float TAP_ANIM_LENGTH = 0;
        float TAP_DOWN_ANIM_LENGTH = 0;
        float TAP_UP_ANIM_LENGTH = 0;
        float SHAKE_ANIM_LENGTH = 0;
        float ZOOM_ANIM_LENGTH = 0;
        float DOUBLE_TAP_ANIM_LENGTH = 0;
        float TWIST_ANIM_LENGTH = 0;
        float POINT_ANIM_LENGTH = 0;
        float WIPE_ANIM_LENGTH = 0;
    };
    static inline RunState<Lengths> lengths;
    /// The length of an endless wait. The plain name belongs to a macro of the standard library.
    static constexpr float INFINITY_SECONDS = 1000;

    static void Init(Ref<TrackPlayer> skeleton);
    /// Logs an error, and gives 0, when the skeleton or the clip is missing.
    static float GetAnimLength(Ref<TrackPlayer> skeleton, std::string_view animation);

    /// With `delay` the clips start after a random real time, and do not loop.
    static void SetSkeletonAnimation(Ref<TrackPlayer> skeleton, const std::string& clip1, const std::string& clip2,
                                     bool delay, float delayFrom, float delayTo, bool loop);
    static std::shared_ptr<TrackEntry> SetAnimationAtRandomFrame(TrackPlayer& state, int track,
                                                                 std::string_view animation, bool loop);
    static void KillAndClear(Tween& tween) { std::exchange(tween, {}).Kill(); }

    template <class List>
    static List Copy(List list) {
        return list;
    }
    template <class List>
    static List CopyArray(List list) {
        return list;
    }
    template <class List>
    static List CopyList(List list) {
        return list;
    }
    template <class List>
    static List Shuffle(List list) {
        Random::Shuffle(list);
        return list;
    }
};

}  // namespace KUZ_Tutorials

/// A finger belongs to the scene in which it was made, and leaves the pool with it.
class FingerManager {
public:
    /// Both give a finger that is hidden and occupied.
    static Ref<KUZ_Tutorials::Finger> GetAvaliableFinger();
    static Ref<KUZ_Tutorials::Finger> CreateNewFinger();

    static void Add(Ref<KUZ_Tutorials::FingerTutorial> tutorial);
    /// Stops and forgets the tutorials that were added.
    static void KillAll();
};
