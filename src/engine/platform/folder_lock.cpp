#include "engine/platform/folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace engine {

FolderLock::FolderLock(const std::filesystem::path& folder) : _folder(folder), _locked(folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // The folder itself is locked, which no file in it can get in the way of, however it is reached. Only a folder
    // that may not be listed falls back on a file in it.
    _handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_handle < 0 && errno != ENOTDIR) {
        _locked = folder / "lock";
        _handle = open(_locked.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    }
    if (_handle < 0) return;
    if (flock(_handle, LOCK_EX | LOCK_NB) == 0) return;

    // A file system that cannot lock at all is no sign of another game.
    const int error = errno;
    close(std::exchange(_handle, -1));
    if (error == EWOULDBLOCK) {
        throw FolderInUse(fmt::format("the game is already open, with its progress in {}", folder.string()));
    }
}

FolderLock::~FolderLock() {
    if (_handle >= 0) close(_handle);
}

void FolderLock::Follow() {
    if (_handle < 0) return;
    struct stat held{};
    struct stat there{};
    const bool isThere = fstat(_handle, &held) == 0 && stat(_locked.c_str(), &there) == 0 &&
                         held.st_dev == there.st_dev && held.st_ino == there.st_ino;
    if (isThere) return;
    FolderLock replacement(_folder);
    std::swap(_locked, replacement._locked);
    std::swap(_handle, replacement._handle);
}

}  // namespace engine
