#include "saving/Storage/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Game::Core::Saving {

DataFolderLock::~DataFolderLock() {
    Release();
}

DataFolderLock::State DataFolderLock::TryAcquire(const std::string& folder) {
    Release();
    const std::string path = folder + "/" + FileName;
    // Never inherited by a child process, which would otherwise keep the folder locked after us.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        _reason = path + ": " + std::strerror(errno);
        return State::Unavailable;
    }
    int result = 0;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        const int error = errno;
        ::close(fd);
        _reason = path + ": " + std::strerror(error);
        return error == EWOULDBLOCK ? State::Busy : State::Unavailable;
    }
    _fd = fd;
    _reason.clear();
    return State::Held;
}

void DataFolderLock::Release() {
    if (_fd >= 0) {
        ::close(_fd); // closing the only descriptor releases the lock
        _fd = -1;
    }
}

} // namespace Game::Core::Saving
