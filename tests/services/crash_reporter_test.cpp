#include "services/crash_reporter.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/data/files.h"
#include "engine/platform/device.h"
#include "support/paths.h"

namespace jade {
namespace {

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

    std::string reports;
    for (const auto& file : std::filesystem::directory_iterator(test::scratchDir() + "/crashes")) {
        reports += files::readText(file.path());
    }
    for (const char* text : {"crashed: Aborted", "user: 1000042", "(+0x", "not any more"}) {
        EXPECT_NE(reports.find(text), reports.npos) << text << " in " << reports;
    }
    EXPECT_EQ(reports.find("all is well"), reports.npos);
}

}  // namespace
}  // namespace jade
