// The application's pause, focus and quit, as safe events.
#pragma once

#include "engine/application.h"
#include "services/core/safe_event.h"
#include "services/core/service_container.h"

namespace KUZ {

// Passes the engine's pause, focus and quit hooks on to static events. Adding a listener first
// runs `CheckAgent`, so the agent exists before it is needed. On quit the listeners run before
// `SavePrefs`, so the save includes what they store.
class ApplicationEventAgent final : public AgentObject<ApplicationEventAgent> {
public:
    static inline StaticSafeEvent<bool> OnPause{&CheckAgent};
    static inline StaticSafeEvent<bool> OnFocus{&CheckAgent};
    static inline StaticSafeEvent<> OnQuit{&CheckAgent};

private:
    void OnApplicationPause(bool paused) override { OnPause.Invoke(paused); }
    void OnApplicationFocus(bool focused) override { OnFocus.Invoke(focused); }
    void OnApplicationQuit() override {
        OnQuit.Invoke();
        SavePrefs();
    }
};

}  // namespace KUZ
