#pragma once
// Whole text files by name in the persistent data folder.
//
// Supports: reading a file (none when it does not exist; a UTF-8 byte-order mark is dropped; a folder,
// device or pipe by that name is a read error naming it), writing
// one atomically (a temporary file in the same folder, flushed to disk, renamed over the old one, so a
// crash leaves the complete old or the complete new file; a failed write deletes its temporary file),
// removing the temporary files of writes a kill interrupted, copying a file aside, and the asynchronous
// forms through std::future. The folder is made on the first write.
// Does not support: names with a folder part ("The file name must be a plain name" otherwise); files
// larger than MaxFileBytes (read as an error). Read and write errors are raised as
// std::runtime_error with the path and the reason, for the caller to handle.

#include <future>
#include <optional>
#include <string>
#include <vector>

namespace Vorn::Saving {

class FileSaveLoad {
public:
    static constexpr std::size_t MaxFileBytes = 128u * 1024u * 1024u;

    explicit FileSaveLoad(std::string pathApplication);

    const std::string& Folder() const { return _pathApplication; }
    std::string GetPath(const std::string& fileName) const;

    std::optional<std::string> Load(const std::string& fileName) const;
    void Save(const std::string& data, const std::string& fileName) const;
    bool Exists(const std::string& fileName) const;
    // Deletes the file; false when there was none or it could not be deleted.
    bool Remove(const std::string& fileName) const;
    // Copies the file to `newName` in the same folder (atomically, never over an existing file).
    void CopyAside(const std::string& fileName, const std::string& newName) const;
    // Deletes the temporary files that writes of names starting with `prefix` left behind when the
    // process was killed mid-write; returns their names. Only while no write to the folder is in flight.
    std::vector<std::string> RemoveTemporaryFiles(const std::string& prefix) const;

    std::future<std::optional<std::string>> LoadAsync(const std::string& fileName) const;
    std::future<void> SaveAsync(std::string data, const std::string& fileName) const;

private:
    const std::string _pathApplication;
};

// Writes a file the user named (an export, a dump): a new or regular file atomically, as Save does;
// a path that exists and is no regular file (a link, a device, a pipe) is written through, opened and
// truncated, so the link or node stays what it is. Raises std::runtime_error with the path and the
// system's reason when any step fails.
void WriteUserFile(const std::string& path, const std::string& data);

} // namespace Vorn::Saving
