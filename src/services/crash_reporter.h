#pragma once

#include <string_view>

#include "engine/base/log.h"

namespace jade {

/// Keeps reports in the folder "crashes" of the data folder. Nothing is sent anywhere.
class CrashReporter {
public:
    /// From now on, log lines of this level and above are kept in "errors.log" there too.
    static void setAutoReportLevel(LogLevel level);
    /// From now on, a crash or an uncaught exception leaves "crash-PID.txt", with a stack trace.
    static void enableExceptionHandler();
    /// Named in later reports.
    static void setUserId(std::string_view id);
};

}  // namespace jade
