/*
 * Gathers callbacks in a locked queue and runs them in the agent's update. `Push` appends and
 * raises `pending`; `Update` swaps the queue with its own empty buffer and makes the calls after
 * the lock is released, so a callback may add another without a deadlock, and that one waits for
 * the next update.
 */
#include "services/core/next_frame_call.h"

#include <atomic>
#include <mutex>
#include <thread>

#include "engine/application.h"
#include "services/core/utils.h"

namespace KUZ {
namespace {

struct Queue {
    std::mutex lock;
    std::vector<Callback<>> actions;
    /// Lets a quiet frame pass without the lock.
    std::atomic<bool> pending = false;

    bool Holds(const Callback<>& action) const { return std::ranges::find(actions, action) != actions.end(); }
};
RunState<Queue> queue;

// Read during static initialisation, which therefore has to happen on the main thread.
const std::thread::id mainThread = std::this_thread::get_id();

void Push(Callback<> action, bool onlyOnce) {
    if (action == nullptr) return Log::Error("NextFrameCall Add empty Action");
    {
        const std::scoped_lock locked(queue->lock);
        if (onlyOnce && queue->Holds(action)) return;
        queue->actions.push_back(std::move(action));
        queue->pending = true;
    }
    // Other threads only queue their call, since making the agent adds a component to the scene.
    if (std::this_thread::get_id() == mainThread) Utils::Try("NextFrameCall", [] { NextFrameCall::CheckAgent(); });
}

}  // namespace

void NextFrameCall::Add(Callback<> action) {
    Push(std::move(action), false);
}

void NextFrameCall::AddOneTimeCall(Callback<> action) {
    Push(std::move(action), true);
}

bool NextFrameCall::Contains(const Callback<>& action) {
    const std::scoped_lock locked(queue->lock);
    return queue->Holds(action);
}

void NextFrameCall::SavePrefs() {
    AddOneTimeCall(&engine::SavePrefs);
}

void NextFrameCall::OnCreate() {
    AgentObject::OnCreate();
    // Run state may only be made on the main thread, so the queue is made before another can ask for it.
    constexpr std::size_t UsualLength = 8;
    const std::scoped_lock locked(queue->lock);
    queue->actions.reserve(UsualLength);
    _buffer.reserve(UsualLength);
}

void NextFrameCall::Update() {
    // A push that comes just after this test is not lost: the flag stays up for the next update.
    if (!queue->pending) return;
    {
        const std::scoped_lock locked(queue->lock);
        // The swap gives the queue the cleared buffer with its storage, so the two vectors take
        // turns.
        _buffer.swap(queue->actions);
        queue->pending = false;
    }
    for (const Callback<>& action : _buffer) Utils::Try("NextFramecall", action);
    _buffer.clear();
}

}  // namespace KUZ
