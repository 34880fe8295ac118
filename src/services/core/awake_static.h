// The gate that every start-up hook of the services asks first.
#pragma once

#include <stdexcept>
#include <typeinfo>

#include "engine/core/run_state.h"

namespace KUZ {

class AwakeStatic {
public:
    class SkipAwakeStatic : public std::runtime_error {
    public:
        SkipAwakeStatic() : std::runtime_error("by KUZ Settings.") {}
    };

    /// Open until the project settings are first loaded; from then on it is as they say.
    static bool enabled() { return !*_closed; }
    static void SetEnabled(bool enabled) { *_closed = !enabled; }

    /// Ends the calling hook, by throwing, while the gate is closed.
    static void Done(const std::type_info& /*target*/) {
        if (!enabled()) throw SkipAwakeStatic();
    }

private:
    static inline engine::RunState<bool> _closed;
};

}  // namespace KUZ
