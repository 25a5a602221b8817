#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/logic/logic_base.h"
#include "core/lua/lua_hook.h"
#include "social/guild/xianmeng_records.h"

namespace jade {

class XianmengActionLogic;
class XianmengDialog;
class XianmengInfoLogic;
class XianmengMemberLogic;
class XianmengProperty;
class XianmengRecordLogic;

/// The hero's guild: who is in it, the list of guilds, its records, boss, welfare, donations and skills. Every guild
/// request goes out from here, after the checks that the client makes; the replies come back through the four reply
/// logics, which change this state and redraw the guild dialog by direct calls.
class XianmengLogic final : public LogicBase {
public:
    using Members = std::map<uint64_t, Ref<XianmengMemberInfomation>>;
    using Guilds = std::vector<Ref<XianmengInfomation>>;

    static inline Handle<XianmengLogic> instance;

    Ref<XianmengActionLogic> _actionLogic;
    Ref<XianmengInfoLogic> _infoLogic;
    Ref<XianmengMemberLogic> _memberInfoLogic;
    Ref<XianmengRecordLogic> _recordLogic;
    Ref<XianmengProperty> xianmengProperty;

    /// None until the server has said which guild the hero belongs to.
    std::optional<MyselfXianmengInfomation> myselfXianmeng;
    /// Raised whenever the server has said again which guild, if any, the hero belongs to.
    Signal<> membershipChanged;
    /// Raised as the hero's guild, or its level, comes or goes: what its level opens follows it.
    Signal<> ownGuildChanged;
    /// An entry of `xianmengList` when it is there; kept when the list is emptied.
    Ref<XianmengInfomation> mySelfXianmengInfomation;
    /// An entry of `xianmengMember`, kept alike.
    Ref<XianmengMemberInfomation> mySelfXianmengMemberInfomation;
    Members xianmengMember;
    /// In the order of arrival; the panels sort it.
    Guilds xianmengList;
    int32_t allXianmengCount = 0;
    XianmengRecordInfomation xianmengRecord;

    int32_t mySelfXianmengBossState = 0;
    /// The seconds that the boss has left while it is up.
    int64_t bossOverTime = 0;
    int64_t bossId = 0;
    int32_t xianmengTodayCon = 0;
    bool canDonate = false;
    /// The guild skill types, rising.
    std::vector<int32_t> skills;
    int32_t banknotes = 0;
    int32_t liveness = 0;
    std::map<int32_t, std::vector<std::string>> applyEquipList;
    std::map<int32_t, std::vector<std::string>> eventList;
    /// Pending invitations by guild id: the guild's name and the inviter's, joined by "|".
    std::map<int64_t, std::string> inviteMessage;
    bool isGetBox = false;
    bool isShowImperialFightNotified = false;
    bool isShowRedpacketNotified = false;
    bool isShowXmChallengeNotified = false;

    // Questions

    bool hasXianmeng() const { return myselfXianmeng && myselfXianmeng->id > 0; }
    int64_t xianmengID() const { return myselfXianmeng ? myselfXianmeng->id : 0; }
    bool IsXianmengMember(uint64_t playerID) const;
    int xianmengLevel() const { return mySelfXianmengInfomation ? mySelfXianmengInfomation->level : 0; }
    /// The hero's post; 0 outside a guild.
    int myPost() const { return mySelfXianmengMemberInfomation ? mySelfXianmengMemberInfomation->post : 0; }
    Ref<XianmengDialog> xianmengDialog() const;
    int32_t xianmengFuli() const { return xianmengFuli_; }
    void setXianmengFuli(int32_t value);
    bool needNotifyDepotStore() const { return needNotifyDepotStore_; }
    void setNeedNotifyDepotStore(bool value);
    bool IsRefuseAllInvite() const;
    void setRefuseAllInvite(bool value);
    bool isShowXianmengDonateConfirm() const;
    void setShowXianmengDonateConfirm(bool value);
    /// Until the day after the hero joined.
    bool inJoinCd() const;
    bool permittedToActiveBoss(uint64_t playerID) const;
    bool isInChallengeBossTime() const;
    /// The current map for 0.
    static bool IsInXianmengBossMap(int64_t mapID = 0);
    bool checkIsInFight() const;
    int getCurrentPostCount(int post) const;
    bool CheckSkillCanLevelUp(int32_t type) const;
    /// The member cap of a guild level; 0 without its row.
    static int32_t memberCap(int level);
    /// Whether the hero may apply; `reason` gets the refusal.
    bool mayJoin(const XianmengInfomation* guild, std::string* reason) const;

