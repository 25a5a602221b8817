/*
 * Declares which parts of the rank of gods Lua scripts can reach: its logic, records, messages and
 * panels. It holds no behaviour of its own, so a script call runs the same C++ code as the client.
 * Each entry names a C++ member, and renaming or removing that member means changing its entry
 * here as well. The kind of entry matters, since it decides whether scripts may only read a value
 * or also change it.
 */
#include "core/lua/lua_binder.h"
#include "meta/rank_gods/msg_quvardenbang.h"
#include "meta/rank_gods/quvardenbang_daily_panel.h"
#include "meta/rank_gods/quvardenbang_data.h"
#include "meta/rank_gods/quvardenbang_dialog.h"
#include "meta/rank_gods/quvardenbang_logic.h"
#include "meta/rank_gods/quvardenbang_tips.h"
#include "meta/rank_gods/quvardenbang_utils.h"
#include "meta/rank_gods/quvardenbang_week_panel.h"
#include "net/messages/action_info.h"

namespace jade {

LUA_CLASS(QuvardenbangLogic) {
    LUA_MEMBER(instance);
    LUA_CONSTANT(QUVARDENBANG_JINGJIE_BASE);
    LUA_CONSTANT(QUVARDENG_JINGJIE_MAX);
    LUA_CONSTANT(QUVARDENG_CHONGTIAN_MAX);
    LUA_CONSTANT(QUVARDENGBANG_MAX_LEVEL);
    LUA_READONLY(quvardengbangAtrribute);
    LUA_READONLY(quvardenbangLevel);
    LUA_READONLY(quvardenbangChongtian);
    LUA_READONLY(quvardenbangJingjie);
    LUA_READONLY(quvardenbangTotalExp);
    LUA_READONLY(dressJinejie);
    LUA_READONLY(activeValue);
    LUA_READONLY(boxAwardStates);
    LUA_READONLY(DictDailyDatas);
    LUA_READONLY(notifyOne);
    LUA_READONLY(notifyTwo);
    LUA_READONLY(isInitLoginComplete);
    // These two are the only state fields of this class bound as plain members; the progress
    // values above are read-only for scripts and change through the logic's own methods.
    LUA_MEMBER(isJingjieChanged);
    LUA_MEMBER(backExp);
    LUA_GETTER(getDailyDatas);
    LUA_GETTER(DailyNotify);
    LUA_MEMBER(Query);
    LUA_MEMBER(Uplevel);
    LUA_MEMBER(QueryDailyBox);
    LUA_MEMBER(AwardDailyBox);
    LUA_MEMBER(QueryTodayProgress);
    LUA_MEMBER(QureyYesExp);
    LUA_MEMBER(BackExp);
    LUA_MEMBER(getTitleLevel);
    LUA_MEMBER(checkBoxNotify);
    LUA_MEMBER(checkLevelUpNotify);
    LUA_MEMBER(checkBoxAwardNotify);
    LUA_MEMBER(checkQuvardenDailyNotify);
    LUA_MEMBER(updataDailyDatas);
    // MsgQuvardenbang calls the seven handlers from here to onUpdateTarget, one for each act, then
    // OnQuvardenbangAction for all of them. A change to their parameters therefore touches both
    // the message code and the scripts.
    LUA_MEMBER(onQuery);
    LUA_MEMBER(onUpLevel);
    LUA_MEMBER(onGetTargetAward);
    LUA_MEMBER(onSkillUp);
    LUA_MEMBER(onExpAdd);
    LUA_MEMBER(onQueryTargetInfo);
    LUA_MEMBER(onUpdateTarget);
    LUA_MEMBER(OnQuvardenbangAction);
    LUA_MEMBER(OnQueryDailyBox);
    LUA_MEMBER(OnQuvardenbangDailyAction);
}

// Read-only throughout, so a script can inspect a reply but not alter it for the handlers that run
// later.
LUA_CLASS(QuvardenbangData) {
    LUA_READONLY(act);
    LUA_READONLY(data1);
    LUA_READONLY(data2);
    LUA_READONLY(data3);
}

LUA_CLASS(QuvardenexpDailyData) {
    LUA_CONSTANT(UNLIMITED);
    LUA_CONSTANT(TYPE_DAILY);
    LUA_CONSTANT(TYPE_LIMIT);
    LUA_CONSTANT(STATE_DONE);
    LUA_READONLY(id);
    LUA_READONLY(level);
    LUA_READONLY(times);
    LUA_READONLY(completedTimes);
    LUA_READONLY(exp);
    LUA_READONLY(sort);
    // The one writable field of the record. A row compares it with STATE_DONE for its grey text
    // and its button, but only when it is refreshed, so setting it does not redraw anything by
    // itself.
    LUA_MEMBER(state);
    LUA_READONLY(linkNpc);
    LUA_READONLY(type);
    LUA_READONLY(activityTime);
    LUA_READONLY(linktype);
    LUA_READONLY(name);
}

LUA_CLASS(QuvardenbangAttribute) {
    LUA_READONLY(level);
    LUA_READONLY(propTypeArr);
}

LUA_NAMESPACE(QuvardenbangUtils) {
    LUA_MEMBER(GetQuvardenData);
    LUA_MEMBER(GetQuvardenExpSourceData);
    LUA_MEMBER(GetAllQuvardenExpSourceData);
    LUA_MEMBER(GetAllQuvardenWeeklyData);
    LUA_MEMBER(GetLimitActivityTime);
    LUA_MEMBER(IsOpenDay);
    LUA_MEMBER(IsOverDirectOpenDay);
    LUA_MEMBER(IsNoOpenDay);
    LUA_MEMBER(GetQuvardenJingJie);
    LUA_MEMBER(GetQuvardenChongTian);
    LUA_MEMBER(GetQuvardenBangName);
}

// Two enums share this one table, and their values overlap: SKILL_UP and QUERYBOX are both 4. The
// first seven are acts for sendQuvardenbangAction; the last five are sub-actions of the daily
// action and mean something else there.
LUA_CLASS(MsgQuvardenbang) {
    LUA_CONSTANT(QUERY);
    LUA_CONSTANT(UP_LEV);
    LUA_CONSTANT(GET_TARGET_AWARD);
    LUA_CONSTANT(SKILL_UP);
    LUA_CONSTANT(EXP_ADD);
    LUA_CONSTANT(QUERY_TARGET_INFOS);
    LUA_CONSTANT(TARGET_UPDATE);
    LUA_CONSTANT(QUERYYESEXP);
    LUA_CONSTANT(QUERYTODAYPROGRESS);
    LUA_CONSTANT(BACKEXP);
    LUA_CONSTANT(QUERYBOX);
    LUA_CONSTANT(AWARDBOX);
    LUA_MEMBER(sendQuvardenbangAction);
}

LUA_CLASS(QuvardenbangDialog) {
    LUA_READONLY(activeValue);
    LUA_MEMBER(UpdateBoxAwardRenders);
    LUA_MEMBER(CheckDailyNotify);
}

LUA_CLASS(QuvardenbangDailyPanel) {
    LUA_READONLY(jingJie);
    LUA_READONLY(chongTian);
    LUA_READONLY(level);
    LUA_READONLY(progressMaxValue);
    LUA_READONLY(totalExp);
    LUA_GETTER(fashionShowIndex);
    LUA_GETTER(dailyActivityDatas);
    LUA_GETTER(limitActivityDatas);
    LUA_MEMBER(OnTodayProgressUpdate);
    LUA_MEMBER(RefreshAttributePanel);
    LUA_MEMBER(TitleChanged);
    LUA_MEMBER(checkDailyDuplicateGuide);
    LUA_MEMBER(setJingjieTexture);
}

LUA_CLASS(QuvardenbangWeekPanel) {
    LUA_READONLY(countOneWeek);
}

LUA_CLASS(QuvardenAwardPreviewTips) {
    // The activity row calls this too, when its tips node is clicked while the preview is already
    // open.
    LUA_MEMBER(RefreshData);
}

LUA_CLASS(QuvardenbangAttributeTip) {
    LUA_MEMBER(RefreshData);
}

}  // namespace jade
