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

private:
    int _handle = -1;
};

}  // namespace engine
