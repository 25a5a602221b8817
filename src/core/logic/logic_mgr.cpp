#include "core/logic/logic_mgr.h"

#include <algorithm>

#include "core/events/common_event.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace jade {
namespace {

constexpr int READY_POLL_MS = 20;
constexpr int CLOCK_CHECK_MS = 5000;

std::string nameOf(const LogicBase& logic) {
    return typeName(typeid(logic));
}

}  // namespace

void LogicMgr::awake() {
    instance = this;
}

void LogicMgr::init(const Ref<Node>& root, std::span<const Factory> factories) {
    for (const Factory create : factories) {
        const Ref<LogicBase> logic = create();
        root->attach(logic);
        regisiter(logic);
    }
    StartCheckEnginReady();
}

void LogicMgr::regisiter(const Ref<LogicBase>& logic) {
    LogicBase& added = *logic;
    if (byType_.emplace(&typeid(added), &added).second) logics_.push_back(logic);
}

LogicBase* LogicMgr::find(const std::type_info& type) const {
    // The program is one executable, in which a type has one type_info.
    const auto found = byType_.find(&type);
    return found == byType_.end() ? nullptr : found->second;
}

Ref<LogicBase> LogicMgr::getLogic(std::string_view name) const {
    const auto found = std::ranges::find_if(logics_, [name](const auto& logic) { return nameOf(*logic) == name; });
    return found == logics_.end() ? nullptr : *found;
}

void LogicMgr::StartCheckEnginReady() {
    initTimer_.setInterval({this, &LogicMgr::pollReady}, READY_POLL_MS);
}

void LogicMgr::pollReady() {
    if (!std::ranges::all_of(logics_, [](const auto& logic) { return logic->isReady(); })) return;
    // The logics ask for the day's state as the login completes, now: a first check that came after a midnight
    // would take the new day for the one they were told, and they would keep yesterday's counts all evening.
    if (!lastChecked_) lastChecked_ = GameMain::timerMgr->serverDateTime();
    initTimer_.setInterval({this, &LogicMgr::checkHourAndDay}, CLOCK_CHECK_MS);
    allReady();
}

void LogicMgr::StartCheckReconnect() {
    if (GameMain::isLoginOK) return;
    // What the logics made ready for an earlier connection is gone with it: a confirmation sent now would be lost.
    for (const auto& logic : logics_) logic->isReconnetReady = false;
    reconnectTimer_.setInterval({this, &LogicMgr::pollReconnect}, READY_POLL_MS);
}

void LogicMgr::pollReconnect() {
    if (!std::ranges::all_of(logics_, [](const auto& logic) { return logic->isReconnetReady; })) return;
    for (const auto& logic : logics_) logic->isReconnetReady = false;
    reconnectTimer_.clear();
    allReady();
}

void LogicMgr::checkHourAndDay() {
    if (!GameMain::isLoginOK) return;
    const DateTime now = GameMain::timerMgr->serverDateTime();
    const DateTime before = std::exchange(lastChecked_, now).value_or(now);
    // Guarded apart, so that a failing listener of the hour cannot cost the day change that comes with it.
    if (now.hour() != before.hour()) {
        guarded("hour change", [&] { GameMain::evtMgr->dispatch(CommonEvent::TIME_HOURS_CHANGE, now.hour()); });
    }
    if (now.day() != before.day()) GameMain::evtMgr->dispatch(SystemEvent::GAME_MID_NIGHT);
}

void LogicMgr::ResetLoginState() {
    for (const auto& logic : logics_) guarded(nameOf(*logic) + "::onRelogin", [&] { logic->ResetLoginState(); });
}

// One logic that fails on a map change must not keep the others, or the map, from going on.

void LogicMgr::onBeforEnterMap() {
    for (const auto& logic : logics_) guarded(nameOf(*logic) + "::onPreEnterMap", [&] { logic->onPreEnterMap(); });
}

void LogicMgr::onBeforChangeMap() {
    for (const auto& logic : logics_) guarded(nameOf(*logic) + "::onPreChangeMap", [&] { logic->onPreChangeMap(); });
}

void LogicMgr::onMapChanged(int64_t mapID, int64_t pMapID, int64_t lastMapID) {
    for (const auto& logic : logics_) {
        guarded(nameOf(*logic) + "::onMapChanged", [&] { logic->onMapChanged(mapID, pMapID, lastMapID); });
    }
}

}  // namespace jade
