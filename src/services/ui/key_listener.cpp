/*
 * Polls a shared list of keys on every update and passes each press to one event that all
 * listeners share. Adding a listener wakes the agent that does the polling, and losing the last
 * listener or the last key puts it to sleep.
 */
#include "services/ui/key_listener.h"

#include "services/scenes/scene_loader_base.h"

namespace KUZ {
namespace {

struct Polled {
    bool Has(Key key) const { return std::ranges::find(keys_to_check, key) != keys_to_check.end(); }

    std::vector<Key> keys_to_check = {Key::Escape};
};
RunState<Polled> polled;

}  // namespace

void KeyListener::AddKey(Key key, Callback<Key> on_pressed) {
    // RemoveKey may have put the agent to sleep while listeners were still subscribed.
    if (agent() && on_key_pressed) agent()->SetEnabled(true);
    if (!polled->Has(key)) polled->keys_to_check.push_back(key);
    if (on_pressed) AddListener(std::move(on_pressed));
}

void KeyListener::RemoveKey(Key key) {
    std::erase(polled->keys_to_check, key);
    if (polled->keys_to_check.empty() && agent()) agent()->SetEnabled(false);
}

void KeyListener::AddListener(Callback<Key> listener) {
    CheckAgent();
    on_key_pressed += std::move(listener);
    agent()->SetEnabled(true);
}

void KeyListener::RemoveListener(const Callback<Key>& listener) {
    on_key_pressed -= listener;
    if (!on_key_pressed && agent()) agent()->SetEnabled(false);
}

void KeyListener::OnCreate() {
    AgentObject::OnCreate();
    if (!on_key_pressed) SetEnabled(false);
}

void KeyListener::Update() {
    if (SceneLoaderBase::IsLoadingLevel()) return;
    // A copy, as listeners may add and remove keys.
    for (const Key key : std::vector(polled->keys_to_check)) {
        // A listener called earlier in this loop may have removed the key.
        if (Input::KeyPressed(key) && polled->Has(key)) on_key_pressed.Invoke(key);
    }
}

}  // namespace KUZ
