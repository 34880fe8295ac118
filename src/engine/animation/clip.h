// Keyframed curves and events: the one clip format that every animation player reads. See docs/animation.md.
#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/data.h"

namespace engine {

enum class Ease;

/// A number, vector or colour; for the stepped properties, an index into `ClipSet::words`.
using CurveValue = std::array<float, 4>;

/// One property of one object, which any number of clips may drive.
struct Channel {
    enum class Kind { X, Y, Position, Rotation, Scale, ScaleX, ScaleY, Color, Alpha, Field, Active, Picture, Show };

    bool IsPose() const { return kind <= Kind::ScaleY; }
    bool IsScale() const { return IsPose() && kind >= Kind::Scale; }
    bool IsStepped() const { return kind >= Kind::Active; }

    std::string name;
    Kind kind = Kind::Field;
    std::string target, component, field;
    /// Where it was first written, for errors.
    Data place;
};

struct Curve {
    struct Key {
        float time = 0;
        CurveValue value{}, slope{};
        /// How the key is reached; with none, along a spline that never overshoots.
        std::optional<Ease> ease;
    };
    /// A sine that is added to the keys.
    struct Wave {
        float height = 0, radiansPerSecond = 0, phase = 0;
    };

    CurveValue At(float time) const;

    int channel = 0;
    bool stepped = false;
    std::vector<Key> keys;
    Wave wave;
};

struct ClipEvent {
    float time = 0;
    std::string name;
    Data argument;
    Data place;
};

struct AnimationClip {
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<Curve> curves;
    /// In order of time.
    std::vector<ClipEvent> events;
};

/// Clips that animate the same objects.
struct ClipSet {
    /// Reads a clip. `ownKeys` are keys of `data` that the caller reads itself.
    const AnimationClip& Add(std::string name, const Data& data, std::initializer_list<std::string_view> ownKeys = {});
    const AnimationClip* Find(std::string_view name) const;

    std::deque<AnimationClip> clips;
    std::vector<Channel> channels;
    std::vector<Data> words;
};

/// `more` laid over `base`: parameters, layers, states and clips are merged by name, and a state or clip key by key.
Data MergeAnimations(const Data& base, const Data& more);
/// The definition with the ".anim" resource that it `extends` merged in beneath it.
Data WithBase(const Data& definition);
/// One of `all` with the keys of the one that it is `like` beneath its own.
Data WithLikeness(const Data& all, const Data& one);

}  // namespace engine
