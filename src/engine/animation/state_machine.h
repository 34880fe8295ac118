// An animator's states, parameters and transitions, as read from content.
#pragma once

#include "engine/animation/clip.h"

namespace engine {

struct StateMachine : ClipSet {
    struct Parameter {
        enum class Kind { Bool, Number, Trigger };

        std::string name;
        Kind kind;
        float initial;
    };

    struct Condition {
        enum class Test { Equal, Unequal, Less, Greater };

        bool Holds(const std::vector<float>& values) const;

        int parameter;
        Test test;
        float operand;
    };

    struct Transition {
        int target;
        float fade;
        /// The share of the state's clip that must have played.
        std::optional<float> exitTime;
        /// All must hold.
        std::vector<Condition> conditions;
        bool fromAny = false;
    };

    struct State {
        const AnimationClip* clip;
        int layer;
        float speed;
        /// Multiplies the speed, if any.
        std::optional<int> speedParameter;
        /// The ground that one cycle covers; 0 for a state that goes by time alone.
        float stride;
        /// The layer's `any` transitions, then its own.
        std::vector<Transition> transitions;
    };

    struct Layer {
        int start;
        bool additive;
    };

    explicit StateMachine(const Data& definition);

    std::optional<int> FindParameter(std::string_view name) const;
    /// A negative layer means any.
    std::optional<int> FindState(std::string_view name, int layer) const;

    std::vector<Parameter> parameters;
    std::vector<State> states;
    std::vector<Layer> layers;
    /// Seconds over which the pose follows a `Play`.
    float playFade = 0;
};

}  // namespace engine
