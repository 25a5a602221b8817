/*
 * Toggles the debug overlay from a button, and shows the panel with that button only while no
 * dialog is open.
 */
#include "hud/panels/main_ui.h"

#include "core/d.h"
#include "core/events/common_event.h"
#include "core/lua/lua_mgr.h"
#include "ui/framework/ui_mgr.h"

namespace jade {

bool MainUI::isDebugShowing() {
    return D::debugPanel && D::debugPanel->node()->activeSelf();
}

void MainUI::showDebug(bool isShow) {
    if (D::debugPanel) D::debugPanel->node()->setActive(isShow);
    // Runs on hiding as well as on showing, and even when there is no debug panel.
    LuaMgr::DoString("collectgarbage()");
}

void MainUI::onUIReady() {
    onTap(fields->btnDebug, unowned([] { showDebug(!isDebugShowing()); }));
}

void MainUI::onOpened() {
    listenWhileOpen(CommonEvent::DIALOG_ONE_OPENED, [this] { SetActive(false); });
    listenWhileOpen(CommonEvent::DIALOG_ALL_CLOSED, [this] { SetActive(true); });
}

void MainUI::delaySetPosition() {
    placeAt(Pivot::Left);
    // The two events report only changes, so the state at placement has to be asked for.
    SetActive(!UIMgr::HasDialogOpened());
}

}  // namespace jade
