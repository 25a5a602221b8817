/*
 * Builds the pop-up menu for another player: Show stores the target and the place, entriesFor
 * picks entries by mode and relation, and drawEntries puts them on reused buttons. Two filters run
 * in turn, isOffered for what the hero's standing allows and isThere for what the game has to
 * open. A button carries its entry's id in its node name, which onClickMenu parses back and hands
 * to act. Team and guild signals run Update, which closes the menu or draws it again from a fresh
 * relationTo.
 */
#include "hud/menus/menu_list.h"

#include <map>

#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "core/web_param.h"
#include "hud/panels/hud_panel.h"
#include "social/friends/friend_logic.h"
#include "social/guild/xianmeng_logic.h"
#include "social/guild/xianmeng_strings.h"
#include "social/team/room_logic.h"
#include "social/team/team_logic.h"
#include "ui/boxes/message_box.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/label.h"

namespace jade {
namespace {

using enum MenuList::MenuID;
using MenuID = MenuList::MenuID;

// Posts count downwards in rank from 1, and 0 stands for no post, so a test such as playerPost >
// CHAIRMAN leaves out both the chairman and someone outside the guild.
constexpr int CHAIRMAN = 1;
constexpr int VICE_CHAIRMAN = 2;
/// The scripts' panel for giving flowers.
constexpr int FLOWERS_PANEL = 6310000;
/// Above the first entry and below the last.
constexpr int PADDING = 10;

// drawEntries looks texts up with at(), which throws on a missing key, so an id added to modeInfo
// needs a text here as well.
const std::map<MenuID, const char*> menuListItemText{
    {MENU_ID_CHECK_PROFILE, "查看资料"},
    {MENU_ID_PRIVATE_CHAT, "窗口私聊"},
    {MENU_ID_ADD_FRIEND, "加为好友"},
    {MENU_ID_INVITE_TO_TEAM, "邀请入队"},
    {MENU_ID_APPLY_TO_TEAM, "申请入队"},
    {MENU_ID_KICK_OUT_FROM_TEAM, "踢出队伍"},
    {MENU_ID_APPOINT_TEAM_LEADER, "任命队长"},
    {MENU_ID_APPOINT_CHAIR_ALLIANCE, "转让盟主"},
    {MENU_ID_APPOINT_VICE_CHAIR_ALLIANCE, "任命副盟主"},
    {MENU_ID_APPOINT_ELDER, "任命长老"},
    {MENU_ID_APPOINT_ELITE, "任命精英"},
    {MENU_ID_APPOINT_MEMBER, "任命成员"},
    {MENU_ID_KICK_OUT_ALLIANCE, "踢出仙盟"},
    {MENU_ID_SEND_FLOWERS, "赠送鲜花"},
    {MENU_ID_NAME_IN_BLACK_LIST, "拉黑名单"},
    {MENU_ID_CLEAR_RELATION, "清除关系"},
};

// The order within a row is the order on the screen. A mode without a row, such as
// MENULIST_MODE_ITEM, gets the entries of MENULIST_MODE_NORMAL.
const std::map<int, std::vector<MenuID>> modeInfo{
    {MENULIST_MODE_NORMAL,
     {MENU_ID_CHECK_PROFILE, MENU_ID_PRIVATE_CHAT, MENU_ID_ADD_FRIEND, MENU_ID_SEND_FLOWERS,
      MENU_ID_NAME_IN_BLACK_LIST}},
    {MENULIST_MODE_TEAM_OUT,
     {MENU_ID_CHECK_PROFILE, MENU_ID_PRIVATE_CHAT, MENU_ID_ADD_FRIEND, MENU_ID_INVITE_TO_TEAM, MENU_ID_APPLY_TO_TEAM,
      MENU_ID_SEND_FLOWERS, MENU_ID_NAME_IN_BLACK_LIST}},
    {MENULIST_MODE_TEAM_IN,
     {MENU_ID_CHECK_PROFILE, MENU_ID_PRIVATE_CHAT, MENU_ID_ADD_FRIEND, MENU_ID_APPOINT_TEAM_LEADER,
      MENU_ID_KICK_OUT_FROM_TEAM, MENU_ID_SEND_FLOWERS, MENU_ID_NAME_IN_BLACK_LIST}},
    {MENULIST_MODE_XIANMENG,
     {MENU_ID_CHECK_PROFILE, MENU_ID_PRIVATE_CHAT, MENU_ID_ADD_FRIEND, MENU_ID_APPOINT_CHAIR_ALLIANCE,
      MENU_ID_APPOINT_VICE_CHAIR_ALLIANCE, MENU_ID_APPOINT_ELDER, MENU_ID_APPOINT_ELITE, MENU_ID_APPOINT_MEMBER,
      MENU_ID_KICK_OUT_ALLIANCE, MENU_ID_NAME_IN_BLACK_LIST, MENU_ID_INVITE_TO_TEAM, MENU_ID_APPLY_TO_TEAM}},
    {MENULIST_MODE_FRIEND,
     {MENU_ID_CHECK_PROFILE, MENU_ID_PRIVATE_CHAT, MENU_ID_ADD_FRIEND, MENU_ID_INVITE_TO_TEAM, MENU_ID_SEND_FLOWERS,
      MENU_ID_NAME_IN_BLACK_LIST, MENU_ID_CLEAR_RELATION}},
    {MENULIST_MODE_BROTHER,
     {MENU_ID_CHECK_PROFILE, MENU_ID_INVITE_TO_TEAM, MENU_ID_APPLY_TO_TEAM, MENU_ID_PRIVATE_CHAT, MENU_ID_ADD_FRIEND}},
    {MENULIST_MODE_CROSSSERVER, {MENU_ID_CHECK_PROFILE}},
};

// Judges an entry by the relation alone. A vice chairman (heroPost 2) facing a player of post 4
// may appoint an elder or an elite, or expel him, but not name a chairman or a vice chairman,
// which takes heroPost 1.
bool isOffered(MenuID id, const MenuList::Relation& to) {
    const bool isOfficer = to.heroPost == CHAIRMAN || to.heroPost == VICE_CHAIRMAN;
    const bool commands = isOfficer && to.playerPost > CHAIRMAN;
    switch (id) {
        case MENU_ID_ADD_FRIEND: return !to.isFriend;
        case MENU_ID_NAME_IN_BLACK_LIST: return !to.isBlacklisted;
        case MENU_ID_CLEAR_RELATION: return to.isKnown;
        case MENU_ID_APPLY_TO_TEAM: return !to.hasTeam;
        // A room leader may remove players too, while passing on the lead takes a real team.
        case MENU_ID_KICK_OUT_FROM_TEAM: return to.leadsTeam || to.leadsRoom;
        case MENU_ID_APPOINT_TEAM_LEADER: return to.leadsTeam;
        case MENU_ID_APPOINT_CHAIR_ALLIANCE:
        case MENU_ID_APPOINT_VICE_CHAIR_ALLIANCE: return to.heroPost == CHAIRMAN;
        case MENU_ID_APPOINT_ELDER:
        case MENU_ID_APPOINT_ELITE:
        case MENU_ID_KICK_OUT_ALLIANCE: return commands;
        case MENU_ID_APPOINT_MEMBER: return commands || (to.heroPost == CHAIRMAN && to.playerPost != 0);
        default: return true;
    }
}

/// An entry is offered while what it leads to is in the game.
bool isThere(MenuID id) {
    switch (id) {
        case MENU_ID_CHECK_PROFILE: return DialogUtils::HasDialog(GameFunID::PROFILE_OTHER_DIALOG);
        case MENU_ID_SEND_FLOWERS: return DialogUtils::HasPanel(FLOWERS_PANEL);
        case MENU_ID_INVITE_TO_TEAM:
        case MENU_ID_APPLY_TO_TEAM:
        case MENU_ID_KICK_OUT_FROM_TEAM:
        case MENU_ID_APPOINT_TEAM_LEADER: return DialogUtils::HasDialog(GameFunID::TEAM_MY_TEAM);
        case MENU_ID_APPOINT_CHAIR_ALLIANCE:
        case MENU_ID_APPOINT_VICE_CHAIR_ALLIANCE:
        case MENU_ID_APPOINT_ELDER:
        case MENU_ID_APPOINT_ELITE:
        case MENU_ID_APPOINT_MEMBER:
        case MENU_ID_KICK_OUT_ALLIANCE: return DialogUtils::HasDialog(GameFunID::XIANMENG_BASE);
        default: return true;
    }
}

// Gathers the relation afresh on each call. A logic object that does not exist leaves its flags at
// their defaults: without a guild heroPost stays 0, and isOffered then drops all the guild
// entries.
MenuList::Relation relationTo(uint64_t roleID) {
    MenuList::Relation relation;
    if (const Ref<FriendInfo> known = FriendLogic::instance ? FriendLogic::instance->find(roleID) : nullptr) {
        relation.isKnown = true;
        relation.isFriend = known->relation == RELATION_GOODFRIENDS;
        relation.isBlacklisted = known->relation == RELATION_BLACKLIST;
    }
    if (const TeamLogic* team = TeamLogic::instance.get()) {
        relation.hasTeam = team->hasTeam();
        relation.leadsTeam = team->isLeader();
    }
    relation.leadsRoom = RoomLogic::instance && RoomLogic::instance->isLeader();
    if (const XianmengLogic* guild = XianmengLogic::instance.get(); guild && guild->hasXianmeng()) {
        relation.heroPost = guild->myPost();
        // A player who is not among the hero's guild members keeps post 0.
        if (const auto member = guild->xianmengMember.find(roleID); member != guild->xianmengMember.end()) {
            relation.playerPost = member->second->post;
        }
    }
    return relation;
}

void act(int id, uint64_t roleID, const std::string& name) {
    switch (id) {
        case MENU_ID_CHECK_PROFILE:
            return DialogUtils::OpenDialog(GameFunID::PROFILE_OTHER_DIALOG, Value::list(roleID, true));
        case MENU_ID_PRIVATE_CHAT:
            // The dialog is given just the name, so the id goes to FriendLogic before it opens.
            FriendLogic::instance->AddStranger(roleID, name);
            return DialogUtils::OpenDialog(GameFunID::SOCIALITY_FRIEND, name);
        // The cast discards the result, which lets the call stand in a return of a void function.
        case MENU_ID_ADD_FRIEND: return void(FriendLogic::instance->AddFriend(roleID, name));
        case MENU_ID_NAME_IN_BLACK_LIST: return FriendLogic::instance->AddBlackList(roleID);
        case MENU_ID_CLEAR_RELATION: return FriendLogic::instance->RemoveFriend(roleID);
        case MENU_ID_SEND_FLOWERS:
            return DialogUtils::OpenPanel(FLOWERS_PANEL, nullptr, nullptr, Value::list(0, 1, roleID, name));
        case MENU_ID_INVITE_TO_TEAM:
            // While teams are not open, the tap closes the menu and does nothing more.
            if (TeamLogic::IsTeamOpen()) TeamLogic::instance->Invite(roleID);
            return;
        case MENU_ID_APPLY_TO_TEAM:
            if (TeamLogic::IsTeamOpen()) TeamLogic::instance->JoinUserTeam(roleID);
            return;
        case MENU_ID_KICK_OUT_FROM_TEAM: return TeamLogic::instance->KickoutMember(roleID);
        case MENU_ID_APPOINT_TEAM_LEADER: return TeamLogic::instance->SetLeader(roleID);
        case MENU_ID_APPOINT_CHAIR_ALLIANCE: {
            // The question goes with the member's record, should he leave the guild while it stands.
            const auto member = XianmengLogic::instance->xianmengMember.find(roleID);
            // The player may have left the guild since the entries were drawn; then nothing is
            // asked.
            if (member == XianmengLogic::instance->xianmengMember.end()) return;
            return MessageBox3::instance()->Show(std::string(XianmengString::XIANMENG_STRINGS[46]),
                                                 {member->second, [roleID](bool confirmed) {
                                                      // The answer comes after act has returned, so roleID
                                                      // is captured by value.
                                                      if (confirmed)
                                                          XianmengLogic::instance->onChangeXianmengPost(roleID, 1);
                                                  }});
        }
        case MENU_ID_APPOINT_VICE_CHAIR_ALLIANCE:
        case MENU_ID_APPOINT_ELDER:
        case MENU_ID_APPOINT_ELITE:
        case MENU_ID_APPOINT_MEMBER:
            // The post is worked out from the place in MenuID: vice chairman 9 - 8 + 1 = 2, elder
            // 3, elite 4, member 5. These ids must stay consecutive and in order of rank.
            return XianmengLogic::instance->onChangeXianmengPost(roleID, id - MENU_ID_APPOINT_CHAIR_ALLIANCE + 1);
        case MENU_ID_KICK_OUT_ALLIANCE: return XianmengLogic::instance->KickOutXianmeng(roleID);
        default: return;
    }
}

}  // namespace

// The members are filled before Open, because onOpened draws from them. A menu that is still open
// for someone else is closed first, so that it opens anew for this player.
void MenuList::Show(int mode, uint64_t roleID, const std::string& roleName, float posX, float posY) {
    if (roleID == GameMain::heroId()) return;
    const Ref<MenuList> menu = instance();
    if (menu->isOpened) menu->Close();
    menu->mode_ = mode;
    menu->roleID_ = roleID;
    // Angle brackets become square ones, "<b>" turning into "[b]", and this altered name is what
    // the chat, friend and flower actions receive.
    menu->roleName_ = replaceAll(replaceAll(roleName, "<", "["), ">", "]");
    menu->worldPoint_ = {posX, posY};
    if (posX == 0 && posY == 0) {
        // If the pointer's position can't be converted, the zero point is used.
        menu->worldPoint_ = Pointer::toWorld(*GameMain::GameDialogUI, Pointer::lastEventPosition()).value_or(Vec3());
    }
    menu->Open();
}

// Returns the entries for a mode that the relation allows, before isThere is asked.
std::vector<MenuID> MenuList::entriesFor(int mode, const Relation& relation) {
    // This changes the local copy alone: mode_ keeps its value, and Update still goes by it.
    if (WebParam::isRemoted()) mode = MENULIST_MODE_CROSSSERVER;
    std::vector<MenuID> entries = modeInfo.at(modeInfo.contains(mode) ? mode : MENULIST_MODE_NORMAL);
    std::erase_if(entries, [&](MenuID id) { return !isOffered(id, relation); });
    return entries;
}

void MenuList::onUIReady() {
    // The pattern is hidden because it serves for cloning; drawEntries switches the clones on.
    fields->btnList->child(0)->setActive(false);
    PointerListener::of(fields->lockScene)->onClick.connect(this, &MenuList::Close);
}

void MenuList::onOpened() {
    if (TeamLogic::instance) TeamLogic::instance->teamChanged.connect(whileOpen(&MenuList::Update));
    if (XianmengLogic::instance) XianmengLogic::instance->ownGuildChanged.connect(whileOpen(&MenuList::Update));
    drawEntries();
}

/// A mate or a member who left, or a lead that passed, while the menu stood: its entries were chosen for the team and
/// the guild as they were.
void MenuList::Update() {
    const XianmengLogic* guild = XianmengLogic::instance.get();
    // In these two modes the entries make sense only for a mate or a member, so the menu closes
    // once he is neither. In other modes a change just redraws.
    if ((mode_ == MENULIST_MODE_TEAM_IN && !TeamLogic::instance->isTeammate(roleID_)) ||
        (mode_ == MENULIST_MODE_XIANMENG && (!guild || !guild->xianmengMember.contains(roleID_)))) {
        return Close();
    }
    drawEntries();
}

void MenuList::drawEntries() {
    // An earlier draw may have used more buttons than this one will, so all are hidden first.
    for (const Ref<Node>& button : menuBtns_) button->setActive(false);
    std::vector<MenuID> entries = entriesFor(mode_, relationTo(roleID_));
    std::erase_if(entries, [](MenuID id) { return !isThere(id); });
    // y grows downwards and is negated for the position. Three entries of height 40 stand at -10,
    // -50 and -90, y ends at 130, and the background becomes 140 high.
    int y = PADDING;
    for (size_t i = 0; i < entries.size(); ++i) {
        const Ref<Node> button = buttonAt(i);
        // The name is the id in two digits, "03" for adding a friend. onClickMenu depends on it,
        // so the button must not be renamed.
        button->setName(zeroPadded(entries[i], 2));
        button->at<Label>("txtName")->setText(menuListItemText.at(entries[i]));
        // The last entry has no line below it.
        button->at("line")->setActive(i + 1 < entries.size());
        button->setLocalPosition({0, -y, 0});
        button->setActive(true);
        y += button->get<Widget>()->height();
    }
    fields->menuListBg->setHeight(y + PADDING);
}

// Creates a button at the first use of its index and keeps it for later draws. Indexes must be
// asked for in rising order without gaps, as drawEntries does, since just one button is added per
// call.
Ref<Node> MenuList::buttonAt(size_t index) {
    if (index == menuBtns_.size()) {
        menuBtns_.push_back(fields->btnList->child(0)->clone(fields->btnList));
        PointerListener::of(menuBtns_.back())->onClick.connect(this, &MenuList::onClickMenu);
    }
    return menuBtns_[index];
}

/// It rises from a point in the lower half of the screen and hangs from one in the upper, or else stands in the middle.
void MenuList::delaySetPosition() {
    // The menu's origin is its top-left corner. With corner.y 360 and a height of 300, a point at
    // -100 puts the top at 200, so the bottom touches the point. A point at 50 is kept as the top,
    // the bottom being at -250. With a height of 500 neither fits, and the top goes to 250.
    const Vec2 corner = screenEdge(Pivot::TopRight);
    const Vec2 size = fields->menuListBg->size();
    Vec2 place = displayObject->parent()->toLocal({worldPoint_, 0});
    if (place.y < 0 && place.y + size.y < corner.y) {
        place.y += size.y;
    } else if (place.y - size.y < -corner.y) {
        place.y = size.y / 2;
    }
    // Keeps the right edge on the screen: with corner.x 640 and a width of 200, a point at 500
    // moves to 440.
    setPosition(std::min(place.x, corner.x - size.x), place.y);
}

void MenuList::onClickMenu(const Ref<Node>& button) {
    Close();
    // A name that is no number gives 0, for which act does nothing. The name is copied because act
    // takes a reference, and a Show during the action would overwrite roleName_.
    act(tryParseNumber(button->name()).value_or(0), roleID_, std::string(roleName_));
}

}  // namespace jade
