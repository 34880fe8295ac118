#pragma once

#include "engine/script.h"

/// Base of components that listen to events for as long as they are enabled.
class BaseSubscriber : public Component {
protected:
    void OnEnable() override {
        Subscribe();
        isNeedToUnsubscribe = true;
    }
    void OnDisable() override {
        if (isNeedToUnsubscribe) Unsubscribe();
    }

    virtual void Subscribe() {}
    virtual void Unsubscribe() {}
    /// Stops listening early, until the next enabling.
    virtual void CustomUnsubscribe() {
        isNeedToUnsubscribe = false;
        Unsubscribe();
    }

    bool isNeedToUnsubscribe = false;
};
