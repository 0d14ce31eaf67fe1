#include "platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

FolderLock::State FolderLock::Take(const std::filesystem::path& file) {
    if (fd_ >= 0) return State::Held;
    // O_NOFOLLOW | O_NONBLOCK: a link or a FIFO in the lock's place is refused, never waited on.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) return State::Unavailable;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool busy = errno == EWOULDBLOCK;
        ::close(fd);
        return busy ? State::TakenByOther : State::Unavailable;
    }
    fd_ = fd;
    return State::Held;
}
