// One game to a data folder.
#pragma once

#include <filesystem>
#include <stdexcept>

namespace engine {

/// Another game, in this process or another, holds the folder.
class FolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Holds an exclusive lock on a folder, making the folder if need be, for as long as it lives. The system lets go of it
/// when the process ends, however it ends, so a crash or a kill leaves no stale lock, and a program that the game
/// starts does not inherit it. A folder that can be neither opened nor hold a lock file is not held: nothing can be
/// saved there either, and the store says so.
class FolderLock {
public:
    /// Throws FolderInUse, naming the folder, while another holds it.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    bool IsHeld() const { return _handle >= 0; }

    /// Follows the folder to a new one in its place, as where the player deleted or moved it while the game ran, so
    /// that a second game cannot take that one. Throws FolderInUse where another holds it already.
    void Follow();

private:
    std::filesystem::path _folder;
    /// The folder, or the file in it that stands for a folder that may not be listed.
    std::filesystem::path _locked;
    int _handle = -1;
};

}  // namespace engine
