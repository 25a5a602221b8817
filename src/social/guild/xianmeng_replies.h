#pragma once

#include "core/lua/lua_hook.h"
#include "core/time/timer_mgr.h"
#include "social/guild/xianmeng_records.h"

namespace jade {

class ByteArray;
class XianmengDialog;
class XianmengLogic;

/// Applies the guild actions (command 1076) that the server sends, by their code. A code without a handler of its own
/// goes to the scripts' "xianmengBossLogic.xianMengMsg".
class XianmengActionLogic final : public Object {
public:
    static inline Handle<XianmengActionLogic> instance;

    explicit XianmengActionLogic(XianmengLogic& parent);

    void OnXianmengAction(const XianmengAction& action);

    /// Whether the prompt that the boss is up may still show for the present summons.
    bool isNeedNotify = true;
    bool countingDown() const { return cooldownTimer_.pending(); }
    /// Stops the countdown, takes back an open prompt and lets the prompt show again: at a relogin, and when the hero
    /// is out of the guild whose boss it was.
    void reset();

private:
    void querMyGangInfoBack(const XianmengAction& action);
    void creatXianmengSuccess();
    void updateMyselfXianmenglevel(int64_t level, int64_t exp);
    void xianmengNoticeChangeSuccess(int64_t changerID, const std::string& notice);
    void exitXianmengSuccess(int64_t memberCount, int64_t playerID);
    void kickOutXianmengSuccess(int64_t playerID, int64_t memberCount);
    void removeOther(uint64_t playerID, int64_t memberCount);
    void xianmengPostChange(int64_t playerID, int64_t post);
    void setXianmengSuccess(int64_t join);
    void onGangConAdded(int64_t playerID, int64_t contribution);
    void xianmengConUpdate(int64_t playerID, int64_t contribution, int64_t total);
    void xianmengBossState(int64_t state, int64_t secondsLeft, int64_t bossID);
    void onCoolDown();
    void confirmChallengeBoss(bool confirmed);
    void queryXianmengFuli(int64_t todayCon, int64_t packs);
    void awardXianmengFuli(int64_t packs);
    void refresh(bool onlyWhenOpen = false);

    XianmengLogic& parent_;
    Timer cooldownTimer_;
    /// When the boss's time runs out, on the steady clock (ms), while it is up.
    int64_t bossEndMs_ = 0;
    /// Owns the answer to the prompt while it is put; dropping it takes the prompt back.
    Ref<Object> bossPrompt_;
    LuaHook xianmengMsgLua_{"xianmengBossLogic.xianMengMsg"};
};

/// Merges the guilds of command 1077 into the list and redraws the list 200 ms after the last.
class XianmengInfoLogic final : public Object {
public:
    static inline Handle<XianmengInfoLogic> instance;

    explicit XianmengInfoLogic(XianmengLogic& parent);
    void OnXianmengInfo(const XianmengInfo& info);

private:
    void addXianmengList(const Ref<XianmengInfomation>& record);
    void updateXianmengList(const Ref<XianmengInfomation>& record);
    Ref<XianmengInfomation> find(int64_t id) const;
    void delayupdateXianmengList();

    XianmengLogic& parent_;
    Timer delay_;
};

/// Merges the members of command 1078 and redraws 100 ms after the last.
class XianmengMemberLogic final : public Object {
public:
    static inline Handle<XianmengMemberLogic> instance;

    explicit XianmengMemberLogic(XianmengLogic& parent);
    void OnMemberList(const XianmengMemberListInfo& list);

private:
    void redraw();

    XianmengLogic& parent_;
    Timer delayUpdateTimer_;
};

/// Adds the records of command 1037 and redraws the records panel 300 ms after the last.
class XianmengRecordLogic final : public Object {
public:
    static inline Handle<XianmengRecordLogic> instance;

    explicit XianmengRecordLogic(XianmengLogic& parent);
    void OnXianmengInfo(ByteArray& data);

private:
    void redraw();

    XianmengLogic& parent_;
    Timer delayId_;
};

}  // namespace jade
