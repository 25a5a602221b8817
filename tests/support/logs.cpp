/*
 * Keeps the log lines in one list, which the observer set by startRecordingLog fills and logged
 * searches, both under the same mutex. Faults take another way: faulted gets them from takeFaults,
 * so they never come out of this list.
 */
#include "support/logs.h"

#include <mutex>

#include "engine/base/log.h"

namespace jade::test {
namespace {

std::mutex linesMutex;
std::vector<std::string> lines;

// A success carries the line that matched, so that a failing EXPECT_FALSE shows it.
testing::AssertionResult anyHolds(const std::vector<std::string>& candidates, std::string_view text) {
    for (const std::string& line : candidates) {
        if (line.find(text) != line.npos) return testing::AssertionSuccess() << line;
    }
    return testing::AssertionFailure() << "none of " << candidates.size() << " lines holds \"" << text << '"';
}

}  // namespace

testing::AssertionResult logged(std::string_view text) {
    const std::lock_guard lock(linesMutex);
    return anyHolds(lines, text);
}

testing::AssertionResult faulted(std::string_view text) {
    return anyHolds(takeFaults(), text);
}

void startRecordingLog() {
    observeLog([](LogLevel, std::string_view line) {
        const std::lock_guard lock(linesMutex);
        lines.emplace_back(line);
    });
}

}  // namespace jade::test
