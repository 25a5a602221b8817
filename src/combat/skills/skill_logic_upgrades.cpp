/*
 * Asks the server for skill upgrades and counts which skills could be raised. Nothing here changes
 * a level or takes copper: a request goes out, and the learned skills stay as they are until other
 * code updates them. SkillUtils::CheckCanLevUp makes the decision for both the requests and the
 * count. The count feeds the red point, and the stricter needHint_ feeds the hint.
 */
#include "assets/data/my_json.h"
#include "combat/skills/skill_const.h"
#include "combat/skills/skill_logic.h"
#include "combat/skills/skill_strings.h"
#include "combat/skills/skill_utils.h"
#include "combat/use/magic_records.h"
#include "combat/use/msg_magic.h"
#include "core/events/common_event.h"
#include "hud/gate/distribute_logic.h"
#include "hud/notices/hint_mini_logic.h"
#include "social/messages/message_logic.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

constexpr int COPPER_ITEM_TYPE = 1;
/// The hint only counts skills that the hero could pay for this many times.
constexpr int HINT_WEALTH = 10;

}  // namespace

void SkillLogic::LearnSkill(uint16_t type, uint64_t id) {
    MsgMagic::SendAction({.action = MagicActionInfo::MAGIC_ACT_UPLEV, .userID = id, .type = type});
}

bool SkillLogic::checkCanUpLevByType(int32_t type, bool isNeedTips) const {
    if (SkillUtils::CheckCanLevUp(type)) {
        LearnSkill(static_cast<uint16_t>(type), 0);
        return true;
    }
    const Ref<MagicInfo> skill = GetSkill(type);
    if (!skill || !isNeedTips) return false;

    const Ref<Row> next = SkillUtils::GetSkillRecord(type, skill->level + 1);
    // A missing row below SKILL_MAX_LEVEL ends without a message.
    if (!next) {
        if (skill->level >= SkillConst::SKILL_MAX_LEVEL) MessageLogic::ShowErrorMessage(SkillStrings::AT_LAST_LEVEL);
    } else if (MyJson::GetInt(next, "needlevel") > GameMain::playerInfo->level()) {
        MessageLogic::ShowErrorMessage(SkillStrings::LEVEL_TOO_LOW);
    } else {
        // The skill is learned, its next row exists and the hero's level suffices, so copper is
        // the one condition left that can have failed.
        reportNoCopper();
    }
    return false;
}

void SkillLogic::reportNoCopper() {
    MessageLogic::ShowErrorMessage(SkillStrings::NO_COPPER);
    GameMain::evtMgr->dispatch(CommonEvent::MSG_ITEMRESOURCE_GUIDE, COPPER_ITEM_TYPE);
}

void SkillLogic::AutoUpSkill() const {
    // The map sorts by level. With skills at levels 3, 3 and 5, both at 3 are tried first, and the
    // 5 gets its turn only if neither could be raised.
    std::map<int, std::vector<int32_t>> typesByLevel;
    for (const int32_t type : getMyProfessionSkillTypes()) {
        const Ref<MagicInfo> skill = GetSkill(type);
        if (skill && !isShunyiSkill(type)) typesByLevel[skill->level].push_back(type);
    }
    for (const auto& [level, types] : typesByLevel) {
        bool isAnyRaised = false;
        // The |= does not short-circuit, so the rest of the group is still tried after one
        // success.
        for (const int32_t type : types) isAnyRaised |= checkCanUpLevByType(type, false);
        if (isAnyRaised) return;
    }
    // Everything has failed by now; this repeat is for the message, and the lowest level's first
    // type in profession order supplies it.
    if (!typesByLevel.empty()) checkCanUpLevByType(typesByLevel.begin()->second.front(), true);
}

void SkillLogic::checkCanSkillUp() {
    upSkillTimer_.clear();
    if (!GameMain::playerInfo) return;
    int count = needHint_ = 0;
    for (const int32_t type : getMyProfessionSkillTypes()) {
        if (!SkillUtils::CheckCanLevUp(type)) continue;
        ++count;
        // CheckCanLevUp has just found both the skill and its next row, so neither is null here.
        const Ref<Row> next = SkillUtils::GetSkillRecord(type, GetSkill(type)->level + 1);
        const int64_t copper = int64_t{GameMain::playerInfo->money()} + GameMain::playerInfo->money2();
        // A next level costing 500 counts once both purses together hold 5000. The sum is made in
        // 64 bits so that it cannot overflow.
        if (copper >= HINT_WEALTH * MyJson::GetLong(next, "needmoney")) ++needHint_;
    }
    DistributeLogic::showRedPoint(GameFunID::SKILL_PERSON, GameFunID::SKILL_PERSON, count > 0);
    // Stores the new count and compares the old one with it, so the hint is touched only when the
    // count has changed.
    if (std::exchange(canLevelUpNum_, count) != count) setNotify();
}

void SkillLogic::setNotify() {
    if (hintInfo_) hintInfo_->setCount(needHint_);
}

}  // namespace jade
