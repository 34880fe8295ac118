// Plays a state machine of clips on its object and those below it. See docs/animation.md.
#pragma once

#include "engine/animation/player.h"

namespace engine {

struct StateMachine;

/// Where one layer of an animator stands.
struct AnimatorState {
    bool IsName(std::string_view wanted) const { return name == wanted; }

    std::string name;
    /// Names the state to `Animator::Play`.
    int id = 0;
    /// Seconds, at the state's own speed.
    float length = 0;
    /// 1 at the end of the first pass, and counting on.
    float normalizedTime = 0;
};

/// An unknown state or parameter is logged as an error. Deactivation resets states and parameters; a disabled
/// animator keeps both, and the pose.
class Animator final : public ClipDriver {
public:
    static constexpr int AnyLayer = -1;

    static void Describe(Schema& schema);

    /// May be 0 or negative.
    float speed = 1;

    /// Takes effect at the animator's next update. Without a time, the state that is playing is not restarted.
    void Play(std::string_view state, int layer = AnyLayer, std::optional<float> normalizedTime = {});
    void Play(int stateId, int layer = AnyLayer, std::optional<float> normalizedTime = {});

    /// During a transition, the state that is being left.
    AnimatorState CurrentState(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    bool HasState(std::string_view state, int layer = AnyLayer) const;

    bool HasParameter(std::string_view name) const;
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTrigger(std::string_view name) { SetBool(name, false); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    float GetFloat(std::string_view name) const;

private:
    struct Request {
        int state;
        std::optional<float> normalizedTime;
    };
    struct Layer {
        int state = 0;
        /// The state that a transition is leaving, and where it stood.
        std::optional<std::pair<int, Playback>> leaving;
        std::optional<Request> request;
        Crossfade clips;
    };

    void OnDisable() override;
    void Animate(float seconds) override;
    std::shared_ptr<const ClipSet> Compile(const Data& definition) const override;

    const StateMachine& Machine() const;
    /// Sets layers and parameters to their starting values, unless they are in use.
    void Prepare() const;
    void Enter(Layer& layer, int state, std::optional<float> normalizedTime, float fade);
    void TakeRequest(Layer& layer);
    void TakeTransition(Layer& layer);
    float RateOf(int state) const;
    float MeasureGroundCovered();
    void PlayState(const std::string& state) { Play(state); }
    void Fire(const std::string& trigger) { SetTrigger(trigger); }

    mutable std::vector<Layer> _layers;
    mutable std::vector<float> _values;
    std::optional<Vec2> _lastPlace;
};

}  // namespace engine
