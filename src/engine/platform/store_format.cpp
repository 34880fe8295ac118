/*
 * Turns the store's entries into JSON text and back. Writing goes through nlohmann's JSON, with
 * each key and text first passed through TextForFile, which turns bytes that are not UTF-8 into
 * characters; reading is done by a hand-written reader that undoes this with TextFromFile. The
 * reader's methods share one position, `_at`, and return false when nothing further can be read. A
 * value that cannot be kept only records a fault, and reading goes on with the next entry. The
 * first fault recorded is the one reported.
 */
#include "engine/platform/store_format.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/strings.h"

namespace engine {
namespace {

// A byte from 0x80 to 0xFF is written as the character 0xF700 plus that byte, so the range runs
// from U+F780 to U+F7FF. Byte 0xE9 becomes U+F7E9.
constexpr char32_t FirstStrayByte = 0xF780;

// Encodes one code point as one to four bytes: U+00E9 gives C3 A9. Nothing is checked here, so a
// caller has to keep surrogates and values above 0x10FFFF away, as ReadEscape does.
std::string Utf8(char32_t point) {
    std::string text;
    if (point < 0x80) {
        text += static_cast<char>(point);
    } else if (point < 0x800) {
        text += static_cast<char>(0xC0 | (point >> 6));
        text += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        text += static_cast<char>(0xE0 | (point >> 12));
        text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (point >> 18));
        text += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (point & 0x3F));
    }
    return text;
}

// Undoes TextForFile. The characters for stray bytes are EF 9E 80 to EF 9F BF in UTF-8, and string
// views compare as unsigned bytes, so comparing three bytes at a time finds them.
std::string TextFromFile(std::string_view key) {
    std::string read;
    const std::string first = Utf8(FirstStrayByte);
    const std::string last = Utf8(FirstStrayByte + 0x7F);
    while (!key.empty()) {
        const bool stray = key.size() >= 3 && key.substr(0, 3) >= first && key.substr(0, 3) <= last;
        if (stray) {
            // The last byte holds the low six bits of the stray byte, and the lowest bit of the
            // middle one holds the seventh. EF 9F A9 gives 0x80 | 0x29 | 0x40 = 0xE9.
            read += static_cast<char>(0x80 | (static_cast<unsigned char>(key[2]) & 0x3F) |
                                      ((static_cast<unsigned char>(key[1]) & 1) << 6));
            key.remove_prefix(3);
        } else {
            read += key[0];
            key.remove_prefix(1);
        }
    }
    return read;
}

/// A float written in the file: where `std::from_chars` finds it out of range, whether it is too large or too small
/// decides between no value and zero.
std::optional<double> ReadFloat(std::string_view written) {
    double value = 0;
    const auto [end, error] = std::from_chars(written.data(), written.data() + written.size(), value);
    if (error == std::errc()) return value;
    // The decimal exponent of the first digit that is not 0 tells the two apart.
    const std::size_t e = written.find_first_of("eE");
    const std::string_view digits = written.substr(0, e);
    long long exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view power = written.substr(e + 1);
        if (power.starts_with('+')) power.remove_prefix(1);
        if (std::from_chars(power.data(), power.data() + power.size(), exponent).ec != std::errc()) {
            // A power too long even for long long is held to the limits of int, which leaves room
            // to add `place` without overflow.
            exponent = power.starts_with('-') ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
        }
    }
    const std::size_t point = std::min(digits.find('.'), digits.size());
    const std::size_t first = digits.find_first_of("123456789");
    // Where the first digit that is not 0 stands from the point. "1e400" gives 1, and 400 + 1 is
    // above zero, so there is no value; "0.01e-400" gives -2, and -402 means zero.
    const long long place =
        first < point ? static_cast<long long>(point - first) : -static_cast<long long>(first - point);
    if (exponent + place > 0) return std::nullopt;
    return written.starts_with('-') ? -0.0 : 0.0;
}

/// Reads the file's one object entry by entry.
class StoreFileReader {
public:
    explicit StoreFileReader(std::string_view text) : _text(text) {}

    StoreFileContents Read() {
        ReadObject();
        // Moves the result out, so a reader is good for one reading.
        return std::move(_contents);
    }

private:
    /// A string as read: its text, or what was wrong with it.
    struct Text {
        std::string text;
        std::string fault;
    };

