// Two holders that scene code uses in place of plain fields.
#pragma once

#include <functional>
#include <memory>

#include "engine/script.h"

namespace Torvane {

/// A value with a step that shows it. Every assignment runs the step first, and so does the constructor.
template <class T>
class CachedProp {
public:
    CachedProp(T value, Callback<const T&> setMethod)
        : _cachedValue(std::move(value)), _setMethod(std::move(setMethod)) {
        _setMethod(_cachedValue);
    }

    const T& Value() const { return _cachedValue; }
    operator const T&() const { return _cachedValue; }
    /// When the step throws, the old value stays.
    void SetValue(T value) {
        _setMethod(value);
        _cachedValue = std::move(value);
    }

    bool operator==(const CachedProp& other) const { return _cachedValue == other._cachedValue; }
    bool operator==(const T& value) const { return _cachedValue == value; }
    std::size_t GetHashCode() const { return std::hash<T>()(_cachedValue); }

private:
    T _cachedValue;
    Callback<const T&> _setMethod;
};

/// A value with a change event. Copies share both, so handing one over hands over the value itself.
template <class T>
class TransferableProp {
public:
    TransferableProp() = default;
    explicit TransferableProp(T value) { _shared->value = std::move(value); }

    T Value() const { return _shared->value; }
    operator T() const { return Value(); }
    void SetValue(const T& value) {
        _shared->value = value;
        _shared->changed(value);
    }
    /// Raised by every assignment, equal values included.
    Event<const T&>& OnValueChanged() const { return _shared->changed; }

    bool operator==(const TransferableProp& other) const {
        return _shared == other._shared || Value() == other.Value();
    }
    std::size_t GetHashCode() const { return std::hash<T>()(_shared->value); }

private:
    struct Shared {
        T value{};
        Event<const T&> changed;
    };

    std::shared_ptr<Shared> _shared = std::make_shared<Shared>();
};

/// A shared chain of reactions: `slot.Value()()` runs those that it holds at that moment.
using ActionSlot = TransferableProp<Event<>>;

inline void operator+=(ActionSlot& slot, const Callback<>& reaction) {
    Event<> chain = slot.Value();
    chain += reaction;
    slot.SetValue(chain);
}

inline void operator-=(ActionSlot& slot, const Callback<>& reaction) {
    Event<> chain = slot.Value();
    chain -= reaction;
    slot.SetValue(chain);
}

}  // namespace Torvane
