/*
 * Stores whole files as plain names in one folder and also writes a file to a path the user chose.
 * A write goes to a uniquely named temporary beside the target, is flushed, and is then renamed
 * over it, so a reader finds the old content or the new and not a mixture. Temporaries left by a
 * killed process keep a recognisable name, by which a later sweep can delete them. The object
 * holds only the folder path and its methods are const, so the asynchronous forms run the
 * synchronous ones on another thread.
 */
#include "saving/Storage/FileSaveLoad.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace Vorn::Saving {
namespace {

namespace fs = std::filesystem;

// Unique per write, so two writes in flight never share a temporary file.
std::string TempSuffix() {
    // The pid separates processes and the atomic counter separates threads: in process 812 the
    // first two writes get ".tmp-812-0" and ".tmp-812-1".
    static std::atomic<unsigned> counter{0};
    return ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
}

// True for "<name>.tmp-<pid>-<n>", the temporary files TempSuffix() names.
bool IsTemporaryName(const std::string& name) {
    const auto at = name.rfind(".tmp-");
    if (at == std::string::npos) {
        return false;
    }
    // Skips the five characters of ".tmp-". For "a.tmp-812-3" the rest is "812-3", giving "812"
    // and "3", which passes; "a.tmp-812" has no dash and "a.tmp-1-2-3" leaves "2-3", so both are
    // refused.
    const std::string rest = name.substr(at + 5);
    const auto dash = rest.find('-');
    auto digits = [](const std::string& text) {
        return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    };
    return dash != std::string::npos && digits(rest.substr(0, dash)) && digits(rest.substr(dash + 1));
}

// Keeps a name from leading out of the folder once it is joined to it. An embedded NUL is refused
// because the system calls would see the path cut off there.
void CheckName(const std::string& fileName) {
    if (fileName.empty() || fileName == "." || fileName == ".." || fileName.find('/') != std::string::npos ||
        fileName.find('\0') != std::string::npos) {
        throw std::invalid_argument("The file name must be a plain name");
    }
}

[[noreturn]] void Raise(const std::string& what, const std::string& path, int error) {
    throw std::runtime_error(what + " " + path + ": " + std::strerror(error));
}

// Writes all of `data`; on an error closes and deletes the temporary file `path` (a full disk must not
// leave one behind per attempt).
void WriteAll(int fd, const char* data, std::size_t size, const std::string& path) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            // Kept before the cleanup, since close() and unlink() may overwrite errno.
            const int error = errno;
            ::close(fd);
            ::unlink(path.c_str());
            Raise("Cannot write", path, error);
        }
        // write() may accept only part: of 10 bytes it may take 4, and the loop goes on with the
        // remaining 6.
        data += n;
        size -= static_cast<std::size_t>(n);
    }
}

// Writes `data` to a fresh temporary file beside `path`, flushes it and renames it over `path`.
void WriteAtomically(const std::string& folder, const std::string& path, const std::string& data) {
    std::error_code ec;
    // The result is not checked here: if the folder is still missing, the open below fails and
    // raises the reason.
    std::filesystem::create_directories(folder, ec);
    // In the same folder as the target, because rename() cannot cross file systems.
    const std::string tempPath = path + TempSuffix();
    const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        Raise("Cannot create", tempPath, errno);
    }
    WriteAll(fd, data.data(), data.size(), tempPath);
    // Must come before the rename; otherwise a power loss could leave the final name pointing at
    // data that never reached the disk.
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        ::unlink(tempPath.c_str());
        Raise("Cannot flush", tempPath, error);
    }
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(tempPath.c_str());
        Raise("Cannot close", tempPath, error);
    }
    if (::rename(tempPath.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(tempPath.c_str());
        Raise("Cannot replace", path, error);
    }
    // Make the rename itself durable.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Not being able to open or flush the folder raises nothing, as the new content is already in
    // place under its name.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

} // namespace

void WriteUserFile(const std::string& path, const std::string& data) {
    struct stat st {};
    // lstat() does not follow links, so a symbolic link is written through below instead of being
    // replaced by the rename. A path that does not exist yet takes the atomic way too.
    if (::lstat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) {
        // Made absolute so that a bare name such as "out.txt" has a parent folder to create and
        // flush.
        const fs::path full = fs::absolute(fs::path(path));
        WriteAtomically(full.parent_path().string(), full.string(), data);
        return;
    }
    if (S_ISDIR(st.st_mode)) {
        Raise("Cannot write", path, EISDIR);
    }
    // Non-blocking, so a pipe without a reader is refused rather than waited on.
    const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        Raise("Cannot open", path, errno);
    }
    const int flags = ::fcntl(fd, F_GETFL);
    // Back to blocking after the open, so a full pipe makes write() wait instead of failing with
    // EAGAIN.
    if (flags >= 0) {
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    }
    const char* at = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, left);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            // A write of 0 bytes sets no errno, so EIO stands in for it and the loop cannot spin.
            const int error = n < 0 ? errno : EIO;
            ::close(fd);
            Raise("Cannot write", path, error);
        }
        at += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::close(fd) != 0) {
        Raise("Cannot close", path, errno);
    }
}

