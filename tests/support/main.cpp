// Every case gets a process of its own, since the game's managers and caches are static, and a virtual clock.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/base/log.h"
#include "engine/loop/clock.h"
#include "engine/loop/frame_loop.h"
#include "support/logs.h"
#include "support/paths.h"

namespace jade::test {
namespace {

/// Monday 2025-06-02, 04:00 UTC.
constexpr int64_t START_TIME_MS = 1'748'836'800'000;

bool runInOwnProcess(const char* program, const std::string& name) {
    // Flushes what the parent has buffered, so that it comes out before the child's own output.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // The exec gives the child fresh statics. Its filter names one case, so test_to_run_count
        // is 1 there and it runs the case itself instead of starting children again.
        execl(program, program, ("--gtest_filter=" + name).c_str(), "--gtest_brief=1", nullptr);
        // Reached only when exec fails. _exit skips the exit handlers and stdio buffers that the
        // child inherited from the parent.
        _exit(EXIT_FAILURE);
    }
    int status = 0;
    // The status is 0 only after a normal exit with code 0, so a case that dies from a signal
    // counts as failed too.
    return waitpid(child, &status, 0) == child && status == 0;
}

// Splits a run of several cases into one child process for each, and checks and cleans up after a
// case in the process that runs it.
class Harness final : public testing::EmptyTestEventListener {
    void OnTestIterationStart(const testing::UnitTest& tests, int) override {
        if (tests.test_to_run_count() > 1) exitProcess(runEachAlone(tests));
    }

    void OnTestEnd(const testing::TestInfo&) override {
        // The shutdown comes first, so that a fault raised during it is still taken below and
        // fails the case.
        FrameLoop::shutdown();
        for (const std::string& fault : takeFaults()) ADD_FAILURE() << "unexpected fault: " << fault;
        removeScratchDir();
    }

    static int runEachAlone(const testing::UnitTest& tests) {
        std::vector<std::string> failed;
        for (int s = 0; s < tests.total_test_suite_count(); ++s) {
            const testing::TestSuite& suite = *tests.GetTestSuite(s);
            for (int t = 0; t < suite.total_test_count(); ++t) {
                const std::string name = fmt::format("{}.{}", suite.name(), suite.GetTestInfo(t)->name());
                if (!suite.GetTestInfo(t)->should_run()) continue;
                if (!runInOwnProcess("/proc/self/exe", name)) failed.push_back(name);
            }
        }
        for (const std::string& name : failed) fmt::print("FAILED {}\n", name);
        fmt::print("{} passed, {} failed\n", tests.test_to_run_count() - failed.size(), failed.size());
        return failed.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    }
};

}  // namespace
}  // namespace jade::test

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    // POSIX counts offsets west of Greenwich as positive, so CST-8 means UTC+8, and the start time
    // of 04:00 UTC reads as 12:00 local time.
    setenv("TZ", "CST-8", true);
    testing::InitGoogleTest(&argc, argv);
    // Listeners get the end events in reverse order, so the appended harness adds its failures
    // before the default printer reports the result. GoogleTest owns the listener from here on.
    testing::UnitTest::GetInstance()->listeners().Append(new jade::test::Harness);
    jade::Clock::setVirtual(jade::test::START_TIME_MS);
    jade::test::startRecordingLog();
    jade::exitProcess(RUN_ALL_TESTS());
}
