/*
 * Fills one row of the daily panel from its record and the matching source table row, then reacts
 * to clicks on it. SetData stores the record and refreshData draws it, choosing the time text by
 * the record's type. A click on the button checks guild, opening time and function access as the
 * source requires, then follows the record's link. A click on the tips node shows the award
 * preview.
 */
#include "meta/rank_gods/quvarden_activity_item_render.h"

#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "core/text/text.h"
#include "hud/gate/distribute_logic.h"
#include "hud/gate/distribute_utils.h"
#include "meta/rank_gods/quvardenbang_const.h"
#include "meta/rank_gods/quvardenbang_data.h"
#include "meta/rank_gods/quvardenbang_strings.h"
#include "meta/rank_gods/quvardenbang_tips.h"
#include "meta/rank_gods/quvardenbang_utils.h"
#include "quests/loop/loop_task_gang_logic.h"
#include "social/messages/message_logic.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/input/pointer_listener.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

using QuvardenbangStrings::QUVAR_DEN_STRINGS;

// Bare hex digits, since the templates add the brackets themselves: "[{0}]" becomes "[8F8F8F]".
constexpr auto GREY = "8F8F8F";
/// A finished source whose button stays usable.
constexpr int SPTYPE_ALWAYS_GOES = 2;
/// The spending progress that the row shows at most.
constexpr int MAX_CONSUME_PROGRESS = 200;
constexpr auto NO_GUILD = "你还没有仙盟！";
constexpr auto BATTLEFIELD_ENTER = "battlefield_enter";

bool hasGuild() {
    return LoopTaskGangLogic::hasXianmeng();
}

}  // namespace

// The record must not be null, as refreshData reads it at once. The handlers capture the row
// rather than the record, so a click acts on whatever activityData holds at that moment.
void QuvardenActivityItemRender::SetData(const Ref<QuvardenexpDailyData>& record) {
    activityData = record;
    btnGo->onClick.set(this, [this] { onClickGo(); });
    PointerListener::of(btnTips)->onClick.set(this, [this] { onClickIcon(); });
    refreshData();
}

void QuvardenActivityItemRender::refreshData() {
    QuvardenexpDailyData& record = *activityData;
    const bool isDone = record.state == QuvardenexpDailyData::STATE_DONE;
    txtActivityName->setText(formatText("[{0}]{1}[-]", isDone ? GREY : "ff8916", record.name));
    // Fetched before the steps that read its columns: sptype and icon below, day and directopen in
    // the limited-time text. Without a row only the name is drawn.
    oquvardenData = QuvardenbangUtils::GetQuvardenExpSourceData(record.id);
    if (!oquvardenData) return;

    txtActivePoint->setText(
        record.times == QuvardenexpDailyData::UNLIMITED
            ? ""
            : formatText(QUVAR_DEN_STRINGS[4], isDone ? GREY : "BDD6EA", isDone ? GREY : "6bff1b", record.exp));
    // Reaching the level is enough: a source of level 30 is open to a player of level 30, while at
    // 29 the button is hidden and the needed level shown.
    const bool isLocked = record.level > GameMain::playerInfo->level();
    btnGo->node()->setActive(!isLocked);
    txtOpenLevel->setText(isLocked ? formatText(QUVAR_DEN_STRINGS[5], record.level) : "");

    // An unfinished source is usable whatever its sptype; a finished one only with
    // SPTYPE_ALWAYS_GOES.
    const bool isUsable = MyJson::GetInt(oquvardenData, "sptype") == SPTYPE_ALWAYS_GOES || !isDone;
    btnGo->node()->get<Sprite>()->setSpriteName(isUsable ? "btn_02" : "btn_gray");
    btnGo->setInteractable(isUsable);
    setHeadIcon(MyJson::GetString(oquvardenData, "icon"));
    // The other caption goes with the case in which onLimitTimeActivity skips the opening time and
    // checks the guild function instead.
    txtBtnName->setText(QUVAR_DEN_STRINGS[record.id == QuvardenbangConst::XIANMENG_BOSS_ID && !hasGuild() ? 24 : 23]);
    if (record.type == QuvardenexpDailyData::TYPE_LIMIT) {
        refreshLimitActivityDatas();
    } else {
        refreshDailyActivityDatas();
    }
}

void QuvardenActivityItemRender::refreshDailyActivityDatas() {
    QuvardenexpDailyData& record = *activityData;
    if (record.times == QuvardenexpDailyData::UNLIMITED) return txtActivityTime->setText(QUVAR_DEN_STRINGS[10]);
    const bool isSpending = record.id == QuvardenbangConst::CONSUME_EMONEY2_ID;
    // The cap is written to the record, not just to the label: a progress of 350 is shown as 200
    // and stays 200 for other holders of this record.
    if (isSpending) record.completedTimes = std::min(record.completedTimes, MAX_CONSUME_PROGRESS);
    txtActivityTime->setText(formatText(QUVAR_DEN_STRINGS[14],
                                        record.state == QuvardenexpDailyData::STATE_DONE ? GREY : "6bff1b",
                                        QUVAR_DEN_STRINGS[isSpending ? 16 : 15], record.completedTimes, record.times));
}

