#include "engine/core/data.h"

#include <fmt/core.h>
#include <yaml-cpp/depthguard.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/resources.h"
#include "engine/core/strings.h"

namespace engine {

struct Data::Node {
    enum class Kind { Nothing, Scalar, List, Map };

    Kind kind = Kind::Nothing;
    std::shared_ptr<const std::string> source;
    int line = 0;
    /// The key that the node stands under, or the key of the list that holds it.
    std::string key;
    std::string text;
    Ref<Object> object;
    std::vector<Data> items;
    std::vector<Entry> entries;

    static std::shared_ptr<Node> At(Kind kind, const Data& place) {
        auto node = std::make_shared<Node>();
        node->kind = kind;
        if (place._node) {
            node->source = place._node->source;
            node->line = place._node->line;
            node->key = place._node->key;
        }
        return node;
    }
};

/// Builds the document from the parser's events, with no recursion of its own. An alias stands where it is written
/// and takes the key that it stands under, but counts as the whole of what it names, so that a few aliases of aliases
/// cannot make a document that nothing can walk.
struct DataReader final : YAML::EventHandler {
    static constexpr int MaxDepth = 100;
    // Aliases of aliases grow a few hundred bytes into billions of values; no file of the game holds 10,000.
    static constexpr std::size_t MaxValues = 2'000'000;
    // A few long texts, repeated through aliases, grow as fast; the largest file of the game holds less than 1 MiB.
    static constexpr std::size_t MaxBytes = 64 << 20;

    using Kind = Data::Node::Kind;

    /// What a node counts for once every alias in it is expanded. Its depth counts the levels from the node itself
    /// down to the deepest value in it, and `keyed` the nodes that take its key: itself, and the items of a list.
    struct Size {
        std::size_t values = 0;
        std::size_t bytes = 0;
        int depth = 1;
        std::size_t keyed = 1;
    };

    /// Where the next node goes: the key that it stands under and its line, or the place of a map's key.
    struct Place {
        std::string key;
        int line = 0;
        bool isKey = false;
    };

    struct Open {
        std::shared_ptr<Data::Node> node;
        YAML::anchor_t anchor = YAML::NullAnchor;
        Size before;
        int depth = 1;
        std::size_t keyed = 1;
        bool isKey = false;
        /// In a map: whether the next node is a key, and the key and line that its value will take.
        bool awaitsKey = true;
        std::string key;
        int keyLine = 0;
        std::unordered_set<std::string> keys;
        bool isGivenTwice = false;
    };

    explicit DataReader(std::shared_ptr<const std::string> name) : source(std::move(name)) {}

    std::shared_ptr<const std::string> source;
    Data result;
    std::vector<Open> open;
    std::unordered_map<YAML::anchor_t, std::pair<Data, Size>> anchors;
    Size total;

