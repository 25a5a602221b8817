/*
 * Writes log lines to standard error, an optional file and an optional observer, and collects
 * faults for a later `takeFaults`. One mutex guards the logger, observer and fault list, and each
 * function that touches them takes it first. Faults pass through `log` as errors, so the observer
 * sees them as well.
 */
#include "engine/base/log.h"

#include <cxxabi.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace jade {
namespace {

constexpr size_t MAX_KEPT_FAULTS = 100;
// That is 4 * 1,048,576 = 4,194,304 bytes; with two old files kept, a log takes up to three files.
constexpr size_t MAX_LOG_FILE_BYTES = 4 << 20;
constexpr size_t OLD_LOG_FILES = 2;
constexpr const char* LINE_PATTERN = "%H:%M:%S.%e %^%L%$ %v";
// Indexed by the value of `LogLevel`, so both must keep the same order.
constexpr spdlog::level::level_enum LEVELS[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};

struct LogState {
    LogState() {
        logger.set_pattern(LINE_PATTERN);
        logger.flush_on(spdlog::level::info);
    }

    // Recursive, because `reportFault` calls `log` with the lock held, and an observer may log in
    // turn. The `_st` sinks do no locking themselves and rely on this mutex.
    std::recursive_mutex mutex;
    spdlog::logger logger{"jadeway", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    void (*observer)(LogLevel, std::string_view) = nullptr;
    std::vector<std::string> faults;
};

LogState& state() {
    // Never destroyed: the loader's and the network's threads may log until the process ends, even through `exit`.
    static LogState& instance = *new LogState;
    return instance;
}

}  // namespace

void log(LogLevel level, std::string_view line) {
    const std::lock_guard lock(state().mutex);
    state().logger.log(LEVELS[static_cast<int>(level)], "{}", line);
    if (state().observer) state().observer(level, line);
}

void logToFile(const std::string& path, LogLevel from) {
    const std::lock_guard lock(state().mutex);
    try {
        state().logger.sinks().push_back(
            std::make_shared<spdlog::sinks::rotating_file_sink_st>(path, MAX_LOG_FILE_BYTES, OLD_LOG_FILES, true));
        state().logger.sinks().back()->set_level(LEVELS[static_cast<int>(from)]);
        // A pattern reaches only the sinks present when it is set, so it is set again for the new
        // one.
        state().logger.set_pattern(LINE_PATTERN);
    } catch (const spdlog::spdlog_ex& error) {
        logWarning("{}", error.what());
    }
}

void observeLog(void (*observer)(LogLevel, std::string_view)) {
    const std::lock_guard lock(state().mutex);
    state().observer = observer;
}

void reportFault(std::string_view line) {
    const std::lock_guard lock(state().mutex);
    // A fault past the limit is still logged, just not kept.
    if (state().faults.size() < MAX_KEPT_FAULTS) state().faults.emplace_back(line);
    log(LogLevel::Error, line);
}

std::vector<std::string> takeFaults() {
    const std::lock_guard lock(state().mutex);
    return std::exchange(state().faults, {});
}

void reportException(std::string_view context) {
    try {
        // Rethrows the exception in flight to learn its type. With none in flight, this would end
        // the process.
        throw;
    } catch (const std::exception& error) {
        reportFault(fmt::format("{}: {}", context, error.what()));
    } catch (...) {
        reportFault(fmt::format("{}: unknown exception", context));
    }
}

std::string typeName(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence `free`. It is null on failure, and the
    // raw name is used instead.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = readable ? readable.get() : type.name();
    // The search for "::" starts at the first '<', so that template arguments are ignored:
    // "jade::Ref<jade::Object>" gives "Ref<jade::Object>". Without a '<' the whole name is
    // searched.
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void exitProcess(int code) {
    // `_exit` does not flush stdio buffers, so it is done here.
    std::fflush(nullptr);
#ifdef __SANITIZE_ADDRESS__
    __lsan_do_leak_check();
#endif
    // Not _Exit: ThreadSanitizer sets its exit code in this call.
    _exit(code);
}

}  // namespace jade
