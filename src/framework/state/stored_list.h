// Lists that live in the player's store.
#pragma once

#include <deque>
#include <span>
#include <stdexcept>

#include "framework/state/stored_property.h"

namespace Torvane {

/// The count lies under the key, and item i is a `TPrefProp` under "<key> [i]", so lists nest to any depth.
/// Loop over `Value()`, which is a copy. An index out of range throws `std::out_of_range` and changes nothing.
template <class TPrefProp, class TParam>
class PrefsList final : public APlayerPrefProperty<std::vector<TParam>> {
    static_assert(std::derived_from<TPrefProp, APlayerPrefProperty<TParam>>);
    static_assert(!std::is_abstract_v<TPrefProp>, "The item kind is Abstract. You cannot create it's instances.");

public:
    /// A stored count above this, or below zero, is damage, and reads as an empty list.
    static constexpr int MaxCount = 1000;

    PrefsList(std::string key, const std::vector<TParam>& initialContent)
        : APlayerPrefProperty<std::vector<TParam>>(std::move(key)) {
        if (this->HasValue()) {
            Items();
        } else {
            Write(initialContent);
        }
    }

    /// The item properties, through which a nested list is changed in place.
    std::deque<TPrefProp>& ListOfProperties() { return Items(); }

    int Count() const {
        const int stored = Prefs().GetInt(this->PrefsKey);
        return stored < 0 || stored > MaxCount ? 0 : stored;
    }
    static constexpr bool IsReadOnly() { return false; }

    TParam operator[](int index) const { return Item(index).Value(); }
    /// Raises the item's change event, not the list's.
    void SetItem(int index, const TParam& value) { Item(index).SetValue(value); }

    void Add(const TParam& value) {
        const int index = static_cast<int>(Items().size());
        if (index == MaxCount) throw std::length_error(this->PrefsKey + " is full");
        Prefs().SetInt(this->PrefsKey, index + 1);
        TPrefProp& item = _items.emplace_back(ItemKey(index), value);
        // An entry that outlived its count would have been kept.
        if (item.Value() != value) item.SetValue(value);
    }

    void Insert(int index, const TParam& value) {
        if (index < 0 || index > Count()) throw std::out_of_range(std::to_string(index));
        Add(value);
        for (int i = Count() - 1; i > index; --i) SetItem(i, (*this)[i - 1]);
        SetItem(index, value);
    }

    void RemoveAt(int index) {
        Item(index);
        const int last = Count() - 1;
        for (int i = index; i < last; ++i) SetItem(i, (*this)[i + 1]);
        _items.back().Delete();
        _items.pop_back();
        Prefs().SetInt(this->PrefsKey, last);
    }

    bool Remove(const TParam& value) {
        const int index = IndexOf(value);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }

    void Clear() {
        for (TPrefProp& item : Items()) item.Delete();
        _items.clear();
        Prefs().SetInt(this->PrefsKey, 0);
    }

    void Delete() override {
        Clear();
        Prefs().DeleteKey(this->PrefsKey);
    }

    /// -1 when there is none.
    int IndexOf(const TParam& value) const {
        const auto values = Read();
        const auto found = std::ranges::find(values, value);
        return found == values.end() ? -1 : static_cast<int>(found - values.begin());
    }
    bool Contains(const TParam& value) const { return IndexOf(value) >= 0; }

    void CopyTo(std::span<TParam> array, int arrayIndex) const {
        if (arrayIndex < 0 || arrayIndex > std::ssize(array) - Count()) {
            throw std::out_of_range(std::to_string(arrayIndex));
        }
        std::ranges::copy(Read(), array.begin() + arrayIndex);
    }

    bool operator==(const PrefsList& other) const { return this == &other; }
    bool Equals(const PrefsList& other) const { return this == &other; }

    std::string ToString() const {
        std::string text;
        for (const TPrefProp& item : Items()) text += (text.empty() ? "" : ", ") + item.ToString();
        return "[" + text + "]";
    }

private:
    std::vector<TParam> Read() const override {
        std::vector<TParam> values;
        for (const TPrefProp& item : Items()) values.push_back(item.Value());
        return values;
    }

    void Write(const std::vector<TParam>& values) override {
        Clear();
        for (const TParam& value : values) Add(value);
    }

    /// Follows the stored count, which a delete-all or another object on the same key may have changed.
    std::deque<TPrefProp>& Items() const {
        const int count = Count();
        while (std::ssize(_items) > count) _items.pop_back();
        while (std::ssize(_items) < count) _items.emplace_back(ItemKey(static_cast<int>(_items.size())), TParam{});
        return _items;
    }

    TPrefProp& Item(int index) const {
        if (index < 0 || index >= Count()) throw std::out_of_range(std::to_string(index));
        return Items()[index];
    }

    std::string ItemKey(int index) const { return fmt::format("{} [{}]", this->PrefsKey, index); }

    mutable std::deque<TPrefProp> _items;
};

}  // namespace Torvane
