// One event for the keys that the services care about. It is silent during a scene transition.
#pragma once

#include "engine/input/input.h"
#include "services/core/safe_event.h"
#include "services/core/service_container.h"

namespace KUZ {

class KeyListener final : public AgentObject<KeyListener> {
public:
    /// Every listener hears every polled key, and picks its own.
    static constexpr struct {
        void operator+=(Callback<Key> listener) const { AddListener(std::move(listener)); }
        void operator-=(const Callback<Key>& listener) const { RemoveListener(listener); }
    } OnKeyPressed{};

    /// Escape is polled from the start. A key stays polled when its listener leaves.
    static void AddKey(Key key, Callback<Key> on_pressed = {});
    static void RemoveKey(Key key);

private:
    static void AddListener(Callback<Key> listener);
    static void RemoveListener(const Callback<Key>& listener);

    void OnCreate() override;
    void Update() override;

    static inline StaticSafeEvent<Key> on_key_pressed;
};

}  // namespace KUZ
