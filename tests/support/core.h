#pragma once

#include "core/logic/logic_mgr.h"
#include "engine/scene/node.h"

namespace jade::test {

/// Creates the start-up node with the event bus, the timer manager and an empty logic manager, and publishes them in
/// GameMain. The server's zone is the device's, UTC+8. Calling it again does nothing.
void startCore();

/// Creates and registers one feature logic.
template <class T>
Ref<T> addLogic() {
    startCore();
    const Ref<T> logic = GameMain::cameraRoot->add<T>();
    GameMain::logicMgr->regisiter(logic);
    return logic;
}

/// Takes every logic through the hooks of a login, up to `LoginOK`, without a server.
void runLoginHooks();

/// Takes every logic through a reconnect after a completed login: the hero's record comes again, as on a new
/// connection, and `initReConnect` runs; no login is confirmed again.
void runReconnectHooks();

}  // namespace jade::test
