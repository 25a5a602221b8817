#pragma once

#include <optional>
#include <span>
#include <typeinfo>
#include <unordered_map>

#include "core/logic/logic_base.h"

namespace jade {

/// Creates and owns the feature logics, tells the server when all of them are ready, and watches the hour and the day.
class LogicMgr final : public Component {
public:
    using Factory = Ref<LogicBase> (*)();

    static inline Handle<LogicMgr> instance;

    /// Raised when every logic is ready after a login or a reconnect: the moment to send the login-complete action.
    Signal<> allReady;

    /// An entry of the list that `init` takes.
    template <class T>
    static Ref<LogicBase> factory() {
        return make<T>();
    }

    /// Adds the logics to `root` one by one, in this order, and starts waiting for the login.
    void init(const Ref<Node>& root, std::span<const Factory> factories);
    /// Ignored when a logic of that class is registered already.
    void regisiter(const Ref<LogicBase>& logic);

    /// By class name, for scripts. Null when there is none.
    Ref<LogicBase> getLogic(std::string_view name) const;
    /// Null when there is none.
    template <class T>
    Ref<T> getLogicByType() const {
        return static_cast<T*>(find(typeid(T)));
    }

    /// Waits until every logic has run its first-login hooks.
    void StartCheckEnginReady();
    /// Waits until every logic has run its reconnect hook. Does nothing once the server has confirmed the login.
    void StartCheckReconnect();
    /// Every logic forgets the login. One that throws is reported, and the others go on.
    void ResetLoginState();

    // The map logic's notices, passed on to every logic. An exception ends the round and reaches the caller.
    void onBeforEnterMap();
    void onBeforChangeMap();
    void onMapChanged(int64_t mapID, int64_t pMapID, int64_t lastMapID);

private:
    void awake() override;

    LogicBase* find(const std::type_info& type) const;
    void pollReady();
    void pollReconnect();
    void checkHourAndDay();

    std::vector<Ref<LogicBase>> logics_;
    std::unordered_map<const std::type_info*, LogicBase*> byType_;
    /// The ready poll, and after it the hour-and-day check.
    Timer initTimer_;
    Timer reconnectTimer_;
    std::optional<DateTime> lastChecked_;
};

/// The feature logic of this class: `logicOf<ItemLogic>()->useItem(item)`. Null when there is none.
template <class T>
Ref<T> logicOf() {
    return GameMain::logicMgr ? GameMain::logicMgr->getLogicByType<T>() : nullptr;
}

}  // namespace jade