    // Red points

    void CheckWarning();
    bool CheckMapRedPoint() const;
    bool CheckWelfareRedPoint() const { return xianmengFuli_ > 0; }
    bool CheckSkillLevelUpRedPoint() const;
    bool CheckBossStatePoint() const;

    // Requests, after their checks

    void CreatXianmeng(int type, const std::string& name);
    /// The copper that founding a guild costs now: nothing while the camp has fewer than three.
    int64_t createCost() const;
    void JoinXianmeng(int64_t id);
    bool checkCanJoin(const XianmengInfomation* guild);
    void autoJoinXianmeng();
    void OnChangeXianmengNotice(const std::string& text);
    void OnInformXianmengLeader();
    void OnExitXianmeng();
    void onAddXianmengMember(uint64_t playerID, const std::string& name);
    void onSetXianmeng(int32_t join);
    void onChangeXianmengPost(uint64_t playerID, int post);
    void KickOutXianmeng(uint64_t playerID);
    void Donate(int kind, int amount);
    void ChallengeBoss();
    void EnterXianmengBossMap();

    // Plain requests

    void OnQueryAllXianmengInfomatio(int64_t page, int64_t count, int64_t needAll);
    void OnQueryAllXianmengCount();
    void OnQueryXianmengInfomation(int64_t id);
    void OnQueryXianmengMemberList();
    void XianmengBossState();
    void QueryXianmengFuli();
    void AwardWelfare();
    void QueryXianmengDonateState();
    void ExitXianmengBossMap();
    void RequestExchangeItems();
    void QueryDepotEvent(int32_t position);
    void onQueryXianmengRecord(int kind, int64_t value);

    // Replies

    void ReciveInviteMessage(int64_t id, const std::string& text);
    void ReciveStorageInfo();
    void ReciveBankNoteAndLiveness(int32_t notes, int32_t live);
    void ReciveExchargeSellResult(int64_t result, int64_t count, int64_t itemID);
    void ReciveExchargebuyResult(int64_t result, int64_t count, int64_t itemID);

    /// Empties the guild list and the members; the hero's own records stay.
    void ClearXianmengData();
    void ClearXianmengList() { xianmengList.clear(); }
    void clearXianmengRecord() { xianmengRecord = {}; }
    /// The hero is out of the guild, by leaving or by being expelled.
    void forgetOwnGuild();
    /// Withdraws the question whether to summon the boss once the hero's post no longer lets him summon it.
    void withdrawSummonsUnlessPermitted();
    /// Tells the guild's attribute node that an input changed.
    void attributesChanged();

private:
    void init() override;
    void initReConnect() override;
    void onRelogin() override;
    void LoginOK() override;
    void onMapChanged(int64_t mapID, int64_t pMapID, int64_t lastMapID) override;

    void initSkills();
    void onActionDonate(const struct ActionInfo& info);
    void showInviteMessageBox();
    void onConfirmInvited(bool confirmed, int64_t id);
    void OnXianmengCanDonateOfToday(int32_t state);
    void OnXianmengDonateSuccess(int32_t /*kind*/) {}
    void stopTimers();

    int32_t xianmengFuli_ = 0;
    bool needNotifyDepotStore_ = false;
    bool _isInitSkills = false;
    bool inBossMap_ = false;
    /// The invitations' box asks one of them, until it is answered.
    bool inviteAsked_ = false;
    /// Owns the question whether to summon the boss, which goes with the right to summon.
    Ref<Object> summonQuestion_;
    int64_t fuliTimer_ = 0;
    int64_t warningTimer_ = 0;
    LuaHook luaCheckXianmengMapRedPoint{"luaCheckXianmengMapRedPoint"};
    LuaHook luaCheckIsInFightActivity{"WorldLogic_CheckIsInFightActivity"};
};

}  // namespace jade
