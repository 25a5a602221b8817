/*
 * Sends the hero's guild requests to the server once the client's own checks pass. A checked
 * request reads the state kept in XianmengLogic, such as the guild list, the member map, the
 * hero's post and the boss state; the first check that fails either shows an error or returns
 * quietly, and otherwise MsgXianmeng or MsgAction sends the message. Membership, posts and the
 * guild list are read here but not changed, so the screen keeps the old values until replies
 * arrive. The plain requests have no such checks, though some empty a cached list first.
 */
#include "social/guild/xianmeng_logic.h"

#include <algorithm>

#include "assets/data/my_json.h"
#include "combat/skills/skill_logic.h"
#include "combat/status/status_logic.h"
#include "combat/status/status_records.h"
#include "core/constants/game_fun_id.h"
#include "core/text/string_utils.h"
#include "core/text/text.h"
#include "core/text/utf8.h"
#include "core/text/word_filter.h"
#include "core/time/time_utils.h"
#include "hud/gate/distribute_logic.h"
#include "hud/settings/system_set_logic.h"
#include "items/logic/item_logic.h"
#include "items/model/item_positions.h"
#include "items/model/item_utils.h"
#include "net/messages/msg_action.h"
#include "quests/loop/loop_task_gang_logic.h"
#include "social/guild/msg_xianmeng.h"
#include "social/guild/xianmeng_const.h"
#include "social/guild/xianmeng_replies.h"
#include "social/guild/xianmeng_strings.h"
#include "social/messages/message_logic.h"
#include "ui/boxes/message_box.h"
#include "ui/framework/dialog_utils.h"
#include "world/hero/player_attributes.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"