FileSaveLoad::FileSaveLoad(std::string pathApplication) : _pathApplication(std::move(pathApplication)) {}

std::string FileSaveLoad::GetPath(const std::string& fileName) const {
    CheckName(fileName);
    return _pathApplication + "/" + fileName;
}

// Follows links and accepts a folder as well, so true does not promise that Load() succeeds.
bool FileSaveLoad::Exists(const std::string& fileName) const {
    struct stat st {};
    return ::stat(GetPath(fileName).c_str(), &st) == 0;
}

bool FileSaveLoad::Remove(const std::string& fileName) const {
    return ::unlink(GetPath(fileName).c_str()) == 0;
}

// None means only that nothing is there; other failures throw. An empty file gives an empty
// string, not none.
std::optional<std::string> FileSaveLoad::Load(const std::string& fileName) const {
    const std::string path = GetPath(fileName);
    // Non-blocking, so a pipe by that name never stalls the open; the type is checked next.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return std::nullopt; // no file (or no folder) by that name
        }
        Raise("Cannot open", path, errno);
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        Raise("Cannot read", path, error);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        if (S_ISDIR(st.st_mode)) {
            Raise("Cannot read", path, EISDIR);
        }
        throw std::runtime_error("Cannot read " + path + ": not a regular file");
    }
    // Checked before the reserve, so an oversized file costs no memory.
    if (static_cast<std::uint64_t>(st.st_size) > MaxFileBytes) {
        ::close(fd);
        throw std::runtime_error("Cannot read " + path + ": file too large");
    }
    std::string text;
    text.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int error = errno;
            ::close(fd);
            Raise("Cannot read", path, error);
        }
        if (n == 0) {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(n));
        // Checked again while reading, because the file may have grown since fstat().
        if (text.size() > MaxFileBytes) {
            ::close(fd);
            throw std::runtime_error("Cannot read " + path + ": file too large");
        }
    }
    ::close(fd);
    // Drops a UTF-8 byte order mark, which some editors put in front of the text.
    if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        text.erase(0, 3);
    }
    return text;
}

void FileSaveLoad::Save(const std::string& data, const std::string& fileName) const {
    WriteAtomically(_pathApplication, GetPath(fileName), data);
}

void FileSaveLoad::CopyAside(const std::string& fileName, const std::string& newName) const {
    const std::string source = GetPath(fileName);
    const std::string target = GetPath(newName);
    const std::string tempPath = target + TempSuffix();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(source, ec)) {
        throw std::runtime_error("Cannot copy " + source + ": not a regular file");
    }
    std::filesystem::copy_file(source, tempPath, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
        std::filesystem::remove(tempPath, ec);
        throw std::runtime_error("Cannot copy " + source + ": " + ec.message());
    }
    // link() refuses an existing target, so a copy never replaces another file. Folders without hard
    // links get a rename after a check instead.
    int linked = ::link(tempPath.c_str(), target.c_str());
    // Saved before the unlink() below can change it. After a successful link() that call removes
    // just the second name; after a rename there is nothing left to remove.
    int error = errno;
    if (linked != 0 && error != EEXIST && !fs::exists(target, ec)) {
        linked = ::rename(tempPath.c_str(), target.c_str());
        error = errno;
    }
    ::unlink(tempPath.c_str());
    if (linked != 0) {
        Raise("Cannot create", target, error);
    }
}

// Call it while no write is in flight under the prefix: the pid in the name is not compared, so a
// running write would lose its temporary and fail at the rename. Returns the names actually
// deleted; a missing folder gives an empty list.
std::vector<std::string> FileSaveLoad::RemoveTemporaryFiles(const std::string& prefix) const {
    std::vector<std::string> removed;
    std::error_code ec;
    for (fs::directory_iterator it(_pathApplication, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(prefix, 0) != 0 || !IsTemporaryName(name) || !it->is_regular_file(ec)) {
            continue;
        }
        if (::unlink(it->path().c_str()) == 0) {
            removed.push_back(name);
        }
    }
    return removed;
}

// The task uses this object, which must outlive it. Exceptions from Load() surface at get(), and
// destroying the returned future waits for the task.
std::future<std::optional<std::string>> FileSaveLoad::LoadAsync(const std::string& fileName) const {
    return std::async(std::launch::async, [this, fileName] { return Load(fileName); });
}

std::future<void> FileSaveLoad::SaveAsync(std::string data, const std::string& fileName) const {
    return std::async(std::launch::async, [this, data = std::move(data), fileName] { Save(data, fileName); });
}

} // namespace Vorn::Saving
