/*
 * Maps function ids to handlers and passes requests on to them, so that callers need no dialog or
 * panel class. Opening goes through the two tables here; closing goes straight to `UIMgr`.
 * Registration has to come before the first request, since an id that is not found is dropped
 * silently.
 */
#include "ui/framework/dialog_utils.h"

#include <unordered_map>

#include "core/events/common_event.h"

namespace jade::DialogUtils {
namespace {

/// By family.
std::unordered_map<int, DialogHandler> dialogFuns;
std::unordered_map<int, PanelHandler> panelFuns;
std::vector<int> registeredDialogs;

}  // namespace

void Register(int funID, DialogHandler handler) {
    // `emplace` keeps an existing handler, and `second` is true only for a new family. Registering
    // 120001 and then 120100 leaves the first handler and lists 120001 alone.
    if (dialogFuns.emplace(UIMgr::familyOf(funID), std::move(handler)).second) registeredDialogs.push_back(funID);
}

const std::vector<int>& RegisteredDialogs() {
    return registeredDialogs;
}

void RegisterPanel(int funID, PanelHandler handler) {
    panelFuns.emplace(funID, std::move(handler));
}

bool HasDialog(int funID) {
    return dialogFuns.contains(UIMgr::familyOf(funID));
}

bool HasPanel(int funID) {
    return panelFuns.contains(funID);
}

void OpenDialog(int funID, const Value& param, bool isToggle) {
    const auto found = dialogFuns.find(UIMgr::familyOf(funID));
    // The handler gets the full id, not the family, so one handler can tell its family's ids
    // apart.
    if (found != dialogFuns.end()) found->second(funID, param, isToggle);
}

void OpenPanel(int funID, const Ref<Node>& parent, const Ref<CoreUI>& parentUI, const Value& param) {
    const auto found = panelFuns.find(funID);
    if (found != panelFuns.end()) found->second(funID, parent, parentUI, param);
}

void CloseDialog(int funID, bool isCloseAll) {
    // An id whose dialog was never made gives null here, which `UIMgr::CloseDialog` ignores.
    UIMgr::CloseDialog(UIMgr::GetDialog(funID), isCloseAll);
}

void CloseDialog(const Ref<DialogBase>& dialog, bool isAll) {
    UIMgr::CloseDialog(dialog, isAll);
}

void CloseAllDialog() {
    UIMgr::CloseAllDialog();
}

void ClosePanel(int funID) {
    UIMgr::ClosePanel(UIMgr::GetPanel(funID));
}

void ClosePanel(const Ref<CoreUI>& ui) {
    UIMgr::ClosePanel(ui);
}

void listenToScripts() {
    EventMgr& bus = *GameMain::evtMgr;
    bus.listen(CommonEvent::LUA_OPEN_DIALOG, unowned(&OpenDialog));
    // The lambdas pick one overload by its parameter type; the bare name would be ambiguous.
    bus.listen(CommonEvent::LUA_CLOSE_DIALOG, unowned([](int funID, bool all) { CloseDialog(funID, all); }));
    bus.listen(CommonEvent::LUA_CLOSE_ALL_DIALOG, unowned(&CloseAllDialog));
    bus.listen(CommonEvent::LUA_OPEN_PANEL, unowned(&OpenPanel));
    bus.listen(CommonEvent::LUA_CLOSE_PANEL, unowned([](int funID) { ClosePanel(funID); }));
}

}  // namespace jade::DialogUtils
