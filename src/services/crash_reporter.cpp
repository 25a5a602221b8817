#include "services/crash_reporter.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <csignal>
#include <cstring>
#include <string>

#include "engine/data/files.h"
#include "engine/platform/device.h"

namespace jade {
namespace {

constexpr int MAX_FRAMES = 64;
constexpr int FATAL_SIGNALS[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

// A signal handler may not allocate, so all that it needs is prepared beforehand, and in storage that no destructor
// frees: a crash may come while the process ends, after the statics are gone.
std::array<char, PATH_MAX> reportPath;
std::array<char, 64> userId;
/// A stack overflow leaves no room on the thread's own.
std::array<char, 64 << 10> handlerStack;
/// What had the signals before, such as a sanitizer.
struct sigaction previousActions[NSIG];

/// Empty when the folder cannot be made: the game then runs on without crash reports.
std::string reportFolder() {
    std::string folder = Device::persistentDataPath() + "/crashes";
    try {
        files::createFolders(folder);
    } catch (const Error& error) {
        logWarning("No crash reports: {}", error.what());
        return {};
    }
    return folder;
}

void writeReport(int signal) {
    const int file = open(reportPath.data(), O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
    if (file < 0) return;
    const char* const lines[] = {"Jadeway crashed: ", sigdescr_np(signal), "\nuser: ", userId.data(),
                                 "\nstack (addr2line -Cfe PROGRAM OFFSET names a frame):\n"};
    for (const char* text : lines) {
        if (write(file, text, std::strlen(text)) < 0) break;
    }
    void* frames[MAX_FRAMES];
    backtrace_symbols_fd(frames, backtrace(frames, MAX_FRAMES), file);
    close(file);
}

void onFatalSignal(int signal) {
    writeReport(signal);
    sigaction(signal, &previousActions[signal], nullptr);
    raise(signal);
}

}  // namespace

void CrashReporter::setAutoReportLevel(LogLevel level) {
    if (const std::string folder = reportFolder(); !folder.empty()) logToFile(folder + "/errors.log", level);
}

void CrashReporter::enableExceptionHandler() {
    if (reportPath[0] != '\0') return;
    const std::string folder = reportFolder();
    if (folder.empty()) return;
    const std::string path = fmt::format("{}/crash-{}.txt", folder, getpid());
    if (path.size() >= reportPath.size()) return logWarning("No crash reports: the path {} is too long", path);
    path.copy(reportPath.data(), path.size());
    // The first trace loads the unwinder, which allocates.
    void* frame = nullptr;
    backtrace(&frame, 1);

    const stack_t stack{.ss_sp = handlerStack.data(), .ss_size = handlerStack.size()};
    sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_handler = &onFatalSignal;
    action.sa_flags = SA_ONSTACK;
    for (const int signal : FATAL_SIGNALS) sigaction(signal, &action, &previousActions[signal]);
}

void CrashReporter::setUserId(std::string_view id) {
    userId = {};
    id.copy(userId.data(), userId.size() - 1);
}

}  // namespace jade
