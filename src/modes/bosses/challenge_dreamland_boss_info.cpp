/*
 * Holds one dreamland boss: the fixed data from its table row and the count-down to its revival.
 * setResetTime drives it, starting a one-second timer while the revival lies ahead and ending it
 * otherwise. Each tick compares the reset time with the server clock, and the last one tells
 * listeners first that the time changed, then that the boss is alive. Listeners sit in two lists,
 * one for each event type.
 */
#include "modes/bosses/challenge_dreamland_logic.h"

#include <algorithm>

#include "assets/data/my_json.h"
#include "combat/auto/auto_fight_logic.h"
#include "core/text/text.h"
#include "hud/gate/distribute_logic.h"
#include "modes/bosses/challenge_boss_dialog.h"
#include "modes/bosses/challenge_boss_info.h"
#include "modes/bosses/challenge_boss_logic.h"
#include "modes/bosses/challenge_boss_utils.h"
#include "modes/bosses/detail/dreamland_helpers.h"
#include "modes/bosses/dreamland_boss_panel.h"
#include "modes/bosses/dreamland_trace_panel.h"
#include "quests/guides/guide_logic.h"
#include "social/messages/message_logic.h"
#include "world/actors/monster_utils.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"

namespace jade {

using namespace dreamland;

namespace {

constexpr int COUNTDOWN_MS = 1000;

constexpr int GUIDE_CHECK_DELAY_MS = 3000;
constexpr int32_t GUIDE_BOSS = 4130000;

}  // namespace

// A boss

ChallengeDreamlandBossInfo::ChallengeDreamlandBossInfo(int32_t configID) : _id(configID) {
    _oConfig = ChallengeBossUtils::GetBossDataByID(configID);
    // Without a row only the id is set; the type, level, map and position stay 0.
    if (!_oConfig) return;
    _monsterType = MyJson::GetInt(_oConfig, "monsterType");
    _level = MyJson::GetInt(_oConfig, "level");
    _mapID = MyJson::GetInt(_oConfig, "mapid");
    _posX = MyJson::GetInt(_oConfig, "targetx");
    _posY = MyJson::GetInt(_oConfig, "targety");
    _refreshTime = MyJson::GetInt(_oConfig, "refreshtime");
    _rewardInfo = MyJson::GetString(_oConfig, "itemType");
    _cost = MyJson::GetInt(_oConfig, "cost");
    _name = MyJson::GetString(MonsterUtils::getMonsterData(_monsterType), "name");
}

ChallengeDreamlandBossInfo::~ChallengeDreamlandBossInfo() {
    StopCountDown();
}

double ChallengeDreamlandBossInfo::timeLeft() const {
    // With a reset time of 1000000 and a clock of 997500 this gives 2500. A reset time of 0, or
    // one already past, gives 0, which isAlive reads as living.
    const double left = _resetTime - serverTime();
    return left > 0 ? left : 0;
}

void ChallengeDreamlandBossInfo::setResetTime(double value) {
    _resetTime = value;
    if (value > 0) _isFirstKill = true;
    // The time left decides, not the value, so a reset time already past ends the count-down
    // instead of starting one.
    timeLeft() == 0 ? stopCountDown() : startCountDown();
}

void ChallengeDreamlandBossInfo::startCountDown() {
    // A running timer is kept when the reset time changes, since onTick reads the new time at its
    // next beat.
    if (_resetTimer == NO_TIMER) {
        _resetTimer = GameMain::timerMgr->setInterval({this, [this] { onTick(); }}, COUNTDOWN_MS);
        DispatchEvent(DreamlandBossEventType::TIME_LEFT_CHANGED);
    }
    checkGuide();
}

void ChallengeDreamlandBossInfo::onTick() {
    if (timeLeft() > 0) return DispatchEvent(DreamlandBossEventType::TIME_LEFT_CHANGED);
    stopCountDown();
}

void ChallengeDreamlandBossInfo::stopCountDown() {
    // With no count-down running nobody is told, so TO_ALIVE marks the change from dead to alive
    // and is not repeated for a boss that already lives.
    if (_resetTimer == NO_TIMER) return;
    // The timer is dropped before the events go out, so a handler that sets a new reset time can
    // start a fresh count-down.
    StopCountDown();
    DispatchEvent(DreamlandBossEventType::TIME_LEFT_CHANGED);
    DispatchEvent(DreamlandBossEventType::TO_ALIVE);
}

void ChallengeDreamlandBossInfo::StopCountDown() {
    // The timer manager is tested because the destructor also comes through here and may run when
    // the manager is gone.
    if (_resetTimer == NO_TIMER || !GameMain::timerMgr) return;
    GameMain::timerMgr->clearTask(_resetTimer);
    _resetTimer = NO_TIMER;
}

void ChallengeDreamlandBossInfo::checkGuide() {
    if (_monsterType != GUIDE_BOSS || isAlive() || !guideOfDreamland()) return;
    GameMain::timerMgr->setTimeout({this,
                                    [this] {
                                        // The map is looked at when the delay ends, as the hero
                                        // may have left the boss's map meanwhile.
                                        const Ref<MapLogic> map = MapLogic::instance;
                                        if (map && map->pMapID() == _mapID) GuideLogic::CheckAllGuide();
                                    }},
                                   GUIDE_CHECK_DELAY_MS);
}

void ChallengeDreamlandBossInfo::AddEventListener(DreamlandBossEventType type, Listener handler) {
    (type == DreamlandBossEventType::TO_ALIVE ? callbackToAlive : callbackTimeLeftChanged)
        .push_back(std::move(handler));
}

void ChallengeDreamlandBossInfo::RemoveEventListener(DreamlandBossEventType type, const Listener& handler) {
    // Every equal handler goes at once, even if it was added more than once.
    std::erase_if(type == DreamlandBossEventType::TO_ALIVE ? callbackToAlive : callbackTimeLeftChanged,
                  [&](const Listener& each) { return each.sameAs(handler); });
}

void ChallengeDreamlandBossInfo::DispatchEvent(DreamlandBossEventType type) {
    // A handler may change the list.
    const std::vector<Listener> handlers =
        type == DreamlandBossEventType::TO_ALIVE ? callbackToAlive : callbackTimeLeftChanged;
    // This reference keeps the boss alive until the loop ends, even if a handler drops the last
    // other one.
    const Ref<ChallengeDreamlandBossInfo> self(this);
    for (const Listener& handler : handlers) {
        if (handler) handler(self);
    }
}

}  // namespace jade
