// The store's file: one JSON object of numbers and texts, written by the store and read back by a reader that keeps
// whatever it can of a file that is damaged.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using StoreValue = std::variant<int, float, std::string>;
using StoreEntries = std::map<std::string, StoreValue, std::less<>>;

/// A key as the file writes it. A byte that is no UTF-8 becomes a private-use character, one for each byte, which
/// `ReadStoreFile` turns back into that byte, so that two keys never become one on the way to the file. A key that
/// holds one of those characters itself has each of its bytes written so.
std::string KeyForFile(std::string_view key);

/// The text of the file.
std::string WriteStoreFile(const StoreEntries& entries);

struct StoreFileContents {
    StoreEntries entries;
    /// The first thing that was wrong with the file, in words; empty for a sound file.
    std::string fault;
};

/// Reads each byte once. An entry that the store cannot hold (a list, a true or false, a number out of range) or that
/// holds a byte that is no text costs only itself. A file that is cut short, or broken, keeps the entries before that
/// point, but a number that runs to the end of the file is left out: the end may have cut some of its digits off.
StoreFileContents ReadStoreFile(std::string_view text);

}  // namespace engine