    void OnDocumentStart(const YAML::Mark& /*mark*/) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Leaf(mark, anchor, Kind::Nothing, {}); }
    void OnScalar(const YAML::Mark& mark, const std::string& /*tag*/, YAML::anchor_t anchor,
                  const std::string& value) override {
        Leaf(mark, anchor, Kind::Scalar, value);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string& /*tag*/, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value /*style*/) override {
        Begin(mark, anchor, Kind::List);
    }
    void OnMapStart(const YAML::Mark& mark, const std::string& /*tag*/, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value /*style*/) override {
        Begin(mark, anchor, Kind::Map);
    }
    void OnSequenceEnd() override { End(); }
    void OnMapEnd() override { End(); }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        Place place = PlaceOfNext(mark);
        const Data here = Made(NewNode(Kind::Nothing, place));
        const auto found = anchors.find(anchor);
        if (found == anchors.end()) here.Fail("is an alias inside what it names");
        const auto& [named, size] = found->second;
        if (Depth() + size.depth - 1 > MaxDepth) TooDeep(mark);
        Count({size.values, size.bytes + size.keyed * place.key.size()}, here);
        Held(size);
        Deliver(Rekeyed(named, place.key, place.line), place.isKey);
    }

    Place PlaceOfNext(const YAML::Mark& mark) const {
        if (open.empty()) return {.line = mark.line + 1};
        const Open& parent = open.back();
        if (parent.node->kind == Kind::List) return {.key = parent.node->key, .line = mark.line + 1};
        if (parent.awaitsKey) return {.line = mark.line + 1, .isKey = true};
        return {.key = parent.key, .line = parent.keyLine};
    }

    std::shared_ptr<Data::Node> NewNode(Kind kind, const Place& place) const {
        auto node = std::make_shared<Data::Node>();
        node->kind = kind;
        node->source = source;
        node->line = place.line;
        node->key = place.key;
        return node;
    }

    static Data Made(std::shared_ptr<Data::Node> node) {
        Data data;
        data._node = std::move(node);
        return data;
    }

    int Depth() const { return static_cast<int>(open.size()); }

    void Leaf(const YAML::Mark& mark, YAML::anchor_t anchor, Kind kind, const std::string& text) {
        const Place place = PlaceOfNext(mark);
        auto node = NewNode(kind, place);
        node->text = text;
        const Data data = Made(std::move(node));
        if (Depth() > MaxDepth) TooDeep(mark);
        const Size size{1, place.key.size() + text.size()};
        Count(size, data);
        Held(size);
        Remember(anchor, data, size);
        Deliver(data, place.isKey);
    }

    void Begin(const YAML::Mark& mark, YAML::anchor_t anchor, Kind kind) {
        const Place place = PlaceOfNext(mark);
        auto node = NewNode(kind, place);
        const Data data = Made(node);
        if (Depth() > MaxDepth) TooDeep(mark);
        const Size before = total;
        Count({1, place.key.size()}, data);
        open.push_back({.node = std::move(node), .anchor = anchor, .before = before, .isKey = place.isKey});
    }

    void End() {
        Open done = std::move(open.back());
        open.pop_back();
        const Data data = Made(std::move(done.node));
        const Size size{total.values - done.before.values, total.bytes - done.before.bytes, done.depth, done.keyed};
        Remember(done.anchor, data, size);
        Held(size);
        Deliver(data, done.isKey);
    }

    /// Adds a node of that size to what holds it.
    void Held(const Size& size) {
        if (open.empty()) return;
        Open& parent = open.back();
        parent.depth = std::max(parent.depth, size.depth + 1);
        if (parent.node->kind == Kind::List) parent.keyed += size.keyed;
    }

    void Remember(YAML::anchor_t anchor, const Data& data, Size size) {
        if (anchor != YAML::NullAnchor) anchors[anchor] = {data, size};
    }

    /// Hands a finished node to what holds it.
    void Deliver(const Data& data, bool isKey) {
        if (open.empty()) {
            result = data;
            return;
        }
        Open& parent = open.back();
        if (parent.node->kind == Kind::List) {
            parent.node->items.push_back(data);
        } else if (isKey) {
            parent.key = data.IsScalar() ? data.Text() : std::string();
            parent.keyLine = data._node->line;
            parent.awaitsKey = false;
            parent.isGivenTwice = !parent.keys.insert(parent.key).second;
        } else {
            if (parent.isGivenTwice) data.Fail("is given twice");
            parent.node->entries.push_back({parent.key, data});
            parent.awaitsKey = true;
        }
    }

    /// What an alias names, standing under another key at another line. The items of a list stand under the list's
    /// key, so they take the new one too.
    static Data Rekeyed(const Data& named, const std::string& key, int line) {
        auto node = std::make_shared<Data::Node>(*named._node);
        node->line = line;
        if (node->key != key) {
            node->key = key;
            if (node->kind == Kind::List) {
                for (Data& item : node->items) item = Rekeyed(item, key, item._node->line);
            }
        }
        return Made(std::move(node));
    }

    void Count(Size more, const Data& place) {
        total.values += more.values;
        total.bytes += more.bytes;
        if (total.values > MaxValues) {
            place.Fail(fmt::format("holds more than {} values once its aliases are expanded", MaxValues));
        }
        if (total.bytes > MaxBytes) {
            place.Fail(fmt::format("holds more than {} MiB of text once its aliases are expanded", MaxBytes >> 20));
        }
    }

    /// Blames the key under which the reading stands: the node itself may be a key, or a list's item.
    [[noreturn]] void TooDeep(const YAML::Mark& mark) const {
        Data::Scalar({}, Made(NewNode(Kind::Nothing, {.key = InnermostKey(), .line = mark.line + 1})))
            .Fail("nested too deeply");
    }

    /// The key under which the reading stands, for a fault that the parser finds.
    std::string InnermostKey() const {
        for (auto at = open.rbegin(); at != open.rend(); ++at) {
            if (at->node->kind == Kind::Map && !at->awaitsKey) return at->key;
            if (!at->node->key.empty()) return at->node->key;
        }
        return {};
    }
};

