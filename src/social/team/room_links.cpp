/*
 * Takes the hero into a room that a chat link names. A malformed link ends in silence, while a
 * wrong map, too low a level or a room already joined gives a notice. What passes either opens the
 * password panel or sends the join request at once. For a dungeon room, the dialog to open is
 * first left in RoomLogic, which uses it when the room's info arrives.
 */
#include "social/team/room_links.h"

#include "assets/data/db_utils.h"
#include "assets/data/my_json.h"
#include "core/text/text.h"
#include "modes/dungeons/duplicate_utils.h"
#include "social/chat/chat_links.h"
#include "social/messages/message_logic.h"
#include "social/team/room_logic.h"
#include "social/team/room_password_panel.h"
#include "social/team/team_logic.h"
#include "social/team/team_strings.h"
#include "world/hero/player_info.h"

namespace jade::RoomLinks {
namespace {

/// The fields of the link's extra.
enum Extra : size_t { TYPE_ID, ROOM_KIND, PASSWORD_FLAG, EXTRA_FIELDS };

int neededLevel(int64_t typeID, int roomKind) {
    // A dungeon's row decides whatever the kind says. Without one only activities have a limit,
    // found by the type id without its last five digits: 1200345 looks up activity 12.
    if (const Ref<Row> row = DuplicateUtils::GetDuplicateByType(typeID)) return MyJson::GetInt(row, "needlevel");
    if (roomKind != RoomInfoAction::TYPE_ACTIVITY) return 0;
    return MyJson::GetInt(DBUtils::GetDailyActivities(static_cast<int>(typeID / 100000)), "minlev");
}

}  // namespace

void joinRoom(const ChatLink& link) {
    const auto roomID = link.number<uint64_t>(1);
    const std::vector<std::string> extra = split(link.text(3), '=');
    // EXTRA_FIELDS is 3, the number of fields named before it, so the indexing below stays in
    // range; further fields are ignored.
    if (!roomID || extra.size() < EXTRA_FIELDS || !TeamLogic::IsTeamOpen() || !RoomLogic::instance) return;
    const auto typeID = tryParseNumber<int64_t>(extra[TYPE_ID]);
    const auto roomKind = tryParseNumber<int>(extra[ROOM_KIND]);
    if (!typeID || !roomKind) return;
    if (RoomLogic::inInSpecialMap())
        return MessageLogic::ShowErrorMessage(std::string(TeamString::TEAM_NOTICE_STRING[13]));
    if (GameMain::playerInfo->level() < neededLevel(*typeID, *roomKind))
        return MessageLogic::ShowErrorMessage(TeamString::TEAM_DUPLICATE_LEVEL_NOT_ENOUGH);
    RoomLogic& rooms = *RoomLogic::instance;
    if (rooms.hasRoom()) return MessageLogic::ShowErrorMessage(std::string(TeamString::TEAM_NOTICE_STRING[0]));
    // Compares the kinds by number, so a kind numbered between these two counts as a dungeon as
    // well.
    if (*roomKind >= RoomInfoAction::TYPE_DUPLICATE && *roomKind <= RoomInfoAction::TYPE_TOWERTRIALS) {
        const Ref<Row> hall = DuplicateUtils::GetDuplicateShallData(DuplicateUtils::duplicateOf(*typeID));
        if (const int funID = MyJson::GetInt(hall, "funid"); funID != 0) {
            // Must be set before the request, because RoomLogic reads it when it accepts the
            // room's info.
            rooms.chatRoomFunId = funID;
            rooms.difficulty = DuplicateUtils::difficultyOf(*typeID);
        }
    }
    // Only the exact text "1" asks for a password; any other flag joins with an empty one.
    if (extra[PASSWORD_FLAG] == "1") return TeamDuplicatePasswordPanel::show(*roomID, static_cast<int32_t>(*typeID));
    rooms.JoinRoom(*roomID, "");
}

}  // namespace jade::RoomLinks