    bool AtEnd() const { return _at >= _text.size(); }
    char Peek() const { return _text[_at]; }
    void SkipBlanks() {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r')) ++_at;
    }

    // Keeps the first fault and drops the rest, so callers may report without checking.
    void Fail(std::string what) {
        if (_contents.fault.empty()) _contents.fault = std::move(what);
    }
    /// These three end the reading.
    bool CutShort() {
        Fail("it is cut short");
        return false;
    }
    bool Broken() {
        Fail(fmt::format("it is broken at byte {}", _at + 1));
        return false;
    }
    // Returns false even at a sound end, since false is what stops the loop in ReadObject; only
    // the fault tells the two apart.
    bool Closed() {
        SkipBlanks();
        if (!AtEnd()) Fail(fmt::format("it goes on after its end, at byte {}", _at + 1));
        return false;
    }

    void ReadObject() {
        // Some editors begin a file with a byte order mark.
        if (_text.starts_with("\xEF\xBB\xBF")) _at += 3;
        SkipBlanks();
        if (AtEnd()) return Fail("it is empty");
        if (Peek() != '{') return Fail("it is not one object");
        ++_at;
        SkipBlanks();
        // An empty object is handled here because ReadEntry demands a key. For the same reason a
        // comma before the closing brace counts as broken, though the entries before it are kept.
        if (!AtEnd() && Peek() == '}') {
            ++_at;
            Closed();
            return;
        }
        while (ReadEntry() && NextEntry()) {
        }
    }

    /// Steps over the comma between two entries; false at the end of the object or where the reading cannot go on.
    bool NextEntry() {
        SkipBlanks();
        if (AtEnd()) return CutShort();
        const char next = Peek();
        if (next == '}') {
            ++_at;
            return Closed();
        }
        if (next != ',') return Broken();
        ++_at;
        SkipBlanks();
        return true;
    }

    /// Reads `"key": value`, keeping it where the store can hold it; false where the reading cannot go on.
    bool ReadEntry() {
        if (AtEnd()) return CutShort();
        if (Peek() != '"') return Broken();
        std::optional<Text> key = ReadString();
        if (!key) return false;
        SkipBlanks();
        if (AtEnd()) return CutShort();
        if (Peek() != ':') return Broken();
        ++_at;
        SkipBlanks();
        if (AtEnd()) return CutShort();

        const std::string name = TextFromFile(key->text);
        // Returns true on every path, so a bad key or value costs its own entry and the caller
        // goes on to the next. A fault in the key is reported ahead of one in the value.
        const auto keep = [&](std::optional<StoreValue> value, std::string_view kind) {
            if (!key->fault.empty()) {
                Fail(fmt::format("the key {} holds {}", Quoted(name), key->fault));
            } else if (value) {
                // A repeated key replaces the value read earlier.
                _contents.entries[name] = std::move(*value);
            } else {
                Fail(fmt::format("{} holds {}", Quoted(name), kind));
            }
            return true;
        };
        switch (Peek()) {
            case '"': {
                std::optional<Text> text = ReadString();
                if (!text) return false;
                if (!text->fault.empty()) return keep(std::nullopt, text->fault);
                return keep(TextFromFile(text->text), {});
            }
            case '{':
            case '[': return SkipNested() && keep(std::nullopt, "a list or an object");
            case 't': return ReadWord("true") && keep(std::nullopt, "a true or false");
            case 'f': return ReadWord("false") && keep(std::nullopt, "a true or false");
            case 'n':  // how a float that is not finite is written
                // nlohmann writes infinities as null too, so they come back as NaN.
                return ReadWord("null") && keep(std::numeric_limits<float>::quiet_NaN(), {});
            default: return ReadNumber(keep);
        }
    }

    bool ReadWord(std::string_view word) {
        // Near the end of the text this comes out shorter than the word: a final "tr" is a start
        // of "true" and counts as cut short, while "trap" counts as broken.
        const std::string_view rest = _text.substr(_at, word.size());
        if (rest == word) {
            _at += word.size();
            return true;
        }
        if (word.starts_with(rest)) return CutShort();
        return Broken();
    }

