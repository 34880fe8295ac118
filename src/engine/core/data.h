// A parsed YAML document whose every node knows where it was written.
#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/core/object.h"

namespace engine {

/// A fault in a content or settings file. The message begins with file and line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An immutable node, cheap to copy: nothing, a scalar, a list or an ordered map.
class Data {
public:
    struct Entry;

    Data() = default;
    static Data Parse(std::string_view yaml, const std::string& sourceName);
    static Data Load(const std::string& file);
    /// Nodes made by code; faults in them are reported at `place`.
    static Data Scalar(std::string text, const Data& place = {});
    /// Stands for a living object, so that an event can hand one to an authored call.
    static Data Of(Ref<Object> object);
    static Data Map(std::vector<Entry> entries, const Data& place = {});

    explicit operator bool() const { return IsScalar() || IsList() || IsMap(); }
    bool IsScalar() const;
    bool IsList() const;
    bool IsMap() const;

    /// These three fail for a node of another kind; nothing counts as an empty list or map.
    const std::string& Text() const;
    const std::vector<Data>& Items() const;
    const std::vector<Entry>& Entries() const;

    Ref<Object> GivenObject() const;

    bool Has(std::string_view key) const;
    /// The map's value, or nothing.
    Data operator[](std::string_view key) const;
    Data Required(std::string_view key) const;
    /// Fails when the map has a key that is not listed.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    /// The value as any type that has a `Codec` (see scene/codec.h).
    template <class T>
    T As() const;
    template <class T>
    T Or(T fallback) const {
        return *this ? As<T>() : fallback;
    }

    /// This map with `overrides` laid over it, map by map. A key that this map lacks is added.
    Data OverlaidWith(const Data& overrides) const;

    /// Whether the node was written at all, be it only as `~`.
    bool IsGiven() const;
    /// The key that the node stands under, or that of the list that holds it; empty at the top.
    const std::string& Key() const;
    /// "file:line".
    std::string Where() const;
    /// Throws a `ContentError` that begins "file:line: key: ", or only "file:line: " when the message names
    /// the key in quotes.
    [[noreturn]] void Fail(std::string_view message) const;

private:
    struct Node;
    friend struct DataReader;

    std::shared_ptr<const Node> _node;
};

ContentError OutOfMemoryReading(std::string_view file);
/// Fails where `error`, from listing `folder`, says more than that the folder is not there: one that cannot be listed
/// is not an empty one.
void CheckListed(const std::error_code& error, std::string_view folder);

/// Runs `read`, which reads `file`, so that running out of memory there is a `ContentError` that names the file.
template <class Read>
decltype(auto) ReadingFile(std::string_view file, Read&& read) {
    try {
        return std::forward<Read>(read)();
    } catch (const std::bad_alloc&) {
        throw OutOfMemoryReading(file);
    }
}

struct Data::Entry {
    std::string key;
    Data value;
};

}  // namespace engine
