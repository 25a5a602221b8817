/*
 * Chooses and shows what lies ahead of the hero: the next goal, and the timed activity that runs
 * or comes next. checkGoal drops the goals already reached and shows the first one left in one of
 * two panels, closing the other. For activities, updateActivityData builds the day's periods in
 * order of their start, and getCurrentActivity then measures them against the server's clock,
 * stores its choice and has the forecast panel show it. The second relies on the list and the
 * order made by the first.
 */
#include <algorithm>

#include "assets/data/my_json.h"
#include "core/map/map_id_const.h"
#include "core/text/text.h"
#include "core/web_param.h"
#include "hud/forecast/activity_predict_panel.h"
#include "hud/gate/distribute_logic.h"
#include "hud/previews/distribute_panel.h"
#include "hud/previews/goal_previews.h"
#include "hud/previews/preview_tips.h"
#include "meta/rank_gods/quvardenbang_utils.h"
#include "ui/framework/dialog_utils.h"
#include "world/hero/player_info.h"

// What the gate shows of the things to come: the next goal, and the next activity of the day.

namespace jade {
namespace {

constexpr int FIRST_FORECAST_LEVEL = 40;
constexpr int SECONDS_A_DAY = MS_PER_DAY / MS_PER_SECOND;

void closeGoalPreviews() {
    DialogUtils::ClosePanel(GameFunID::DISTRIBUTE_PREVIEW_ICON_PANEL);
    DialogUtils::ClosePanel(GameFunID::DISTRIBUTE_PREVIEW_PANEL);
}

template <class Preview>
void showGoal(const Ref<Row>& goal, int funID, int otherID) {
    DialogUtils::ClosePanel(otherID);
    DialogUtils::OpenPanel(funID, GameMain::GameFixedUI, nullptr, goal);
    // One that was open, or on its way, has not taken the row.
    const Ref<Preview> preview = UIMgr::GetPanelByType<Preview>(funID);
    if (!preview) return;
    preview->data = goal;
    // A preview that is not open yet gets only the row; SetData is called just for one that is
    // already on screen.
    if (preview->isOpened) preview->SetData();
}

/// The training of god weapons is a secret until its task is done.
bool isSecret(const Ref<Row>& goal) {
    return MyJson::GetInt(goal, "id") == GameFunID::GOD_WEAPON_TRAIN &&
           MyJson::GetInt(goal, "viewtype") == DistributeLogic::OPENTYPE_TASK &&
           !DistributeLogic::progress.isTaskFinished(MyJson::GetLong(goal, "viewlevel"));
}

/// Of two periods that run, the one that ends first; of two to come, the one that starts first.
bool comesBefore(const ActivityTimeData& period, const ActivityTimeData& other) {
    // Expects a leftTime other than 0. With 120 against 600 seconds left, the 120 wins; with
    // starts at -300 and -900, the -300 wins. A running period does not beat one to come here, as
    // 600 < -300 is false, and need not: in order of start, getCurrentActivity meets the running
    // ones first.
    if (period.leftTime > 0) return period.leftTime < other.leftTime;
    return other.leftTime < 0 && period.leftTime > other.leftTime;
}

}  // namespace

void DistributeLogic::registerPreviews() {
    if (WebParam::isAppleReviewVersion) return;
    DialogUtils::RegisterPanel<DistributePanel>(GameFunID::DISTRIBUTE_PANEL);
    DialogUtils::RegisterPanel<DistributeIconPreviewPanel>(GameFunID::DISTRIBUTE_PREVIEW_ICON_PANEL);
    DialogUtils::RegisterPanel<DistributeModelPreviewPanel>(GameFunID::DISTRIBUTE_PREVIEW_PANEL);
    DialogUtils::Register<DistributePreviewTips>(GameFunID::DISTRIBUTE_PREVIEW_TIPS);
}

void DistributeLogic::closePreviews() {
    DialogUtils::ClosePanel(GameFunID::DISTRIBUTE_PANEL);
    closeGoalPreviews();
    if (const auto forecast = ActivityPredictPanel::existing()) forecast->Close();
    // With the list empty, getCurrentActivity chooses nothing until updateActivityData has run
    // again.
    activityDataList.clear();
    currentActivityTimeData.reset();
}

void DistributeLogic::checkGoal() {
    // Reached goals are erased for good until initLogin reads the rows again, so nothing may be
    // judged before the hero's progress is there. Map changes also lead here, whatever the state
    // of the login.
    if (!GameMain::isLoginOK) return;
    std::erase_if(goalList, [this](const Ref<Row>& goal) {
        const int rule = MyJson::GetInt(goal, "opentype");
        // Goals under other rules stay in the list even when their function has opened.
        const bool canBeReached = rule == OPENTYPE_LEVEL || rule == OPENTYPE_TASK || rule == OPENTYPE_LOGIN_BONUS;
        return canBeReached && testOf(rule)(MyJson::GetLong(goal, "level"));
    });
    // A secret goal at the front hides the previews altogether; the goals behind it do not move
    // up.
    if (currentMapID() == MapIDConst::FIRST_MAP || goalList.empty() || isSecret(goalList.front())) {
        return closeGoalPreviews();
    }

    const Ref<Row> goal = goalList.front();
    constexpr int ICON = GameFunID::DISTRIBUTE_PREVIEW_ICON_PANEL;
    constexpr int MODEL = GameFunID::DISTRIBUTE_PREVIEW_PANEL;
    if (MyJson::GetInt(goal, "goal") == GOALTYPE_NORMAL) {
        showGoal<DistributeIconPreviewPanel>(goal, ICON, MODEL);
    } else {
        showGoal<DistributeModelPreviewPanel>(goal, MODEL, ICON);
    }
}

void DistributeLogic::updateActivityData() {
    activityDataList.clear();
    for (const Ref<Row>& source : TimeActivityUtils::readAllActivityData()) {
        const int id = MyJson::GetInt(source, "id");
        if (QuvardenbangUtils::IsNoOpenDay(id) || !QuvardenbangUtils::IsOpenDay(id)) continue;
        // A text such as "12:00-12:30|20:00-21:00" gives two periods. A part without a dash has
        // the same front and back, and the size test below drops it.
        for (const std::string& period : split(MyJson::GetString(source, "time"), '|')) {
            const std::vector<std::string> ends = split(period, '-');
            const auto start = TimeActivityUtils::secondsOfDay(ends.front());
            const auto end = TimeActivityUtils::secondsOfDay(ends.back());
            if (ends.size() == 2 && start && end)
                activityDataList.push_back({MyJson::GetString(source, "id"), *start, *end});
        }
    }
    // getCurrentActivity needs this order, both for its comparison and for taking the front as
    // tomorrow's first period.
    std::ranges::stable_sort(activityDataList, {}, &ActivityTimeData::startTime);
}

void DistributeLogic::getCurrentActivity() {
    if (GameMain::playerInfo->level() < FIRST_FORECAST_LEVEL) {
        if (const auto forecast = ActivityPredictPanel::opened()) forecast->Close();
        return;
    }

    const int now = static_cast<int>(timerMgr->serverDateTime().timeOfDay() / MS_PER_SECOND);
    std::optional<ActivityTimeData>& current = currentActivityTimeData;
    current.reset();
    for (ActivityTimeData& period : activityDataList) {
        period.isActive = period.startTime <= now && now <= period.endTime;
        // For a period from 43200 to 45000, the time 43800 gives 1200 seconds to the end and 43000
        // gives -200 to the start. At 46000 the difference is positive and is cut to 0, which
        // means over. At 45000 exactly the period is still active but has 0 left, so it is not
        // chosen.
        period.leftTime = period.isActive ? period.endTime - now : std::min(now - period.startTime, 0);
        if (period.leftTime != 0 && (!current || comesBefore(period, *current))) current = period;
    }
    if (!current && !activityDataList.empty() && activityDataList.back().endTime < now) {
        // At 23:00, or 82800, with a first start at 43200, this gives 3600 + 43200 = 46800
        // seconds. The value is positive although the period is not active, so isActive has to be
        // asked before leftTime is read as time to an end.
        activityDataList.front().leftTime = SECONDS_A_DAY - now + activityDataList.front().startTime;
        current = activityDataList.front();
    }
    if (current && !WebParam::isAppleReviewVersion) ActivityPredictPanel::Show();
}

void DistributeLogic::SetActivityPredictPanelActive(bool isShow) {
    if (const auto forecast = ActivityPredictPanel::opened()) forecast->SetShowOrHide(isShow);
}

}  // namespace jade
