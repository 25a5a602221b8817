/*
 * Exposes the guild logic, its records and its requests to Lua. Scripts reach the live state
 * through the logic's `instance`, read the records it hands out, and act either through its
 * methods or straight through the static requests of `MsgXianmeng`. The entries only name existing
 * members, apart from `mayJoin`, which needs a wrapper. Since a script looks members up by name at
 * run time, dropping or renaming an entry breaks scripts without any error from the C++ compiler.
 */
#include "core/lua/lua_binder.h"
#include "social/guild/msg_xianmeng.h"
#include "social/guild/xianmeng_logic.h"
#include "social/guild/xianmeng_records.h"
#include "social/guild/xianmeng_utils.h"

namespace jade {

LUA_CLASS(XianmengLogic) {
    // The entry point for scripts: the other entries of this class are used on the object it
    // gives.
    LUA_READONLY(instance);
    // Scripts may read this group but not assign to it, so the logic alone replaces these values.
    // `canDonate`, for example, is what the donation buttons go by.
    LUA_READONLY(xianmengProperty);
    LUA_READONLY(mySelfXianmengInfomation);
    LUA_READONLY(mySelfXianmengMemberInfomation);
    LUA_READONLY(xianmengMember);
    LUA_READONLY(xianmengList);
    LUA_READONLY(allXianmengCount);
    LUA_READONLY(mySelfXianmengBossState);
    LUA_READONLY(bossOverTime);
    LUA_READONLY(bossId);
    LUA_READONLY(xianmengTodayCon);
    LUA_READONLY(canDonate);
    LUA_READONLY(skills);
    LUA_READONLY(banknotes);
    LUA_READONLY(liveness);
    LUA_READONLY(isGetBox);
    LUA_MEMBER(isShowImperialFightNotified);
    LUA_MEMBER(isShowRedpacketNotified);
    LUA_MEMBER(isShowXmChallengeNotified);
    LUA_MEMBER(hasXianmeng);
    LUA_MEMBER(xianmengID);
    LUA_MEMBER(IsXianmengMember);
    LUA_MEMBER(xianmengLevel);
    LUA_MEMBER(myPost);
    LUA_MEMBER(xianmengFuli);
    LUA_MEMBER(setXianmengFuli);
    LUA_MEMBER(xianmengDialog);
    // The setter is named twice, here and in the next line, so a script can either assign to the
    // property or call the setter. The two pairs that follow do the same.
    LUA_PROPERTY(needNotifyDepotStore, setNeedNotifyDepotStore);
    LUA_MEMBER(setNeedNotifyDepotStore);
    LUA_PROPERTY(IsRefuseAllInvite, setRefuseAllInvite);
    LUA_MEMBER(setRefuseAllInvite);
    LUA_PROPERTY(isShowXianmengDonateConfirm, setShowXianmengDonateConfirm);
    LUA_MEMBER(setShowXianmengDonateConfirm);
    LUA_MEMBER(inJoinCd);
    LUA_MEMBER(permittedToActiveBoss);
    LUA_MEMBER(isInChallengeBossTime);
    // A script may leave the argument out, and 0 is then passed.
    LUA_MEMBER(IsInXianmengBossMap).defaults(0);
    LUA_MEMBER(checkIsInFight);
    LUA_MEMBER(getCurrentPostCount);
    LUA_MEMBER(CheckSkillCanLevelUp);
    LUA_MEMBER(memberCap);
    // The refusal comes second, empty when the hero may apply.
    type.function("mayJoin", [](XianmengLogic& logic, XianmengInfomation* guild) {
        // `mayJoin` returns its refusal through a pointer, which a script has no way to supply.
        // The local string takes it, and both results go back as a list.
        std::string reason;
        // Has to be a statement of its own: C++ leaves the order of arguments open, so with the
        // call written inside `list`, `reason` might be copied before it was filled.
        const bool may = logic.mayJoin(guild, &reason);
        return Value::list(may, reason);
    });
    LUA_MEMBER(CheckWarning);
    LUA_MEMBER(CheckMapRedPoint);
    LUA_MEMBER(CheckWelfareRedPoint);
    LUA_MEMBER(CheckSkillLevelUpRedPoint);
    LUA_MEMBER(CheckBossStatePoint);
    // Founding a guild is bound here and not under `MsgXianmeng`, so scripts go through the logic
    // for it. The same holds for joining, leaving and removing a member.
    LUA_MEMBER(CreatXianmeng);
    LUA_MEMBER(createCost);
    LUA_MEMBER(JoinXianmeng);
    LUA_MEMBER(autoJoinXianmeng);
    LUA_MEMBER(checkCanJoin);
    LUA_MEMBER(OnChangeXianmengNotice);
    LUA_MEMBER(OnInformXianmengLeader);
    LUA_MEMBER(OnExitXianmeng);
    LUA_MEMBER(onAddXianmengMember);
    LUA_MEMBER(onSetXianmeng);
    LUA_MEMBER(onChangeXianmengPost);
    LUA_MEMBER(KickOutXianmeng);
    LUA_MEMBER(Donate);
    LUA_MEMBER(ChallengeBoss);
    LUA_MEMBER(EnterXianmengBossMap);
    LUA_MEMBER(OnQueryAllXianmengInfomatio);
    LUA_MEMBER(OnQueryAllXianmengCount);
    LUA_MEMBER(OnQueryXianmengInfomation);
    LUA_MEMBER(OnQueryXianmengMemberList);
    LUA_MEMBER(XianmengBossState);
    LUA_MEMBER(QueryXianmengFuli);
    LUA_MEMBER(AwardWelfare);
    LUA_MEMBER(QueryXianmengDonateState);
    LUA_MEMBER(ExitXianmengBossMap);
    LUA_MEMBER(RequestExchangeItems);
    LUA_MEMBER(QueryDepotEvent);
    LUA_MEMBER(onQueryXianmengRecord);
    LUA_MEMBER(ClearXianmengData);
    LUA_MEMBER(ClearXianmengList);
    LUA_MEMBER(clearXianmengRecord);
    LUA_MEMBER(ReciveInviteMessage);
    LUA_MEMBER(ReciveStorageInfo);
    LUA_MEMBER(ReciveBankNoteAndLiveness);
    LUA_MEMBER(ReciveExchargeSellResult);
    LUA_MEMBER(ReciveExchargebuyResult);
    LUA_MEMBER(forgetOwnGuild);
    LUA_MEMBER(withdrawSummonsUnlessPermitted);
    LUA_MEMBER(attributesChanged);
}

// Has the same shape as what `sendAction` writes: an action, three numbers and a text. What the
// numbers mean depends on `action`, so scripts should look at that first.
LUA_CLASS(XianmengAction) {
    LUA_READONLY(action);
    LUA_READONLY(data1);
    LUA_READONLY(data2);
    LUA_READONLY(data3);
    LUA_READONLY(other);
}

// Read-only for scripts, as are the member records below: a change has to be asked for through the
// logic or a request, not written into the record.
LUA_CLASS(XianmengInfomation) {
    LUA_READONLY(id);
    LUA_READONLY(position);
    LUA_READONLY(name);
    LUA_READONLY(bossid);
    LUA_READONLY(bossname);
    LUA_READONLY(level);
    LUA_READONLY(exp);
    LUA_READONLY(member);
    LUA_READONLY(join);
    LUA_READONLY(camp);
    LUA_READONLY(godanimallevel);
    LUA_READONLY(fightNumber);
    LUA_READONLY(notice);
}

LUA_CLASS(XianmengMemberInfomation) {
    LUA_READONLY(id);
    LUA_READONLY(vip);
    LUA_READONLY(level);
    LUA_READONLY(post);
    LUA_READONLY(online);
    LUA_READONLY(con);
    LUA_READONLY(allcon);
    LUA_READONLY(lastlogouttime);
    LUA_READONLY(fightPower);
    LUA_READONLY(profession);
    LUA_READONLY(name);
    LUA_READONLY(joinTime);
}

LUA_CLASS(MsgXianmeng) {
    // A function's default arguments are lost when it is bound, so they are repeated here and must
    // be kept in step with the header. `sendAction(5)` from a script becomes 5, 0, 0, 0 and an
    // empty text.
    LUA_MEMBER(sendAction).defaults(0, 0, 0, std::string());
    LUA_MEMBER(sendBattleAction).defaults(0, 0, 0);
    LUA_MEMBER(XianmengBossState);
    LUA_MEMBER(EnterXianmengBossMap);
    LUA_MEMBER(ExitXianmengBossMap);
    LUA_MEMBER(FlyToLeader);
    LUA_MEMBER(QueryXianmengResource);
    // This and the entries after it are the requests the header keeps for scripts, so a search of
    // the C++ callers will not show whether they are in use.
    LUA_MEMBER(MakeOffical);
    LUA_MEMBER(QueryGangEmperorInfo);
    LUA_MEMBER(QueryEmperorGift);
    LUA_MEMBER(AwardEmperorGift);
    LUA_MEMBER(QueryCrossXianmengBattleInfo);
    LUA_MEMBER(QueryCrossXianmengBattleGift);
    LUA_MEMBER(AwardCrossXianmengBattleGift);
    LUA_MEMBER(Distribute);
    LUA_MEMBER(QequestXianmengEquip);
    LUA_MEMBER(RequestXianmengEquipCancel);
    LUA_MEMBER(RequestXianmengAskEquipList);
    LUA_MEMBER(QueryXianmengChallengeInfo);
    LUA_MEMBER(QueryJoinActivityPlayer);
    LUA_MEMBER(GoMobai);
    LUA_MEMBER(QueryMobaiInfo);
}

}  // namespace jade
