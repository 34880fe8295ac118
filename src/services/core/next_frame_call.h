// A queue of calls that the main thread makes at its next update.
#pragma once

#include "services/core/service_container.h"

namespace KUZ {

/// Once the game has started, any thread may add. Other threads pass callbacks that have no owner.
class NextFrameCall : public AgentObject<NextFrameCall> {
public:
    static void Add(Callback<> action);
    /// Unless an equal callback is queued already.
    static void AddOneTimeCall(Callback<> action);
    static bool Contains(const Callback<>& action);
    /// Any number of requests in one frame give one save of the store.
    static void SavePrefs();

private:
    void OnCreate() override;
    void Update() override;

    std::vector<Callback<>> _buffer;
};

class MainThreadDispatcher : public NextFrameCall {
public:
    MainThreadDispatcher() = delete;
    static void Enqueue(Callback<> action) { Add(std::move(action)); }
};

}  // namespace KUZ
