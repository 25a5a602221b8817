/*
 * Lets a child process die on purpose and reads, in the parent, the report it left in the
 * "crashes" folder. The data path is set before the death assertion, so parent and child agree on
 * the folder. A further test blocks that folder and expects the reporter to do without it.
 */
#include "services/crash_reporter.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "engine/data/files.h"
#include "engine/platform/device.h"
#include "support/paths.h"

namespace jade {
namespace {

// Runs in the child process of the death test, so the handler and user id set here do not reach
// the other tests. Of the two log lines only the error may appear in the report, as the level is
// Error.
void crash() {
    CrashReporter::setAutoReportLevel(LogLevel::Error);
    CrashReporter::enableExceptionHandler();
    CrashReporter::setUserId("1000042");
    logInfo("all is well");
    logError("not any more");
    std::abort();
}

TEST(CrashReporterDeathTest, LeavesAReportWithTheUserAndAStack) {
    Device::setPersistentDataPath(test::scratchDir());
    EXPECT_DEATH(crash(), "not any more");

    // The test doesn't know the report's file name, so it joins all files of the folder and
    // searches the whole.
    std::string reports;
    for (const auto& file : std::filesystem::directory_iterator(test::scratchDir() + "/crashes")) {
        reports += files::readText(file.path());
    }
    for (const char* text : {"crashed: Aborted", "user: 1000042", "(+0x", "not any more"}) {
        EXPECT_NE(reports.find(text), reports.npos) << text << " in " << reports;
    }
    EXPECT_EQ(reports.find("all is well"), reports.npos);
}

TEST(CrashReporter, AFileInThePlaceOfItsFolderLeavesTheGameWithoutReportsButRunning) {
    const std::string data = test::scratchDir() + "/blocked";
    files::write(data + "/crashes", "in the way");
    Device::setPersistentDataPath(data);
    EXPECT_NO_THROW(CrashReporter::setAutoReportLevel(LogLevel::Error));
    EXPECT_NO_THROW(CrashReporter::enableExceptionHandler());
    EXPECT_EQ(files::readText(data + "/crashes"), "in the way");
}

/// Made before every other static and so destroyed after them all.
struct AbortAfterTheStatics {
    bool armed = false;
    ~AbortAfterTheStatics() {
        if (armed) std::abort();
    }
};
// Lower priorities are constructed first, and destruction runs in reverse. It stays unarmed in the
// parent, whose own exit must not abort.
[[gnu::init_priority(101)]] AbortAfterTheStatics lastWords;

void crashWhileExiting() {
    CrashReporter::enableExceptionHandler();
    CrashReporter::setUserId("1000043");
    lastWords.armed = true;
    // std::exit runs the static destructors, and the armed one aborts there. The reporter must by
    // then still know its folder and the user id.
    std::exit(EXIT_SUCCESS);
}

TEST(CrashReporterDeathTest, ACrashAfterTheStaticsAreGoneStillReportsWhereItShould) {
    Device::setPersistentDataPath(test::scratchDir());
    EXPECT_EXIT(crashWhileExiting(), testing::KilledBySignal(SIGABRT), "");

    std::string reports;
    for (const auto& file : std::filesystem::directory_iterator(test::scratchDir() + "/crashes")) {
        reports += files::readText(file.path());
    }
    // The id differs from the one in the other death test, so that test's report can't satisfy
    // this check.
    EXPECT_NE(reports.find("user: 1000043"), reports.npos) << reports;
}

}  // namespace
}  // namespace jade
