/*
 * Keeps the hero's hallows state through login, relogin and feature opening, and turns it into
 * attributes. Starting up registers the message class, attribute source and event listeners; a
 * login then builds the skill records and queries the server. Relogin puts the state back to its
 * starting values and swaps in a new attribute node, whose change listener is attached again in
 * LoginOK. The query is repeated on player level changes and when the hallows open.
 */
#include "growth/hallows/hallows_logic.h"

#include <algorithm>

#include "assets/data/my_json.h"
#include "combat/skills/skill_utils.h"
#include "core/constants/game_fun_id.h"
#include "core/constants/property_utils.h"
#include "core/d.h"
#include "core/events/common_event.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "core/time/timer_mgr.h"
#include "growth/hallows/hallows_const.h"
#include "growth/hallows/hallows_tips.h"
#include "growth/hallows/hallows_utils.h"
#include "growth/hallows/msg_hallows.h"
#include "growth/pills/god_medicine_tip.h"
#include "hud/gate/distribute_logic.h"
#include "hud/notices/emoney_shortage_dialog.h"
#include "items/logic/item_logic.h"
#include "items/model/item_events.h"
#include "items/model/item_info.h"
#include "meta/shops/consumer_guide_logic.h"
#include "social/messages/message_logic.h"
#include "world/hero/player_attributes.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

using namespace HallowsConst;

constexpr int SKILL_RECORD_BASE = 1000;

}  // namespace

// The attribute node

void HallowsAttribute::calcAttribute() {
    using namespace PropertyUtils;
    HallowsLogic& hallows = *logic;
    // Returning here adds nothing, so closed hallows contribute no attributes.
    if (!hallows.CheckHallowsIsOpen() || hallows.hallowsLevel == 0) return;
    std::map<int, int64_t> level;
    if (const Ref<Row> row = HallowsUtils::GetHallowsData(hallows.hallowsLevel)) {
        const std::vector<std::string> types = split(MyJson::GetString(row, "type"), '|');
        const std::vector<std::string> values = split(MyJson::GetString(row, "value"), '|');
        // Types and values are parallel lists; surplus entries on either side are ignored. A type
        // listed twice is summed, an unreadable type is skipped and an unreadable value counts as
        // 0.
        for (size_t i = 0; i < types.size() && i < values.size(); ++i) {
            const auto type = tryParseNumber(types[i]);
            if (type) level[*type] += tryParseNumber(values[i]).value_or(0);
        }
    }
    for (const auto& [type, value] : level) addValue(type, value);
    if (hallows.usedDemons > 0) {
        // A percent of the level's own values for each pill.
        for (const int type : {PROPERTY_PHYATK, PROPERTY_PHYDEF, PROPERTY_LIFE}) {
            // Uses the row's values alone, without god pills or skills. With 5 pills and an attack
            // of 4000 it adds 4000 * 5 * 1 / 100 = 200. Division comes last, so fractions are lost
            // only once; a type absent from the row adds 0.
            addValue(type, level[type] * hallows.usedDemons * MEDICINE_EVIL_FACTOR_PERCENT / 100);
        }
    }
    if (hallows.usedGods > 0) {
        // Flat gain per pill: 3 pills at 200 add 600. One factor is widened first so that the
        // product is worked out in 64 bits.
        for (const auto& [type, perPill] : hallows.GodAttributes) addValue(type, int64_t{perPill} * hallows.usedGods);
    }
    for (const Ref<HallowsData>& skill : hallows.hallowsSkillsData) {
        if (skill->level == 0) continue;
        // The id belongs to level 1, hence the - 1: id 7500001 at level 3 reads record 7500003. An
        // unlearned skill would land one below its first record, so it is skipped above.
        const Ref<Row> record = SkillUtils::GetSkillRecord(static_cast<uint64_t>(skill->id + skill->level - 1));
        addValue(PROPERTY_FIGHTPOWER, MyJson::GetLong(record, "fightpower"));
    }
}

// Levels

int HallowsLogic::GetTargetOrder(int level) {
    return HallowsUtils::OrderOf(level);
}

int HallowsLogic::GetTargetStar(int level) {
    return HallowsUtils::StarOf(level);
}

int HallowsLogic::currentOrder() const {
    return GetTargetOrder(hallowsLevel);
}

int HallowsLogic::currentStar() const {
    return GetTargetStar(hallowsLevel);
}

// Compares with the level held now, so it has to be asked before hallowsLevel takes the new value.
bool HallowsLogic::isUpLevel(int level) const {
    return GetTargetOrder(level) != currentOrder();
}

bool HallowsLogic::isUpStar(int level) const {
    return level >= HALLOWS_LEVEL_TEN && GetTargetStar(level) != currentStar();
}

Ref<HallowsData> HallowsLogic::skillData(int index) const {
    // std::ssize is signed, which keeps the comparison with an int index free of unsigned
    // conversion. The list is also empty between a relogin and the next build, and then every
    // index gives null.
    return index >= 0 && index < std::ssize(hallowsSkillsData) ? hallowsSkillsData[index] : nullptr;
}

bool HallowsLogic::CheckHallowsIsView() {
    return DistributeLogic::IsView(GameFunID::GOD_ARMS);
}

bool HallowsLogic::CheckHallowsIsOpen() const {
    return CheckHallowsIsView() && DistributeLogic::IsOpen(GameFunID::GOD_ARMS) && hallowsLevel > 0;
}

