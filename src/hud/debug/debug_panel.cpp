/*
 * Runs two developer windows: an overlay of figures with a short log, and a window for an
 * exception. The overlay counts frames in update() and rewrites its label once the refresh period
 * has passed, joining the paragraphs of DebugFigures with its own connection and host text. In a
 * developer's build, errors reach the exception window in two steps: a log observer stores a line
 * under a mutex, and a timer callback takes it out and shows it. Both windows are made by their
 * create() functions, which publish them through D.
 */
#include "hud/debug/debug_panel.h"

#include <mutex>

#include "core/game_main.h"
#include "core/lua/lua_binder.h"
#include "core/numbers.h"
#include "core/time/timer_mgr.h"
#include "core/web_param.h"
#include "engine/loop/clock.h"
#include "hud/debug/debug_figures.h"
#include "net/tcp_processor.h"
#include "widgets/fields.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/label.h"
#include "widgets/panel.h"

namespace jade {

struct DebugPanelFields : Fields {
    Field<Panel> panel{this, ""};
    Field<Label> uiLabel{this, "Label"};
    Field<Label> txtLog{this, "txtLog"};
};
JADE_FIELDS(DebugPanelFields, "DebugPanel");

struct SystemExceptionFields : Fields {
    Field<Panel> panel{this, ""};
    Field<Label> txtMessage{this, "txtMessage"};
    Field<Node> btnBg{this, "btnBg"};
};
JADE_FIELDS(SystemExceptionFields, "SystemException");

namespace {

// Over all of the game's own panels.
constexpr int OVERLAY_DEPTH = 5000;
// One above the overlay, so an exception is not covered by the figures.
constexpr int EXCEPTION_DEPTH = 5001;

constexpr int64_t REFRESH_PERIOD = 1000;

/// The first error that the window has yet to show. Any thread may log one.
struct {
    std::mutex mutex;
    std::string line;
} loggedError;

// Runs on whichever thread logs, so it only stores the text and touches no widget. While a line is
// waiting, later errors are dropped.
void noteError(LogLevel level, std::string_view line) {
    const std::lock_guard lock(loggedError.mutex);
    if (level == LogLevel::Error && loggedError.line.empty()) loggedError.line = line;
}

void showLoggedError() {
    std::string line;
    {
        const std::lock_guard lock(loggedError.mutex);
        // Swapping empties the shared line, which makes room for the next error. The lock ends
        // with this block, so noteError can take the non-recursive mutex again while the window is
        // being filled.
        line.swap(loggedError.line);
    }
    if (!line.empty()) D::systemPanel->ShowException(line, "");
}

}  // namespace

void DebugPanel::create(const Ref<Node>& layout) {
    const Ref<Node> node = layout->clone(GameMain::GameDialogUI);
    node->setActive(false);
    D::debugPanel = node->add<DebugPanel>();
}

void DebugPanel::awake() {
    fields_ = bindFields<DebugPanelFields>(node());
    fields_->panel->setDepth(OVERLAY_DEPTH);
    PointerListener::of(fields_->txtLog->node())->onClick.connect(this, &DebugPanel::click);
}

// Starts a new counting period, so time spent hidden does not lower the frame rate. update() calls
// it too after each refresh.
void DebugPanel::onEnable() {
    framesCounted_ = 0;
    lastRefresh_ = Clock::steadyMs();
}

void DebugPanel::update() {
    ++framesCounted_;
    const int64_t elapsed = Clock::steadyMs() - lastRefresh_;
    if (elapsed < REFRESH_PERIOD) return;
    // Dividing by the real elapsed time corrects for a late refresh: 61 frames in 1016 ms give 61
    // * 1000 / 1016 = 60.
    fields_->uiLabel->setText(fmt::format("[f5fe07]FPS: {} ResVer:{} CodeVer:{} AppVer:{}\n{}[-]{}{}{}{}",
                                          framesCounted_ * MS_PER_SECOND / elapsed, WebParam::serverResVersion,
                                          Version::VERSION, WebParam::serverAppVersion, DebugFigures::memory(),
                                          connectionText(), DebugFigures::caches(), DebugFigures::pools(), hostText()));
    onEnable();
}

std::string DebugPanel::connectionText() {
    const TCP_STATE state = GameMain::server ? GameMain::server->state() : TCP_STATE::NONE;
    const bool isConnected = state == TCP_STATE::CONNECTED;
    if (isConnected) {
        // Updated only while connected, so after a disconnect the overlay goes on showing the last
        // value.
        minutesOnline_ = truncateTo((GameMain::timerMgr->serverTime() - GameMain::timerMgr->loginTime) / MS_PER_MINUTE);
    }
    const std::string stateItem = state == TCP_STATE::NONE ? "" : "State:" + toText(isConnected) + DebugFigures::GAP;
    return fmt::format("[00ff00]{}OnlineTime:{} min\n[-]", stateItem, minutesOnline_);
}

const std::string& DebugPanel::hostText() {
    // The exchange stores the current host and compares the previous one with it. The empty check
    // covers the first call, when an empty host would equal the initial value. A failed lookup
    // also yields text and so is not repeated until the host changes.
    if (std::exchange(lookedUpHost_, WebParam::host) != WebParam::host || hostText_.empty()) {
        hostText_ = DebugFigures::host(WebParam::host);
    }
    return hostText_;
}

void DebugPanel::appendText(const std::string& text) {
    messages_.append(text);
    std::string lines;
    // The label is rebuilt from the whole queue each time, since its text cannot be extended while
    // old lines drop out.
    messages_.forEach([&](const std::string& line) { lines += line + '\n'; });
    fields_->txtLog->setText(lines);
}

void DebugPanel::click() {
    const std::string url = fields_->txtLog->GetUrlAtPosition(Pointer::lastWorldPosition());
    if (!url.empty()) logInfo("{}。 被点击了", url);
}

void SystemException::create(const Ref<Node>& layout) {
    const Ref<Node> node = layout->clone(GameMain::GameMessageUI);
    node->setActive(false);
    const Ref<SystemException> window = node->add<SystemException>();
    const Ref<SystemExceptionFields> fields = bindFields<SystemExceptionFields>(node);
    fields->panel->setDepth(EXCEPTION_DEPTH);
    PointerListener::of(fields->btnBg)->onClick.connect(window, &SystemException::onClickClose);
    D::systemPanel = window;
    // Without the developer flag neither the observer nor the timer is installed, and the window
    // opens only through direct calls to ShowException.
    if (!GameMain::DEBUG_DEV) return;
    observeLog(&noteError);
    GameMain::timerMgr->setInterval({window, &showLoggedError}, 0);
}

void SystemException::ShowException(const std::string& condition, const std::string& stackTrace) {
    // A message that arrives while the window is up is discarded, which keeps the first error
    // readable.
    if (node()->activeSelf()) return;
    node()->setActive(true);
    bindFields<SystemExceptionFields>(node())->txtMessage->setText(condition + '\n' + stackTrace);
}

void SystemException::onClickClose() {
    node()->setActive(false);
}

LUA_CLASS(DebugPanel) {
    LUA_MEMBER(appendText);
}

LUA_CLASS(SystemException) {
    LUA_MEMBER(ShowException).defaults("");
    LUA_MEMBER(onClickClose);
}

}  // namespace jade
