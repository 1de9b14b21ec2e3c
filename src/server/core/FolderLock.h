#pragma once

#include <filesystem>

namespace vantrel::server {

/// A lock on a file in a server's data folder, held for as long as this lives, so that a second server started on the
/// folder is refused while the first serves it: beside it, each would keep its own counts of addresses, places and
/// tickets, and every bound would be doubled. The system lets it go with the process, however that ends, so a server
/// that was killed leaves nothing in the way. The support commands, which work beside a running server, take none.
class FolderLock {
public:
    static constexpr const char* FILE_NAME = "backend.lock";

    /// Makes the folder when it is missing. Throws `std::runtime_error`, naming the folder, when another process holds
    /// the lock or the file can't be had.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int _descriptor = -1;
};

} // namespace vantrel::server
