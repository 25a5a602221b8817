#pragma once

#include "core/logic/logic_base.h"
#include "social/team/room_records.h"

namespace jade {

/// The one room of a team dungeon that the hero is in. The server owns the rooms; this keeps the hero's, sends the
/// room requests and applies what the server reports. Rooms are apart from the hero's team.
class RoomLogic final : public LogicBase {
public:
    /// From a full room to the leader's automatic start, in ms.
    static constexpr int AUTOSTART_DELAY = 3000;

    static inline Handle<RoomLogic> instance;

    /// The room changed, or was left: the room panel redraws. After room information the create form closes first.
    Signal<> roomChanged;
    Signal<> roomInfoApplied;
    Signal<RoomListAction> roomListArrived;
    /// A match found no room: the create form is offered for this dungeon type and room type.
    Signal<int32_t, int32_t> createOffered;
    Signal<> autoStartTimeChanged;

    // Requests
    void CreateRoom(int32_t duplicateType, int64_t fightLimit, int32_t autoStart, const std::string& password,
                    int32_t roomType);
    void LeaveTeam();
    void KickoutMember(uint64_t playerID);
    void setLeader(uint64_t playerID);
    void SetAutoStart(bool on);
    void Ready();
    void setAllotMode(int64_t mode);
    void JoinRoom(uint64_t roomID, const std::string& password);
    void InviteMember(uint64_t playerID);
    void QueryRoomList(int32_t page, int32_t roomType, int32_t duplicateType, bool onlyJoinable);
    void match(int64_t duplicateType, int32_t roomType);
    /// Enters the room's dungeon once every member is ready.
    void StartFight(bool checkMembers);

    /// Level and ticket for a dungeon room, level for an activity room; a refusal is shown.
    static bool checkCreate(int32_t duplicateType, int32_t roomType);

    // Questions
    bool hasRoom() const { return static_cast<bool>(myRoom); }
    Ref<RoomMemberInfo> findMemberInfo(uint64_t playerID) const;
    bool isLeader() const;
    static bool inInSpecialMap();
    bool isAutoStarting() const { return autoStartTimer_.pending(); }
    double autoStartTimeleft() const;
    void showDarkMask() {}

    Ref<RoomInfoAction> myRoom;
    /// The last room applied; it names the leader and the dungeon of a dissolved room.
    Ref<RoomInfoAction> myOldRoom;
    /// A dialog to open, with `difficulty`, once the hero gets a room: a chat link sets them.
    int32_t chatRoomFunId = 0;
    int32_t difficulty = 0;

    // From the room message class
    void OnRoomAction(const RoomAction& action);
    void OnRoomListAction(const RoomListAction& page);
    void OnRoomInfoAction(const Ref<RoomInfoAction>& room);

private:
    void init() override;
    void initReConnect() override;
    void onRelogin() override;

    static void send(RoomAction action);
    bool refusedOnMap() const;
    bool isThisRoom(uint64_t param) const;
    /// Takes every member of that id out, last first, and names each.
    void removeMember(uint64_t playerID, std::string_view message);
    void announce();
    void checkAutoStart();
    void startAutoStart();
    void stopAutoStart();
    void autoStartTick();

    Timer autoStartTimer_;
    double autoStartTimeStamp_ = 0;
};

}  // namespace jade