    // Walks over the number to find its end, and only then converts it. Any character that starts
    // no other kind of value lands here too; no digit is found, and the text counts as broken.
    template <class Keep>
    bool ReadNumber(const Keep& keep) {
        const std::size_t begin = _at;
        const auto digits = [&] {
            const std::size_t from = _at;
            while (!AtEnd() && Peek() >= '0' && Peek() <= '9') ++_at;
            return _at > from;
        };
        bool isWhole = true;
        if (Peek() == '-') ++_at;
        const std::size_t wholePart = _at;
        // JSON writes no leading zero.
        bool wellFormed = digits() && !(_text[wholePart] == '0' && _at - wholePart > 1);
        if (wellFormed && !AtEnd() && Peek() == '.') {
            ++_at;
            isWhole = false;
            wellFormed = digits();
        }
        if (wellFormed && !AtEnd() && (Peek() == 'e' || Peek() == 'E')) {
            ++_at;
            isWhole = false;
            if (!AtEnd() && (Peek() == '+' || Peek() == '-')) ++_at;
            wellFormed = digits();
        }
        // Only what follows a number shows that it is whole: at the end of the file, digits may be missing.
        if (AtEnd()) return CutShort();
        const char next = Peek();
        const bool ends =
            next == ',' || next == '}' || next == ']' || next == ' ' || next == '\t' || next == '\n' || next == '\r';
        if (!wellFormed || !ends) return Broken();

        const std::string_view written = _text.substr(begin, _at - begin);
        // The spelling picks the type: "1" becomes an int and "1.0" a float. A whole number beyond
        // int, such as 3000000000, is refused and not turned into a float.
        if (isWhole) {
            int whole = 0;
            const auto [end, error] = std::from_chars(written.data(), written.data() + written.size(), whole);
            return error == std::errc() ? keep(whole, {}) : keep(std::nullopt, "a number out of range");
        }
        const std::optional<double> number = ReadFloat(written);
        // nlohmann prints a float with the digits of a double, 0.1f as 0.10000000149011612, so
        // reading a double and narrowing it gives the same float back. 1e39 fits a double but
        // becomes infinity here, and the next line refuses it.
        const auto single = static_cast<float>(number.value_or(0));
        return number && std::isfinite(single) ? keep(single, {}) : keep(std::nullopt, "a number out of range");
    }

    /// Skips a list or an object as a whole, whatever it holds. Each closes with its own bracket: any other would
    /// end it where its writer did not.
    bool SkipNested() {
        // A list in place of recursion, so deep nesting uses no call stack. The caller stands at
        // an opening bracket and the loop returns once the list is empty, so `back` has an element
        // whenever it is called.
        std::vector<bool> open;  // true for an object
        while (!AtEnd()) {
            const char c = Peek();
            // Strings are read as such so that brackets inside them do not count; their faults are
            // dropped with the value.
            if (c == '"') {
                if (!ReadString()) return false;
                continue;
            }
            if (c == '}' || c == ']') {
                if (open.back() != (c == '}')) return Broken();
                open.pop_back();
            }
            ++_at;
            if (c == '{' || c == '[') open.push_back(c == '{');
            if (open.empty()) return true;
        }
        return CutShort();
    }

    /// Reads a string from its opening quote to its closing one. Nothing where the file ends first.
    std::optional<Text> ReadString() {
        Text read;
        // A fault does not stop the string: reading goes on to the closing quote, so that the
        // entries after it can still be found.
        const auto fault = [&](std::string what) {
            if (read.fault.empty()) read.fault = std::move(what);
        };
        ++_at;
        while (!AtEnd()) {
            const auto c = static_cast<unsigned char>(Peek());
            if (c == '"') {
                ++_at;
                return read;
            }
            if (c == '\\') {
                if (!ReadEscape(read.text, fault)) return std::nullopt;
                continue;
            }
            if (c < 0x20) {
                fault(fmt::format("a control character written as it is (\\x{:02X})", c));
                read.text += static_cast<char>(c);  // for the message
                ++_at;
                continue;
            }
            const std::size_t length = Utf8SequenceLength(_text.substr(_at));
            if (length == 0) {
                fault(fmt::format("a byte that is not text (\\x{:02X})", c));
                read.text += static_cast<char>(c);
                ++_at;
                continue;
            }
            read.text += _text.substr(_at, length);
            _at += length;
        }
        CutShort();
        return std::nullopt;
    }

