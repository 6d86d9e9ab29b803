#pragma once
// An exclusive lock on the data folder for the life of a game process, so that two processes never
// write the same saves (a second window, or an import while the game runs).
//
// Supports: taking the lock without waiting (flock on "idle-warden.lock" in the folder, released by
// the system when the process ends, also when it is killed), telling a lock held by another process
// from a folder where no lock can be made (read-only, missing).
// Does not support: waiting for the lock; locks across machines (network folders may not honour flock).

#include <string>

namespace Game::Core::Saving {

class DataFolderLock {
public:
    static constexpr const char* FileName = "idle-warden.lock";

    enum class State { Held, Busy, Unavailable };

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Busy: another process holds it. Unavailable: the lock file cannot be made (Reason() says why).
    State TryAcquire(const std::string& folder);
    void Release();
    bool IsHeld() const { return _fd >= 0; }
    const std::string& Reason() const { return _reason; }

private:
    int _fd = -1;
    std::string _reason;
};

} // namespace Game::Core::Saving
