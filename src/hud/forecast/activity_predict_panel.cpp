/*
 * Shows an icon with a countdown for one timed activity and opens the activity dialog when it is
 * tapped. A script function supplies the activity's id and whether the countdown is for tomorrow;
 * the panel hands both to the icon renderer, which reads the activity's row and works out the
 * text. The panel closes itself when the script names no activity. Nothing here ticks on its own,
 * so the countdown moves only when Show() or UpdateView() is called again.
 */
#include "hud/forecast/activity_predict_panel.h"

#include "assets/data/db_utils.h"
#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "core/constants/system_strings.h"
#include "core/d.h"
#include "core/lua/lua_hook.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "hud/forecast/time_activity_utils.h"
#include "hud/gate/distribute_logic.h"
#include "social/messages/message_logic.h"
#include "ui/framework/dialog_utils.h"
#include "world/map/map_logic.h"

namespace jade {
namespace {

/// From the top-left corner of the screen.
constexpr Vec2 PLACE{600, -14};
constexpr int64_t SECONDS_AN_HOUR = MS_PER_HOUR / MS_PER_SECOND;

LuaHook luaGetCurrentActivityID{"timeLimitedAcitvityLogic_GetCurrentActivityID"};
LuaHook luaSortActivity{"timeLimitedAcitvityLogic_sortActivity"};

// A missing or non-numeric result counts as 0, which UpdateView reads as no activity for index 0
// and as today for index 1.
int numberAt(const ValueList& results, size_t index) {
    return index < results.size() ? tryParseNumber(results[index].toString()).value_or(0) : 0;
}

}  // namespace

void TimeLimitIconRender::onBound() {
    // The handler is looked up at the moment of the tap, so setData can supply or replace it after
    // binding.
    onTap(node(), {this, [this] { onClickHandler_(); }});
}

// An empty handler keeps the one set before. Without a row nothing is drawn, and without a
// countdown the icon changes but both labels keep their earlier text.
void TimeLimitIconRender::setData(int activityID, Action onClickHandler, bool predictTomorrow) {
    if (onClickHandler) onClickHandler_ = std::move(onClickHandler);
    const Ref<Row> activity = TimeActivityUtils::GetOneTimeLimitedActivityData(activityID);
    if (!activity) return;
    showTexture(*texIcon_, "quvardenbang/" + MyJson::GetString(activity, "icon"));

    const std::string text = countDown(activity, predictTomorrow);
    if (text.empty()) return;
    timerShow_->setText(formatText("[00ff00]{0}[-]", text));
    txtName_->setText(formatText("[ffe8bc]{0}[-]", MyJson::GetString(activity, "name")));
}

// Gives the time left until the start or, once running, until the end; empty when there is nothing
// to count.
std::string TimeLimitIconRender::countDown(const Ref<Row>& activity, bool predictTomorrow) {
    const std::vector<std::string> hours = split(MyJson::GetString(activity, "time"), '-');
    const auto start = TimeActivityUtils::secondsOfDay(hours.front());
    const auto end = TimeActivityUtils::secondsOfDay(hours.back());
    // A time without a dash gives a single item that would serve as both start and end, hence the
    // size check.
    if (hours.size() < 2 || !start || !end) return "";

    const auto& [toStartWord, toEndWord] = TimeActivityStrings::ACTIVITY_PREDICT_STATE;
    const int64_t now = GameMain::timerMgr->serverDateTime().timeOfDay() / MS_PER_SECOND;
    // All in seconds. With a start at 36000, tomorrow set and now at 79200, this is 36000 + 86400
    // - 79200 = 43200, or 12 hours. The added day keeps the result positive, so a forecast for
    // tomorrow never reaches the end calculation below.
    const int64_t toStart = *start + (predictTomorrow ? MS_PER_DAY / MS_PER_SECOND : 0) - now;
    if (toStart >= SECONDS_AN_HOUR) return TimeUtils::TimeMSToString(toStart * MS_PER_SECOND) + " " + toStartWord;
    if (toStart > 0) return TimeUtils::FormatTimeSec2(toStart) + " " + toStartWord;

    const int64_t toEnd = *end - now;
    if (toStart == 0 || toEnd <= 0) return "";
    // One second remains, so the script's sorting is timed to run just as the activity ends.
    if (toEnd == 1) GameMain::timerMgr->setTimeout(unowned([] { luaSortActivity(); }), MS_PER_SECOND);
    return TimeUtils::FormatTimeSec2(toEnd) + " " + toEndWord;
}

void TimeLimitIconRender::Reset() {
    clearTexture(*texIcon_);
}

void ActivityPredictPanel::Show() {
    const Ref<ActivityPredictPanel> panel = instance();
    panel->isOpened ? panel->UpdateView() : panel->Open();
}

void ActivityPredictPanel::init() {
    HudPanel::init();
    disposesOnClose = true;
}

std::string ActivityPredictPanel::getUIResource() {
    // The newer layout is preferred wherever the resources contain it.
    return DBUtils::HasUIRes("ActivityPredictPanel_new") ? "ActivityPredictPanel_new" : "ActivityPredictPanel";
}

void ActivityPredictPanel::delaySetPosition() {
    placeSliding(Pivot::TopLeft, PLACE);
    // A dungeon's arrival hides it; shown after the arrival, as at a login on such a map, it stays hidden alike.
    const Ref<MapLogic> map = MapLogic::instance;
    if (map && (map->isDuplicate() || map->IsDuplicate())) SetShowOrHide(false);
}

void ActivityPredictPanel::UpdateView() {
    // The hook is tested first because the script function may not be there; the view then stays
    // as it is.
    if (!isOpened || !luaGetCurrentActivityID) return;
    const ValueList results = luaGetCurrentActivityID.results();
    const int currentActivityID = numberAt(results, 0);
    if (currentActivityID == 0) {
        D::L("未能获取到当前活动ID");
        return Close();
    }
    fields->timeLimitIconRender->setData(currentActivityID, &OnclickIcon, numberAt(results, 1) == 1);
}

void ActivityPredictPanel::SetShowOrHide(bool isShow) {
    // Does nothing while the panel is closed, so callers may use it at any time.
    if (isOpened) displayObject->setActive(isShow);
}

void ActivityPredictPanel::OnclickIcon() {
    // Both checks come before the dialog: the feature must be open, and a player away from home
    // gets an error message instead.
    if (!DistributeLogic::IsOpen(GameFunID::TIME_LIMITED_ACTIVITY, true)) return;
    if (isAwayFromHome()) return MessageLogic::ShowErrorMessage(SystemStrings::REMOTE_ACTIVITY_ERROR);
    DialogUtils::OpenDialog(GameFunID::TIME_LIMITED_ACTIVITY);
}

}  // namespace jade