    // Returns false only where the file ends; a bad escape sets a fault and lets the string go on.
    template <class Fault>
    bool ReadEscape(std::string& into, const Fault& fault) {
        ++_at;
        if (AtEnd()) return CutShort();
        const char c = _text[_at++];
        constexpr std::string_view Plain = "\"\\/bfnrt";
        constexpr std::string_view Meant = "\"\\/\b\f\n\r\t";
        if (const auto found = Plain.find(c); found != std::string_view::npos) {
            into += Meant[found];
            return true;
        }
        if (c != 'u') {
            fault(fmt::format("an unknown escape (\\{})", Printable(std::string_view(&c, 1))));
            return true;
        }
        // Gives nothing when fewer than four characters are left, and 0xFFFFFFFF, which is above
        // any code point, when they are not four hex digits. In that case `_at` stays put, so a
        // closing quote among them is still seen.
        const auto hex = [&]() -> std::optional<char32_t> {
            if (_at + 4 > _text.size()) return std::nullopt;
            unsigned value = 0;
            const auto [end, error] = std::from_chars(_text.data() + _at, _text.data() + _at + 4, value, 16);
            if (error != std::errc() || end != _text.data() + _at + 4) return 0xFFFFFFFF;
            _at += 4;
            return value;
        };
        std::optional<char32_t> point = hex();
        if (!point) return CutShort();
        // A character above 0xFFFF comes as two escapes. D83D followed by DE00 gives 0x10000 +
        // (0x3D << 10) + 0x200 = 0x1F600.
        if (*point >= 0xD800 && *point <= 0xDBFF && _text.substr(_at, 2) == "\\u") {
            _at += 2;
            const std::optional<char32_t> low = hex();
            if (!low) return CutShort();
            if (*low >= 0xDC00 && *low <= 0xDFFF) {
                point = 0x10000 + ((*point - 0xD800) << 10) + (*low - 0xDC00);
            } else {
                point = 0xFFFFFFFF;
            }
        }
        if (*point > 0x10FFFF || (*point >= 0xD800 && *point <= 0xDFFF)) {
            fault("an escape that stands for no character");
            return true;
        }
        into += Utf8(*point);
        return true;
    }

    std::string_view _text;
    std::size_t _at = 0;
    StoreFileContents _contents;
};

}  // namespace

// Each stray byte becomes one character. U+F780 itself, the bytes EF 9E 80, is written as U+F7EF,
// U+F79E and U+F780, which TextFromFile turns back into those three bytes.
std::string TextForFile(std::string_view key) {
    std::string written;
    const std::string first = Utf8(FirstStrayByte);
    const std::string last = Utf8(FirstStrayByte + 0x7F);
    while (!key.empty()) {
        const std::size_t length = Utf8SequenceLength(key);
        // A character that the file uses for a stray byte is written byte by byte, so that it reads back as itself.
        const bool standsForAByte = length == 3 && key.substr(0, 3) >= first && key.substr(0, 3) <= last;
        if (length == 0 || standsForAByte) {
            written += Utf8(FirstStrayByte - 0x80 + static_cast<unsigned char>(key[0]));
            key.remove_prefix(1);
        } else {
            written += key.substr(0, length);
            key.remove_prefix(length);
        }
    }
    return written;
}

std::string WriteStoreFile(const StoreEntries& entries) {
    using Json = nlohmann::json;
    Json json = Json::object();
    for (const auto& [key, value] : entries) {
        const auto written = [](const auto& held) {
            if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::string>) {
                return Json(TextForFile(held));
            } else {
                return Json(held);
            }
        };
        json[TextForFile(key)] = std::visit(written, value);
    }
    // Indents by one space and leaves characters beyond ASCII unescaped. With `replace`, bytes
    // that are not UTF-8 would be substituted where the default is to throw.
    return json.dump(1, ' ', false, Json::error_handler_t::replace) + "\n";
}

StoreFileContents ReadStoreFile(std::string_view text) {
    return StoreFileReader(text).Read();
}

}  // namespace engine
