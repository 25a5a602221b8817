/*
 * Turns the player's wish to enter, advance, leave, sweep or query a dungeon into a request to the
 * server, refusing first on the client what can be refused there. An entry passes the hero's
 * status, the current map, the config row, the team rules and an optional Lua hook, in that order,
 * and the first refusal ends it. A sweep has its own gate, a timer and the award window, which
 * keeps a second request from following too soon. The other requests are sent with little or no
 * checking.
 */
#include "modes/dungeons/common_step_duplicate_logic.h"

#include "assets/data/my_json.h"
#include "combat/status/status_logic.h"
#include "combat/status/status_types.h"
#include "core/text/text.h"
#include "hud/gate/distribute_logic.h"
#include "hud/main/world_logic.h"
#include "hud/notices/award_items_tip.h"
#include "hud/settings/system_set_logic.h"
#include "items/logic/item_logic.h"
#include "items/model/item_utils.h"
#include "modes/dungeons/duplicate_logic.h"
#include "modes/dungeons/duplicate_strings.h"
#include "modes/dungeons/duplicate_utils.h"
#include "modes/dungeons/msg_duplicate.h"
#include "social/messages/message_logic.h"
#include "social/team/room_logic.h"
#include "social/team/team_logic.h"
#include "ui/boxes/message_box.h"
#include "world/map/map_logic.h"