// Open today shows the hours, grey once done. Otherwise the text is built from the "day" column if
// IsOverDirectOpenDay holds, and from "directopen" if not.
void QuvardenActivityItemRender::refreshLimitActivityDatas() {
    const QuvardenexpDailyData& record = *activityData;
    if (QuvardenbangUtils::IsOpenDay(record.id)) {
        const char* color = record.state == QuvardenexpDailyData::STATE_DONE ? "[8F8F8F]" : "[6bff1b]";
        return txtActivityTime->setText(color + QuvardenbangUtils::GetLimitActivityTime(record.id) + "[-]");
    }
    if (QuvardenbangUtils::IsOverDirectOpenDay(record.id)) {
        return txtActivityTime->setText(formatText(QUVAR_DEN_STRINGS[20], MyJson::GetString(oquvardenData, "day")));
    }
    txtActivityTime->setText(formatText(QUVAR_DEN_STRINGS[19], MyJson::GetString(oquvardenData, "directopen")));
}

void QuvardenActivityItemRender::setHeadIcon(const std::string& name) {
    // Hidden until the load reports back, so a reused row does not show the previous source's
    // picture. It stays hidden if no texture has arrived.
    icon->node()->setActive(false);
    QuvardenbangUtils::LoadTexture(*icon, name,
                                   {this, [this] { icon->node()->setActive(icon->mainTexture() != nullptr); }});
}

void QuvardenActivityItemRender::onClickIcon() {
    // A tip that is already open is given this row's record instead of being opened again.
    if (const Ref<QuvardenAwardPreviewTips> tip = QuvardenAwardPreviewTips::opened())
        return tip->RefreshData(activityData);
    QuvardenAwardPreviewTips::Instance()->Open(activityData, 0);
}

void QuvardenActivityItemRender::onClickGo() {
    const int id = activityData->id;
    if (activityData->type == QuvardenexpDailyData::TYPE_DAILY) onBtnClickGo();
    if (activityData->type == QuvardenexpDailyData::TYPE_LIMIT) onLimitTimeActivity();
    // Sent whether or not the click led anywhere, with the id read before the handlers ran.
    GameMain::evtMgr->dispatch(CommonEvent::QUVARDEN_ACTIVITY_CLICK, id);
}

void QuvardenActivityItemRender::onLimitTimeActivity() {
    const int id = activityData->id;
    const bool isGuildBoss = id == QuvardenbangConst::XIANMENG_BOSS_ID;
    // The opening time binds everyone except a player without a guild at the guild boss. That
    // player needs XIANMENG_BASE open instead and may go on outside the hours.
    if (!isGuildBoss || hasGuild()) {
        if (!isInActivityTime()) return MessageLogic::ShowErrorMessage(QUVAR_DEN_STRINGS[11]);
    } else if (!DistributeLogic::IsOpen(GameFunID::XIANMENG_BASE, true)) {
        return;
    }
    // This source is entered through an event, so its linktype is not used.
    if (id == QuvardenbangConst::PK_ACTIVITY_ID) return GameMain::evtMgr->dispatch(Event<>{BATTLEFIELD_ENTER});
    onBtnClickGo();
}

bool QuvardenActivityItemRender::isInActivityTime() const {
    if (!QuvardenbangUtils::GetQuvardenExpSourceData(activityData->id)) return false;
    const auto range = QuvardenbangUtils::rangeMinutes(QuvardenbangUtils::GetLimitActivityTime(activityData->id));
    // A time text that yields no range counts as closed. With a range of 720 to 750, minute 750 is
    // still inside and 751 is not.
    if (!range) return false;
    const int now = QuvardenbangUtils::minutesNow();
    return range->first <= now && now <= range->second;
}

// Reads linktype as a function id with an optional argument after '|': "12" opens dialog 12, and
// "12|3" opens it with argument 3. An id of 0 or a text that is no number opens nothing.
void QuvardenActivityItemRender::onBtnClickGo() {
    const std::string& link = activityData->linktype;
    const std::vector<std::string> parts = split(link, '|');
    const std::optional<int> funID = tryParseNumber(parts.front());
    if (funID && *funID != 0) {
        if (!DistributeUtils::CheckOpenTagByFunID(*funID, true)) return;
        if (parts.size() == 1) {
            // The guild check covers only the link without an argument; a link with one goes
            // straight to its dialog.
            if (*funID == GameFunID::TASK_DAILY_XIANMENG && !hasGuild())
                return MessageLogic::ShowErrorMessage(NO_GUILD);
            return DialogUtils::OpenDialog(*funID, {}, true);
        }
        if (const std::optional<int> argument = tryParseNumber(parts.at(1))) {
            return DialogUtils::OpenDialog(*funID, *argument, true);
        }
    }
    // Reached by a link such as "0": with no NPC to go to, the player gets the row's "remind"
    // text, if there is one.
    if (tryParseNumber(link) && activityData->linkNpc == 0) {
        const std::string remind = MyJson::GetString(oquvardenData, "remind");
        if (!remind.empty()) MessageLogic::ShowErrorMessage(remind);
    }
}

}  // namespace jade
