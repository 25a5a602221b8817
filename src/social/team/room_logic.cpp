/*
 * Keeps the room that the hero is in, sends the hero's requests about it and applies the server's
 * replies. A request checks what is known here and leaves the room as it is; the room changes when
 * OnRoomInfoAction replaces it or OnRoomAction edits it. Both then let checkAutoStart bring the
 * countdown into line with the leader, the flag and the number of members. The last room is also
 * held in myOldRoom, which outlives myRoom so that a notice can still name its leader and dungeon.
 */
#include "social/team/room_logic.h"

#include <algorithm>

#include "assets/data/db_utils.h"
#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "core/text/text.h"
#include "items/logic/item_logic.h"
#include "items/model/item_utils.h"
#include "modes/dungeons/common_step_duplicate_logic.h"
#include "modes/dungeons/duplicate_utils.h"
#include "social/messages/message_logic.h"
#include "social/team/msg_team.h"
#include "social/team/team_logic.h"
#include "social/team/team_strings.h"
#include "ui/framework/dialog_utils.h"
#include "ui/framework/ui_mgr.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"

namespace jade {
namespace {

using namespace TeamString;

constexpr int AUTOSTART_TICK_MS = 1000;
/// A room that holds more starts by itself.
constexpr size_t AUTOSTART_LEAST_MEMBERS = 3;

uint64_t heroID() {
    return GameMain::playerInfo->id;
}

void tell(std::string_view text) {
    MessageLogic::ShowErrorMessage(std::string(text));
}

template <class... Args>
void tell(std::string_view pattern, const Args&... args) {
    MessageLogic::ShowErrorMessage(formatText(pattern, args...));
}

double now() {
    return GameMain::timerMgr->serverTime();
}

}  // namespace

void RoomLogic::init() {
    // Set before the message class is registered, since its handlers reach this logic only through
    // the instance.
    instance = this;
    GameMain::commander->regisiter<MsgRoom>();
}

void RoomLogic::initReConnect() {
    // The server lets go of a room's member whose line broke, and tells the others: the room kept here is nobody's
    // any more, and its buttons would ask for nothing, so the hero goes back to the list of rooms.
    if (!myRoom) return;
    // Only the current room goes. myOldRoom stays, so a later notice that the room was dissolved
    // can still name it.
    myRoom = nullptr;
    announce();
    // Without a room isLeader is false, so this ends a running countdown.
    checkAutoStart();
}

void RoomLogic::onRelogin() {
    // Unlike a reconnect, this forgets the old room too and raises no signal, which is why the
    // timer is cleared here directly and not through stopAutoStart.
    myRoom = nullptr;
    myOldRoom = nullptr;
    autoStartTimer_.clear();
    autoStartTimeStamp_ = 0;
}

// Requests

void RoomLogic::send(RoomAction action) {
    MsgRoom::SendRoomAction(action);
}

bool RoomLogic::inInSpecialMap() {
    const Ref<MapLogic> map = MapLogic::instance;
    // While there is no map logic the answer is false, so nothing is refused on that ground.
    return map && !CurrentMap::IsTeamAble(map->pMapID());
}

bool RoomLogic::refusedOnMap() const {
    if (!inInSpecialMap()) return false;
    tell(TEAM_NOTICE_STRING[13]);
    return true;
}

bool RoomLogic::isLeader() const {
    // True only with a room, so a caller that got true may dereference myRoom, as checkAutoStart
    // does.
    return myRoom && myRoom->leaderID == heroID();
}

void RoomLogic::CreateRoom(int32_t duplicateType, int64_t fightLimit, int32_t autoStart, const std::string& password,
                           int32_t roomType) {
    if (refusedOnMap() || myRoom) return;
    // Signed numbers travel in unsigned 64-bit fields: a type of -1 goes out with all bits set,
    // and the cast back to 32 bits gives -1 again. A negative fight limit goes out as 0.
    send({.action = RoomAction::ROOM_ACT_CREATE,
          .param1 = static_cast<uint64_t>(int64_t{duplicateType}),
          .param2 = fightLimit > 0 ? static_cast<uint64_t>(fightLimit) : 0,
          .param3 = autoStart ? 1u : 0u,
          .roomType = static_cast<uint64_t>(int64_t{roomType}),
          .password = password});
}

void RoomLogic::LeaveTeam() {
    // The room is kept until the server answers with ROOM_ACT_LEAVE and the hero's id.
    if (myRoom) send({.action = RoomAction::ROOM_ACT_LEAVE});
}

void RoomLogic::KickoutMember(uint64_t playerID) {
    if (!myRoom) return;
    if (!isLeader()) return tell(TEAM_NOTICE_STRING[2]);
    if (playerID == heroID()) return tell(TEAM_NOTICE_STRING[18]);
    send({.action = RoomAction::ROOM_ACT_KICKOUT, .param1 = playerID});
}

void RoomLogic::setLeader(uint64_t playerID) {
    if (!myRoom) return;
    if (!isLeader()) return tell(TEAM_NOTICE_STRING[2]);
    send({.action = RoomAction::ROOM_ACT_SET_LEADER, .param1 = playerID});
}

void RoomLogic::SetAutoStart(bool on) {
    // Covers the case without a room as well. Unlike the other leader's requests, this one refuses
    // without a notice.
    if (!isLeader()) return;
    send({.action = RoomAction::ROOM_ACT_CONFIG, .param1 = RoomAction::CONFIG_AUTO_START, .param2 = on ? 1u : 0u});
}

void RoomLogic::Ready() {
    const Ref<RoomMemberInfo> hero = findMemberInfo(heroID());
    if (!hero) return;
    // A toggle: it sends the opposite of the flag held here, and that flag changes only with the
    // server's reply. Two calls before the reply therefore send the same value.
    send(
        {.action = RoomAction::ROOM_ACT_CONFIG, .param1 = RoomAction::CONFIG_READY, .param2 = hero->isReady ? 0u : 1u});
}

void RoomLogic::setAllotMode(int64_t mode) {
    if (!myRoom) return;
    if (!isLeader()) return tell(TEAM_NOTICE_STRING[2]);
    // Modes other than 1 and 2 go out as 1, so 0 and 3 both ask for mode 1.
    send({.action = RoomAction::ROOM_ACT_CONFIG,
          .param1 = RoomAction::CONFIG_ALLOT,
          .param2 = mode == 1 || mode == 2 ? static_cast<uint64_t>(mode) : 1u});
}

void RoomLogic::JoinRoom(uint64_t roomID, const std::string& password) {
    if (refusedOnMap()) return;
    if (myRoom) return tell(TEAM_NOTICE_STRING[0]);
    send({.action = RoomAction::ROOM_ACT_JOIN, .param1 = roomID, .password = password});
}

void RoomLogic::InviteMember(uint64_t playerID) {
    if (refusedOnMap()) return;
    if (!myRoom) return tell(TEAM_NOTICE_STRING[5]);
    // The notice appears as the request leaves; it does not wait for an answer.
    tell(TEAM_NOTICE_STRING[21]);
    send({.action = RoomAction::ROOM_ACT_INVITE, .param1 = playerID});
}

void RoomLogic::QueryRoomList(int32_t page, int32_t roomType, int32_t duplicateType, bool onlyJoinable) {
    // The dungeon goes in the first parameter and the page in the second, the reverse of the order
    // of the arguments.
    send({.action = RoomAction::ROOM_ACT_ROOM_LIST,
          .param1 = static_cast<uint64_t>(int64_t{duplicateType}),
          .param2 = static_cast<uint64_t>(int64_t{page}),
          .param3 = onlyJoinable ? 1u : 0u,
          .roomType = static_cast<uint64_t>(int64_t{roomType})});
}

void RoomLogic::match(int64_t duplicateType, int32_t roomType) {
    if (refusedOnMap()) return;
    send({.action = RoomAction::ROOM_ACT_ROOM_MTACH,
          .param1 = static_cast<uint64_t>(duplicateType),
          .roomType = static_cast<uint64_t>(int64_t{roomType})});
}

void RoomLogic::StartFight(bool checkMembers) {
    if (!myRoom) return tell(TEAM_NOTICE_STRING[5]);
    // One unready member is enough to stop the start, and the leader counts too. The flag decides
    // only whether that is reported: the automatic start passes false and gives up silently.
    const auto notReady = std::find_if(myRoom->roomMember.begin(), myRoom->roomMember.end(),
                                       [](const Ref<RoomMemberInfo>& member) { return !member->isReady; });
    if (notReady != myRoom->roomMember.end()) {
        if (checkMembers) tell(TEAM_DUPLICATE_AUTO_STRAT_NOT_READY);
        return;
    }
    if (!RoomInfoAction::isDungeonRoom(myRoom->roomType) || !DuplicateUtils::GetDuplicateByType(myRoom->typeID)) return;
    if (CommonStepDuplicateLogic::Instance)
        CommonStepDuplicateLogic::Instance->ToEnterFromDuplicateConfigID(int64_t{myRoom->typeID});
}

// Shows the reason itself when it answers false, so the caller needs no notice. Whatever has no
// row to check against passes: an unknown dungeon, an unknown activity or another kind of room.
bool RoomLogic::checkCreate(int32_t duplicateType, int32_t roomType) {
    const int level = GameMain::playerInfo->level();
    if (RoomInfoAction::isDungeonRoom(roomType)) {
        const Ref<Row> row = DuplicateUtils::GetDuplicateByType(duplicateType);
        if (!row) return true;
        const std::string name = MyJson::GetString(row, "name");
        if (const int needLevel = MyJson::GetInt(row, "needlevel"); level < needLevel) {
            tell(TEAM_DUPLICATE_LEVEL_LIMIT_CREATE, needLevel, name);
            return false;
        }
        const int ticket = MyJson::GetInt(row, "needitem");
        // A ticket below 1 means that no item is needed, and without the item logic the count is
        // not checked. With an "itemnum" of 2, one item in the bag is refused and two pass.
        if (ticket >= 1 && ItemLogic::instance &&
            ItemLogic::instance->CheckItemCountInPackage(ticket) <
                static_cast<uint32_t>(MyJson::GetInt(row, "itemnum"))) {
            const std::string item = MyJson::GetString(ItemUtils::GetItemData(ticket), "name");
            tell(TEAM_DUPLICATE_ITEM_LIMIT_CREATE, item, item);
            return false;
        }
    } else if (roomType == RoomInfoAction::TYPE_ACTIVITY) {
        // The activity's id is the type without its last five digits: 1200345 belongs to activity
        // 12.
        const Ref<Row> activity = DBUtils::GetDailyActivities(duplicateType / 100000);
        if (const int needLevel = MyJson::GetInt(activity, "minlev"); activity && level < needLevel) {
            tell(TEAM_DUPLICATE_LEVEL_LIMIT_CREATE_NO_NAME, "", needLevel);
            return false;
        }
    }
    return true;
}

// Questions

Ref<RoomMemberInfo> RoomLogic::findMemberInfo(uint64_t playerID) const {
    return myRoom ? myRoom->member(playerID) : nullptr;
}

double RoomLogic::autoStartTimeleft() const {
    // Means something only during a countdown: otherwise the stamp is 0 and the result is the
    // server time negated.
    return autoStartTimeStamp_ - now();
}

// Replies

bool RoomLogic::isThisRoom(uint64_t param) const {
    // Only the low 32 bits of the parameter count, read as signed: 0xFFFFFFFF matches an id of -1.
    return myRoom && myRoom->id == static_cast<int32_t>(static_cast<uint32_t>(param));
}

void RoomLogic::removeMember(uint64_t playerID, std::string_view message) {
    // The caller must have made sure that there is a room.
    auto& members = myRoom->roomMember;
    for (auto it = members.rbegin(); it != members.rend();) {
        if ((*it)->id != playerID) {
            ++it;
            continue;
        }
        // The name is read before the erase, which may release the member.
        tell(message, (*it)->name);
        // The base of the next reverse iterator is the forward position of this member. Turned
        // round, the result of the erase goes on with the member before it: in A B C, erasing B
        // returns the place of C, whose reverse iterator points at A.
        it = std::make_reverse_iterator(members.erase(std::next(it).base()));
    }
}

void RoomLogic::announce() {
    roomChanged();
    if (TeamLogic::instance) TeamLogic::instance->refreshRequested();
}

void RoomLogic::OnRoomAction(const RoomAction& action) {
    switch (action.action) {
        case RoomAction::ROOM_ACT_LEAVE:
            // The first parameter is the room and the second the player. A leave that belongs to
            // another room than the present one must not touch it.
            if (!isThisRoom(action.param1)) break;
            if (action.param2 == heroID()) {
                myRoom = nullptr;
            } else {
                removeMember(action.param2, TEAM_NOTICE_STRING[6]);
            }
            announce();
            break;
        case RoomAction::ROOM_ACT_KICKOUT:
            if (action.param2 == heroID()) {
                myRoom = nullptr;
                // The pattern that otherwise takes a member's name gets a fixed string when the
                // hero is the one removed.
                tell(TEAM_NOTICE_STRING[8], TEAM_NOTICE_STRING[9]);
            } else if (myRoom) {
                removeMember(action.param2, TEAM_NOTICE_STRING[8]);
            } else {
                break;
            }
            roomChanged();
            break;
        case RoomAction::ROOM_ACT_SET_LEADER:
            // A repeat of the present leader ends here, so the notice is not shown twice.
            if (!isThisRoom(action.param1) || action.param2 == myRoom->leaderID) break;
            myRoom->leaderID = action.param2;
            if (const Ref<RoomMemberInfo> leader = myRoom->member(action.param2))
                tell(TEAM_NOTICE_STRING[7], leader->name);
            roomChanged();
            break;
        case RoomAction::ROOM_ACT_CONFIG:
            if (!myRoom) break;
            // In a reply the first parameter picks the setting and the third holds its new value;
            // for readiness the second is the player. The requests above carry the value in the
            // second instead.
            if (action.param1 == RoomAction::CONFIG_READY) {
                if (const Ref<RoomMemberInfo> member = myRoom->member(action.param2))
                    member->isReady = action.param3 == 1;
            } else if (action.param1 == RoomAction::CONFIG_AUTO_START) {
                myRoom->isAutoStart = action.param3 == 1;
            } else if (action.param1 == RoomAction::CONFIG_ALLOT) {
                myRoom->allotType = static_cast<int32_t>(action.param3);
            }
            roomChanged();
            break;
        case RoomAction::ROOM_ACT_ROOM_MTACH: {
            const auto duplicateType = static_cast<int32_t>(action.param1);
            const auto roomType = static_cast<int32_t>(action.roomType);
            if (checkCreate(duplicateType, roomType)) createOffered(duplicateType, roomType);
            break;
        }
        case RoomAction::ROOM_ACT_LEADERDISSROOM: {
            // The current room may be gone by now. The old one was the same object while both were
            // set, so changes of leader and members made since are in it.
            if (!myOldRoom) break;
            const Ref<RoomMemberInfo> leader = myOldRoom->member(myOldRoom->leaderID);
            // The hero who led the room gets no notice. A leader who is no longer among the
            // members is shown with an empty name.
            if (leader && leader->id == heroID()) break;
            tell(TEAM_DUPLICATE_LEADER_DISS_TEAM, leader ? leader->name : std::string(),
                 MyJson::GetString(DuplicateUtils::GetDuplicateByType(myOldRoom->typeID), "name"));
            break;
        }
        default: break;
    }
    // Every case leaves by a break and gets here, because a new leader, a lost member or a changed
    // setting can begin or end the countdown.
    checkAutoStart();
}

void RoomLogic::OnRoomListAction(const RoomListAction& page) {
    roomListArrived(page);
}

void RoomLogic::OnRoomInfoAction(const Ref<RoomInfoAction>& room) {
    // A list that lacks the hero is refused before anything changes, but an empty list is let
    // through.
    if (!room->roomMember.empty() && !room->member(heroID())) {
        logWarning("room: room {} without the hero", room->fullID);
        return;
    }
    // Must be taken before myRoom is replaced below.
    const bool isNew = !myRoom;
    if (isNew) {
        // The exchange sets the id back to 0 as it reads it, so one link opens the dialog for one
        // room only.
        if (chatRoomFunId != 0) DialogUtils::OpenDialog(std::exchange(chatRoomFunId, 0), difficulty);
        tell(ENTER_ROOM_TIPS);
    }
    // Puts the leader first and leaves the others in their order: members 7, 3, 9 with leader 9
    // become 9, 7, 3.
    std::stable_partition(room->roomMember.begin(), room->roomMember.end(),
                          [&](const Ref<RoomMemberInfo>& member) { return member->id == room->leaderID; });
    myRoom = room;
    myOldRoom = room;
    for (const Ref<RoomMemberInfo>& member : room->roomMember) {
        if (member->id != heroID() && TeamLogic::instance) TeamLogic::instance->QueryTeamUserPos(member->id, 1);
    }
    if (const Ref<DialogBase> apply = UIMgr::GetOpenedDialog(GameFunID::TEAM_APPLY)) UIMgr::CloseDialog(apply);
    if (const Ref<CoreUI> invite = UIMgr::GetOpenedUI(GameFunID::TEAM_INVITE_FRIEND)) UIMgr::ClosePanel(invite);
    roomInfoApplied();
    announce();
    const Ref<RoomMemberInfo> hero = room->member(heroID());
    // Ready and isLeader read myRoom, so this has to follow the assignment. As Ready toggles,
    // calling it for a hero who is ready would take that back; and on a later info of the same
    // room the hero's own choice is left alone.
    if (isNew && hero && !isLeader() && !hero->isReady) Ready();
    checkAutoStart();
    evtMgr->dispatch(CommonEvent::CREATE_TEAM_SUCCESS);
}

// The automatic start

void RoomLogic::checkAutoStart() {
    // Only the leader's client counts down. The limit itself is not enough: three members do not
    // start, four do.
    if (isLeader() && myRoom->isAutoStart && myRoom->roomMember.size() > AUTOSTART_LEAST_MEMBERS) {
        startAutoStart();
    } else {
        stopAutoStart();
    }
}

void RoomLogic::startAutoStart() {
    // A countdown that runs keeps its deadline, so a change in the room does not begin the wait
    // anew.
    if (!autoStartTimer_.pending()) {
        autoStartTimeStamp_ = now() + AUTOSTART_DELAY;
        autoStartTimer_.setInterval({this, [this] { autoStartTick(); }}, AUTOSTART_TICK_MS);
    }
    // Ticks at once, so listeners hear of the time left without waiting for the first interval.
    autoStartTick();
}

void RoomLogic::autoStartTick() {
    if (autoStartTimeStamp_ - now() <= 0) {
        // The start may still be refused, for instance over an unready member. The countdown ends
        // all the same, and the next checkAutoStart that finds the conditions met begins a full
        // one.
        StartFight(false);
        stopAutoStart();
        return;
    }
    autoStartTimeChanged();
}

void RoomLogic::stopAutoStart() {
    if (autoStartTimer_.pending()) {
        autoStartTimer_.clear();
        autoStartTimeStamp_ = 0;
    }
    // Raised even when nothing was running, and after the stamp is cleared, so that listeners who
    // ask for the time left see the ended state.
    autoStartTimeChanged();
}

}  // namespace jade
