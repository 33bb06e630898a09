#include "engine/io/FolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace engine {
namespace {

/// The lock's file, made if need be; -1 when it can be neither made nor opened, and then `problem` says why. In a
/// folder that has turned read-only, the file that an earlier start made still carries the lock, so that a second game
/// cannot start beside the first and write once the folder takes writes again.
int openLockFile(const std::string& path, std::string& problem)
{
    const int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor >= 0)
        return descriptor;
    problem = std::strerror(errno);
    const int readOnly = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (readOnly >= 0)
        problem.clear();
    return readOnly;
}

} // namespace

FolderLock::FolderLock(const std::string& folder)
{
    const std::string path = (folder.ends_with('/') ? folder : folder + '/') + kFileName;
    _descriptor = openLockFile(path, _problem);
    if (_descriptor < 0)
        return;
    // A lock of flock() belongs to the open file, not to the process: a second open file in the same process is
    // refused as well, and a child that inherits none, thanks to O_CLOEXEC, holds nothing.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) == 0) {
        _outcome = Outcome::eHeld;
        return;
    }
    _outcome = errno == EWOULDBLOCK ? Outcome::eInUse : Outcome::eUnavailable;
    _problem = std::strerror(errno);
    close(std::exchange(_descriptor, -1));
}

FolderLock::~FolderLock()
{
    if (_descriptor >= 0)
        close(_descriptor);
}

} // namespace engine
