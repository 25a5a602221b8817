/*
 * Writes debug lines and posts error reports. A report from the main thread goes straight through
 * ReportLog(), while other threads leave theirs in a locked queue that a timer empties once a
 * second through the same method.
 */
#include "core/d.h"

#include <deque>
#include <mutex>
#include <optional>

#include "core/game_config.h"
#include "core/game_main.h"
#include "core/time/timer_mgr.h"
#include "engine/base/log.h"

namespace jade {
namespace {

constexpr int DRAIN_PERIOD_MS = 1000;

struct Report {
    std::string type;
    std::string message;
};

// Guards threadLogs, which any thread may append to; only drain() removes from it.
std::mutex logLock;
std::deque<Report> threadLogs;

std::optional<Report> oldestReport() {
    // Returns a copy, so the report stays usable after the lock is released.
    const std::lock_guard lock(logLock);
    return threadLogs.empty() ? std::nullopt : std::optional(threadLogs.front());
}

/// A report leaves the queue only once it is sent, so one that fails is tried again.
void drain() {
    // The lock is not held while sending, so other threads can queue meanwhile. Popping the front
    // afterwards still removes the report just sent, because new ones join at the back.
    while (const auto report = oldestReport()) {
        D::ReportLog(report->type, report->message);
        const std::lock_guard lock(logLock);
        threadLogs.pop_front();
    }
}

}  // namespace

Handle<DebugOutput> D::debugPanel;
Handle<SystemException> D::systemPanel;
Callback<void(const std::string&, const D::Form&)> D::postReport;
Callback<int64_t()> D::mapID;

void D::writeLine(const std::string& line) {
    if (GameMain::DEBUG_DEV) log(LogLevel::Info, line);
    if (debugPanel) debugPanel->appendText(line);
}

void D::ReportLog(std::string_view type, std::string_view message) {
    // Without a server this returns normally, so drain() discards queued reports instead of piling
    // them up.
    if (GameConfig::logServer.empty()) return;
    Form form{{"Type", std::string(type)}, {"Message", std::string(message)}};
    if (const HeroIdentity* hero = GameMain::hero()) {
        form.insert(form.end(), {{"UserID", toText(hero->id)}, {"UserName", hero->name}, {"MapID", toText(mapID())}});
    }
    postReport(GameConfig::logServer, form);
}

void D::queueReport(std::string type, std::string message) {
    const std::lock_guard lock(logLock);
    threadLogs.push_back({std::move(type), std::move(message)});
}

void D::StartLog() {
    TimerMgr::intance->setInterval(unowned(&drain), DRAIN_PERIOD_MS);
}

}  // namespace jade