namespace jade {

namespace {

constexpr int64_t BATTLE_FIELD_MAPID = 30123;
/// How long a sweep's result may take before the next sweep goes.
constexpr int SWEEP_ANSWER_WAIT_MS = 3000;

void showError(const std::string& text) {
    MessageLogic::ShowErrorMessage(text);
}

}  // namespace

// Requests

bool CommonStepDuplicateLogic::ToEnter(int duplicateID, int difficulty, int relationID) {
    if (StatusLogic::heroHas(StatusCellInfo::STATUS_SINGLE_CROSSBATTLE_MATCHING)) {
        showError(DuplicateStrings::DUPLICATE_ENTER_ERRORS[7]);
        return false;
    }
    const Ref<MapLogic> map = MapLogic::instance;
    if (map && map->pMapID() == BATTLE_FIELD_MAPID) {
        showError(DuplicateStrings::DUPLICATE_ENTER_ERRORS[9]);
        return false;
    }
    if (map && !map->IsCanFly(true, "", -1)) return false;
    // Step 1 stands for the whole dungeon here: its row carries the team and ticket rules, and a
    // missing row refuses the entry without a message from this method.
    const Ref<Row> row = DuplicateUtils::GetDuplicateByType(DuplicateUtils::GetConfigID(duplicateID, difficulty, 1));
    if (!row || !checkToEnterTeam(row)) return false;
    // The hook returns up to two values. A truthy first one means that it has handled the entry,
    // and the second is then the result, false when absent. With no answer or a falsy first value
    // the normal request goes out.
    if (luaDuplicateToEnter_) {
        const ValueList answer = luaDuplicateToEnter_.results(duplicateID, difficulty, relationID);
        if (!answer.empty() && answer[0].truthy()) return answer.size() > 1 && answer[1].truthy();
    }
    MsgDuplicate::ToEnter(duplicateID, difficulty, relationID);
    return true;
}

bool CommonStepDuplicateLogic::checkToEnterTeam(const Ref<Row>& row) {
    const int needed = MyJson::GetInt(row, "pnumber");
    switch (MyJson::GetInt(row, "teamtype")) {
        case TEAMTYPE_ROOM: {
            const Ref<RoomInfoAction> room = RoomLogic::instance ? RoomLogic::instance->myRoom : nullptr;
            // The comma operator shows the message and then yields false as the return value; the
            // refusals below use the same form.
            if (!room) return showError(DuplicateStrings::DUPLICATE_ENTER_ERRORS[0]), false;
            if (static_cast<int>(room->roomMember.size()) < needed)
                return showError(formatText(DuplicateStrings::DUPLICATE_ENTER_ERRORS[1], needed)), false;
            const int ticket = MyJson::GetInt(row, "needitem");
            // A needitem of 0 means no ticket. With itemnum 2 and one such item in the package, 1
            // < 2 refuses the entry and names the item.
            if (ticket > 0 && ItemLogic::instance &&
                ItemLogic::instance->CheckItemCountInPackage(ticket) <
                    static_cast<uint32_t>(MyJson::GetInt(row, "itemnum"))) {
                const std::string name = MyJson::GetString(ItemUtils::GetItemData(ticket), "name");
                return showError(formatText(DuplicateStrings::DUPLICATE_ENTER_ERRORS[4], name)), false;
            }
            return true;
        }
        case TEAMTYPE_TEAM: {
            const TeamLogic* team = TeamLogic::instance.get();
            if (!team || !team->hasTeam() || !team->myTeam())
                return showError(DuplicateStrings::DUPLICATE_ENTER_ERRORS[0]), false;
            // The members counted: the server's count is not lowered when one leaves.
            if (team->memberCount() < needed)
                return showError(formatText(DuplicateStrings::DUPLICATE_ENTER_ERRORS[1], needed)), false;
            return true;
        }
        default: return true;
    }
}

// Splits a config id into dungeon and difficulty and hands them to ToEnter with its checks. For
// 1234567 the quotient is 12.34567, so the dungeon is 12; an id below 1 is ignored.
void CommonStepDuplicateLogic::ToEnterFromDuplicateConfigID(int64_t configID) {
    if (configID < 1) return;
    // The server divides in single precision; for ids below 2^24 this is the integer quotient.
    const auto duplicateID = static_cast<int>(std::floor(static_cast<float>(configID) / 100000.0f));
    ToEnter(duplicateID, DuplicateUtils::difficultyOf(configID), 0);
}

void CommonStepDuplicateLogic::ToNextStep() {
    MsgDuplicate::ToNextStep();
}

// Outside a dungeon map nothing is sent, so an exit timer that fires after the hero has left makes
// no request.
void CommonStepDuplicateLogic::ToExit() {
    if (IsInDuplicateMap(0)) MsgDuplicate::ToExit();
}

void CommonStepDuplicateLogic::ToQuickFight(int duplicateID, int difficulty, int times, bool needSpaceDefault) {
    // The last sweep's awards come up over the hall a moment after its result: a tap before they stand would spend
    // a second entry, whose awards take the first one's place.
    const Ref<AwardItemsTip> awards = AwardItemsTip::existing();
    if (sweepAnswerTimer_.pending() || (awards && awards->opensOrIsOpen())) return;
    const Ref<MapLogic> map = MapLogic::instance;
    if (map && !map->IsCanFly(true, DuplicateStrings::DULICATE_QUICKFIGHT_STRING, -1)) return;
    if (!DuplicateUtils::CheckIsDuplicate(duplicateID, difficulty, 1)) return;
    if (needSpaceDefault &&
        !ItemLogic::instance->CheckPackageCount(QUICKFIGHT_NEED_SPACE_PACKAGE_COUNT, false, ItemLogic::TIPS_ALWAYS)) {
        return showError(formatText(DuplicateStrings::ERRORS[11], QUICKFIGHT_NEED_SPACE_PACKAGE_COUNT));
    }
    MsgDuplicate::ToQuickFight(duplicateID, difficulty, times);
    // The callback is empty because only pending() matters: while the timer runs, the check at the
    // top refuses another sweep.
    sweepAnswerTimer_.setTimeout({this, [] {}}, SWEEP_ANSWER_WAIT_MS);
}

void CommonStepDuplicateLogic::ToQueryDuplicate(int duplicateID) {
    MsgDuplicate::ToQueryDuplicate(duplicateID);
}

void CommonStepDuplicateLogic::ToQueryDuplicateTopTime(int duplicateID, int difficulty) {
    MsgDuplicate::ToQueryDuplicateTopTime(duplicateID, difficulty);
}

}  // namespace jade
