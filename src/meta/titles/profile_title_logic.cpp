/*
 * Keeps the hero's active titles and the equipped one as the server reports them, and passes
 * changes on to the title attribute, the hero's figure and the open title panel. A full list
 * replaces everything held, while equip and unequip replies change just the equipped title. Awards
 * and expiries ask for the full list again. The per-sort lists for the dialog are derived from
 * this state and the title table, so updateDialogTitle has to run after the state changes and
 * before the panel is told.
 */
#include "meta/titles/profile_title_logic.h"
#include "assets/data/my_json.h"

#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "engine/base/log.h"
#include "meta/titles/msg_title.h"
#include "meta/titles/profile_title_panel.h"
#include "meta/titles/title_attribute.h"
#include "meta/titles/title_utils.h"
#include "ui/framework/ui_mgr.h"
#include "world/actors/role_player.h"
#include "world/hero/player_attributes.h"

namespace jade {
namespace {

constexpr auto DATE_FORMAT = "yyyyMMdd";
constexpr int32_t FALLBACK_TITLE = 1;
constexpr int32_t NO_TITLE = -1;

/// Whether now lies from the start of the first date up to the start of the second.
bool inWindow(const std::string& param) {
    // Fewer than two dates, or an empty one, means the window is never open. The second date
    // itself is outside: from the 1st to the 3rd covers the 1st and the 2nd.
    const std::vector<std::string> dates = split(param, '|');
    if (dates.size() < 2 || dates[0].empty() || dates[1].empty()) return false;
    const double now = GameMain::timerMgr->serverTime();
    return TimeUtils::MillSecondByTimeString(dates[0], DATE_FORMAT) <= now &&
           now < TimeUtils::MillSecondByTimeString(dates[1], DATE_FORMAT);
}

}  // namespace

// The instance and the attribute are set before the message is registered, because its replies go
// to the instance and the handling of a list uses the attribute.
void ProfileTitleLogic::init() {
    Instance = this;
    titleAttribute = make<TitleAttribute>();
    PlayerBaseAttribute::addSource({this, [this] { return Ref<BaseAttribute>(titleAttribute); }});
    GameMain::commander->regisiter<MsgTitle>();
}

void ProfileTitleLogic::initLogin() {
    MsgTitle::QueryTitleInfo();
}

void ProfileTitleLogic::initReConnect() {
    MsgTitle::QueryTitleInfo();
}

void ProfileTitleLogic::MidNight() {
    MsgTitle::QueryTitleInfo();
    // Rebuilt at once, without waiting for the reply, since the date windows of the titles on show
    // may open or close with the new day.
    updateDialogTitle();
}

void ProfileTitleLogic::LoginOK() {
    // A list may have come before the hero's figure existed, when setHeroTitle has no effect; the
    // title is put on here.
    if (_equipedTitleID != 0) setHeroTitle(_equipedTitleID);
}

void ProfileTitleLogic::onRelogin() {
    // Back to 0, so that the next list with an equipped title counts as a change and sets it on
    // the hero again.
    _equipedTitleID = 0;
    _DictActiveTitleInfos.clear();
    _DictTitleForDialog.clear();
    titleAttribute->DataChanged();
}

const TitleInfo* ProfileTitleLogic::titleInfo(int32_t titleID) const {
    const auto found = _DictActiveTitleInfos.find(titleID);
    return found == _DictActiveTitleInfos.end() ? nullptr : &found->second;
}

// Sends a request for an active title and changes nothing here; the state follows when the reply
// reaches OnTitleAdorn.
void ProfileTitleLogic::EquipTitle(int32_t titleID) {
    if (CheckIsActiveTitle(titleID)) MsgTitle::QueryTitleEquip(titleID);
}

void ProfileTitleLogic::UnEquipTtile(int32_t titleID) {
    if (CheckIsActiveTitle(titleID) && CheckIsEquipTitle(titleID)) MsgTitle::QueryTitleUnequip(titleID);
}

// The front of a sort's list is the equipped title if it belongs there, otherwise an active one if
// there is any. A sort with no list, or an empty one, gives title 1.
int32_t ProfileTitleLogic::GetSortDefalutShowTitileID(int32_t sort) const {
    const auto list = _DictTitleForDialog.find(sort);
    return list == _DictTitleForDialog.end() || list->second.empty() ? FALLBACK_TITLE : list->second.front();
}

void ProfileTitleLogic::OnTitleAction(ByteArray& data) {
    const TitleInteractiveAction record = TitleInteractiveAction::FromBytes(data);
    switch (record.ucAction) {
        case MsgTitle::TITLEACT_QUERY: return OnTitleInfo(record);
        case MsgTitle::TITLEACT_AWARD: return OnTitleAward(record.titleID);
        case MsgTitle::TITLEACT_RELEASE: return OnTitleOver();
        case MsgTitle::TITLEACT_EQUIP: return OnTitleAdorn(record.titleID);
        case MsgTitle::TITLEACT_UNEQUIP: return OnTitleDischarge(record.titleID);
        default: return;
    }
}

void ProfileTitleLogic::OnTitleInfo(const TitleInteractiveAction& record) {
    // Read whole first: a broken list leaves the titles as they were.
    std::vector<TitleInfo> titles;
    try {
        titles = record.GetTitleInfos();
    } catch (const std::exception& error) {
        logWarning("titles: a list that cannot be read, {}: {}", record.totalTitle, error.what());
        return;
    }
    // Remembered so that the hero's figure is touched only if the equipped title really changed.
    const int32_t before = _equipedTitleID;
    _equipedTitleID = 0;
    _DictActiveTitleInfos.clear();
    // Each title is copied because its sort, rank and rid are filled in from the table. A title
    // without a table row is still kept, without those values from the table.
    for (TitleInfo title : titles) {
        if (title.equiped == TitleInfo::EQUIP_FLAG_ON) _equipedTitleID = title.titleID;
        if (const Ref<Row> row = TitleUtils::GetTitleData(title.titleID)) {
            title.sort = MyJson::GetInt(row, "sort");
            title.rank = MyJson::GetInt(row, "rank");
            title.rid = MyJson::GetString(row, "rid");
        }
        // If an id comes twice, the later entry replaces the earlier one.
        _DictActiveTitleInfos.insert_or_assign(title.titleID, title);
    }
    // Follows the loop, so that the attribute is told once the new titles are all in place.
    titleAttribute->DataChanged();
    updateDialogTitle();
    if (_equipedTitleID != before) setHeroTitle(_equipedTitleID);
    if (const Ref<ProfileTitlePanel> panel = mTitlePanel()) panel->UpdateTitlePanel();
}

void ProfileTitleLogic::OnTitleAward(int32_t titleID) {
    // The listeners run before the new list is asked for, so the awarded title may not be among
    // the active ones yet.
    evtMgr->dispatch(TITLE_AWARD, titleID);
    MsgTitle::QueryTitleInfo();
}

void ProfileTitleLogic::OnTitleOver() {
    MsgTitle::QueryTitleInfo();
}

void ProfileTitleLogic::OnTitleAdorn(int32_t titleID) {
    // Set first, as updateDialogTitle reads it to put this title at the front of its sort.
    _equipedTitleID = titleID;
    updateDialogTitle();
    setHeroTitle(titleID);
    if (const Ref<ProfileTitlePanel> panel = mTitlePanel()) panel->OnTitleEquiped(titleID);
}

void ProfileTitleLogic::OnTitleDischarge(int32_t titleID) {
    // A reply about a title that is no longer the equipped one must not take off the title worn
    // now.
    if (titleID != _equipedTitleID) return;
    _equipedTitleID = 0;
    updateDialogTitle();
    setHeroTitle(NO_TITLE);
    if (const Ref<ProfileTitlePanel> panel = mTitlePanel()) panel->OnTitleUnequiped(titleID);
}

Ref<ProfileTitlePanel> ProfileTitleLogic::mTitlePanel() {
    return UIMgr::GetOpenedUI<ProfileTitlePanel>(GameFunID::TITLE);
}

void ProfileTitleLogic::setHeroTitle(int32_t titleID) {
    // Without a hero's figure the call has no effect; LoginOK sets the title later.
    if (GameMain::player) GameMain::player->SetTitle(titleID);
}

// Rebuilds the lists from nothing, with the equipped title first, then the other active ones, then
// the inactive ones that may be shown. Suppose one sort has titles 1 to 4 in table order, 2 and 4
// active, 3 active and equipped, and 1 shown though inactive. The list grows from 1 to 2, 1 and
// then 4, 2, 1, and ends as 3, 4, 2, 1.
void ProfileTitleLogic::updateDialogTitle() {
    _DictTitleForDialog.clear();
    for (const Ref<Row>& row : TitleUtils::GetAllTitleData()) {
        const int32_t id = MyJson::GetInt(row, "id");
        // Left out here and put in front after the loop; otherwise it would be listed twice.
        if (id == _equipedTitleID) continue;
        std::vector<int32_t>& list = _DictTitleForDialog[MyJson::GetInt(row, "sort")];
        const int showType = MyJson::GetInt(row, "showtype");
        if (CheckIsActiveTitle(id)) {
            // Each active title goes to the front, so active titles stand in reverse table order,
            // while the inactive ones keep the table's order behind them.
            list.insert(list.begin(), id);
        } else if (showType == SHOWTYPE_NONE ||
                   (showType == SHOWTYPE_TIMESLOT && inWindow(MyJson::GetString(row, "param")))) {
            list.push_back(id);
        }
    }
    // With nothing equipped the id is 0, and the check keeps such an id out of the lists.
    if (CheckIsActiveTitle(_equipedTitleID)) {
        std::vector<int32_t>& list =
            _DictTitleForDialog[MyJson::GetInt(TitleUtils::GetTitleData(_equipedTitleID), "sort")];
        list.insert(list.begin(), _equipedTitleID);
    }
}

}  // namespace jade
