// Values that change by themselves over time.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/core/color.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// How the next cycle begins: from the start, backwards from the end, or onwards from the end.
enum class LoopType { Restart, Yoyo, Incremental };
enum class PathType { Linear, CatmullRom };

struct RunningTween;

/// A handle to a tween, which runs from the moment it is made:
///
///     co_await Tween::MoveTo(parcel, shelf, 1).SetEase(Ease::OutBack).OnComplete({this, &Shop::OnShelved});
///
/// Start values are taken at the first update after the delay. Tweens update in the order of their making, overlap
/// on one target, run on inactive objects, and are dropped without a callback when their target dies.
/// An empty handle, or one whose tween has ended, ignores every call.
class Tween {
public:
    static constexpr int Endless = -1;

    /// What a tween does between its two ends.
    struct Track {
        /// Takes the eased fraction, which overshoots with some eases.
        std::function<void(float)> apply;
        /// The length of the way, for `SetSpeedBased`.
        float distance = 1;
        /// The fractions at which waypoints lie.
        std::vector<float> waypoints;
    };

    Tween() = default;

    // The pose of an object. Rotations take the shorter way round each axis.

    static Tween MoveTo(Ref<SceneObject> object, Vec3 position, float seconds);
    static Tween MoveXTo(Ref<SceneObject> object, float x, float seconds);
    static Tween MoveYTo(Ref<SceneObject> object, float y, float seconds);
    static Tween LocalMoveTo(Ref<SceneObject> object, Vec3 position, float seconds);
    static Tween LocalMoveXTo(Ref<SceneObject> object, float x, float seconds);
    static Tween LocalMoveYTo(Ref<SceneObject> object, float y, float seconds);
    static Tween LocalMoveBy(Ref<SceneObject> object, Vec3 offset, float seconds);
    static Tween ScaleTo(Ref<SceneObject> object, Vec3 scale, float seconds);
    static Tween ScaleTo(Ref<SceneObject> object, float scale, float seconds);
    static Tween ScaleXTo(Ref<SceneObject> object, float x, float seconds);
    static Tween ScaleYTo(Ref<SceneObject> object, float y, float seconds);
    static Tween RotateTo(Ref<SceneObject> object, Vec3 degrees, float seconds);
    static Tween LocalRotateTo(Ref<SceneObject> object, Vec3 degrees, float seconds);
    /// Jolts the scale `vibrato` times a second, each time the other way give or take `randomness` degrees, and ends
    /// at the scale it began with.
    static Tween ShakeScale(Ref<SceneObject> object, float seconds, float strength = 1, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);
    /// From where the object is, through world points, at an even pace and without turning it.
    /// A curve has `resolution` straight pieces between two points.
    static Tween Path(Ref<SceneObject> object, std::vector<Vec3> points, float seconds,
                      PathType type = PathType::Linear, int resolution = 10);

    // Any float, vector or colour of any object.

    /// A field: `Tween::To(camera, &Camera::size, 3, 1)`.
    template <class C, class Base, class T>
    static Tween To(const Ref<C>& target, T Base::* field, std::type_identity_t<T> to, float seconds) {
        return To(target, field, [field](C& object, const T& value) { object.*field = value; }, to, seconds);
    }
    /// A getter and a setter, each a method or a function that takes the target first.
    template <class C, class Get, class Set>
    static Tween To(const Ref<C>& target, Get get, Set set, std::decay_t<std::invoke_result_t<Get, C&>> to,
                    float seconds) {
        return Custom(target.Id(), seconds, [=] {
            return Between<decltype(to)>(std::invoke(get, *target), to,
                                         [=](const auto& value) { std::invoke(set, *target, value); });
        });
    }
    /// The alpha of a colour field: `Tween::FadeTo(sprite, &Renderer::materialColor, 0, 1)`.
    template <class C, class Base>
    static Tween FadeTo(const Ref<C>& target, Color Base::* field, float alpha, float seconds) {
        return To(
            target, [field](C& object) { return (object.*field).a; },
            [field](C& object, float value) { (object.*field).a = value; }, alpha, seconds);
    }
    /// For whatever has a field `color`: sprites, images, texts.
    template <class C>
    static Tween FadeTo(const Ref<C>& target, float alpha, float seconds) {
        return FadeTo(target, &C::color, alpha, seconds);
    }
    template <class C>
    static Tween ColorTo(const Ref<C>& target, Color color, float seconds) {
        return To(target, &C::color, color, seconds);
    }
    /// Hands every value to `set`, and ends with its owner.
    static Tween Value(float from, float to, float seconds, Callback<float> set);
    /// `begin` is called when the start values are due. An empty id means no target.
    static Tween Custom(ObjectId target, float seconds, std::function<Track()> begin);

    // Time alone.

    static Tween Timer(float seconds);
    /// Counts real time, and goes on through `PauseAll`.
    static Tween DelayedCall(float seconds, Callback<> call);
    /// Plays what is appended to it, at a linear pace. Set a tween up before appending it.
    static Tween Sequence();
    Tween Append(const Tween& next) const;
    /// Starts together with the tween that was appended last.
    Tween Join(const Tween& other) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Callback<> call) const;

    // Settings. Each callback replaces the one before it.

    /// `Ease::OutQuad` unless set.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// `cycles` may be `Endless`.
    Tween SetLoops(int cycles, LoopType type = LoopType::Restart) const;
    /// Reads the duration as units a second.
    Tween SetSpeedBased(bool speedBased = true) const;
    /// Ignores the time scale.
    Tween SetRealTime(bool realTime = true) const;
    /// Binds a timer or a sequence to an object's life and to `KillAll` and `CompleteAll` of it.
    Tween SetTarget(const Ref<Object>& target) const;
    Tween OnStart(Callback<> call) const;
    Tween OnUpdate(Callback<> call) const;
    /// After every cycle.
    Tween OnStepComplete(Callback<> call) const;
    /// With the waypoint's index.
    Tween OnWaypoint(Callback<int> call) const;
    Tween OnPause(Callback<> call) const;
    Tween OnComplete(Callback<> call) const;

    // Control.

    /// Neither ended nor killed; it may be paused.
    bool IsActive() const;
    bool IsPlaying() const;
    void Pause() const;
    void Play() const;
    /// Ends it where it is, with no callback.
    void Kill() const;
    /// Jumps to the end and calls back. An endless tween has no end, and goes on.
    void Complete() const;
    /// Over when the tween has ended, however it did.
    Wait AsWait() const;

    /// A component and its object are different targets.
    static void KillAll(const Ref<Object>& target);
    static void CompleteAll(const Ref<Object>& target);
    static void KillAll();
    /// Returns every tween that is paused afterwards.
    static std::vector<Tween> PauseAll();
    static std::size_t ActiveCount();

    bool operator==(const Tween&) const = default;

private:
    explicit Tween(std::shared_ptr<RunningTween> running) : _running(std::move(running)) {}

    template <class T, class Set>
    static Track Between(const T& from, const T& to, Set set) {
        Track track{[=](float fraction) { set(LerpUnclamped(from, to, fraction)); }};
        if constexpr (std::is_arithmetic_v<T>) {
            track.distance = std::abs(to - from);
        } else if constexpr (requires { from.Length(); }) {
            track.distance = Distance(from, to);
        }
        return track;
    }

    template <class T>
    Tween With(T RunningTween::* setting, T value) const;
    Tween Insert(const Tween& part, bool joins) const;

    std::shared_ptr<RunningTween> _running;
};

}  // namespace engine
