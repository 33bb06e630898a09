#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace support {

/// Runs a phase of a test in a process of its own, on the save folder of the test that starts it. A restart of the
/// game, or a kill, needs a fresh process, since the game's singletons live as long as the process.
///
/// A phase is an ordinary test of this program that skips itself when it runs alone:
///
///     TEST_F(SomePhase, PlaysALevel) {
///         if (ChildGame::handedSaveFolder().empty()) GTEST_SKIP() << "a phase of another test";
///         FileUtils::getInstance()->setWritablePath(ChildGame::handedSaveFolder());
///         startGame(); ...; ChildGame::kill();   // or end normally
///     }
///
/// and the test that starts it runs it before it starts the game itself on what the phase left:
///
///     ASSERT_TRUE(ChildGame::run("SomePhase.PlaysALevel", saveFolder(), notes));
///     startGame();
class ChildGame {
public:
    /// Starts this program again for the one test `phase`, hands it the folders and waits for it. True when the
    /// phase ran and passed, whether it ended normally or by kill().
    static bool run(const std::string& phase, const std::string& saveFolder, const std::string& notesFile);
    /// Starts the phase as run() does without waiting for it, for a test that kills it; gives the process id, or -1
    /// when it could not start.
    static int start(const std::string& phase, const std::string& saveFolder, const std::string& notesFile);

    // Inside a phase.
    /// The save folder that the phase works on; empty when the test runs alone.
    static std::string handedSaveFolder();
    /// Ends the process at once, as a game that the system kills: no destructor runs and nothing more is saved. The
    /// phase counts as passed when nothing has failed so far.
    [[noreturn]] static void kill();
    /// Leaves a value for the starting test, which the phase cannot otherwise tell it.
    static void note(const std::string& key, std::int64_t value);

    /// In the starting test: what the phase noted under `key`; none when it noted nothing.
    static std::optional<std::int64_t> noted(const std::string& notesFile, const std::string& key);
};

} // namespace support
