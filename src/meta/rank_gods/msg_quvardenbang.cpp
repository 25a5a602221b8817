/*
 * Sends the requests of the rank of gods and hands the replies to QuvardenbangLogic. Main requests
 * go out under their own command, while the daily ones go through MsgAction with a sub-action
 * number. Replies of both kinds end in a general handler, after a specific one where the code has
 * it.
 */
#include "meta/rank_gods/msg_quvardenbang.h"

#include "core/d.h"
#include "meta/rank_gods/quvardenbang_data.h"
#include "meta/rank_gods/quvardenbang_logic.h"
#include "net/messages/msg_action.h"

namespace jade {

MsgQuvardenbang::MsgQuvardenbang() {
    handle(Commands::MSG_QUVARDENBANG, {this, &MsgQuvardenbang::onQuvardenbangAction});
}

void MsgQuvardenbang::sendQuvardenbangAction(uint8_t act, int32_t target) {
    // The target is widened with its sign before the unsigned cast: -1 is written as 64 one-bits,
    // not as 4294967295.
    send(request(Commands::MSG_QUVARDENBANG).writeByte(act).writeObjectId(static_cast<uint64_t>(int64_t{target})));
}

void MsgQuvardenbang::QueryDailyBox() {
    MsgAction::sendQuvardenbangDailyAction(QUERYBOX, 0);
}

void MsgQuvardenbang::AwardDailyBox(int index) {
    MsgAction::sendQuvardenbangDailyAction(AWARDBOX, index);
}

void MsgQuvardenbang::QueryTodayProgress() {
    MsgAction::sendQuvardenbangDailyAction(QUERYTODAYPROGRESS, 0);
}

void MsgQuvardenbang::onQuvardenbangAction(ByteArray& data) {
    const QuvardenbangData record = QuvardenbangData::fromBytes(data);
    QuvardenbangLogic& logic = *QuvardenbangLogic::instance;
    switch (record.act) {
        case QUERY: logic.onQuery(record); break;
        case UP_LEV: logic.onUpLevel(record); break;
        case GET_TARGET_AWARD: logic.onGetTargetAward(record); break;
        case SKILL_UP: logic.onSkillUp(record); break;
        case EXP_ADD: logic.onExpAdd(record); break;
        case QUERY_TARGET_INFOS: logic.onQueryTargetInfo(record); break;
        case TARGET_UPDATE: logic.onUpdateTarget(record); break;
        default: D::L("Quvarden榜: 未知的回复", int{record.act}); break;
    }
    // Runs after the switch for every act, even an unknown one, so it sees the state that the
    // specific handler has left.
    logic.OnQuvardenbangAction(record);
}

void MsgQuvardenbang::onQuvardenbangDailyAction(const ActionInfo& action) {
    QuvardenbangLogic& logic = *QuvardenbangLogic::instance;
    // Only the box query has its own handler here; the other sub-actions reach just the general
    // one below.
    if (static_cast<int32_t>(action.param1) == QUERYBOX) logic.OnQueryDailyBox(action.param2, action.param3);
    logic.OnQuvardenbangDailyAction(action);
}

}  // namespace jade
