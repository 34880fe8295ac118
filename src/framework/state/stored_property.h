// Typed values that live in the player's store. They keep nothing but their key: every read asks the store.
#pragma once

#include <chrono>
#include <cmath>

#include "engine/application.h"
#include "engine/core/strings.h"
#include "engine/script.h"

namespace Torvane {

/// Each kind writes its default when it is made and the store has no entry yet. It never repairs the entry later: a
/// deleted one reads as zero or empty.
template <class T>
class APlayerPrefProperty {
public:
    APlayerPrefProperty(const APlayerPrefProperty&) = delete;
    APlayerPrefProperty& operator=(const APlayerPrefProperty&) = delete;
    virtual ~APlayerPrefProperty() = default;

    const std::string PrefsKey;
    /// Raised by every assignment through this object, equal values included.
    Event<const T&> OnValueChanged;

    T Value() const { return Read(); }
    void SetValue(const T& value) {
        Write(value);
        OnValueChanged(value);
    }
    T ToValueType() const { return Read(); }
    operator T() const { return Read(); }

    virtual bool HasValue() const { return Prefs().HasKey(PrefsKey); }
    /// Removes everything that this property has stored.
    virtual void Delete() { Prefs().DeleteKey(PrefsKey); }
    std::size_t GetHashCode() const { return std::hash<std::string>()(PrefsKey); }

protected:
    explicit APlayerPrefProperty(std::string key) : PrefsKey(std::move(key)) {}

    virtual T Read() const = 0;
    virtual void Write(const T& value) = 0;
};

/// A property of one store entry. Bools and enumerations are kept as ints, and any int reads back as an enumeration.
template <class T>
class PrefsValue final : public APlayerPrefProperty<T> {
public:
    PrefsValue(std::string key, const T& defaultValue) : APlayerPrefProperty<T>(std::move(key)) {
        if (!this->HasValue()) Write(defaultValue);
    }

    /// Compares the values alone; `Equals` compares the keys too.
    bool operator==(const PrefsValue& other) const { return *this == other.Value(); }
    bool operator==(const T& value) const {
        if constexpr (std::same_as<T, float>) {
            if (std::isnan(value)) return std::isnan(Read());
        }
        return Read() == value;
    }
    bool Equals(const PrefsValue& other) const { return this->PrefsKey == other.PrefsKey && *this == other; }

    std::string ToString() const {
        if constexpr (std::is_enum_v<T>) {
            return EnumName(Read());
        } else if constexpr (std::same_as<T, bool>) {
            return std::string(engine::TrueOrFalse(Read()));
        } else {
            return fmt::format("{}", Read());
        }
    }

private:
    T Read() const override {
        if constexpr (std::same_as<T, std::string>) {
            return Prefs().GetString(this->PrefsKey);
        } else if constexpr (std::same_as<T, float>) {
            return Prefs().GetFloat(this->PrefsKey);
        } else if constexpr (std::same_as<T, bool>) {
            return Prefs().GetInt(this->PrefsKey) == 1;
        } else {
            return static_cast<T>(Prefs().GetInt(this->PrefsKey));
        }
    }
    void Write(const T& value) override {
        if constexpr (std::same_as<T, std::string> || std::same_as<T, float>) {
            Prefs().Set(this->PrefsKey, value);
        } else {
            Prefs().SetInt(this->PrefsKey, static_cast<int>(value));
        }
    }
};

using PrefsInt = PrefsValue<int>;
using PrefsBool = PrefsValue<bool>;
using PrefsFloat = PrefsValue<float>;
using PrefsString = PrefsValue<std::string>;
template <class E>
    requires std::is_enum_v<E>
using PrefsEnum = PrefsValue<E>;

/// A date and time to the millisecond, in no time zone.
using StoredTime = std::chrono::local_time<std::chrono::milliseconds>;

/// Seven ints under "<key>_year" to "<key>_milliSeconds". Entries that form no date read as the start of 1970.
class PlayerPrefsDateTime final : public APlayerPrefProperty<StoredTime> {
public:
    PlayerPrefsDateTime(std::string key, StoredTime defaultValue);

    bool HasValue() const override;
    void Delete() override;

    bool operator==(const PlayerPrefsDateTime& other) const { return Read() == other.Read(); }
    bool Equals(const PlayerPrefsDateTime& other) const { return PrefsKey == other.PrefsKey && *this == other; }
    std::string ToString() const;

private:
    StoredTime Read() const override;
    void Write(const StoredTime& value) override;
};

}  // namespace Torvane
