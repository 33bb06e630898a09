/*
 * Checks that a folder lock admits one holder at a time, within one process and between two, and
 * that it ends with its holder. A forked child plays the other process and reports through a pipe.
 * Other tests take away write permission or the folder itself.
 */
#include "engine/io/FolderLock.h"

#include "engine/io/FilesTest.h"
#include "support/KeptToPermissions.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

using Outcome = FolderLock::Outcome;
namespace fs = std::filesystem;

class FolderLockTest : public FilesTest {
protected:
    std::string folder() const { return files.getWritablePath(); }

    /// A process of its own that holds the folder until it is killed; gives its id once it holds it.
    pid_t startHolder() const
    {
        int ready[2];
        EXPECT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        if (child == 0) {
            // Taken after the fork, so the parent has no share in the open file and the lock ends
            // with the child.
            const FolderLock lock(folder());
            const char held = lock.outcome() == Outcome::eHeld ? 'y' : 'n';
            [[maybe_unused]] const ssize_t told = write(ready[1], &held, 1);
            // Sleeps until a signal comes; the exit below keeps the child from ever running on
            // into the test code.
            pause();
            std::_Exit(EXIT_SUCCESS);
        }
        // With its own writing end closed, the parent reads an end of file if the child dies
        // early, instead of waiting for ever.
        close(ready[1]);
        char held = 'n';
        EXPECT_EQ(read(ready[0], &held, 1), 1);
        close(ready[0]);
        EXPECT_EQ(held, 'y') << "the holder could not take the folder";
        return child;
    }
};

TEST_F(FolderLockTest, OneHolderAtATime)
{
    // The optional lets the test release the lock at a chosen point.
    std::optional<FolderLock> first(std::in_place, folder());
    EXPECT_EQ(first->outcome(), Outcome::eHeld);
    EXPECT_TRUE(first->problem().empty());

    // Even within one process: the lock belongs to the open file.
    const FolderLock second(folder());
    EXPECT_EQ(second.outcome(), Outcome::eInUse);
    EXPECT_FALSE(second.problem().empty());

    first.reset();
    EXPECT_EQ(FolderLock(folder()).outcome(), Outcome::eHeld);
}

TEST_F(FolderLockTest, AKilledHolderLetsGoOfTheFolder)
{
    const pid_t holder = startHolder();
    EXPECT_EQ(FolderLock(folder()).outcome(), Outcome::eInUse);

    ASSERT_EQ(kill(holder, SIGKILL), 0);
    int status = 0;
    // Waits until the process is really gone, since kill only sends the signal; this also collects
    // its exit status.
    ASSERT_EQ(waitpid(holder, &status, 0), holder);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(FolderLock(folder()).outcome(), Outcome::eHeld);
}

TEST_F(FolderLockTest, AFolderThatTurnedReadOnlyIsHeldAllTheSame)
{
    using enum fs::perms;
    std::optional<FolderLock> first(std::in_place, folder());
    ASSERT_EQ(first->outcome(), Outcome::eHeld);
    const fs::path lockFile = folder() + FolderLock::kFileName;
    // Now the lock file cannot be opened for writing, nor a new one made in the folder, so the
    // lock must do with reading.
    fs::permissions(lockFile, owner_read | group_read | others_read);
    fs::permissions(folder(), owner_read | owner_exec | group_read | group_exec | others_read | others_exec);
    {
        const support::KeptToPermissions keptToPermissions;
        EXPECT_EQ(FolderLock(folder()).outcome(), Outcome::eInUse) << "a second game would start beside the first";
        // Lets go of the first lock, so that the next attempt has no rival.
        first.reset();
        const FolderLock alone(folder());
        EXPECT_EQ(alone.outcome(), Outcome::eHeld);
        EXPECT_TRUE(alone.problem().empty());
    }
    // Gives the write permission back, or the fixture could not empty the folder.
    fs::permissions(folder(), owner_write, fs::perm_options::add);
}

TEST_F(FolderLockTest, AFolderWhereNoLockCanBeMadeIsUnavailable)
{
    // The folder does not exist, so there is nowhere to put a lock file; this is told apart from a
    // folder in use.
    const FolderLock lock(folder() + "missing/");
    EXPECT_EQ(lock.outcome(), Outcome::eUnavailable);
    EXPECT_FALSE(lock.problem().empty());
}

} // namespace
} // namespace engine
