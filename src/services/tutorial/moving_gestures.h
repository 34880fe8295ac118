// Gestures that carry the finger itself from place to place.
#pragma once

#include "services/tutorial/tutorial_primitive.h"

namespace KUZ_Tutorials {

/// Whether a path may leave the plane. The hand never turns along its path, so both look the same.
enum class PathMode { Full3D, Flat };

/// At least one point, read from objects where they stand now.
struct Waypoints {
    Waypoints(std::initializer_list<Place> places) : Waypoints(std::vector(places)) {}
    template <class T>
    Waypoints(const std::vector<T>& places) {
        if (places.empty()) throw std::invalid_argument("a gesture's path needs a point");
        for (const Place place : places) points.push_back(place);
    }

    std::vector<Vec3> points;
};

template <class Self>
class PathGesture : public Gesture<Self> {
public:
    PathGesture(Waypoints path, float seconds, PathType type, PathMode mode = PathMode::Full3D)
        : _points(std::move(path.points)), _type(type), _mode(mode) {
        this->duration = seconds;
    }
    PathGesture(Place start, Place end, float seconds, PathType type = PathType::CatmullRom,
                PathMode mode = PathMode::Full3D)
        : PathGesture(Waypoints{start, end}, seconds, type, mode) {}

    Self& SetPathType(PathType type) { return this->Set(_type, type); }
    Self& SetPathMode(PathMode mode) { return this->Set(_mode, mode); }

protected:
    void PutFingerAtStart() const { this->PutFingerAt(_points.front()); }
    Tween AlongThePath() const { return Tween::Path(this->finger, _points, this->duration, _type); }

private:
    std::vector<Vec3> _points;
    PathType _type;
    PathMode _mode;
};

}  // namespace KUZ_Tutorials

/// Presses at the first point, drags along the path and lets go. It takes no delay, and a pause stops all of it.
class DragNDrop final : public KUZ_Tutorials::PathGesture<DragNDrop> {
public:
    using PathGesture::PathGesture;

    void Pause() override;

private:
    void DefineAnimation() override;
    Tween CreateTweens() override;
    void OnCycleEnd() override { DefineAnimation(); }
};

/// Moves a pressed finger along the path.
class Drag final : public KUZ_Tutorials::PathGesture<Drag> {
public:
    using PathGesture::PathGesture;

    /// The finger becomes the object's child.
    Drag& SetParent(Ref<SceneObject> parent);

private:
    void DefineAnimation() override;
    Tween CreateTweens() override;
};

/// Swipes on the spot, or from one place to another. A pause stops all of it.
class Swipe final : public KUZ_Tutorials::Gesture<Swipe> {
public:
    enum class SwipeType { Position, Interval };

    Swipe(KUZ_Tutorials::Place place, KUZ_Tutorials::Directions direction);
    Swipe(KUZ_Tutorials::Place start, KUZ_Tutorials::Place end);

    void Pause() override;

private:
    void DefineAnimation() override;
    Tween CreateTweens() override;

    Vec3 _start;
    Vec3 _end;
    KUZ_Tutorials::Directions _direction;
    SwipeType _swipeType;
};
