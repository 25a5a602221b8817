/*
 * Builds the global managers on one root node and drives the logics through login by dispatching
 * events and advancing frames.
 */
#include "support/core.h"

#include "core/events/system_event.h"
#include "engine/loop/clock.h"
#include "engine/loop/frame_loop.h"

namespace jade::test {

void startCore() {
    // The logic manager is assigned last, so its presence means that the rest is there too.
    if (GameMain::logicMgr) return;
    GameMain::cameraRoot = Node::create("GameMain");
    GameMain::evtMgr = make<EventMgr>();
    GameMain::timerMgr = GameMain::cameraRoot->add<TimerMgr>();
    GameMain::timerMgr->setServerZone(8);
    GameMain::logicMgr = GameMain::cameraRoot->add<LogicMgr>();
}

void runLoginHooks() {
    GameMain::evtMgr->dispatch(SystemEvent::USER_USERINFO, GameMain::playerInfo);
    FrameLoop::advance(2 * Clock::FIXED_STEP_MS);
    // Set before the dispatch, so that handlers of LOGIN_OK already find it true.
    GameMain::isLoginOK = true;
    GameMain::evtMgr->dispatch(SystemEvent::LOGIN_OK);
    FrameLoop::advance(Clock::FIXED_STEP_MS);
}

void runReconnectHooks() {
    GameMain::evtMgr->dispatch(SystemEvent::USER_USERINFO, GameMain::playerInfo);
    FrameLoop::advance(2 * Clock::FIXED_STEP_MS);
}

}  // namespace jade::test
