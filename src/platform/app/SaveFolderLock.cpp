/*
 * Takes an exclusive flock on a file in the save folder and gives it back as a movable object that
 * owns the descriptor. Take stores the outcome and an error text in that object instead of
 * throwing on a failed open or lock. The descriptor is kept only when the lock is held, so fd_ >=
 * 0 means that this object has to close it.
 */
#include "platform/app/SaveFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

namespace sw {

SaveFolderLock SaveFolderLock::Take(const std::filesystem::path& saveDir) {
    SaveFolderLock lock;
    std::error_code ec;
    // If the folder cannot be made, the open below fails and its reason is the one kept.
    std::filesystem::create_directories(saveDir, ec);
    const std::filesystem::path file = saveDir / kFileName;
    // O_NONBLOCK: should the name be a named pipe, opening it must not wait for a writer.
    lock.fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    if (lock.fd_ < 0) {
        lock.error_ = "cannot open " + file.string() + ": " + std::strerror(errno);
        return lock;
    }
    if (::flock(lock.fd_, LOCK_EX | LOCK_NB) == 0) {
        lock.result_ = Result::Held;
        return lock;
    }
    // Saved first, since the close below may overwrite errno.
    int why = errno;
    lock.result_ = why == EWOULDBLOCK ? Result::InUse : Result::NoLock;
    lock.error_ = std::strerror(why);
    ::close(lock.fd_);
    lock.fd_ = -1;
    return lock;
}

SaveFolderLock::SaveFolderLock(SaveFolderLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), result_(other.result_), error_(std::move(other.error_)) {}

SaveFolderLock& SaveFolderLock::operator=(SaveFolderLock&& other) noexcept {
    if (this != &other) {
        // A lock already held here is given up before the other one is taken over.
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        result_ = other.result_;
        error_ = std::move(other.error_);
    }
    return *this;
}

SaveFolderLock::~SaveFolderLock() {
    if (fd_ >= 0)
        ::close(fd_);  // closing the last descriptor releases the lock
}

}  // namespace sw
