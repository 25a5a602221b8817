#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/text/text.h"
#include "engine/base/callback.h"
#include "engine/scene/component.h"

namespace jade {

class SystemException;

/// Where debug lines are shown on screen.
class DebugOutput : public Component {
public:
    virtual void appendText(const std::string& text) = 0;
};

/// The game's debug lines and error reports. What must be seen in every build goes to `logError` instead.
class D {
public:
    using Form = std::vector<std::pair<std::string, std::string>>;

    static constexpr auto LOG_TYPE_EXCEPTION = "Exception";
    static constexpr auto LOG_TYPE_ERROR = "Error";
    static constexpr auto LOG_TYPE_INFO = "Info";

    /// The debug overlay and the exception window, once start-up has loaded them.
    static Handle<DebugOutput> debugPanel;
    static Handle<SystemException> systemPanel;

    /// Set by the layers above: how a report's form is posted, and the table id of the map that the hero is on.
    static Callback<void(const std::string& url, const Form& form)> postReport;
    static Callback<int64_t()> mapID;

    /// One line of these values, each followed by a blank: to the overlay, and in a developer's build to the log.
    template <class... Values>
    static void L(const Values&... values) {
        std::string line;
        ((line += toText(values), line += ' '), ...);
        writeLine(line);
    }
    static void writeLine(const std::string& line);

    /// Sends a report to GameConfig::logServer, if there is one.
    static void ReportLog(std::string_view type, std::string_view message);
    /// ReportLog() for other threads: the main thread sends the report within a second.
    static void queueReport(std::string type, std::string message);
    /// Starts sending the queued reports. Once, when the timer manager exists.
    static void StartLog();
};

}  // namespace jade
