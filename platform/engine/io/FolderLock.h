#pragma once

#include <string>

namespace engine {

/// Keeps other processes off a folder for as long as it lives: an exclusive lock on a file in the folder, which the
/// system lets go of when the process ends, killed or not, so that no crash can keep the folder locked.
class FolderLock {
public:
    enum class Outcome {
        eHeld,
        /// Another process holds the folder.
        eInUse,
        /// The lock's file can be neither made nor opened, as in a read-only folder that no game has held before;
        /// nobody can hold the folder then.
        eUnavailable,
    };

    /// The file in the folder that carries the lock. It stays when the lock is let go.
    static constexpr const char* kFileName = "SaveFolder.lock";

    /// Tries once, without waiting.
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    /// Lets go of the folder.
    ~FolderLock();

    Outcome outcome() const { return _outcome; }
    /// What kept the lock from being taken, as the system puts it; empty when it is held.
    const std::string& problem() const { return _problem; }

private:
    int _descriptor = -1;
    Outcome _outcome = Outcome::eUnavailable;
    std::string _problem;
};

} // namespace engine
