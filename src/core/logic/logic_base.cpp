/*
 * Turns bus events into feature hooks, with two flags that tell the first event of a login from a
 * repeat. Except for the status change, an event only starts a short timer, which then runs the
 * step.
 */
#include "core/logic/logic_base.h"

#include "core/events/system_event.h"
#include "core/web_param.h"

namespace jade {
namespace {

constexpr int HOOK_DELAY_MS = 15;

}  // namespace

/// Listens to the name alone, since the hooks ignore the payload and this layer does not know its types.
template <class... Args>
void LogicBase::runAfter(Event<Args...> event, void (LogicBase::*step)()) {
    evtMgr->listen(Event<>{event.name}, this, [this, step] { timerMgr->setTimeout({this, step}, HOOK_DELAY_MS); });
}

void LogicBase::awake() {
    runAfter(SystemEvent::USER_USERINFO, &LogicBase::onUserReady);
    runAfter(SystemEvent::LOGIN_OK, &LogicBase::onLoginConfirmed);
    runAfter(SystemEvent::GAME_MID_NIGHT, &LogicBase::MidNight);
    evtMgr->listen(SystemEvent::STATUS_CHANGED, this, &LogicBase::OnStatusChanged);
    runAfter(SystemEvent::USER_CROSS_USERINFO, &LogicBase::onCrossUserReady);
    // Comes last, so listeners that init adds for these events are called before the ones above,
    // as the bus goes newest first.
    init();
}

void LogicBase::onUserReady() {
    if (isReady_) {
        initReConnect();
        isReconnetReady = true;
    } else {
        // If initLogin throws, isReady_ stays false and the next record runs it again.
        initLogin();
        isReady_ = true;
        initReady();
    }
}

void LogicBase::onCrossUserReady() {
    if (!WebParam::isRemoted()) onUserReady();
}

void LogicBase::onLoginConfirmed() {
    // The flag is set before the hook runs, so isLoginOk() is already true inside LoginOK.
    if (std::exchange(isLoginOk_, true)) {
        LoginOKReConnect();
    } else {
        LoginOK();
    }
}

void LogicBase::ResetLoginState() {
    // Both flags fall before onRelogin, which therefore sees the login as forgotten.
    isReady_ = false;
    isLoginOk_ = false;
    onRelogin();
}

}  // namespace jade
