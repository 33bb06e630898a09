// Singletons live as long as the process, so every test needs a process of its own. CTest starts one for each; when
// several tests are selected by hand, this program starts itself once for each of them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::vector<std::string> selectedTests(const testing::UnitTest& tests)
{
    std::vector<std::string> names;
    for (int suiteIndex = 0; suiteIndex < tests.total_test_suite_count(); ++suiteIndex) {
        const testing::TestSuite& suite = *tests.GetTestSuite(suiteIndex);
        for (int index = 0; index < suite.total_test_count(); ++index) {
            if (suite.GetTestInfo(index)->should_run())
                names.push_back(std::string(suite.name()) + "." + suite.GetTestInfo(index)->name());
        }
    }
    return names;
}

bool passesAlone(const std::string& test)
{
    std::string words[] = {std::filesystem::read_symlink("/proc/self/exe"), "--gtest_filter=" + test, "--gtest_brief=1",
                           "--gtest_also_run_disabled_tests"};
    char* arguments[] = {words[0].data(), words[1].data(), words[2].data(), words[3].data(), nullptr};
    pid_t child = 0;
    int status = 0;
    return posix_spawn(&child, arguments[0], nullptr, nullptr, arguments, environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

/// Takes over the run when it has more than one test.
class ProcessPerTest : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& tests) override
    {
        const std::vector<std::string> names = selectedTests(tests);
        if (names.size() < 2)
            return;

        std::vector<std::string> failed;
        for (const std::string& name : names) {
            std::printf("[ RUN      ] %s\n", name.c_str());
            std::fflush(stdout);
            if (!passesAlone(name))
                failed.push_back(name);
        }
        std::printf("\n%zu of %zu tests passed.\n", names.size() - failed.size(), names.size());
        for (const std::string& name : failed)
            std::printf("[  FAILED  ] %s\n", name.c_str());
        std::fflush(stdout);
        std::_Exit(failed.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
    }
};

/// Points TMPDIR at a new folder, which a second process removes when this one has ended, however it ends.
bool useDisposableTempFolder()
{
    std::string folder = std::filesystem::temp_directory_path() / "wren-tests-XXXXXX";
    int lifeline[2] = {};
    if (!mkdtemp(folder.data()) || pipe2(lifeline, O_CLOEXEC) != 0)
        return false;

    if (fork() == 0) {
        std::signal(SIGINT, SIG_IGN);
        std::signal(SIGTERM, SIG_IGN);
        close(lifeline[1]);
        for (char nothing = 0; read(lifeline[0], &nothing, 1) > 0;) {
        }
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        std::_Exit(EXIT_SUCCESS);
    }
    close(lifeline[0]);
    return setenv("TMPDIR", folder.c_str(), /*overwrite=*/1) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    const rlimit noCoreDumps{0, 0};
    setrlimit(RLIMIT_CORE, &noCoreDumps);
    if (!useDisposableTempFolder()) {
        std::perror("Cannot make a temporary folder");
        return EXIT_FAILURE;
    }

    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ProcessPerTest);
    return RUN_ALL_TESTS();
}
