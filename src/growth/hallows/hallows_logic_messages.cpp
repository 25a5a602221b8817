/*
 * Sends the hallows requests, takes in their replies and runs the loop that repeats an up-star by
 * itself. QueryUpstar pays with stones from the bag, buys the missing ones or stops. OnBaseAction
 * then stores the replied state, and once the bless has moved it sets a short timer that leads
 * back to QueryUpstar. isAuto keeps the loop going, while isStaring marks an up-star still waiting
 * for its result. An open page hears of changes through the views signals.
 */
#include "growth/hallows/hallows_logic.h"

#include <algorithm>

#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/d.h"
#include "core/events/common_event.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "core/time/timer_mgr.h"
#include "growth/hallows/hallows_const.h"
#include "growth/hallows/hallows_strings.h"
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
#include "meta/shops/shop_utils.h"
#include "social/messages/message_logic.h"
#include "world/hero/player_attributes.h"
#include "world/hero/player_info.h"

namespace jade {

namespace {

using namespace HallowsConst;

constexpr int AUTO_STEP_MS = 100, SKILL_CHECK_DELAY_MS = 1000;

// A skill's record id is its type times this plus the level, so type 7 at level 3 would be 7003.
constexpr int SKILL_RECORD_BASE = 1000;

constexpr int MALL_SHOP_LIST = 1;

int32_t checkedLevel(int32_t level) {
    if (level >= 0 && level <= HALLOWS_MAX_LEVEL) return level;
    D::L("Error：神甲等级异常,level =", level);
    return std::clamp(level, 0, HALLOWS_MAX_LEVEL);
}

}  // namespace

// Requests

void HallowsLogic::queryHallows(int action, int64_t param1, int64_t param2) {
    if (const Ref<MsgHallows> msg = GameMain::commander->getCommandByType<MsgHallows>())
        msg->QueryHallows(action, param1, param2);
}

void HallowsLogic::UpMagic(int index) {
    queryHallows(MsgHallows::MSG_FABLE_UPMAGIC, index);
}

void HallowsLogic::QueryAutoUpstar() {
    if (hallowsLevel > HALLOWS_MAX_LEVEL) return;
    isAuto = true;
    QueryUpstar();
}

void HallowsLogic::checkAutoUpstar() {
    isStaring = false;
    OnAutoQuery();
}

void HallowsLogic::QueryUpstar() {
    if (hallowsLevel > HALLOWS_MAX_LEVEL) return;
    isStaring = true;
    // OnBaseAction measures the gain against this value, so it is taken before the request goes
    // out.
    lastBless = hallowsBlessValue;
    const Ref<Row> next = HallowsUtils::GetHallowsData(hallowsLevel + 1);
    const int32_t item = MyJson::GetInt(next, "breach");
    // Stones still missing: a row asking 10 with 7 in the bag gives 3. Zero or less means the bag
    // holds enough, and the request goes out at once.
    const int64_t lack = MyJson::GetLong(next, "breachamount") - ItemLogic::instance->CheckItemCountInPackage(item);
    if (lack < 1) return queryHallows(MsgHallows::MSG_FABLE_UPSTAR, isAutoBuy);
    if (isAutoBuy < 1) {
        stopAuto(false);
        return evtMgr->dispatch(CommonEvent::MSG_ITEMRESOURCE_GUIDE, item);
    }
    const int64_t price = MyJson::GetLong(ShopUtils::GetItemInfoById(MALL_SHOP_LIST, item, 0), "realprice");
    const int64_t money =
        GameMain::playerInfo ? int64_t{GameMain::playerInfo->emoney()} + GameMain::playerInfo->emoney2() : 0;
    // With 3 missing at a price of 20, a balance of 60 is enough. The up-star waits for the
    // purchase's callback, and a purchase that stops ends the loop as well.
    if (money >= lack * price) {
        const auto bought = [this] {
            queryHallows(MsgHallows::MSG_FABLE_UPSTAR, 1);
            if (isAuto) views.autoRunning(true);
        };
        const auto stopped = [this] {
            isStaring = isAuto = false;
            views.autoRunning(false);
        };
        ConsumerGuideLogic::AutoBuy(GameFunID::GOD_ARMS_UPSTAR_AUTO_BUY, static_cast<uint32_t>(item),
                                    static_cast<int>(lack), {this, bought}, {this, stopped}, true);
        return;
    }
    stopAuto(true);
    EmoneyShortageDialog::Instance()->Open();
}

// The flags are cleared before the views are told, so a page reading them sees the loop as
// stopped. The panel sets isAutoBuy again from its toggle at the next press.
void HallowsLogic::stopAuto(bool clearAutoBuy) {
    isAuto = false;
    isStaring = false;
    if (clearAutoBuy) isAutoBuy = 0;
    views.updateInfo();
    views.autoRunning(false);
}

void HallowsLogic::OnAutoQuery() {
    if (!isAuto) return;
    // The pause also lets OnBaseAction store the new bless before QueryUpstar copies it to
    // lastBless.
    autoTimer_.setTimeout({this, &HallowsLogic::delayAutoQuery}, AUTO_STEP_MS);
}

void HallowsLogic::delayAutoQuery() {
    if (!isAuto) return;
    views.autoRunning(true);
    QueryUpstar();
}

// Replies

void HallowsLogic::OnBaseAction(int32_t level, int32_t bless, int32_t gods, int32_t demons, int32_t soul,
                                int64_t blessTime) {
    const int32_t old = hallowsLevel;
    hallowsLevel = checkedLevel(level);
    curSoul = soul;
    bool starChanged = false;
    // Below level ten each new level counts as a level change. From ten on a level is made of an
    // order and a star, which are compared apart, and only a new order counts.
    if (hallowsLevel < HALLOWS_LEVEL_TEN) {
        isLevelChange = hallowsLevel != old;
    } else {
        isLevelChange = GetTargetOrder(old) != GetTargetOrder(hallowsLevel);
        starChanged = GetTargetStar(old) != GetTargetStar(hallowsLevel);
    }
    if (isLevelChange) {
        if (isLoginOk()) {
            checkNotify();
            checkSkill();
            checkPillNotify();
        }
        // A new order ends the loop. This stands before the bless part, so the OnAutoQuery there
        // does nothing after it.
        isAuto = false;
        views.autoRunning(false);
    }
    if (starChanged) {
        // The stones left the bag before the star came and were counted against its row: count them for the next.
        if (isLoginOk()) checkNotify();
        isAuto = false;
        views.upStar();
        views.autoRunning(false);
    }
    hallowsBlessValue = bless;
    hallowsBlessTime = blessTime;
    // Only a bless that moved answers the up-star: sent at 40, a reply of 40 keeps the wait and 55
    // ends it. With a negative lastBless there is nothing to compare, so any value ends it.
    if (isStaring && (bless != lastBless || lastBless < 0)) {
        isStaring = false;
        OnAutoQuery();
        if (hallowsLevel < HALLOWS_LEVEL_TEN && !isLevelChange) {
            // From 40 to 55 the gain is 15, and a gain above the row's max gets the other text.
            // After a level change the two values belong to different bars, so nothing is shown.
            const int32_t gain = bless - lastBless;
            const int32_t max = MyJson::GetInt(HallowsUtils::GetHallowsData(hallowsLevel + 1), "max");
            const char* text = gain <= max ? HallowsStrings::HALO_STRING[22] : HallowsStrings::HALO_STRING[23];
            MessageLogic::ShowErrorMessage(formatText(text, gain));
        }
    }
    onGodsUpdate(gods);
    onDemonsUpdate(demons);
    checkSkillState();
    hallowAttribute->DataChanged();
    views.update();
}

void HallowsLogic::onGodsUpdate(int32_t gods) {
    const int32_t old = std::exchange(usedGods, gods);
    // A negative old count means none was known yet: the first reply is only stored, with no
    // notice or tip refresh.
    if (old < 0 || old == gods) return;
    checkPillNotify();
    if (const Ref<GodMedicineTip> tip = GodMedicineTip::opened();
        tip && tip->godType() == GodMedicineTip::TYPE_HALLOWS_GOD) {
        tip->UpdateHallowsGodMedicineTip();
    }
}

void HallowsLogic::onDemonsUpdate(int32_t demons) {
    const int32_t old = std::exchange(usedDemons, demons);
    if (old < 0 || old == demons) return;
    checkPillNotify();
    if (const Ref<HallowsDemonMedicineTips> tip = HallowsDemonMedicineTips::opened()) {
        tip->UpdateHallowsDemonMedicineTip();
    }
}

void HallowsLogic::OnSkillAction(const std::array<int32_t, 6>& levels) {
    for (size_t i = 0; i < levels.size() && i < hallowsSkillsData.size(); ++i) {
        HallowsData& skill = *hallowsSkillsData[i];
        const int32_t next = std::clamp(levels[i], 0, MAX_SKILL_LEVEL);
        skill.item = hallowsLevel;
        // Compared before the level is overwritten: 2 to 3 sets the flag, while 0 to 3 or an
        // unchanged level clears it.
        skill.effect = next == skill.level + 1;
        int32_t item = 0;
        // Asks for the cost of the level after the new one; a negative need rules the raise out.
        const int64_t need = skillItemNeed(skill.type * SKILL_RECORD_BASE + next + 1, &item);
        skill.canLevUp =
            need >= 0 && ItemLogic::instance->CheckItemCountInPackage(item) >= need && hallowsLevel >= skill.param0;
        skill.level = next;
    }
    hallowAttribute->DataChanged();
    views.skills();
    if (const Ref<HallowsSkillTip> tip = HallowsSkillTip::opened()) tip->RefreshDesData();
}

void HallowsLogic::OnWingMulti(int32_t multi) {
    views.upStarMulti(multi);
}

void HallowsLogic::onItemChanged(const Ref<ItemInfo>& item) {
    if (!item) return;
    const int type = item->itemTypeId();
    if (type == HALLOWS_EVIL_ITEMID || type == HALLOWS_GODS_ITEMID) {
        checkPillNotify();
    } else if (type == HALLOWS_LEVEL_NEED) {
        checkNotify();
        views.cost();
    }
    // A pending check is left to run, not pushed back: changes at 0, 300 and 900 ms give one check
    // at 1000.
    if (!delayChangeShow_.pending())
        delayChangeShow_.setTimeout({this, &HallowsLogic::checkSkill}, SKILL_CHECK_DELAY_MS);
}

void HallowsLogic::onHallowAttriChange() {
    fightPowerWatch_->changed(hallowAttribute);
}

}  // namespace jade
