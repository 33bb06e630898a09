/*
 * Runs one phase of a test in a second process of the same test program, so that a game can stop
 * abruptly and leave its files to another process. The phase is chosen by the gtest filter, its
 * folders travel in the environment, and its exit code tells whether it passed. run() waits for
 * that code, while start() returns the process number and leaves the waiting to its caller.
 * Numbers come back through the notes file.
 */
#include "support/ChildGame.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace support {

namespace {

// The phase learns its folders from the environment, which the process that starts it hands down.
constexpr const char* kSaveFolderVariable = "WREN_PHASE_SAVE_FOLDER";
constexpr const char* kNotesFileVariable = "WREN_PHASE_NOTES_FILE";

std::string environmentValue(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// This process's environment with the two folders set, as "NAME=value" entries.
std::vector<std::string> phaseEnvironment(const std::string& saveFolder, const std::string& notesFile)
{
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        // Inherited entries are dropped, or a phase that starts another would hand down two values
        // for one name. The equals sign spares longer names that begin alike.
        if (!text.starts_with(std::string(kSaveFolderVariable) + "=") &&
            !text.starts_with(std::string(kNotesFileVariable) + "="))
            entries.push_back(text);
    }
    entries.push_back(std::string(kSaveFolderVariable) + "=" + saveFolder);
    entries.push_back(std::string(kNotesFileVariable) + "=" + notesFile);
    return entries;
}

std::vector<char*> pointersTo(std::vector<std::string>& words)
{
    // The pointers lead into the strings themselves, so the words must stay alive and unchanged
    // while these are used. The null at the end marks the end of the list for posix_spawn.
    std::vector<char*> pointers;
    for (std::string& word : words)
        pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

bool ChildGame::run(const std::string& phase, const std::string& saveFolder, const std::string& notesFile)
{
    const pid_t child = start(phase, saveFolder, notesFile);
    int status = 0;
    // A failed start gives -1 and is not waited for. A child that a signal ended has no exit code
    // and counts as failed.
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

int ChildGame::start(const std::string& phase, const std::string& saveFolder, const std::string& notesFile)
{
    std::vector<std::string> words = {std::filesystem::read_symlink("/proc/self/exe"), "--gtest_filter=" + phase};
    std::vector<std::string> environment = phaseEnvironment(saveFolder, notesFile);
    std::vector<char*> arguments = pointersTo(words);
    std::vector<char*> variables = pointersTo(environment);

    // What both processes have printed so far must come out in that order.
    std::fflush(stdout);
    pid_t child = 0;
    if (posix_spawn(&child, arguments[0], nullptr, nullptr, arguments.data(), variables.data()) != 0)
        return -1;
    return child;
}

std::string ChildGame::handedSaveFolder()
{
    return environmentValue(kSaveFolderVariable);
}

void ChildGame::kill()
{
    std::fflush(stdout);
    // _Exit runs no destructors and no exit handlers, so the game gets no chance to save on the
    // way out. The exit code carries the test's result to run().
    std::_Exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
}

void ChildGame::note(const std::string& key, std::int64_t value)
{
    // The temporary stream closes at the end of the statement, so the line is written before a
    // kill() that follows.
    std::ofstream(environmentValue(kNotesFileVariable), std::ios::app) << key << ' ' << value << '\n';
}

std::optional<std::int64_t> ChildGame::noted(const std::string& notesFile, const std::string& key)
{
    std::optional<std::int64_t> found;
    std::ifstream notes(notesFile);
    std::string name;
    std::int64_t value = 0;
    // The last note of a key wins: after "lives 3" and "lives 2" the answer is 2. Keys must not
    // contain white space, which separates the fields.
    while (notes >> name >> value) {
        if (name == key)
            found = value;
    }
    return found;
}

} // namespace support