Data Data::Parse(std::string_view yaml, const std::string& sourceName) {
    return ReadingFile(sourceName, [&] {
        DataReader reader{std::make_shared<const std::string>(sourceName)};
        try {
            std::istringstream stream{std::string(yaml)};
            YAML::Parser parser(stream);
            if (!parser.HandleNextDocument(reader)) {
                reader.result = DataReader::Made(reader.NewNode(Node::Kind::Nothing, {.line = 1}));
            }
            return reader.result;
        } catch (const YAML::Exception& error) {
            const bool tooDeep = dynamic_cast<const YAML::DeepRecursion*>(&error) != nullptr;
            const std::string what = tooDeep ? "nested too deeply" : error.msg;
            const std::string key = reader.InnermostKey();
            const std::string where = fmt::format("{}:{}", sourceName, error.mark.line + 1);
            if (key.empty()) throw ContentError(fmt::format("{}: {}", where, what));
            throw ContentError(fmt::format("{}: {}: {}", where, Printable(key), what));
        }
    });
}

Data Data::Load(const std::string& file) {
    const auto text = ReadWholeFile(file);
    if (!text) throw ContentError(file + ": cannot be read, or is no plain file of text");
    return Parse(*text, file);
}

Data Data::Scalar(std::string text, const Data& place) {
    auto node = Node::At(Node::Kind::Scalar, place);
    node->text = std::move(text);
    Data data;
    data._node = std::move(node);
    return data;
}

Data Data::Of(Ref<Object> object) {
    auto node = Node::At(Node::Kind::Nothing, {});
    node->object = object;
    Data data;
    data._node = std::move(node);
    return data;
}

Ref<Object> Data::GivenObject() const {
    return _node ? _node->object : nullptr;
}

Data Data::Map(std::vector<Entry> entries, const Data& place) {
    auto node = Node::At(Node::Kind::Map, place);
    node->entries = std::move(entries);
    Data data;
    data._node = std::move(node);
    return data;
}

bool Data::IsScalar() const {
    return _node && _node->kind == Node::Kind::Scalar;
}

bool Data::IsList() const {
    return _node && _node->kind == Node::Kind::List;
}

bool Data::IsMap() const {
    return _node && _node->kind == Node::Kind::Map;
}

const std::string& Data::Text() const {
    if (!IsScalar()) Fail("expected a single value");
    return _node->text;
}

const std::vector<Data>& Data::Items() const {
    static const std::vector<Data> none;
    if (*this && !IsList()) Fail("expected a list");
    return _node ? _node->items : none;
}

const std::vector<Data::Entry>& Data::Entries() const {
    static const std::vector<Entry> none;
    if (*this && !IsMap()) Fail("expected keys and values");
    return _node ? _node->entries : none;
}

bool Data::Has(std::string_view key) const {
    return (*this)[key]._node != nullptr;
}

Data Data::operator[](std::string_view key) const {
    for (const Entry& entry : Entries()) {
        if (entry.key == key) return entry.value;
    }
    return {};
}

Data Data::Required(std::string_view key) const {
    Data value = (*this)[key];
    if (!value) Fail(fmt::format("{} is missing", Quoted(key)));
    return value;
}

void Data::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : Entries()) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) value.Fail("is no key here");
    }
}

Data Data::OverlaidWith(const Data& overrides) const {
    std::vector<Entry> merged = Entries();
    merged.reserve(merged.size() + overrides.Entries().size());  // so that the keys seen below stay where they are
    std::unordered_map<std::string_view, std::size_t> places;
    for (std::size_t i = 0; i < merged.size(); ++i) places.try_emplace(merged[i].key, i);
    for (const auto& [key, value] : overrides.Entries()) {
        if (const auto old = places.find(key); old != places.end()) {
            Data& was = merged[old->second].value;
            was = was.IsMap() && value.IsMap() ? was.OverlaidWith(value) : value;
        } else {
            places.emplace(merged.emplace_back(Entry{key, value}).key, merged.size() - 1);
        }
    }
    return Map(std::move(merged), *this);
}

std::string Data::Where() const {
    return _node && _node->source ? fmt::format("{}:{}", *_node->source, _node->line) : "(no file)";
}

const std::string& Data::Key() const {
    static const std::string none;
    return _node ? _node->key : none;
}

bool Data::IsGiven() const {
    return _node != nullptr;
}

void Data::Fail(std::string_view message) const {
    if (Key().empty() || message.find(Quoted(Key())) != std::string_view::npos) {
        throw ContentError(fmt::format("{}: {}", Where(), message));
    }
    throw ContentError(fmt::format("{}: {}: {}", Where(), Printable(Key()), message));
}

void CheckListed(const std::error_code& error, std::string_view folder) {
    if (!error || error == std::errc::no_such_file_or_directory) return;
    if (error == std::errc::not_enough_memory) throw OutOfMemoryReading(folder);
    throw ContentError(fmt::format("{}: cannot be listed ({})", folder, error.message()));
}

ContentError OutOfMemoryReading(std::string_view file) {
    return ContentError(fmt::format("{}: there is not enough memory to read it", file));
}

}  // namespace engine
