/*
 * Stores baked drawings and tells which are up to date, by comparing a hash of the source text
 * with the one saved beside the pictures. For a stale drawing the caller tries RestoreFromCache,
 * and failing that calls Begin, writes the pictures into the folder and calls Finish, which also
 * offers the result to the cache. Files are hard-linked between output and cache where possible,
 * so an existing one must be deleted and never rewritten in place.
 */
#include "output_folder.h"

#include <fmt/format.h>
#include <glib.h>

#include <fstream>
#include <random>
#include <sstream>
#include <vector>

namespace art {
namespace {

namespace fs = std::filesystem;

/// Raise this whenever the same drawing would bake to something else.
constexpr int FormatVersion = 4;
constexpr const char* FingerprintFile = ".fingerprint";
constexpr const char* CachedIndexFile = "index.json";

void WriteFile(const fs::path& file, const std::string& text) {
    std::ofstream stream(file, std::ios::binary);
    // The flush brings out a full disk here; the destructor would write the rest and report
    // nothing.
    if (!(stream << text << std::flush)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

// Linking fails across file systems, for one, and then a copy serves. `to` must not exist yet, or
// copy_file throws.
void LinkOrCopy(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::create_hard_link(from, to, error);
    if (error) {
        fs::copy_file(from, to);
    }
}

void SharePictures(const fs::path& from, const fs::path& to) {
    for (const auto& entry : fs::directory_iterator(from)) {
        if (entry.path().extension() == ".png") {
            LinkOrCopy(entry.path(), to / entry.path().filename());
        }
    }
}

}  // namespace

std::string ReadFile(const fs::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw std::runtime_error("cannot read " + file.string());
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

// The version is part of the result, so raising it makes both the output and the cache entries
// stale. The drawing's name is not, so equal texts share a cache entry.
std::string Fingerprint(const std::string& text) {
    gchar* digest = g_compute_checksum_for_string(G_CHECKSUM_MD5, text.data(), std::ssize(text));
    std::string fingerprint = fmt::format("{}-{}", digest, FormatVersion);
    g_free(digest);
    return fingerprint;
}

OutputFolder::OutputFolder(fs::path root, fs::path cache) : _root(std::move(root)), _cache(std::move(cache)) {
    fs::create_directories(_root);
}

bool OutputFolder::IsCurrent(const std::string& stem, const std::string& fingerprint) const {
    const fs::path file = _root / stem / FingerprintFile;
    return fs::exists(IndexFile(stem)) && fs::exists(file) && ReadFile(file) == fingerprint;
}

bool OutputFolder::RestoreFromCache(const std::string& stem, const std::string& fingerprint) const {
    const fs::path cached = _cache / fingerprint;
    if (_cache.empty() || !fs::exists(cached / CachedIndexFile)) {
        return false;
    }
    const fs::path folder = Begin(stem);
    SharePictures(cached, folder);
    LinkOrCopy(cached / CachedIndexFile, IndexFile(stem));
    // Written last: a restore that is cut short does not pass IsCurrent.
    WriteFile(folder / FingerprintFile, fingerprint);
    return true;
}

fs::path OutputFolder::Begin(const std::string& stem) const {
    // The old files may be links into the cache, so they are removed and never written over.
    fs::path folder = _root / stem;
    fs::remove(IndexFile(stem));
    fs::remove_all(folder);
    fs::create_directory(folder);
    // Marks the folder as the baker's from the start, so RemoveAllBut can clear it even if Finish
    // is never reached.
    WriteFile(folder / FingerprintFile, "");
    return folder;
}

// Begin must have come first: it makes the folder, and removes an index that may be a link into
// the cache. The fingerprint goes last, as it vouches for the rest.
void OutputFolder::Finish(const std::string& stem, const std::string& fingerprint, const std::string& index) const {
    WriteFile(IndexFile(stem), index);
    WriteFile(_root / stem / FingerprintFile, fingerprint);
    if (!_cache.empty()) {
        AddToCache(stem, fingerprint);
    }
}

void OutputFolder::AddToCache(const std::string& stem, const std::string& fingerprint) const {
    // Filled under a random name and then renamed, so that runs sharing the cache never see a
    // half-filled entry.
    const fs::path draft = _cache / fmt::format("{}.{:x}", fingerprint, std::random_device{}());
    fs::create_directories(draft);
    SharePictures(_root / stem, draft);
    LinkOrCopy(IndexFile(stem), draft / CachedIndexFile);
    std::error_code anotherRunWasFirst;
    fs::rename(draft, _cache / fingerprint, anotherRunWasFirst);
    // Clears up when the rename failed because the entry was already there; after a successful
    // rename there is nothing to remove.
    fs::remove_all(draft);
}

void OutputFolder::RemoveAllBut(const std::set<std::string>& stems) const {
    // Listed in full first, because deleting from a folder while iterating over it gives
    // unspecified results.
    const std::vector<fs::path> entries(fs::directory_iterator(_root), fs::directory_iterator{});
    for (const fs::path& entry : entries) {
        const std::string stem = entry.filename().string();
        if (!stems.contains(stem) && fs::exists(entry / FingerprintFile)) {
            fs::remove(IndexFile(stem));
            fs::remove_all(entry);
        }
    }
}

}  // namespace art
