/*
 * Keeps a vector in the order given by `Less`, while finding items by equality. The two are
 * separate on purpose of use: a changed key can leave the order stale, and the item can still be
 * found, after which Update or Sort restores the order. Add relies on a list that is already in
 * order.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <span>
#include <stdexcept>
#include <vector>

namespace Torvane {

/// A list in ascending order whose items' keys may change. Sorting keeps equal items in their order.
template <class T, class Less = std::less<T>>
class SortedList {
public:
    SortedList() = default;
    explicit SortedList(std::size_t capacity) { _collection.reserve(capacity); }
    explicit SortedList(std::vector<T> items) : _collection(std::move(items)) { Sort(); }

    // A new item goes before its equals: adding 3 to {1, 3, 3} puts it at index 1. The binary
    // search needs a sorted list, so call Sort first if keys have changed.
    void Add(const T& item) { _collection.insert(std::lower_bound(begin(), end(), item, Less()), item); }
    /// Adds the item, or sorts again if it is there already. Returns its index.
    int Update(const T& item) {
        if (Contains(item)) {
            Sort();
        } else {
            Add(item);
        }
        return IndexOfItem(item);
    }
    void Sort() {
        if (!std::ranges::is_sorted(_collection, Less())) std::ranges::stable_sort(_collection, Less());
    }

    bool Remove(const T& item) {
        const int index = IndexOfItem(item);
        // Erasing keeps the order of the rest, so no sort is needed.
        if (index >= 0) _collection.erase(begin() + index);
        return index >= 0;
    }
    template <class Predicate>
    void RemoveIf(Predicate unwanted) {
        std::erase_if(_collection, unwanted);
    }
    void Clear() { _collection.clear(); }

    /// -1 when absent.
    int IndexOfItem(const T& item) const {
        // A linear search, because a binary one could miss an item whose key has changed since the
        // last sort.
        const auto found = std::find(begin(), end(), item);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }
    bool Contains(const T& item) const { return IndexOfItem(item) >= 0; }
    // Throws std::out_of_range for a bad index; a negative one turns into a huge unsigned value
    // and throws too.
    const T& ElementAt(int index) const { return _collection.at(index); }
    int Count() const { return static_cast<int>(_collection.size()); }
    static constexpr bool IsReadOnly() { return false; }

    void CopyTo(std::span<T> array, int arrayIndex) const {
        // With 3 items and room for 5, the index may be 0 to 2. If the array is shorter than the
        // list, the right side is negative and no index passes.
        if (arrayIndex < 0 || arrayIndex > std::ssize(array) - Count()) throw std::out_of_range("no room for the copy");
        std::ranges::copy(_collection, array.begin() + arrayIndex);
    }

    // Iterators are constant, so callers cannot replace an item and upset the order.
    auto begin() const { return _collection.begin(); }
    auto end() const { return _collection.end(); }

private:
    std::vector<T> _collection;
};

}  // namespace Torvane
