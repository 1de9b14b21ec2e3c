#include "server/core/FolderLock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace vantrel::server {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::filesystem::path file = folder / FILE_NAME;
    // Of the open file rather than the process, as `flock` is, so that it holds against a second server in this
    // process too; and apart from the locks by which SQLite shares the database.
    _descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (_descriptor < 0)
        throw std::runtime_error(fmt::format("Can't open {}: {}", file.string(), std::strerror(errno)));
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        close(_descriptor);
        if (error == EWOULDBLOCK)
            throw std::runtime_error(fmt::format("Another vantrel-server is already running on {}", folder.string()));
        throw std::runtime_error(fmt::format("Can't lock {}: {}", file.string(), std::strerror(error)));
    }
}

FolderLock::~FolderLock() {
    close(_descriptor);
}

} // namespace vantrel::server
