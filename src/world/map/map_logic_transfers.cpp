// Flights, and the choice of a line.

#include "assets/data/my_json.h"
#include "combat/auto/auto_fight_logic.h"
#include "core/events/common_event.h"
#include "core/map/map_const.h"
#include "core/text/text.h"
#include "hud/main/world_logic.h"
#include "items/logic/item_logic.h"
#include "net/messages/msg_action.h"
#include "quests/loop/loop_task_gang_logic.h"
#include "quests/loop/loop_task_root_logic.h"
#include "quests/tasks/auto_task.h"
#include "quests/tasks/task_logic.h"
#include "social/messages/message_logic.h"
#include "world/actors/role_player.h"
#include "world/map/map_logic.h"
#include "world/map/map_utils.h"
#include "world/walk/walk_logic.h"

namespace jade {
namespace {

// The one result that brings no change of map, so onTransferSuccess settles such a flight at once.
constexpr int TRANSFER_UNREACHABLE = 2;
constexpr int CAMERA_DELAY_MS = 100;

// The reminders that come with the count of free flights
constexpr int REMIND_NONE = 0, REMIND_ADDED = 2;
// The highest count that still brings a reminder of what is left: 100 shows it, 101 stays silent.
constexpr int PLENTY_OF_FLIGHTS = 100;
constexpr auto FLIGHTS_ADDED = "免费飞行次数{0}次";
constexpr auto FLIGHTS_LEFT = "剩余免费飞行次数{0}次";
constexpr auto CHARMS_LEFT = "剩余飞行符{0}个";

/// "loop type|map id|players on line 1", and then either nothing or the players on lines 2 to 9.
struct LineReport {
    int loopType = 0;
    int64_t mapID = 0;
    std::array<int64_t, 9> players{};

    static LineReport parse(const std::string& text) {
        constexpr size_t FIRST_COUNT = 2, LONG_FORM = 5;
        const std::vector<std::string> fields = split(text, '|');
        const auto number = [&](size_t index) {
            return index < fields.size() ? tryParseNumber<int64_t>(fields[index]).value_or(0) : 0;
        };
        LineReport report{static_cast<int>(number(0)), number(1)};
        // With five fields or more, all nine counts are read, from fields 2 to 10. With fewer,
        // only field 2 counts.
        const size_t lines = fields.size() >= LONG_FORM ? report.players.size() : 1;
        for (size_t i = 0; i < lines; ++i) report.players[i] = number(FIRST_COUNT + i);
        return report;
    }

