#include "engine/platform/folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <sys/stat.h>

#include <cerrno>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>
#include <utility>

namespace engine {
namespace {

using Identity = std::pair<dev_t, ino_t>;

/// The folders that this process holds, which its own writes must not wait for.
struct HeldFolders {
    std::mutex mutex;
    std::set<Identity> held;

    static HeldFolders& Here() {
        static HeldFolders folders;
        return folders;
    }
};

std::optional<Identity> IdentityOf(int handle) {
    struct stat status{};
    if (fstat(handle, &status) != 0) return std::nullopt;
    return Identity{status.st_dev, status.st_ino};
}

void SetHeld(int handle, bool held) {
    const auto identity = IdentityOf(handle);
    if (!identity) return;
    HeldFolders& folders = HeldFolders::Here();
    const std::scoped_lock lock(folders.mutex);
    if (held) {
        folders.held.insert(*identity);
    } else {
        folders.held.erase(*identity);
    }
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // The folder itself is locked, which no file in it can get in the way of, however it is reached. Only a folder
    // that may not be listed falls back on a file in it.
    const std::filesystem::path file = folder / "lock";
    _handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_handle < 0 && errno != ENOTDIR) _handle = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (_handle < 0) return;
    if (flock(_handle, LOCK_EX | LOCK_NB) == 0) {
        SetHeld(_handle, true);
        return;
    }

    // A file system that cannot lock at all is no sign of another game.
    const int error = errno;
    close(std::exchange(_handle, -1));
    if (error == EWOULDBLOCK) {
        throw FolderInUse(fmt::format("the game is already open, with its progress in {}", folder.string()));
    }
}

FolderLock::~FolderLock() {
    if (_handle < 0) return;
    SetHeld(_handle, false);
    close(_handle);
}

bool IsHeldHere(int handle) {
    const auto identity = IdentityOf(handle);
    HeldFolders& folders = HeldFolders::Here();
    const std::scoped_lock lock(folders.mutex);
    return identity && folders.held.contains(*identity);
}

}  // namespace engine
