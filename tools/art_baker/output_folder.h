#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace art {

std::string ReadFile(const std::filesystem::path& file);

/// Identifies what a drawing's text bakes to.
std::string Fingerprint(const std::string& text);

/// The baked drawings on disk: `<stem>/` with the pictures, and the index `<stem>.json` beside it. A drawing counts
/// as baked only once its fingerprint is written, so an interrupted run is simply done again.
class OutputFolder {
public:
    /// `cache` may be empty, or a folder that any number of runs share.
    OutputFolder(std::filesystem::path root, std::filesystem::path cache);

    bool IsCurrent(const std::string& stem, const std::string& fingerprint) const;
    bool RestoreFromCache(const std::string& stem, const std::string& fingerprint) const;

    /// Returns the drawing's folder, emptied.
    std::filesystem::path Begin(const std::string& stem) const;
    void Finish(const std::string& stem, const std::string& fingerprint, const std::string& index) const;

    /// Removes the drawings that have no source any more, and nothing that the baker did not make.
    void RemoveAllBut(const std::set<std::string>& stems) const;

private:
    std::filesystem::path IndexFile(const std::string& stem) const { return _root / (stem + ".json"); }
    void AddToCache(const std::string& stem, const std::string& fingerprint) const;

    std::filesystem::path _root;
    std::filesystem::path _cache;
};

}  // namespace art