    /// The first line with room, or else the least crowded.
    int bestLine() const {
        const int lines = MyJson::GetInt(MapUtils::GetMapData(mapID), "linemap");
        const auto first = players.begin(), last = first + std::clamp<int>(lines, 1, players.size());
        const auto roomy =
            std::find_if(first, last, [](int64_t count) { return count < MapLogic::MAP_LINE_MAX_PLAYER; });
        return static_cast<int>((roomy != last ? roomy : std::min_element(first, last)) - first) + 1;
    }
};

int64_t flightCharms() {
    return ItemLogic::instance->CheckItemCountInPackage(MapLogic::TRANSFER_NEED_ITEM);
}

}  // namespace

// True means that a message went out, not that the hero will fly. With autoChangeLine that message
// only asks for the player counts; the checks below run when onTargetMapLineSelected calls again
// with the line chosen.
bool MapLogic::RequestTransfer(int64_t mapID, uint16_t nodeX, uint16_t nodeY, bool firstLine, bool autoChangeLine) {
    if (autoChangeLine) {
        checkBestMapLine(mapID, nodeX, nodeY);
        return true;
    }
    if (!player || !IsCanFly(false, {}, mapID)) return false;
    isFreeTransfer = checkFreeFlyPos(mapID, nodeX, nodeY);
    // A free destination needs neither flights nor charms, and charms are counted only once the
    // free flights are used up.
    if (!isFreeTransfer && transforTimes_ <= 0 && flightCharms() == 0) {
        evtMgr->dispatch(CommonEvent::MSG_ITEMRESOURCE_GUIDE, TRANSFER_NEED_ITEM);
        return false;
    }
    StopAutoRun();
    player->stopMoving(false, true);
    const bool keepsLine = !firstLine && line_ > 1 && mapID == pMapID_;
    MsgAction::RequestTrans(getTransferType(), keepsLine ? mapID_ : mapID, nodeX, nodeY);
    // Counts requests whose outcome has not been announced yet. Both reply paths lower it and stop
    // at 0, so a reply without a request cannot make it negative.
    ++flightsUntold_;
    return true;
}

// Takes refusals as well as arrivals. An arrival is only stored here, and doTransferSuccess
// announces it; a refusal is announced before this returns.
void MapLogic::onTransferSuccess(int type, int result) {
    if (result != TRANSFER_UNREACHABLE) {
        // A second arrival before the first one's change of map: one landing tells both.
        if (transferReply_) flightsUntold_ = std::max(flightsUntold_ - 1, 0);
        transferReply_ = {type, result};
        return;
    }
    // No change of map follows: the run that was to go on from the landing ends here, its 自动寻路中 with it; kept, it
    // would stand for good, and set out after the next flight to that map, however long after.
    if (std::exchange(isFreeTransfer, false)) StopAutoRun();
    if (TaskLogic::instance) TaskLogic::instance->getAutoTask()->FlyRefused();
    // A run that is still going keeps its flight data and its display.
    if (!isAutoRun) {
        forgetFlightRun();
        WorldLogic::SetAutoTransferInfoAndActive(false);
    }
    // Lowered before the event, so that its listeners find this flight already settled.
    flightsUntold_ = std::max(flightsUntold_ - 1, 0);
    evtMgr->dispatch(CommonEvent::EVT_MSG_TRANSFER_SUCESSED_CHANGEMAP, type, result);
}

void MapLogic::doTransferSuccess() {
    // Emptying the reply first makes a second call do nothing, and a change of map without a
    // flight ends at the next line.
    const std::optional<TransferReply> reply = std::exchange(transferReply_, std::nullopt);
    if (!reply) return;
    timerMgr->setTimeout({this, &MapLogic::delayPlayerMoving}, CAMERA_DELAY_MS);
    if (TaskLogic::instance) TaskLogic::instance->getAutoTask()->FlySuccess();
    flightsUntold_ = std::max(flightsUntold_ - 1, 0);
    evtMgr->dispatch(CommonEvent::EVT_MSG_TRANSFER_SUCESSED_CHANGEMAP, reply->transferType, reply->transferSuccess);
}

// Runs from a timer, by which time the player may be gone.
void MapLogic::delayPlayerMoving() {
    if (player) WalkLogic::instance->onPlayerMoving(player->position());
}

// The count is stored first because the reminder reads it.
void MapLogic::SetTransferTimes(int times, int type) {
    transforTimes_ = times;
    flightAmountRemind(type);
}

void MapLogic::flightAmountRemind(int type) const {
    if (type == REMIND_NONE) return;
    if (type == REMIND_ADDED) {
        MessageLogic::ShowErrorMessage(formatText(FLIGHTS_ADDED, transforTimes_));
    } else if (transforTimes_ <= 0) {
        MessageLogic::ShowErrorMessage(formatText(CHARMS_LEFT, flightCharms()));
    } else if (transforTimes_ <= PLENTY_OF_FLIGHTS) {
        MessageLogic::ShowErrorMessage(formatText(FLIGHTS_LEFT, transforTimes_));
    }
}

// Holds one target only: a later call replaces it, and a reply for the earlier map then fails the
// map check in onTargetMapLineSelected.
void MapLogic::checkBestMapLine(int64_t mapID, uint16_t nodeX, uint16_t nodeY) {
    autoChangeMapLineInfo_ = {mapID, nodeX, nodeY};
    MsgAction::QueryMapLinePlayerCount(mapID, 0);
}

void MapLogic::onTargetMapLineSelected(const std::string& text) {
    const LineReport report = LineReport::parse(text);
    const int best = report.bestLine();
    // A loop type other than 0 means a change of line where the hero stands, so the remembered
    // flight target stays untouched.
    if (report.loopType != 0) return QueryChangeLine(best, report.loopType);
    if (!autoChangeMapLineInfo_ || autoChangeMapLineInfo_->mapID != report.mapID) return;
    // Taken out before the request, so a repeated report cannot start a second flight.
    const MapNodeInfo target = *std::exchange(autoChangeMapLineInfo_, std::nullopt);
    RequestTransfer(best > 1 ? target.mapID * GameMapConst::LINE_MAP_VALUE + best : target.mapID, target.nodeX,
                    target.nodeY);
}

void MapLogic::QueryChangeLine(int line, int loopType) {
    // No change of line will follow, so the loop task goes on at once instead of through the flags
    // below.
    if (line == line_) return resumeLoopTask(loopType);
    if (loopType == CHANGE_LINE_ROOT_TASK_TYPE) {
        preMapAutoLoopRootTasking_ = true;
    } else if (loopType == CHANGE_LINE_GANG_TASK_TYPE) {
        preMapAutoLoopGangTasking_ = true;
    } else if (AutoFightLogic::isAutoFighting()) {
        preMapAutoFighting_ = true;
    }
    MsgAction::RequestChangeLine(line);
}

void MapLogic::resumeLoopTask(int loopType) {
    if (loopType == CHANGE_LINE_ROOT_TASK_TYPE && LoopTaskRootLogic::instance) LoopTaskRootLogic::instance->WalkTo();
    if (loopType == CHANGE_LINE_GANG_TASK_TYPE && LoopTaskGangLogic::instance) LoopTaskGangLogic::instance->WalkTo();
}

}  // namespace jade
