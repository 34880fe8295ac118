#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/run_state.h"

namespace engine {

/// All components of one kind, oldest first, so that no step has to search the scenes.
template <class T>
class Roster {
public:
    static void Join(T& member) { members->emplace_back(member); }

    /// Those that are active and enabled. The pointers are good until the end of the frame.
    static std::vector<T*> Live() {
        std::erase(*members, nullptr);
        std::vector<T*> live;
        live.reserve(members->size());
        for (const Ref<T>& member : *members) {
            if (member->IsActiveAndEnabled()) live.push_back(member.Get());
        }
        return live;
    }

private:
    static inline RunState<std::vector<Ref<T>>> members;
};

}  // namespace engine
