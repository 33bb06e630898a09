#include "engine/io/FolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace engine {

FolderLock::FolderLock(const std::string& folder)
{
    const std::string path = (folder.ends_with('/') ? folder : folder + '/') + kFileName;
    _descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (_descriptor < 0) {
        _problem = std::strerror(errno);
        return;
    }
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
