/*
 * Applies each decoded guild reply to the state held by XianmengLogic and then brings the screens
 * up to date. OnXianmengAction is the entry: it picks a handler by the action code, and the three
 * numbers and the text change their meaning with that code. Handlers write to parent_ first and
 * redraw the dialog after, so a redraw comes after the new values are in place. The boss countdown
 * is the part that lives on between replies: a state reply sets the end time and starts a timer,
 * whose ticks go to onCoolDown until another state reply or reset() stops it.
 */
#include "social/guild/xianmeng_replies.h"

#include <algorithm>

#include "core/constants/system_strings.h"
#include "core/text/text.h"
#include "core/time/date_time.h"
#include "engine/loop/clock.h"
#include "items/logic/item_logic.h"
#include "net/byte_array.h"
#include "quests/loop/loop_task_gang_logic.h"
#include "social/guild/msg_xianmeng.h"
#include "social/guild/xianmeng_const.h"
#include "social/guild/xianmeng_dialog.h"
#include "social/guild/xianmeng_join_panel.h"
#include "social/guild/xianmeng_logic.h"
#include "social/guild/xianmeng_strings.h"
#include "social/messages/message_logic.h"
#include "ui/boxes/message_box.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"

namespace jade {

using A = XianmengAction;
using namespace XianmengConst;

namespace {

// How often the countdown ticks. The time left is worked out anew from bossEndMs_ at each tick, so
// this sets only how often it is shown, not how exact it is.
constexpr int COUNTDOWN_MS = 1000;

// The replies carry 64-bit numbers while most fields have 32 bits or fewer. Higher bits are
// dropped without a word: 4294967301 becomes 5.
int32_t low(int64_t value) {
    return static_cast<int32_t>(value);
}

}  // namespace

// Actions

XianmengActionLogic::XianmengActionLogic(XianmengLogic& parent) : parent_(parent) {
    instance = this;
}

void XianmengActionLogic::reset() {
    cooldownTimer_.clear();
    bossPrompt_ = nullptr;
    // xianmengBossState lets the prompt show again only when the state changes to BOSS_UP. If the
    // stored state is still BOSS_UP after a relogin there is no such change, so the flag has to be
    // set here.
    isNeedNotify = true;
}

// With no argument a dialog that exists is redrawn even while closed; with true a closed one is
// left alone. Without a dialog nothing happens.
void XianmengActionLogic::refresh(bool onlyWhenOpen) {
    const Ref<XianmengDialog> dialog = parent_.xianmengDialog();
    if (dialog && (!onlyWhenOpen || dialog->isOpened)) dialog->UpdateXianmengInfomation();
}

void XianmengActionLogic::OnXianmengAction(const XianmengAction& action) {
    const int64_t d1 = action.data1, d2 = action.data2, d3 = action.data3;
    switch (action.action) {
        case A::GANGACT_QUERYALLGANG:
            // Each such reply asks for the next stretch of the list: a d1 of 20 leads to a request
            // from 21. The chain ends with the first reply whose d2 is not 1.
            if (d2 == 1) parent_.OnQueryAllXianmengInfomatio(d1 + 1, LIST_PAGE, parent_.hasXianmeng());
            return;
        case A::GANGACT_JOINTOGANG:
        case A::GANGACT_CREATEGANG: return creatXianmengSuccess();
        case A::GANGACT_UPLEV: return updateMyselfXianmenglevel(d1, d2);
        case A::GANGACT_GANGMEMBERCOUNT:
            if (parent_.mySelfXianmengInfomation)
                parent_.mySelfXianmengInfomation->member = static_cast<uint32_t>(low(d1));
            return refresh();
        case A::GANGACT_CHANGEANOUNCE: return xianmengNoticeChangeSuccess(d1, action.other);
        case A::GANGACT_EXITGANG: return exitXianmengSuccess(d1, d2);
        case A::GANGACT_KICKOUTGANG: return kickOutXianmengSuccess(d1, d2);
        case A::GANGACT_CHANGEPOST: return xianmengPostChange(d1, d2);
        case A::GANGACT_QUERYGANGCOUNT: parent_.allXianmengCount = low(d1); return;
        case A::GANGACT_SETJOIN: return setXianmengSuccess(d1);
        case A::GANGACT_RECRUITMEMBER:
            // d2 names the player who is invited; an invitation for another id is dropped.
            if (static_cast<uint64_t>(d2) == GameMain::heroId()) parent_.ReciveInviteMessage(d1, action.other);
            return;
        case A::GANGACT_QUERYMYGANGINFO: return querMyGangInfoBack(action);
        case A::GANGACT_ADDUSERCONTRIBUTION:
            // Must run before xianmengConUpdate: it may take the member record's old contribution
            // as the value to compare with. After the update that record would hold the new value,
            // and the change would come out as 0.
            onGangConAdded(d1, d2);
            xianmengConUpdate(d1, d2, d3);
            GameMain::evtMgr->dispatch(XianmengEvents::XIANMENG_UPDATE_CON, d1, d2, d3);
            return parent_.QueryXianmengFuli();
        case A::GANGACT_CHALLENGE_GANGBOSS_STATE: return xianmengBossState(d1, d2, d3);
        case A::GANGACT_CHALLENGE_QUERYGBBOX: parent_.isGetBox = d1 == 1; return;
        // The result is not read here. In this switch isGetBox changes only with
        // GANGACT_CHALLENGE_QUERYGBBOX, so the state is asked for again.
        case A::GANGACT_CHALLENGE_AWARDGBBOX: return MsgXianmeng::QueryGbBox();
        case A::GANGACT_FULI: return queryXianmengFuli(d1, d2);
        case A::GANGACT_AWARD_FULI: return awardXianmengFuli(d1);
        case A::GANGACT_GANG_ITEMBAG:
            parent_.ReciveStorageInfo();
            GameMain::evtMgr->dispatch(XianmengEvents::XIANMENG_RECEIVEITEM_FINISH, d1);
            return;
        case A::GANGACT_ASK_GETEQUIP:
            // The text is a list parted by '|', and it replaces the whole list held under this
            // key. The key is in d2 here, as d1 says whether the request succeeded.
            if (d1 == 1) parent_.applyEquipList[low(d2)] = split(action.other, '|');
            return;
        case A::GANGACT_DELETEASK_GETEQUIP:
            if (d1 == 1) parent_.applyEquipList.erase(low(d2));
            return;
        case A::GANGACT_SELL_ITEMTOBAG: return parent_.ReciveExchargeSellResult(d1, d2, d3);
        case A::GANGACT_BUY_ITEMTOBAG:
            // Taken out before the parent hears the result, so that the bought item is already
            // gone from the exchange list when ReciveExchargebuyResult runs.
            if (d1 == 1) ItemLogic::instance->xianmengExchangeItems.erase(static_cast<uint64_t>(d3));
            return parent_.ReciveExchargebuyResult(d1, d2, d3);
        case A::GANGACT_QUERY_YINPIAOANDACT: return parent_.ReciveBankNoteAndLiveness(low(d1), low(d2));
        // There is no success flag in this reply, so the key is in d1, not in d2 as for
        // GANGACT_ASK_GETEQUIP.
        case A::GANGACT_QUERY_ASKEQULIST: parent_.applyEquipList[low(d1)] = split(action.other, '|'); return;
        // These need nothing done here. They are listed so that they do not fall to the default
        // and reach the script hook.
        case A::GANGACT_LEADER_ALLOTGIFTITEM:
        case A::GANGACT_QUERY_BAG3NUM:
        case A::GANGACT_QUERY_BAGEVENT:
        case A::GANGACT_QUERY_PERSONALVBOSSRECORD:
        case A::GANGACT_QUERY_ACTMEMBERLIST:
        case A::GANGACT_QUERY_CHALLENGEBOSSNOTIFY:
        case A::GANGACT_RAISEFLAG:
        case A::GANGACT_GANGTHISDIS: return;
        default: xianmengMsgLua_(action); return;
    }
}

void XianmengActionLogic::querMyGangInfoBack(const XianmengAction& action) {
    // A reconnect asks again: the hero may have left the guild, or been expelled, while the line was down.
    const bool held = static_cast<bool>(parent_.mySelfXianmengInfomation);
    parent_.myselfXianmeng = MyselfXianmengInfomation::FromAction(action);
    const bool has = parent_.hasXianmeng();
    // An id of 0 has two outcomes: a hero who held a guild record forgets it and the method ends
    // here; one who held none goes on to the two calls at the end, which report that he has no
    // guild.
    if (!has && held) return parent_.forgetOwnGuild();
    if (has) {
        parent_.OnQueryXianmengInfomation(parent_.myselfXianmeng->id);
        parent_.OnQueryXianmengMemberList();
        parent_.XianmengBossState();
        parent_.QueryXianmengDonateState();
        parent_.QueryXianmengFuli();
        // The players around who are of his guild now become his mates, whom the settings may hide.
        if (MapLogic::instance) MapLogic::instance->ApplyHideSettings();
        // A dialog opened before this answer took the hero for one without a guild and offered him to join one.
        const Ref<XianmengDialog> dialog = parent_.xianmengDialog();
        if (dialog && dialog->isOpened && dialog->joinPanel && dialog->joinPanel->isOpened) dialog->OpenXianmengPanel();
    }
    if (LoopTaskGangLogic::instance) LoopTaskGangLogic::instance->UpdateXianmengState(has);
    parent_.membershipChanged();
}

void XianmengActionLogic::creatXianmengSuccess() {
    // The reply itself brings no guild id that is used here. If the id is not known yet, the panel
    // is switched later by querMyGangInfoBack, when the answer with the id arrives.
    if (!parent_.hasXianmeng()) return;
    if (const Ref<XianmengDialog> dialog = parent_.xianmengDialog()) dialog->OpenXianmengPanel();
}

void XianmengActionLogic::updateMyselfXianmenglevel(int64_t level, int64_t exp) {
    const Ref<XianmengInfomation>& guild = parent_.mySelfXianmengInfomation;
    if (!guild) return;
    // Compared before the field is overwritten, and in its own 8 bits. True for any other level,
    // lower as well as higher.
    const bool rose = guild->level != static_cast<uint8_t>(low(level));
    guild->level = static_cast<uint8_t>(low(level));
    guild->exp = static_cast<uint32_t>(low(exp));
    parent_.attributesChanged();
    // Another level may bring another boss: its state names the one whose rewards the boss panel lists.
    if (rose) parent_.XianmengBossState();
    refresh();
}

void XianmengActionLogic::xianmengNoticeChangeSuccess(int64_t changerID, const std::string& notice) {
    if (!parent_.mySelfXianmengInfomation) return;
    parent_.mySelfXianmengInfomation->notice = notice;
    refresh();
    // All members take over the new notice, but only the one who changed it is told that it was
    // saved.
    const Ref<XianmengMemberInfomation>& me = parent_.mySelfXianmengMemberInfomation;
    if (me && static_cast<uint64_t>(changerID) == me->id) {
        MessageLogic::ShowErrorMessage(std::string(XianmengString::XIANMENG_STRINGS[27]));
    }
}

// For a member other than the hero who left or was expelled. The count is taken from the server
// and not lowered by one, so a reply that comes twice does no harm; erasing an id that is not in
// the map does nothing.
void XianmengActionLogic::removeOther(uint64_t playerID, int64_t memberCount) {
    if (parent_.mySelfXianmengInfomation)
        parent_.mySelfXianmengInfomation->member = static_cast<uint32_t>(low(memberCount));
    parent_.xianmengMember.erase(playerID);
}

// The count comes first and the player second, the reverse of kickOutXianmengSuccess. Both are
// int64_t, so swapped arguments would compile without a warning. Until the hero's own member
// record has arrived the reply is ignored, as there is no id to compare with.
void XianmengActionLogic::exitXianmengSuccess(int64_t memberCount, int64_t playerID) {
    if (!parent_.mySelfXianmengMemberInfomation) return;
    if (static_cast<uint64_t>(playerID) != parent_.mySelfXianmengMemberInfomation->id) {
        removeOther(static_cast<uint64_t>(playerID), memberCount);
        return refresh();
    }
    parent_.forgetOwnGuild();
}

void XianmengActionLogic::kickOutXianmengSuccess(int64_t playerID, int64_t memberCount) {
    if (!parent_.mySelfXianmengMemberInfomation) return;
    if (static_cast<uint64_t>(playerID) != parent_.mySelfXianmengMemberInfomation->id) {
        removeOther(static_cast<uint64_t>(playerID), memberCount);
        return refresh(true);
    }
    parent_.forgetOwnGuild();
}

void XianmengActionLogic::xianmengPostChange(int64_t playerID, int64_t post) {
    const auto member = parent_.xianmengMember.find(static_cast<uint64_t>(playerID));
    if (member != parent_.xianmengMember.end()) {
        // Checked on the full 64 bits, before the cast: a post of 257 would otherwise be stored as
        // 1. A bad post also skips the redraw and the checks below.
        if (post < XIANMENG_POST_BOSS || post > XIANMENG_POST_MEMBER) {
            logWarning("guild: player {} is given a post {} that there is not", playerID, post);
            return;
        }
        member->second->post = static_cast<uint8_t>(post);
        // The guild record holds its own copy of the leader's id and name, which must follow the
        // post or the dialog would go on with the former leader.
        if (post == XIANMENG_POST_BOSS && parent_.mySelfXianmengInfomation) {
            parent_.mySelfXianmengInfomation->bossid = member->second->id;
            parent_.mySelfXianmengInfomation->bossname = member->second->name;
        }
    }
    // Reached for a player who is not in the member map too; then no post has changed, but the
    // redraw and the checks still run.
    refresh(true);
    // Who may summon the boss is a matter of posts: the red points call the new leaders and no longer the old, and one
    // who lost his right is no longer asked whether to summon.
    parent_.CheckWarning();
    parent_.withdrawSummonsUnlessPermitted();
}

void XianmengActionLogic::setXianmengSuccess(int64_t join) {
    if (!parent_.mySelfXianmengInfomation) return;
    // The packed condition is stored as it came: mode 1, VIP level 3 and hero level 50 arrive as
    // 1003050.
    parent_.mySelfXianmengInfomation->join = low(join);
    MessageLogic::ShowErrorMessage(std::string(XianmengString::XIANMENG_STRINGS[19]));
    refresh(true);
}

// Tells the hero how much his contribution rose or fell. The reply brings the new value and not
// the difference, so the difference is taken from the value kept in oldPlayerInfo; without that,
// or for another player, nothing happens.
void XianmengActionLogic::onGangConAdded(int64_t playerID, int64_t contribution) {
    PlayerInfo& hero = *GameMain::playerInfo;
    if (static_cast<uint64_t>(playerID) != hero.id || !hero.oldPlayerInfo) return;
    const auto value = static_cast<uint32_t>(contribution);
    hero.gangCon = value;
    PlayerInfo& before = *hero.oldPlayerInfo;
    // 0 is taken as not filled in yet, and the member record serves instead. With 120 in the
    // record and 150 in the reply the message says 30 and not 150.
    if (before.gangCon == 0) {
        if (const auto me = parent_.xianmengMember.find(hero.id); me != parent_.xianmengMember.end()) {
            before.gangCon = me->second->con;
        }
    }
    // Both values are unsigned, so they are widened before subtracting: 100 after 130 gives -30,
    // where 32 unsigned bits would give 4294967266. The sign picks the text and the amount is
    // shown as a positive number; no change shows no message.
    const int64_t change = int64_t{value} - int64_t{before.gangCon};
    if (change < 0) {
        MessageLogic::ShowErrorMessage(formatText(SystemStrings::PLAYER_ATTRIB_CHANGE_STRING[17], -change));
    } else if (change > 0) {
        MessageLogic::ShowErrorMessage(formatText(SystemStrings::PLAYER_ATTRIB_CHANGE_STRING[16], change));
    }
    // The next reply is measured from here; without this line it would report this change once
    // more.
    before.gangCon = value;
}

void XianmengActionLogic::xianmengConUpdate(int64_t playerID, int64_t contribution, int64_t total) {
    const auto member = parent_.xianmengMember.find(static_cast<uint64_t>(playerID));
    if (member == parent_.xianmengMember.end()) return;
    member->second->con = static_cast<uint32_t>(contribution);
    member->second->allcon = total;
    // The numbers of other members are stored without a redraw.
    if (static_cast<uint64_t>(playerID) == GameMain::heroId()) refresh();
}

void XianmengActionLogic::xianmengBossState(int64_t state, int64_t secondsLeft, int64_t bossID) {
    // Read before the new state is stored, as it tells a new summons from a repeated reply about
    // the same one.
    const int32_t previous = parent_.mySelfXianmengBossState;
    if (state == BOSS_UP && !parent_.needNotifyDepotStore()) parent_.setNeedNotifyDepotStore(true);
    parent_.mySelfXianmengBossState = low(state);
    parent_.bossId = bossID;
    if (state == BOSS_UP) {
        // A new summons may be announced once.
        if (previous != BOSS_UP) isNeedNotify = true;
        parent_.bossOverTime = secondsLeft;
        // The server tells a length of time, which is fixed here to a moment: 90 seconds at 10000
        // ms on the steady clock end at 100000. Each further reply moves that end.
        bossEndMs_ = Clock::steadyMs() + secondsLeft * MS_PER_SECOND;
        // A repeated reply leaves a running timer alone; starting it again would put off the next
        // tick each time.
        if (!cooldownTimer_.pending())
            cooldownTimer_.setInterval({this, &XianmengActionLogic::onCoolDown}, COUNTDOWN_MS);
        refresh(true);
    } else {
        parent_.bossOverTime = 0;
        cooldownTimer_.clear();
        // The timer is stopped, so the cleared time is shown by a direct call. With bossOverTime
        // at 0 the prompt is passed over.
        onCoolDown();
    }
    parent_.CheckWarning();
    if (const Ref<XianmengDialog> dialog = parent_.xianmengDialog(); dialog && dialog->isOpened) {
        dialog->UpdateBossBtnState();
    }
}

void XianmengActionLogic::onCoolDown() {
    if (parent_.bossOverTime > 0) {
        // Told from the end, not by the ticks: each tick comes up to a frame late, and the half hour's would lag behind
        // the boss by many seconds. The steady clock, as the server's clock steps by whole seconds at each sync.
        const int64_t left = std::max<int64_t>(bossEndMs_ - Clock::steadyMs(), 0);
        // Rounded up, so that 1500 ms left show as 2 and 1 ms as 1, and 0 appears only at the very
        // end. From then on the ticks skip this block, though the timer runs until a reply with
        // another state.
        parent_.bossOverTime = (left + MS_PER_SECOND - 1) / MS_PER_SECOND;
        const bool inDungeon = MapLogic::instance && MapLogic::instance->IsDuplicate(MapLogic::instance->pMapID());
        // In a dungeon the flag is not used up, so the prompt waits and comes with the first tick
        // after the hero has left, if the boss is still up.
        if (parent_.mySelfXianmengBossState == BOSS_UP && !inDungeon && isNeedNotify) {
            // Shown once a summons, whether it is answered or dismissed.
            isNeedNotify = false;
            // Made before the box is opened, since the callback is bound to it. The owner of an
            // earlier prompt is let go in the same step.
            bossPrompt_ = make<Object>();
            MessageBox5::instance()->ShowInfoConfirm(
                std::string(XianmengString::XIANMENG_STRINGS[70]),
                {bossPrompt_, [this](bool confirmed) { confirmChallengeBoss(confirmed); }});
        }
    }
    if (const Ref<XianmengDialog> dialog = parent_.xianmengDialog(); dialog && dialog->isOpened) {
        dialog->RefreshBossOverTime();
    }
}

void XianmengActionLogic::confirmChallengeBoss(bool confirmed) {
    if (confirmed) parent_.ChallengeBoss();
}

void XianmengActionLogic::queryXianmengFuli(int64_t todayCon, int64_t packs) {
    // Kept because the reply to an award brings only the packs; awardXianmengFuli takes today's
    // contribution from here.
    parent_.xianmengTodayCon = low(todayCon);
    parent_.setXianmengFuli(low(packs));
    if (const Ref<XianmengDialog> dialog = parent_.xianmengDialog()) dialog->UpdateWelfare(low(todayCon), low(packs));
}

void XianmengActionLogic::awardXianmengFuli(int64_t packs) {
    // After an award the stored number is 0 whatever the reply says; its packs go only to the
    // hall's display.
    parent_.setXianmengFuli(0);
    if (const Ref<XianmengDialog> dialog = parent_.xianmengDialog(); dialog && dialog->isOpened) {
        dialog->UpdateHallWelfare(parent_.xianmengTodayCon, low(packs));
    }
}

}  // namespace jade
