// The tweens that move, scale and turn an object.
#include "engine/animation/tween.h"
#include "engine/core/random.h"

namespace engine {
namespace {

/// One of an object's vectors.
struct Channel {
    // Pointers to a getter and its setter, so that one helper serves world and local positions,
    // scales and angles alike.
    Vec3 (SceneObject::*get)() const;
    void (SceneObject::*set)(Vec3);
};
constexpr Channel Position{&SceneObject::Position, &SceneObject::SetPosition};
constexpr Channel LocalPosition{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr Channel Scale{&SceneObject::LocalScale, &SceneObject::SetLocalScale};
constexpr Channel Angles{&SceneObject::EulerAngles, &SceneObject::SetEulerAngles};
constexpr Channel LocalAngles{&SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles};

/// Leaves the other two coordinates to whoever else writes them.
Tween AlongAxis(Ref<SceneObject> object, Channel channel, float Vec3::* axis, float to, float seconds) {
    // Yields a float, so the tween runs between two numbers and its distance is the plain
    // difference on that axis.
    const auto get = [=](SceneObject& target) { return (target.*channel.get)().*axis; };
    const auto set = [=](SceneObject& target, float value) {
        // The vector is read afresh for every write. A MoveXTo and a MoveYTo can therefore run on
        // one object together without undoing each other.
        Vec3 vector = (target.*channel.get)();
        vector.*axis = value;
        (target.*channel.set)(vector);
    };
    return Tween::To(object, get, set, to, seconds);
}

/// For a change that depends on the start value.
template <class F>
Tween By(Ref<SceneObject> object, Channel channel, float seconds, F changeFrom) {
    // The lambda runs when the start values are due, not when the tween is made, so a delayed
    // tween sets out from wherever the object is by then.
    return Tween::Custom(object.Id(), seconds, [=] {
        const Vec3 from = (*object.*channel.get)();
        const Vec3 change = changeFrom(from);
        // The fraction is not clamped, so an overshooting ease carries the object past its goal
        // and back. The length of the change serves as the distance for SetSpeedBased.
        return Tween::Track{[=](float fraction) { (*object.*channel.set)(from + change * fraction); }, change.Length()};
    });
}

// Works with the change on each axis instead of the target angles. From 350 to 10 degrees the
// change is 20, so the angle runs up to 370 and not back through 180.
Tween Turn(Ref<SceneObject> object, Channel channel, Vec3 to, float seconds) {
    return By(object, channel, seconds, [to](Vec3 from) {
        return Vec3(DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z));
    });
}

// The curve between `from` and `to`; the outer two points only shape its slope, which at `from` is
// half of `to - before`.
Vec3 CatmullRom(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
    const Vec3 square = 2 * before - 5 * from + 4 * to - after;
    const Vec3 cube = 3 * (from - to) + after - before;
    // Returning `to` itself at 1 spares the waypoints any rounding error. It is also all that a
    // linear path uses, since its single piece has t = 1.
    return t == 1 ? to : from + (to - before + (square + cube * t) * t) * (t / 2);
}

/// Straight pieces that can be walked by distance.
class Polyline {
public:
    // Both lists grow together: `_distances[i]` is the way from the start to `_points[i]`, and
    // never decreases.
    explicit Polyline(Vec3 start) : _points{start}, _distances{0} {}

    float Length() const { return _distances.back(); }

    void Add(Vec3 point) {
        _distances.push_back(Length() + Distance(_points.back(), point));
        _points.push_back(point);
    }

    // Fractions outside 0 to 1 stop at the ends, so an overshooting ease cannot leave the line.
    Vec3 At(float fraction) const {
        const float distance = Clamp01(fraction) * Length();
        // Finds the first point that lies beyond the distance. With distances 0, 3, 7 and a
        // fraction of 0.5, the distance is 3.5, `next` is 2, and the result lies an eighth of the
        // way from point 1 to point 2.
        const auto next = std::ranges::upper_bound(_distances, distance) - _distances.begin();
        // Nothing lies beyond the distance at the very end, or on a line of no length.
        if (next == std::ssize(_points)) return _points.back();
        return Lerp(_points[next - 1], _points[next], InverseLerp(_distances[next - 1], _distances[next], distance));
    }

private:
    std::vector<Vec3> _points;
    std::vector<float> _distances;
};

// Lays the whole path out once, at the start of the tween, so that each update only has to look a
// place up.
Tween::Track PathTrack(Ref<SceneObject> object, std::vector<Vec3> points, int pieces) {
    // The path has to begin where the object is. When the start is put in front, the caller's
    // first point becomes waypoint 1; when the object already stands on that point, it stays
    // waypoint 0.
    if (points.empty() || points.front() != object->Position()) points.insert(points.begin(), object->Position());
    const int last = static_cast<int>(points.size()) - 1;
    // Past its ends a curve goes straight on.
    const auto point = [&](int i) {
        // Asked for only from the loop below, which needs at least two points to run, so
        // `points[1]` exists.
        if (i < 0) return 2 * points[0] - points[1];
        return i > last ? 2 * points[last] - points[last - 1] : points[i];
    };

    Polyline line(points.front());
    std::vector<float> waypoints{0};
    for (int i = 0; i < last; ++i) {
        for (int piece = 1; piece <= pieces; ++piece) {
            // Runs up to exactly 1, so each leg ends on its waypoint. The start of the leg is
            // already in the line.
            const float t = static_cast<float>(piece) / static_cast<float>(pieces);
            line.Add(CatmullRom(point(i - 1), point(i), point(i + 1), point(i + 2), t));
        }
        waypoints.push_back(line.Length());
    }
    // Lengths become fractions of the whole: legs of 3 and 7 units give the waypoints 0, 0.3 and
    // 1.
    for (float& waypoint : waypoints) waypoint = InverseLerp(0, line.Length(), waypoint);
    return {[=](float fraction) { object->SetPosition(line.At(fraction)); }, line.Length(), waypoints};
}

/// The offsets that a shake passes through, from none to none.
std::vector<Vec3> Jolts(int count, float strength, float randomness, bool fadeOut) {
    // The first and the last offset stay zero, as the loop fills only those between them.
    std::vector<Vec3> jolts(count + 1);
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 1; i < count; ++i) {
        // The first jolt has full strength. With a count of 10 the ninth and last has faded by 0.8
        // and keeps a fifth of it.
        const float faded = fadeOut ? static_cast<float>(i - 1) / static_cast<float>(count) : 0;
        jolts[i] = Quat::AboutZ(angle) * Vec3(strength * (1 - faded), 0);
        // Half a turn reverses the direction; without randomness all jolts lie on one line.
        angle += 180 + Random::Range(-randomness, randomness);
    }
    return jolts;
}

}  // namespace

