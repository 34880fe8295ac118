#include "engine/platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string>
#include <system_error>

#include "engine/core/data.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class OpenFile {
public:
    OpenFile(fs::path path, int flags) : _path(std::move(path)), _handle(open(_path.c_str(), flags | O_CLOEXEC, 0666)) {
        Check(_handle, "cannot open ");
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(_handle); }

    /// A pipe or a device would block a reader for ever, or never end.
    void RequireRegular() const {
        struct stat facts{};
        Check(fstat(_handle, &facts), "cannot read ");
        if (!S_ISREG(facts.st_mode)) {
            throw std::system_error(std::make_error_code(std::errc::invalid_argument),
                                    _path.string() + " is not a plain file");
        }
    }

    std::string ReadAll() const {
        std::string bytes;
        std::array<char, 16384> block{};
        while (const std::size_t count = Check(read(_handle, block.data(), block.size()), "cannot read ")) {
            bytes.append(block.data(), count);
        }
        return bytes;
    }

    void WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            bytes.remove_prefix(Check(write(_handle, bytes.data(), bytes.size()), "cannot write "));
        }
        Check(fsync(_handle), "cannot write ");
    }

    void Truncate() const { Check(ftruncate(_handle, 0), "cannot write "); }

    // Not every file system can lock or sync, and the file is still replaced whole without either.
    void TryLock() const { flock(_handle, LOCK_EX); }
    void TrySync() const { fsync(_handle); }

    /// Whether the path still names what was opened, or names it no longer: it was renamed or removed meanwhile.
    bool IsStillAtItsPath() const {
        struct stat opened{};
        struct stat named{};
        if (fstat(_handle, &opened) != 0) return true;
        return lstat(_path.c_str(), &named) == 0 && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
    }

private:
    std::size_t Check(ssize_t result, const char* failure) const {
        if (result < 0) {
            const int error = errno;
            throw std::system_error(error, std::generic_category(), failure + _path.string());
        }
        return static_cast<std::size_t>(result);
    }

    fs::path _path;
    int _handle;
};

}  // namespace

std::string ReadFile(const fs::path& file) {
    const OpenFile opened(file, O_RDONLY | O_NONBLOCK);
    opened.RequireRegular();
    return ReadingFile(file.string(), [&] { return opened.ReadAll(); });
}

fs::path FollowLinks(fs::path file) {
    for (int hops = 0; hops < 40 && fs::is_symlink(file); ++hops) {
        const fs::path target = fs::read_symlink(file);
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    return file;
}

void WriteFile(const fs::path& given, std::string_view bytes) {
    const fs::path file = FollowLinks(given);
    const fs::path folderPath = fs::absolute(file).parent_path();
    fs::create_directories(folderPath);
    const OpenFile folder(folderPath, O_RDONLY | O_DIRECTORY);

    // Two writers would otherwise write the same draft, so each holds it while it writes. The lock is the draft's and
    // not the folder's, which the game that holds the folder keeps: a write never waits for a game to end. One that
    // waited for a draft that has since become the file, or was removed, starts again on a new draft.
    const fs::path draft = file.string() + ".new";
    // A file system that tells a file's identity otherwise by its path than by its handle must not make this endless.
    constexpr int MostDrafts = 100;
    for (int drafts = 1;; ++drafts) {
        const OpenFile out(draft, O_WRONLY | O_CREAT | O_NOFOLLOW);
        out.TryLock();
        if (drafts < MostDrafts && !out.IsStillAtItsPath()) continue;
        try {
            out.Truncate();
            out.WriteAll(bytes);
            fs::rename(draft, file);
        } catch (...) {
            std::error_code ignored;
            fs::remove(draft, ignored);  // while it is still held
            throw;
        }
        break;
    }
    folder.TrySync();
}

}  // namespace engine
