/*
 * Applies the server's messages about guilds, members and records to the data that XianmengLogic
 * holds. The three handlers each keep a reference to that parent and store nothing of the guild
 * themselves. Data changes at once, while the list, member and record views are redrawn after a
 * short delay, so messages arriving in between are already included. The hero's own guild and
 * member entry are meant to be the same objects as in the shared collections, and existing entries
 * are therefore updated in place, not replaced.
 */
#include "social/guild/xianmeng_replies.h"

#include "core/text/text.h"
#include "items/logic/item_logic.h"
#include "net/byte_array.h"
#include "quests/loop/loop_task_gang_logic.h"
#include "social/guild/xianmeng_const.h"
#include "social/guild/xianmeng_dialog.h"
#include "social/guild/xianmeng_logic.h"
#include "social/messages/message_logic.h"
#include "world/actors/role_player.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"

namespace jade {

using namespace XianmengConst;

namespace {

// Milliseconds between a change of the data and its redraw.
constexpr int LIST_REDRAW_MS = 200, MEMBER_REDRAW_MS = 100, RECORD_REDRAW_MS = 300;

void setHeroGuildName(const std::string& name) {
    // The hero's actor may not exist yet when the guild arrives; the name is then not set here.
    if (GameMain::player) GameMain::player->SetGangName(name);
}

}  // namespace

// Guilds

XianmengInfoLogic::XianmengInfoLogic(XianmengLogic& parent) : parent_(parent) {
    instance = this;
}

void XianmengInfoLogic::OnXianmengInfo(const XianmengInfo& info) {
    switch (info.action) {
        case XianmengInfo::GANGINFOACT_ADD: return addXianmengList(XianmengInfomation::fromInfo(info));
        case XianmengInfo::GANGINFOACT_UPDATE: return updateXianmengList(XianmengInfomation::fromInfo(info));
        default: logWarning("guild: no guild message of kind {}", info.action);
    }
}

// Searches from the end, where addXianmengList appends, and gives null when no guild has the id.
Ref<XianmengInfomation> XianmengInfoLogic::find(int64_t id) const {
    const auto& list = parent_.xianmengList;
    const auto found = std::find_if(list.rbegin(), list.rend(), [id](const auto& guild) { return guild->id == id; });
    return found == list.rend() ? nullptr : *found;
}

// A guild already held is updated inside its existing object, so whoever holds a Ref to it sees
// the change and no id is listed twice. An unknown one is appended.
void XianmengInfoLogic::addXianmengList(const Ref<XianmengInfomation>& record) {
    Ref<XianmengInfomation> entry = find(record->id);
    if (entry) {
        entry->updateInfo(*record);
    } else {
        parent_.xianmengList.push_back(record);
        entry = record;
    }
    delay_.setTimeout({this, &XianmengInfoLogic::delayupdateXianmengList}, LIST_REDRAW_MS);
    if (record->id != parent_.xianmengID() || !parent_.hasXianmeng()) return;
    // The hero's guild is the entry that the list holds, so that updates of either reach both.
    parent_.mySelfXianmengInfomation = entry;
    setHeroGuildName(entry->name);
    // Runs after the entry is linked, so that whatever is worked out anew finds the new guild.
    parent_.attributesChanged();
    if (const Ref<XianmengDialog> dialog = parent_.xianmengDialog()) dialog->UpdateXianmengInfomation();
}

// Unlike an addition, an update never puts an unknown guild into the list. The hero's guild can be
// missing from the list, since opening a guild panel clears it, while mySelfXianmengInfomation
// still holds the record; it is then updated through that Ref.
void XianmengInfoLogic::updateXianmengList(const Ref<XianmengInfomation>& record) {
    const Ref<XianmengInfomation> entry = find(record->id);
    const bool mine = parent_.hasXianmeng() && record->id == parent_.xianmengID();
    if (entry) entry->updateInfo(*record);
    const Ref<XianmengInfomation>& own = parent_.mySelfXianmengInfomation;
    // The comparison with entry keeps one message from being applied twice to the same object.
    if (mine && own && own != entry) own->updateInfo(*record);
    // Nothing held was changed, so there is nothing to redraw.
    if (!entry && !(mine && own)) return;
    delay_.setTimeout({this, &XianmengInfoLogic::delayupdateXianmengList}, LIST_REDRAW_MS);
    if (mine) {
        if (const Ref<XianmengDialog> dialog = parent_.xianmengDialog()) dialog->UpdateXianmengInfomation();
    }
}

void XianmengInfoLogic::delayupdateXianmengList() {
    // The dialog is looked up when the delay ends and not when it starts, as it may have gone in
    // between.
    if (const Ref<XianmengDialog> dialog = parent_.xianmengDialog()) dialog->UpdateGuildList();
}

// Members

XianmengMemberLogic::XianmengMemberLogic(XianmengLogic& parent) : parent_(parent) {
    instance = this;
}

// ADD updates known members and inserts new ones; UPDATE only touches members already held. An
// unknown action rejects the whole message, a bad post only that one member.
void XianmengMemberLogic::OnMemberList(const XianmengMemberListInfo& list) {
    const bool adds = list.action == XianmengMemberListInfo::GANGMEMBER_ACT_ADD;
    if (!adds && list.action != XianmengMemberListInfo::GANGMEMBER_ACT_UPDATE) {
        logWarning("guild: no member message of kind {}", list.action);
        return;
    }
    for (const Ref<XianmengMemberInfomation>& received : list.memberlist) {
        // The range test relies on the posts being numbered upward from the leader to the plain
        // member.
        if (received->post < XIANMENG_POST_BOSS || received->post > XIANMENG_POST_MEMBER) {
            logWarning("guild: member {} holds a post {} that there is not", received->id, received->post);
            continue;
        }
        const auto held = parent_.xianmengMember.find(received->id);
        if (held != parent_.xianmengMember.end()) {
            held->second->updateInfo(*received);
        } else if (adds) {
            parent_.xianmengMember.emplace(received->id, received->fromInfo());
        } else {
            continue;
        }
        // The hero's record is the very object in the map, so later updates reach it without
        // linking it again.
        if (adds && received->id == GameMain::heroId()) {
            parent_.mySelfXianmengMemberInfomation = parent_.xianmengMember.at(received->id);
        }
    }
    // One redraw is set for the whole message, after the loop.
    delayUpdateTimer_.setTimeout({this, &XianmengMemberLogic::redraw}, MEMBER_REDRAW_MS);
}

void XianmengMemberLogic::redraw() {
    if (const Ref<XianmengDialog> dialog = parent_.xianmengDialog()) dialog->UpdateXianmengInfomation();
}

// Records

XianmengRecordLogic::XianmengRecordLogic(XianmengLogic& parent) : parent_(parent) {
    instance = this;
}

void XianmengRecordLogic::OnXianmengInfo(ByteArray& data) {
    // A page that ends early is dropped whole, and the records held stay as they were.
    XianmengRecordInfomation page;
    XianmengRecordInfomation::fromBytes(data, page);
    XianmengRecordInfomation& held = parent_.xianmengRecord;
    // The page's type and counts replace the held ones, while its entries are added behind those
    // of earlier pages. The lists thus grow page by page; XianmengLogic::onRelogin empties them.
    held.type = page.type;
    held.num = page.num;
    held.recordnumber = page.recordnumber;
    const auto append = [](auto& list, auto& more) { list.insert(list.end(), more.begin(), more.end()); };
    append(held.xianmengFightRecordList, page.xianmengFightRecordList);
    append(held.xianmengMemberRecordList, page.xianmengMemberRecordList);
    append(held.xianmengDonateRecordList, page.xianmengDonateRecordList);
    if (page.type < XianmengRecordInfomation::XIANMENG_RECORD_TYPE_ONE ||
        page.type > XianmengRecordInfomation::XIANMENG_RECORD_TYPE_THREE) {
        logWarning("guild: no record kind {}", page.type);
    }
    delayId_.setTimeout({this, &XianmengRecordLogic::redraw}, RECORD_REDRAW_MS);
}

void XianmengRecordLogic::redraw() {
    // Records are redrawn only in an open dialog; one that exists but is closed is passed over.
    if (const Ref<XianmengDialog> dialog = parent_.xianmengDialog(); dialog && dialog->isOpened)
        dialog->UpdateRecordList();
}

}  // namespace jade
