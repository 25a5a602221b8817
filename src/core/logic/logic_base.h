#pragma once

#include <vector>

#include "core/events/event_mgr.h"
#include "core/game_main.h"
#include "core/time/timer_mgr.h"
#include "engine/scene/component.h"

namespace jade {

/// The state of one feature, alive from start-up to exit. It turns the events of a login into the hooks below, whose
/// base versions do nothing unless they say so. Add a new logic to app/logic_list.cpp.
///
/// The delayed hooks of different logics run in no promised order; the manager's own calls go in creation order.
class LogicBase : public Component {
public:
    static constexpr Ref<EventMgr>& evtMgr = GameMain::evtMgr;
    static constexpr Ref<TimerMgr>& timerMgr = GameMain::timerMgr;

    /// `initLogin` has run since the last relogin.
    bool isReady() const { return isReady_; }
    /// `LoginOK` is running or has run since the last relogin.
    bool isLoginOk() const { return isLoginOk_; }
    /// `initReConnect` has run since the manager last reported a finished reconnect.
    bool isReconnetReady = false;

    /// Forgets the login, and calls `onRelogin`.
    void ResetLoginState();

protected:
    /// Once, at creation. Only the logics that stand earlier in the list exist yet.
    virtual void init() {}
    /// The hero's record has arrived at a login: first `initLogin`, then, with `isReady` set, `initReady`.
    virtual void initLogin() {}
    virtual void initReady() {}
    /// The record has arrived again, after a reconnect.
    virtual void initReConnect() {}
    /// The record has arrived again, from any server. The base goes on to `initReConnect` unless on the cross server.
    virtual void onCrossUserReady();
    /// The server has confirmed the login: the first time, and every later time.
    virtual void LoginOK() {}
    virtual void LoginOKReConnect() {}
    /// The player is back at the login screen: drop all that belongs to the character.
    virtual void onRelogin() {}
    /// A new day has begun on the server's clock.
    virtual void MidNight() {}
    /// At once, where the hooks above but `init` and `onRelogin` run 15 ms after their event.
    virtual void OnStatusChanged(uint64_t /*roleID*/, const std::vector<uint32_t>& /*changedIDs*/) {}
    /// Before the first map of a login, before every other map, and after either. `pMapID` is the map's table id.
    virtual void onPreEnterMap() {}
    virtual void onPreChangeMap() {}
    virtual void onMapChanged(int64_t /*mapID*/, int64_t /*pMapID*/, int64_t /*lastMapID*/) {}
    /// Never called by the manager; a feature may call it on itself.
    virtual void dispose() {}

private:
    friend class LogicMgr;

    void awake() final;
    template <class... Args>
    void runAfter(Event<Args...> event, void (LogicBase::*step)());
    void onUserReady();
    void onLoginConfirmed();

    bool isReady_ = false;
    bool isLoginOk_ = false;
};

}  // namespace jade
