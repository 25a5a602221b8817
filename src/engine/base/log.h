#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

// The engine log, errors and faults. All of it may be used from any thread.

namespace jade {

/// What this program throws: `throw Error("{}: no such clip", name)`.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : runtime_error(fmt::vformat(format, fmt::make_format_args(args...))) {}
};

enum class LogLevel { Info, Warning, Error };

void log(LogLevel level, std::string_view line);

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    log(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    log(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    log(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Writes the lines of that level and above to this file, as well as to standard error.
void logToFile(const std::string& path, LogLevel from = LogLevel::Info);
/// Shows every line to `observer` too, under the log's lock. Null removes it.
void observeLog(void (*observer)(LogLevel level, std::string_view line));

/// Logs something that sound code with sound content never meets: a caught exception, a missing asset or widget, a
/// failed query. The game goes on; a test or journey fails unless it expects the fault.
void reportFault(std::string_view line);
/// The faults since the last call, oldest first. Only the first hundred are kept.
std::vector<std::string> takeFaults();

/// Reports the exception being handled as a fault, after `context`. Call only inside a catch block.
void reportException(std::string_view context);

/// Runs one entry from the frame loop. An exception is reported with `context`, and gives false.
template <class F>
bool guarded(std::string_view context, F&& function) {
    try {
        function();
        return true;
    } catch (...) {
        reportException(context);
        return false;
    }
}

/// A class's name without its namespaces, such as "ItemLogic".
std::string typeName(const std::type_info& type);

/// Ends the process once the log is flushed. Static destructors do not run: statics hold counted objects whose
/// destructors need one another, in no order that could be kept.
[[noreturn]] void exitProcess(int code);

}  // namespace jade
