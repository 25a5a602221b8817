/*
 * Answers whether a function is open or visible, records new states and announces openings.
 * AddFunID is the way in: it stores the state, enables the icon's record and, if asked, hands the
 * function to OpenTag. OpenTag sends an event, opens the fly-in or puts the function in a queue,
 * which checkWaittingList works off one by one after a map change or when a fly-in reports that it
 * is done. States, rows and icon records are static and shared by all callers, so onRelogin has to
 * empty them.
 */
#include "hud/gate/distribute_logic.h"

#include <algorithm>

#include "assets/data/my_json.h"
#include "core/events/common_event.h"
#include "core/text/text.h"
#include "core/web_param.h"
#include "hud/previews/activity_preview_panel.h"
#include "social/messages/message_logic.h"
#include "social/messages/message_utils.h"
#include "ui/framework/dialog_utils.h"
#include "world/hero/player_info.h"

// What the gate answers, records and announces. Its rules are in distribute_logic_rules.cpp.

namespace jade {
namespace {

// Callers give no field, so all three maps are asked. A state is a set of bits: 3 is open and
// visible, 2 is visible only.
bool hasState(int funID, int bit) {
    for (const auto* states :
         {&DistributeLogic::toolFunIDs, &DistributeLogic::activeFunIDs, &DistributeLogic::otherFunIDs}) {
        const auto found = states->find(funID);
        if (found != states->end() && (found->second & bit) != 0) return true;
    }
    return false;
}

DistributeLogic::States& statesOf(uint32_t field) {
    switch (field) {
        case DistributeLogic::DISTRIBUTE_FUNCTION_FIELD_ACTIVITY: return DistributeLogic::activeFunIDs;
        case DistributeLogic::DISTRIBUTE_FUNCTION_FIELD_MAINTOOL:
        case DistributeLogic::DISTRIBUTE_FUNCTION_FIELD_OTHER: return DistributeLogic::toolFunIDs;
        default: return DistributeLogic::otherFunIDs;
    }
}

void showWhyClosed(int funID) {
    const Ref<Row> row = DistributeUtils::GetDistributeData(funID);
    const std::string error = MyJson::GetString(row, "error");
    // A row without a reason, or with "0" for one, leaves the player without a message.
    if (error.empty() || error == "0") return;
    MessageLogic::ShowErrorMessage(MessageUtils::FormatString(MyJson::GetString(row, "name") + error));
}

/// Read off the panels rather than kept in a flag, which a fly-in that is closed early would leave set. The show of
/// a new mount or wing, which the last fly-in may have brought, stands over a fly-in on the messages' layer: the next
/// waits for it too, and comes when it closes.
bool isDistributeShowing() {
    const Ref<CoreUI> flyIn = UIMgr::GetPanel(GameFunID::DISTRIBUTE_PANEL);
    const Ref<ActivityPreviewPanel> show = ActivityPreviewPanel::existing();
    return (flyIn && flyIn->opensOrIsOpen()) || (show && show->opensOrIsOpen());
}

}  // namespace

DistributeLogic::Progress DistributeLogic::progress;

bool DistributeLogic::IsOpen(int funID, bool isNeedShowError) {
    if (hasState(funID, OPEN)) return true;
    if (isNeedShowError) showWhyClosed(funID);
    return false;
}

bool DistributeLogic::IsView(int funID) {
    return hasState(funID, VISIBLE);
}

// Compares levels directly and ignores the recorded state and the row's opening rule, so it can be
// true while IsOpen is still false. Without a row it is false.
bool DistributeLogic::IsShowSoulBtn(int id, int level) {
    const Ref<Row> row = DistributeUtils::GetDistributeData(id);
    return row && (level == -1 ? GameMain::playerInfo->level() : level) >= MyJson::GetLong(row, "level");
}

Ref<DistributeData> DistributeLogic::GetData(const Value& id) {
    const auto recordOf = [](const std::string& text) -> Ref<DistributeData> {
        const auto found = distributeDatas.find(tryParseNumber(text).value_or(0));
        return found == distributeDatas.end() ? nullptr : found->second;
    };
    const Ref<DistributeData> own = recordOf(id.toString());
    // The link is followed for one step, and only when the id has no record of its own. A text
    // that is no number is looked up as 0.
    return own ? own : recordOf(MyJson::GetString(DistributeUtils::GetDistributeData(id), "link"));
}

void DistributeLogic::showRedPoint(int iconID, int childID, bool isShow) {
    const Ref<DistributeData> icon = GetData(iconID);
    if (!icon) return;
    icon->SetRedPointRemind(childID, isShow);
    // The id may have led here through a link, so the event names the record's own function and
    // not the id passed in.
    NotifyChangeOne(icon->funID);
}

void DistributeLogic::showEffect(int iconID, int childID, bool isShow) {
    const Ref<DistributeData> icon = GetData(iconID);
    if (!icon) return;
    icon->SetEffectRemind(childID, isShow);
    NotifyChangeOne(icon->funID);
}

void DistributeLogic::enableIcon(int iconID, bool isEnable) {
    const Ref<DistributeData> icon = GetData(iconID);
    if (!icon) return;
    icon->isEnable = isEnable;
    NotifyChangeOpen();
}

void DistributeLogic::NotifyChangeOpen() {
    evtMgr->dispatch(CommonEvent::DISTRIBUTE_CHANGE_OPEN_ALL, std::nullopt);
}

void DistributeLogic::NotifyChangeOne(int funID) {
    evtMgr->dispatch(CommonEvent::DISTRIBUTE_CHANGE_ONE, funID);
}

bool DistributeLogic::AddFunID(uint32_t field, int funID, int type, bool isNeedOpen, Ref<DistributeData> data) {
    States& states = statesOf(field);
    const auto stored = states.find(funID);
    // A function without an entry counts as state 0. The same state again ends here, which keeps
    // repeated evaluations from announcing an opening twice. A different state replaces the old
    // one and is not merged with it.
    if ((stored == states.end() ? 0 : stored->second) == type) return false;
    states[funID] = type;

    // Only a record under exactly this id is taken; links are not followed, so a function without
    // its own icon enables none here.
    if (const auto own = distributeDatas.find(funID); !data && own != distributeDatas.end()) data = own->second;
    if (data) data->isEnable = data->isEditable = true;
    // Becoming visible is not announced, only opening. Redrawing is left to the caller, so that
    // many changes can share one NotifyChangeOpen.
    if ((type & OPEN) != 0 && isNeedOpen) OpenTag(funID);
    return true;
}

void DistributeLogic::OpenTag(int funID) {
    const Ref<Row> row = DistributeUtils::GetDistributeData(funID);
    if (!row) return;
    // Direct functions need no fly-in, so they are announced even in a dungeon and never enter the
    // queue.
    if (MyJson::GetInt(row, "isdirect") != 0) {
        evtMgr->dispatch(CommonEvent::DISTRIBUTE_OPEN_TAG, funID);
    } else if (progress.isInDuplicate() || progress.isInSituation() || isDistributeShowing()) {
        if (std::ranges::count(waittingOpenList_, funID) == 0) waittingOpenList_.push_back(funID);
    } else if (!WebParam::isAppleReviewVersion) {
        DialogUtils::OpenPanel(GameFunID::DISTRIBUTE_PANEL, nullptr, nullptr, row);
    }
}

void DistributeLogic::checkWaittingList() {
    // The id is removed before OpenTag sees it. If the hero is still busy, OpenTag puts it back at
    // the end; were it still in the queue, OpenTag would skip it as a duplicate and a later
    // removal would lose it.
    if (!waittingOpenList_.empty()) {
        const int funID = waittingOpenList_.front();
        waittingOpenList_.pop_front();
        OpenTag(funID);
    }
    checkGoal();
}

void DistributeLogic::onMapChanged(int64_t, int64_t, int64_t) {
    checkWaittingList();
}

void DistributeLogic::onRelogin() {
    // Rows left here would be listed twice if initLogin filled the lists again, and a leftover
    // record would keep its row out of the icon lists. The timers go too, so that no pending check
    // runs on the emptied tables.
    for (States* states : {&toolFunIDs, &activeFunIDs, &otherFunIDs}) states->clear();
    for (RowList* rows : {&mainToolDatas, &mainActivityDatas, &goalList}) rows->clear();
    typeDatas.clear();
    distributeDatas.clear();
    waittingOpenList_.clear();
    loginTimer_.clear();
    midnightTimer_.clear();
    closePreviews();
}

}  // namespace jade