Tween Tween::MoveTo(Ref<SceneObject> object, Vec3 position, float seconds) {
    // Writes all three coordinates at every update. A tween of a single axis on the same object
    // holds its own only if it was made later, and so updates later.
    return To(object, Position.get, Position.set, position, seconds);
}

Tween Tween::MoveXTo(Ref<SceneObject> object, float x, float seconds) {
    return AlongAxis(object, Position, &Vec3::x, x, seconds);
}

Tween Tween::MoveYTo(Ref<SceneObject> object, float y, float seconds) {
    return AlongAxis(object, Position, &Vec3::y, y, seconds);
}

Tween Tween::LocalMoveTo(Ref<SceneObject> object, Vec3 position, float seconds) {
    return To(object, LocalPosition.get, LocalPosition.set, position, seconds);
}

Tween Tween::LocalMoveXTo(Ref<SceneObject> object, float x, float seconds) {
    return AlongAxis(object, LocalPosition, &Vec3::x, x, seconds);
}

Tween Tween::LocalMoveYTo(Ref<SceneObject> object, float y, float seconds) {
    return AlongAxis(object, LocalPosition, &Vec3::y, y, seconds);
}

Tween Tween::LocalMoveBy(Ref<SceneObject> object, Vec3 offset, float seconds) {
    // The start value is not needed here, because By adds the offset to it.
    return By(object, LocalPosition, seconds, [offset](Vec3) { return offset; });
}

Tween Tween::ScaleTo(Ref<SceneObject> object, Vec3 scale, float seconds) {
    return To(object, Scale.get, Scale.set, scale, seconds);
}

Tween Tween::ScaleTo(Ref<SceneObject> object, float scale, float seconds) {
    return ScaleTo(object, Vec3::All(scale), seconds);
}

Tween Tween::ScaleXTo(Ref<SceneObject> object, float x, float seconds) {
    return AlongAxis(object, Scale, &Vec3::x, x, seconds);
}

Tween Tween::ScaleYTo(Ref<SceneObject> object, float y, float seconds) {
    return AlongAxis(object, Scale, &Vec3::y, y, seconds);
}

Tween Tween::RotateTo(Ref<SceneObject> object, Vec3 degrees, float seconds) {
    return Turn(object, Angles, degrees, seconds);
}

Tween Tween::LocalRotateTo(Ref<SceneObject> object, Vec3 degrees, float seconds) {
    return Turn(object, LocalAngles, degrees, seconds);
}

Tween Tween::ShakeScale(Ref<SceneObject> object, float seconds, float strength, int vibrato, float randomness,
                        bool fadeOut) {
    // At least two steps, one out and one back, or a very short shake would have no jolt at all.
    const int count = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
    const auto begin = [=] {
        const Vec3 rest = object->LocalScale();
        const std::vector<Vec3> jolts = Jolts(count, strength, randomness, fadeOut);
        return Track{[=](float fraction) {
            // With a count of 10, a fraction of 0.25 gives place 2.5: halfway in time from offset
            // 2 to offset 3.
            const float place = Clamp01(fraction) * static_cast<float>(count);
            // At a fraction of 1 the place equals the count. The last step is kept then, with
            // `within` at 1, and `jolt + 1` stays inside the list.
            const int jolt = std::min(static_cast<int>(place), count - 1);
            const float within = Eased(Ease::OutQuad, place - static_cast<float>(jolt));
            object->SetLocalScale(rest + Lerp(jolts[jolt], jolts[jolt + 1], within));
        }};
    };
    // Each step has its own ease, so the whole runs linearly to keep the steps equally long.
    return Custom(object.Id(), seconds, begin).SetEase(Ease::Linear);
}

Tween Tween::Path(Ref<SceneObject> object, std::vector<Vec3> points, float seconds, PathType type, int resolution) {
    // PathTrack divides by the number of pieces, so a curve gets at least one.
    const int pieces = type == PathType::Linear ? 1 : std::max(resolution, 1);
    return Custom(object.Id(), seconds, [=] { return PathTrack(object, points, pieces); });
}

}  // namespace engine
