/*
 * Keeps the registered hints and hands those that are due to the panel. A changed count or forced
 * flag starts the hint's own timer, which comes back through `updateInfo`; registrations, level
 * changes and map changes refresh at once. All these paths end in `updateHintMiniPanel`, which
 * filters the list anew each time. Until `initReady` has made the panel, hints are recorded but
 * nothing is drawn.
 */
#include "hud/notices/hint_mini_logic.h"

#include <algorithm>

#include "core/web_param.h"
#include "hud/notices/hint_mini_panel.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"

namespace jade {
namespace {

constexpr int REFRESH_DELAY = 200;
constexpr int64_t PK_MATCH_MAP = 39996;

bool showsHintsHere() {
    const Ref<MapLogic> map = MapLogic::instance;
    // The map rules apply only once there is a `MapLogic`; without one, `isRemoted` alone decides.
    return !WebParam::isRemoted() && !(map && (map->IsDuplicate() || map->pMapID() == PK_MATCH_MAP));
}

bool isDue(const Ref<HintMiniInfo>& hint) {
    // A level 40 hero with a count of 3 sees the hint only if `ignoreViewLev` is set; at 41 the
    // count is enough. Being forced replaces the count, not the level.
    return (hint->ignoreViewLev || GameMain::playerInfo->level() >= HintMiniLogic::SHOW_HINT_MIN_LEVEL) &&
           (hint->needShow() || hint->count() > 0);
}

}  // namespace

void HintMiniInfo::setCount(int count) {
    if (std::exchange(count_, count) != count) refreshSoon();
}

void HintMiniInfo::setNeedShow(bool needShow) {
    if (std::exchange(needShow_, needShow) != needShow) refreshSoon();
}

void HintMiniInfo::refreshSoon() {
    // A running timer is not restarted, so steady changes cannot put the refresh off. It looks the
    // hint up by id when it fires, and does nothing if the hint has been unregistered.
    if (!timer_.pending())
        timer_.setTimeout({this, [this] { HintMiniLogic::Instance->updateInfo(id); }}, REFRESH_DELAY);
}

void HintMiniLogic::init() {
    Instance = this;
    evtMgr->listen(PlayerEvents::PLAYER_ATTRIBUTE_LEVEL_CHANGE, this, &HintMiniLogic::updateHintMiniPanel);
}

void HintMiniLogic::initReady() {
    if (!hintPanel_) hintPanel_ = make<HintMiniPanel>();
}

void HintMiniLogic::onRelogin() {
    hintInfos_.clear();
    // The icons of one character must not greet the next.
    if (hintPanel_) std::exchange(hintPanel_, nullptr)->CloseAndDispose();
}

void HintMiniLogic::onCrossUserReady() {
    LogicBase::onCrossUserReady();
    updateHintMiniPanel();
}

Ref<HintMiniInfo> HintMiniLogic::RegisterHint(int gameFunID, bool isFouceShow, Action targetFun) {
    // For a known id the new flag and callback are dropped; a caller that wants them changed sets
    // them on the returned record.
    if (const int index = checkHasContainGameFunID(gameFunID); index >= 0) return hintInfos_[index];
    const Ref<HintMiniInfo> hint = make<HintMiniInfo>(gameFunID);
    hint->targetFun = std::move(targetFun);
    hint->setNeedShow(isFouceShow);
    hintInfos_.push_back(hint);
    updateHintMiniPanel();
    return hint;
}

void HintMiniLogic::UnregisterHint(int gameFunID) {
    if (std::erase_if(hintInfos_, [&](const auto& hint) { return hint->id == gameFunID; })) updateHintMiniPanel();
}

void HintMiniLogic::updateInfo(int gameFunID) {
    if (checkHasContainGameFunID(gameFunID) >= 0) updateHintMiniPanel();
}

int HintMiniLogic::checkHasContainGameFunID(int gameFunID) const {
    const auto found = std::ranges::find_if(hintInfos_, [&](const auto& hint) { return hint->id == gameFunID; });
    return found == hintInfos_.end() ? -1 : static_cast<int>(found - hintInfos_.begin());
}

void HintMiniLogic::updateHintMiniPanel() {
    if (!hintPanel_) return;
    if (!hintPanel_->alive()) hintPanel_ = make<HintMiniPanel>();
    if (!showsHintsHere()) return hintPanel_->Close();
    std::vector<Ref<HintMiniInfo>> due;
    std::ranges::copy_if(hintInfos_, std::back_inserter(due), isDue);
    // The hints go in before the opening because `onOpened` draws from them. With none due the
    // panel still opens, all its icons hidden.
    hintPanel_->UpdateHintMiniPanel(std::move(due));
    hintPanel_->Open();
}

}  // namespace jade
