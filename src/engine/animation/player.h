// What the animation players share: their place in the frame, their definition, and cross-fading clips.
#pragma once

#include <memory>

#include "engine/animation/rig.h"
#include "engine/scene/component.h"

namespace engine {

/// A clip on its way.
struct Playback {
    /// The place within the clip.
    float ClipTime() const;
    /// Moves on, forwards or back, and adds the events that were passed to `passed`.
    void Advance(float seconds, std::vector<const ClipEvent*>* passed = nullptr);

    /// Null shows what lies beneath.
    const AnimationClip* clip = nullptr;
    bool loop = false;
    /// Seconds since the clip's start; it runs on through loops and past the end.
    double time = 0;
    /// Clip seconds a second, for as long as it is fading out.
    float rate = 1;
    bool started = false;
};

/// The clip that plays on one layer or track, over those that it is still taking over from.
class Crossfade {
public:
    /// With nothing playing before, it fades in from the pose beneath.
    void Start(const Playback& playback, float fadeSeconds);
    void Clear() { _entries.clear(); }
    bool IsEmpty() const { return _entries.empty(); }
    bool IsFading() const { return !IsEmpty() && _entries.back().Weight() < 1; }
    Playback& Newest() { return _entries.back().playback; }
    const Playback& Newest() const { return _entries.back().playback; }

    /// Moves the fades and the older clips on; the newest is the caller's to advance.
    void AdvanceFades(float seconds);
    /// Lays the clips over `pose`. Additive ones add to its positions, rotations and scales.
    void Mix(const ClipSet& set, Pose& pose, bool additive = false);

private:
    struct Entry {
        float Weight() const { return faded < fade ? faded / fade : 1; }

        Playback playback;
        float fade = 0, faded = 0;
    };

    std::vector<Entry> _entries;
    Pose _beneath, _sample;
};

/// Base of the components that are advanced after the tweens and before the late updates, while enabled.
class Animated : public Component {
public:
    static void Describe(Schema& schema);

    /// Runs on while the game is paused.
    bool realTime = false;

protected:
    void OnEnable() override;
    virtual void Animate(float seconds) = 0;
    /// From 0 to 1. Drawn apart from the game's own random numbers, which scenery must not disturb.
    static float RandomPhase();

private:
    friend class AnimatedList;
    bool _listed = false;
};

/// Base of the players of clips. Their definition is read at first use, and bound to objects on creation.
class ClipDriver : public Animated {
public:
    static void Describe(Schema& schema);

    /// Starts what plays by itself at a random point, so that copies do not move in step.
    bool randomStart = false;

    /// These work on templates too. The length is 0 when there is no such clip.
    const ClipSet& Clips() const;
    const AnimationClip* FindClip(std::string_view name) const { return Clips().Find(name); }
    float ClipLength(std::string_view name) const;

protected:
    /// Lets scenes write this part of the definition; what they write is merged over what a template brought.
    template <const std::string_view& Key>
    static void DescribePart(Schema& schema) {
        schema.Property(std::string(Key), &ClipDriver::Part<Key>, &ClipDriver::MergePart<Key>);
    }

    void OnCreate() override;
    /// Reads the map `clips`, unless overridden.
    virtual std::shared_ptr<const ClipSet> Compile(const Data& definition) const;
    /// Logs an error when there is none.
    const AnimationClip* RequireClip(std::string_view name) const;
    void ReportUnknown(std::string_view what, std::string_view name) const;

    /// False after faulty content, which has been reported.
    bool IsBound() const { return _rig.has_value(); }
    /// The rest pose, to mix clips into before `ShowPose`.
    Pose& BeginPose();
    void ShowPose() { _rig->Show(_pose); }
    /// Calls each event's method on this object, or else on the nearest ancestor that has it.
    void CallEvents(const std::vector<const ClipEvent*>& events);

private:
    template <const std::string_view& Key>
    Data Part() const {
        return _definition[Key];
    }
    template <const std::string_view& Key>
    void MergePart(const Data& part) {
        if (part) _definition = MergeAnimations(_definition, Data::Map({{std::string(Key), part}}, part));
    }

    Data _definition;
    mutable std::shared_ptr<const ClipSet> _clips;
    std::optional<Rig> _rig;
    Pose _pose;
};

}  // namespace engine
