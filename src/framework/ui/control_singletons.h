// Bases that tie one control to static members, so that code anywhere can use it without a reference to it.
// `TInheritor` is the deriving component, which gives each kind statics of its own.
#pragma once

#include "engine/script.h"
#include "engine/ui/controls.h"

namespace Torvane {

/// Publishes the clicks of its object's button.
template <class TInheritor>
class UIButtonSingletone : public Component {
public:
    /// The one created last.
    static Ref<TInheritor> Instance() { return *_instance; }

    struct ClickEvent {
        void operator+=(Callback<Ref<Button>> listener) const {
            _staticOnClick += std::move(listener);
            Rebind();
        }
        void operator-=(const Callback<Ref<Button>>& listener) const {
            _staticOnClick -= listener;
            Rebind();
        }
    };
    static constexpr ClickEvent StaticOnClick{};

protected:
    UIButtonSingletone() = default;

    virtual void SetMethod() {
        const auto button = Get<Button>();
        button->onClick.Clear();
        button->onClick += {this, [button] { _staticOnClick(button); }};
    }

    void OnCreate() override {
        *_instance = static_cast<TInheritor*>(this);
        SetMethod();
    }

private:
    static void Rebind() {
        if (const Ref<UIButtonSingletone> instance = *_instance) instance->SetMethod();
    }

    static inline RunState<Ref<TInheritor>> _instance;
    static inline StaticEvent<Ref<Button>> _staticOnClick;
};

/// Shows a value that is kept even while no component of the kind exists.
template <class TInheritor, class TValue>
class UITextSingletone : public Component {
public:
    /// Raised by `SetStaticValue` alone.
    static inline StaticEvent<const TValue&> OnValueChanged;

    static const TValue& StaticValue() { return *_staticValue; }
    static void SetStaticValue(const TValue& value) {
        *_staticValue = value;
        if (const auto instance = *_instance; instance && instance->Value() != value) instance->SetValue(value);
        OnValueChanged(value);
    }

    const TValue& Value() const { return _value; }
    void SetValue(const TValue& value) { SetMethod(value); }

protected:
    UITextSingletone() = default;

    /// Override it to show the value, and call this one too.
    virtual void SetMethod(const TValue& newValue) { *_staticValue = _value = newValue; }

    void OnCreate() override {
        *_instance = this;
        SetValue(StaticValue());
    }

private:
    static inline RunState<Ref<UITextSingletone>> _instance;
    static inline RunState<TValue> _staticValue;

    TValue _value{};
};

}  // namespace Torvane
