// The one rule behind every routine that changes something over a number of seconds.
#pragma once

#include <optional>

#include "engine/script.h"

namespace Torvane::Extenders {

/// Sets something to where it is at a fraction of the time. The fraction is 1 in the last step, and only then.
using Blend = std::function<void(float)>;

/// A blend that reads its start value in its first step: `apply(start, fraction)`.
template <class Read, class Apply>
Blend From(Read read, Apply apply) {
    return [read, apply, start = std::optional<decltype(read())>()](float fraction) mutable {
        if (!start) start = read();
        apply(*start, fraction);
    };
}

/// A blend from a field's start value to `to`.
template <class C, class Base, class T>
Blend Towards(Ref<C> object, T Base::* field, T to) {
    return From([=] { return *object.*field; }, [=](T start, float t) { *object.*field = Lerp(start, to, t); });
}

/// A blend of the alpha alone of a colour field.
template <class C, class Base>
Blend Fade(Ref<C> object, Color Base::* field, float alpha) {
    return From([=] { return (*object.*field).a; },
                [=](float start, float t) { (*object.*field).a = Lerp(start, alpha, t); });
}

/// Leaves out the last step, so that the value stays just short of its goal.
inline Blend StoppingShort(Blend blend) {
    return [blend = std::move(blend)](float fraction) {
        if (fraction < 1) blend(fraction);
    };
}

/// What a routine changes and what it steers by. It ends quietly when either has died, but a target that was never
/// found is an error.
struct Cast {
    ObjectId object;
    std::optional<ObjectId> target;

    bool IsAlive() const {
        if (target && !*target) throw MissingObject("A motion has no target");
        return object.IsAlive() && (!target || target->IsAlive());
    }
};

/// Steps the blends at 0 at once, then after every `wait` at the scaled time gone by, and at 1 when the time is up.
Routine OverSeconds(float seconds, Wait (*wait)(), Cast cast, std::vector<Blend> blends);

}  // namespace Torvane::Extenders
