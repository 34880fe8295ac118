#include "engine/core/data.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <unordered_set>

#include "engine/core/resources.h"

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

struct DataReader {
    static constexpr int MaxDepth = 100;  // an alias can make a document contain itself
    // Aliases of aliases grow a few hundred bytes into billions of values; no file of the game holds 10,000.
    static constexpr std::size_t MaxValues = 2'000'000;
    // A few long texts, repeated through aliases, grow as fast; the largest file of the game holds less than 1 MiB.
    static constexpr std::size_t MaxBytes = 64 << 20;

    std::shared_ptr<const std::string> source;
    std::size_t values = 0;
    std::size_t bytes = 0;

    Data Convert(const YAML::Node& yaml, int line, const std::string& key, int depth) {
        using Kind = Data::Node::Kind;
        auto node = std::make_shared<Data::Node>();
        node->source = source;
        node->line = line + 1;
        node->key = key;
        Data data;
        data._node = node;
        if (depth > MaxDepth) data.Fail("nested too deeply");
        if (++values > MaxValues) {
            data.Fail(fmt::format("holds more than {} values once its aliases are expanded", MaxValues));
        }
        Count(key.size() + (yaml.IsScalar() ? yaml.Scalar().size() : 0), data);

        if (yaml.IsScalar()) {
            node->kind = Kind::Scalar;
            node->text = yaml.Scalar();
        } else if (yaml.IsSequence()) {
            node->kind = Kind::List;
            for (const auto& item : yaml) node->items.push_back(Convert(item, item.Mark().line, key, depth + 1));
        } else if (yaml.IsMap()) {
            node->kind = Kind::Map;
            std::unordered_set<std::string> keys;
            for (const auto& pair : yaml) {
                Data value = Convert(pair.second, pair.first.Mark().line, pair.first.Scalar(), depth + 1);
                if (!keys.insert(pair.first.Scalar()).second) value.Fail("is given twice");
                node->entries.push_back({pair.first.Scalar(), std::move(value)});
            }
        }
        return data;
    }

    void Count(std::size_t more, const Data& place) {
        bytes += more;
        if (bytes > MaxBytes) {
            place.Fail(fmt::format("holds more than {} MiB of text once its aliases are expanded", MaxBytes >> 20));
        }
    }
};

Data Data::Parse(std::string_view yaml, const std::string& sourceName) {
    return ReadingFile(sourceName, [&] {
        try {
            DataReader reader{std::make_shared<const std::string>(sourceName)};
            return reader.Convert(YAML::Load(std::string(yaml)), 0, {}, 0);
        } catch (const YAML::Exception& error) {
            throw ContentError(fmt::format("{}:{}: {}", sourceName, error.mark.line + 1, error.msg));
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
    if (!value) Fail(fmt::format("\"{}\" is missing", key));
    return value;
}

void Data::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : Entries()) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) value.Fail("is no key here");
    }
}

Data Data::OverlaidWith(const Data& overrides) const {
    std::vector<Entry> merged = Entries();
    for (const auto& [key, value] : overrides.Entries()) {
        const auto old = std::find_if(merged.begin(), merged.end(), [&](const Entry& e) { return e.key == key; });
        if (old == merged.end()) {
            merged.push_back({key, value});
        } else {
            old->value = old->value.IsMap() && value.IsMap() ? old->value.OverlaidWith(value) : value;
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
    if (Key().empty() || message.find(fmt::format("\"{}\"", Key())) != std::string_view::npos) {
        throw ContentError(fmt::format("{}: {}", Where(), message));
    }
    throw ContentError(fmt::format("{}: {}: {}", Where(), Key(), message));
}

ContentError OutOfMemoryReading(std::string_view file) {
    return ContentError(fmt::format("{}: there is not enough memory to read it", file));
}

}  // namespace engine