namespace jade {

using namespace XianmengConst;
using XianmengString::XIANMENG_STRINGS;

namespace {

// 24 × 60 × 60 × 1000 milliseconds, 64 bits wide so that it multiplies directly against server
// times.
constexpr int64_t DAY_MS = 86'400'000;

// Returns void, which lets a check in a void method show its message and leave in one statement,
// `return refuse(...)`.
void refuse(std::string_view text) {
    MessageLogic::ShowErrorMessage(std::string(text));
}

// The entry is used directly as an index, so callers must pass one that the table holds.
std::string said(int entry) {
    return std::string(XIANMENG_STRINGS[static_cast<size_t>(entry)]);
}

/// Names are measured as the phone's text fields measure them: in UTF-16 units.
size_t utf16Length(std::string_view text) {
    size_t units = 0;
    // A character beyond U+FFFF takes a surrogate pair: one ideograph at U+4E00 counts 1, one at
    // U+20000 counts 2, however many UTF-8 bytes either needs.
    for (const char32_t character : Utf8::decode(text)) units += character > 0xFFFF ? 2 : 1;
    return units;
}

}  // namespace

// Requests with checks

void XianmengLogic::CreatXianmeng(int type, const std::string& rawName) {
    // Only an empty input ends quietly. A name of nothing but spaces gets past this line and is
    // judged after trimming, like any other name; the trimmed name is also the one that is sent.
    if (rawName.empty()) return;
    const std::string name = StringUtils::Trim(rawName);
    if (WordFilter::CheckDirtyWord(name)) return refuse(XianmengString::XIANMENG_CREATE_ERROR);
    const size_t units = utf16Length(name);
    if (units < NAME_MIN_UNITS || units > NAME_MAX_UNITS) return refuse(said(11));
    if (GameMain::playerInfo->level() < createLevel) return refuse(formatText(said(113), createLevel));
    if (GameMain::playerInfo->country == 0) return refuse(said(119));
    if (type == CREAT_XIANMENG_TYPE_ITEM && ItemLogic::instance->CheckItemCountInPackage(CREAT_ITEM) == 0) {
        return refuse(formatText(said(21), MyJson::GetString(ItemUtils::GetItemData(CREAT_ITEM), "name"), 1));
    }
    // The cost is worked out again at this moment from the guild list, so the check follows the
    // list as it stands when the hero confirms, not when a panel was drawn.
    if (type == CREAT_XIANMENG_TYPE_MONEY) {
        if (!GameMain::playerInfo->HasEnoughMoney(createCost())) return refuse(said(22));
    }
    MsgXianmeng::onCreatXianmeng(type, name);
}

int64_t XianmengLogic::createCost() const {
    // Strictly more than FREE_GUILDS entries must be in the list before a price applies; a list of
    // exactly that length, or an empty one, gives 0.
    return xianmengList.size() > FREE_GUILDS ? CREAT_MONEY : 0;
}

// Looks the guild up in the loaded list from the back, so the latest arrival wins if an id appears
// twice. An id that isn't listed sends nothing and shows nothing; a failed check shows the reason
// that mayJoin filled in.
void XianmengLogic::JoinXianmeng(int64_t id) {
    const auto found = std::find_if(xianmengList.rbegin(), xianmengList.rend(),
                                    [id](const Ref<XianmengInfomation>& guild) { return guild->id == id; });
    if (found == xianmengList.rend()) return;
    std::string reason;
    if (!mayJoin(found->get(), &reason)) return refuse(reason);
    MsgXianmeng::OnJoinXianmeng(id);
}

// The quiet form of JoinXianmeng: it passes no place for a reason, so a refusal shows nothing.
// True means that the request was sent, not that the guild accepted it.
bool XianmengLogic::checkCanJoin(const XianmengInfomation* guild) {
    if (!mayJoin(guild, nullptr)) return false;
    MsgXianmeng::OnJoinXianmeng(guild->id);
    return true;
}

void XianmengLogic::autoJoinXianmeng() {
    // The copy holds its own references, so the walk stays valid and its entries stay alive even
    // if xianmengList is changed or emptied meanwhile.
    const Guilds guilds = xianmengList;
    for (auto guild = guilds.rbegin(); guild != guilds.rend(); ++guild) {
        // Stops at the first guild that passes, so at most one request goes out. With guilds A, B
        // and C, where C fails and B passes, B is asked and A isn't tried.
        if (checkCanJoin(guild->get())) return;
    }
    refuse(said(125));
}

void XianmengLogic::OnChangeXianmengNotice(const std::string& text) {
    const int post = myPost();
    if (post != XIANMENG_POST_BOSS && post != XIANMENG_POST_ASSOCIATEBOSS) return;
    if (text.empty()) return;
    // Quotes and apostrophes are refused along with dirty words, under the same message.
    if (WordFilter::HasDirtyWord(text) || text.find_first_of("\"'") != std::string::npos) {
        return refuse(XianmengString::XIANMENG_CREATE_ERROR);
    }
    // The limit is in bytes, unlike the name's UTF-16 units: a typical Chinese character uses
    // three of them in UTF-8.
    if (text.size() > NOTICE_MAX_BYTES) return refuse(said(25));
    MsgXianmeng::ChangeXianmengNotice(text);
}

void XianmengLogic::OnInformXianmengLeader() {
    if (checkIsInFight() || !mySelfXianmengInfomation || !mySelfXianmengMemberInfomation) return;
    // The leader must be in the loaded member map, since his level and last logout come from
    // there; without him the method ends without a message.
    const auto leader = xianmengMember.find(mySelfXianmengInfomation->bossid);
    if (leader == xianmengMember.end()) return;
    const int64_t logout = static_cast<int64_t>(
        TimeUtils::MillSecondByTimeString(toText(leader->second->lastlogouttime), TimeUtils::FORMAT_YYYYMMDDHHmmSS));
    // The absence required grows with the leader's level: one day up to 59, two from 60 to 79,
    // three from 80.
    const int days = leader->second->level < 60 ? 1 : leader->second->level < 80 ? 2 : 3;
    const int64_t now = static_cast<int64_t>(timerMgr->serverTime());
    // For a level 65 leader two days are 172,800,000 ms; 47 hours away is 169,200,000 ms, so the
    // refusal names 2 days. A logout time of 0 is refused in the same way.
    if (logout == 0 || now - logout < days * DAY_MS) return refuse(formatText(said(32), days));
    if (mySelfXianmengMemberInfomation->allcon < IMPEACH_ALLCON) return refuse(formatText(said(55), IMPEACH_ALLCON));
    if (GameMain::playerInfo->emoney() < IMPEACH_EMONEY) return refuse(XianmengString::XIANMENG_DONATE_STRINGS[2]);
    MessageBox::instance()->Show(said(57), {this, [](bool) { MsgXianmeng::InformXianmengLeader(); }});
}

void XianmengLogic::OnExitXianmeng() {
    if (checkIsInFight()) return;
    // A leader can leave only as the last member; while others remain he gets a refusal. The test
    // is skipped if either of the hero's own records hasn't been loaded.
    if (mySelfXianmengMemberInfomation && mySelfXianmengMemberInfomation->post == XIANMENG_POST_BOSS &&
        mySelfXianmengInfomation && mySelfXianmengInfomation->member > 1) {
        return refuse(said(13));
    }
    if (mySelfXianmengBossState == BOSS_FIGHTING) return refuse(said(72));
    // The guild dialog is closed before the request goes out, without waiting for the answer.
    if (xianmengDialog()) DialogUtils::CloseDialog(GameFunID::XIANMENG_BASE);
    MsgXianmeng::OnExitXianmeng();
}

void XianmengLogic::onAddXianmengMember(uint64_t playerID, const std::string& name) {
    const int post = myPost();
    // Posts are compared as a range, so this depends on the numeric order of the post constants:
    // whatever lies between the leader's and the elder's may invite.
    if (!hasXianmeng() || post < XIANMENG_POST_BOSS || post > XIANMENG_POST_ELDER || !mySelfXianmengInfomation) return;
    const int32_t cap = memberCap(mySelfXianmengInfomation->level);
    // With a cap of 30, a guild of 30 is refused and one of 29 goes on. A level without a row
    // gives a cap of 0, which doesn't match a guild that has members, so the request is left to
    // the server.
    if (cap >= 0 && static_cast<uint32_t>(cap) == mySelfXianmengInfomation->member) return refuse(said(24));
    MsgXianmeng::addXianmengMember(static_cast<int64_t>(playerID), name);
}

void XianmengLogic::onSetXianmeng(int32_t join) {
    // Kept only once the server accepts it, so that a refusal shows the old setting and may be tried again.
    if (mySelfXianmengInfomation && mySelfXianmengInfomation->join == join) return;
    MsgXianmeng::onSetXianmeng(join);
}

void XianmengLogic::onChangeXianmengPost(uint64_t playerID, int post) {
    if (checkIsInFight()) return;
    const auto member = xianmengMember.find(playerID);
    if (member == xianmengMember.end() || member->second->post == post) return;
    // The leader's post has no quota check, so handing it over skips the table lookup.
    if (post != XIANMENG_POST_BOSS) {
        const int* quota = POST_QUOTAS.find(post);
        if (!quota) {
            logWarning("guild: no post {} to appoint to", post);
            return;
        }
        // A quota of 0 means no limit. With a quota of 2, a second appointment passes while one
        // holder is counted, and a third is refused.
        if (*quota != 0 && getCurrentPostCount(post) >= *quota) {
            return refuse(formatText(said(47), XianmengString::postName(post)));
        }
    }
    MsgXianmeng::ChangeXianmengPost(static_cast<int64_t>(playerID), post);
}

void XianmengLogic::KickOutXianmeng(uint64_t playerID) {
    if (checkIsInFight()) return;
    MsgXianmeng::KickOutXianmeng(static_cast<int64_t>(playerID));
}

// The amount serves the balance check and the question; the request itself carries only the kind.
void XianmengLogic::Donate(int kind, int amount) {
    const PlayerInfo& hero = *GameMain::playerInfo;
    std::string question;
    switch (kind) {
        case DONATE_TYPE_EMONEY:
            if (hero.emoney() < static_cast<uint32_t>(amount))
                return refuse(XianmengString::XIANMENG_DONATE_STRINGS[0]);
            question = formatText(said(56), amount);
            break;
        case DONATE_TYPE_EMONEY2:
            if (hero.emoney2() < static_cast<uint32_t>(amount))
                return refuse(XianmengString::XIANMENG_DONATE_STRINGS[4]);
            question = formatText(said(131), amount);
            break;
        case DONATE_TYPE_MONEY:
            if (!hero.HasEnoughMoney(amount)) return refuse(XianmengString::XIANMENG_DONATE_STRINGS[5]);
            question = formatText(said(132), amount);
            break;
        default: break;
    }
    // With the confirmation switched off the donation is sent at once; otherwise it waits for a
    // yes in the box.
    if (!isShowXianmengDonateConfirm()) return MsgAction::QueryXianmengDonate(kind);
    MessageBox5::instance()->ShowRechargeConfirm(question, {this, [kind](bool confirmed) {
                                                                if (confirmed) MsgAction::QueryXianmengDonate(kind);
                                                            }});
}

void XianmengLogic::ChallengeBoss() {
    if (xianmengLevel() <= 1) return refuse(said(49));
    if (!isInChallengeBossTime()) return refuse(said(130));
    if (!MapLogic::instance->IsCanFly(true)) return;
    switch (mySelfXianmengBossState) {
        // A boss that is already up is entered without the summoning right, which is why this
        // comes before the permission check.
        case BOSS_UP: return EnterXianmengBossMap();
        case BOSS_SUMMONED_TODAY: return refuse(said(80));
        default: break;
    }
    if (!permittedToActiveBoss(GameMain::heroId())) return refuse(said(52));
    // A confirmed summons goes out whatever the box's tick says: it only concerns being asked again.
    summonQuestion_ = make<Object>();
    MessageBox::instance()->Show(said(120), {summonQuestion_, [](bool) { MsgXianmeng::Challengeboss(0); }});
}

void XianmengLogic::withdrawSummonsUnlessPermitted() {
    if (!permittedToActiveBoss(GameMain::heroId())) summonQuestion_ = nullptr;
}

void XianmengLogic::EnterXianmengBossMap() {
    if (IsInXianmengBossMap()) return refuse(said(92));
    MsgXianmeng::EnterXianmengBossMap();
}

// Plain requests

void XianmengLogic::OnQueryAllXianmengInfomatio(int64_t page, int64_t count, int64_t needAll) {
    MsgXianmeng::onQueryAllXianmengInfomation(page, count, needAll);
}
void XianmengLogic::OnQueryAllXianmengCount() {
    // The flag is also false while the server hasn't yet said which guild the hero belongs to.
    MsgXianmeng::onQueryAllXianmengCount(hasXianmeng());
}
void XianmengLogic::OnQueryXianmengInfomation(int64_t id) {
    MsgXianmeng::onQueryXianmengInfomation(id);
}
void XianmengLogic::OnQueryXianmengMemberList() {
    MsgXianmeng::onQueryXianmengMember();
}
void XianmengLogic::XianmengBossState() {
    MsgXianmeng::XianmengBossState();
}
void XianmengLogic::QueryXianmengFuli() {
    MsgXianmeng::QueryFuli();
}
void XianmengLogic::AwardWelfare() {
    MsgXianmeng::AwardFuli();
}
void XianmengLogic::QueryXianmengDonateState() {
    MsgAction::QueryXianmengDonateState();
}
void XianmengLogic::ExitXianmengBossMap() {
    MsgXianmeng::ExitXianmengBossMap();
}
void XianmengLogic::RequestExchangeItems() {
    // Emptied before asking, so entries from an earlier query don't mix with the new reply.
    ItemLogic::instance->xianmengExchangeItems.clear();
    MsgXianmeng::QueryDepot(ItemPositions::ITEMPOSITION_XIANMENG_EXCHANGE);
}
void XianmengLogic::QueryDepotEvent(int32_t position) {
    // Only this position's events are dropped; those of other positions stay.
    eventList.erase(position);
    MsgXianmeng::RequestXianmengEvent(position);
}
// Clears only the list of the kind asked for. An unknown kind is logged and returns before the
// send, leaving all three lists as they were.
void XianmengLogic::onQueryXianmengRecord(int kind, int64_t value) {
    switch (kind) {
        case XianmengRecordInfomation::XIANMENG_RECORD_TYPE_ONE: xianmengRecord.xianmengFightRecordList.clear(); break;
        case XianmengRecordInfomation::XIANMENG_RECORD_TYPE_TWO: xianmengRecord.xianmengMemberRecordList.clear(); break;
        case XianmengRecordInfomation::XIANMENG_RECORD_TYPE_THREE:
            xianmengRecord.xianmengDonateRecordList.clear();
            break;
        default: logWarning("guild: no record kind {}", kind); return;
    }
    MsgXianmeng::onQueryXianmengRecord(kind, value);
}

}  // namespace jade