// A gain 6 hours old leaves 86400000 - 21600000 = 64800000 ms. If the time text cannot be parsed,
// from stays 0 and the result is a day minus the server time, which reads as long past.
int64_t HallowsLogic::BlessTime() const {
    double from = 0;
    try {
        from = TimeUtils::MillSecondByTimeString(toText(hallowsBlessTime), TimeUtils::FORMAT_YYYYMMDDHHmmSS);
    } catch (const std::exception&) {
        D::L("Error：神甲祝福时间异常,blessTime =", hallowsBlessTime);
    }
    return static_cast<int64_t>(from) + BASE_TIME_ONE_DAY - static_cast<int64_t>(GameMain::timerMgr->serverTime());
}

// Life cycle

void HallowsLogic::init() {
    instance = this;
    GameMain::commander->regisiter<MsgHallows>();
    hallowAttribute = make<HallowsAttribute>(*this);
    // The source reads hallowAttribute on each call instead of capturing the node, so the one made
    // at relogin is picked up without registering again.
    PlayerBaseAttribute::addSource({this, [this] { return Ref<BaseAttribute>(hallowAttribute); }});
    evtMgr->listen(CommonEvent::DISTRIBUTE_DELAY_CHECK_LOGIN_OK_COMPLETED, this, &HallowsLogic::onDistributeLoginOk);
    evtMgr->listen(CommonEvent::DISTRIBUTE_OPEN_TAG, this, &HallowsLogic::onOpenTag);
    listensToOpenTag_ = true;
    evtMgr->listen(PlayerEvents::PLAYER_ATTRIBUTE_LEVEL_CHANGE, this, &HallowsLogic::onPlayerLevelChange);
    evtMgr->listen(ItemEvents::ITEM_COUNT_CHANGE, this, &HallowsLogic::onItemChanged);
}

void HallowsLogic::initLogin() {
    if (isReady()) return;
    // Records are built before the query goes out, so they exist by the time its reply is handled.
    buildSkills();
    query();
}

void HallowsLogic::buildSkills() {
    hallowsSkillsData.clear();
    // hallowsSkillType and SKILL_NEED_LEVEL are matched by index and must keep the same length and
    // order. Type 7502 gets id 7502 * 1000 + 1 = 7502001 and needs hallows level 6.
    for (size_t i = 0; i < hallowsSkillType.size(); ++i) {
        const Ref<HallowsData> skill = make<HallowsData>();
        skill->type = hallowsSkillType[i];
        skill->id = skill->type * SKILL_RECORD_BASE + 1;
        skill->param0 = SKILL_NEED_LEVEL[i];
        skill->param1 = 5;
        hallowsSkillsData.push_back(skill);
    }
}

void HallowsLogic::LoginOK() {
    checkNotify();
    checkPillNotify();
    hallowAttribute->AddListener(AttribEvent::ATTRIB_CHANGED, {this, &HallowsLogic::onHallowAttriChange});
}

void HallowsLogic::onMapChanged(int64_t, int64_t, int64_t) {
    // checkSkill does nothing in simplify mode, so a map change is a chance to work out what it
    // skipped.
    checkSkill();
}

void HallowsLogic::onRelogin() {
    isAuto = false;
    isAutoBuy = 0;
    // -1 marks values the server has not reported yet. The pill getters turn it into 0, and
    // calcAttribute counts pills only above 0.
    usedGods = usedDemons = curSoul = lastBless = -1;
    hallowsLevel = 1;
    hallowsBlessValue = 0;
    hallowsBlessTime = 0;
    fightPowerWatch_->reset();
    isStaring = false;
    luaAddFightPower = 0;
    isLevelChange = false;
    notifyOne = notifyTwo = notifyThree = upLevNotify = isShowNotify = false;
    hasGodPillNotice = hasDemonPillNotice = luaAddNotify = false;
    // Timers started for the previous character must not fire into the new one's state.
    autoTimer_.clear();
    delayChangeShow_.clear();
    hallowsSkillsData.clear();
    // The tab and the tips may hold the old node: it keeps its values, and a new one serves from now on.
    hallowAttribute->RemoveListener(AttribEvent::ATTRIB_CHANGED, {this, &HallowsLogic::onHallowAttriChange});
    hallowAttribute->DataChanged();
    hallowAttribute = make<HallowsAttribute>(*this);
    // A second character of this run must still see the hallows open.
    if (!listensToOpenTag_) evtMgr->listen(CommonEvent::DISTRIBUTE_OPEN_TAG, this, &HallowsLogic::onOpenTag);
    listensToOpenTag_ = true;
    // Told last, so that listeners find the cleared values and the new node in place.
    views.reset();
}

void HallowsLogic::query() {
    queryHallows(MsgHallows::MSG_FABLE_INIT);
}

void HallowsLogic::onDistributeLoginOk() {
    if (CheckHallowsIsOpen()) query();
}

void HallowsLogic::onPlayerLevelChange() {
    if (CheckHallowsIsOpen()) query();
}

// Works once per login: after the hallows' own id arrives it stops listening, and onRelogin
// listens again. Other ids leave the listener in place.
void HallowsLogic::onOpenTag(int funID) {
    if (funID != GameFunID::GOD_ARMS) return;
    checkNotify();
    checkSkill();
    checkPillNotify();
    query();
    evtMgr->cancel(CommonEvent::DISTRIBUTE_OPEN_TAG, {this, &HallowsLogic::onOpenTag});
    listensToOpenTag_ = false;
}

}  // namespace jade
