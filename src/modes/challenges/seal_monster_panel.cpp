/*
 * Shows the seal monsters in three places: a page with the possible awards, a list of maps opened
 * from that page, and a trace that counts down to leaving the dungeon. SealMonsterPanel owns the
 * list and passes refreshes on to it; the list draws one InfoRender for each map the logic knows,
 * and a row's button hands its map back to the logic. The trace runs two stages on one counter and
 * one timer, first the time left and then the wait before the exit.
 */
#include "modes/challenges/seal_monster_panel.h"

#include "assets/data/common_tables.h"
#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "hud/panels/hud_panel.h"
#include "items/model/item_info.h"
#include "meta/seven_days/seven_target_logic.h"
#include "modes/challenges/seal_monster_logic.h"
#include "modes/dungeons/common_step_duplicate_logic.h"
#include "world/map/map_utils.h"

namespace jade {

namespace {

using SealMonsterStrings::SEAL_MONSTER_STRINGS;

SealMonsterLogic* seal() {
    return SealMonsterLogic::instance.get();
}

constexpr int SECONDS_A_DAY = 24 * 3600;

}  // namespace

// A map of the list

InfoRender::InfoRender(const Ref<Node>& displayObject)
    : displayObject_(displayObject),
      txtMapName_(displayObject->at<Label>("txtMapName")),
      txtLeftBoss_(displayObject->at<Label>("txtLeftBoss")),
      txtLeftMonster_(displayObject->at<Label>("txtLeftMonster")),
      btnGo_(displayObject->at<Button>("btnGo")) {
    btnGo_->onClick.connect(this, &InfoRender::onBtnGoClick);
}

Ref<InfoRender> InfoRender::Clone() const {
    // The copy goes under the template's own parent with the same position and scale, so it
    // belongs to the grid that lays out the rows.
    const Ref<Node> copy = displayObject_->clone(displayObject_->parent());
    copy->setLocalPosition(displayObject_->localPosition());
    copy->setLocalScale(displayObject_->localScale());
    return make<InfoRender>(copy);
}

void InfoRender::Update(int map) {
    mapID = map;
    txtMapName_->setText(MyJson::GetString(MapUtils::GetMapData(map), "name"));
    // Without the logic both counts read 0, and the row shows the texts for none left.
    const int bosses = seal() ? seal()->GetBossCountByMapID(map) : 0;
    const int monsters = seal() ? seal()->GetMonsterCountByMapID(map) : 0;
    txtLeftBoss_->setText(bosses > 0 ? formatText(SEAL_MONSTER_STRINGS[6], bosses)
                                     : formatText(SEAL_MONSTER_STRINGS[7], 0));
    txtLeftMonster_->setText(monsters > 0 ? formatText(SEAL_MONSTER_STRINGS[8], monsters)
                                          : formatText(SEAL_MONSTER_STRINGS[9], 0));
}

void InfoRender::onBtnGoClick() {
    if (const Ref<SealMonsterLogic> logic = SealMonsterLogic::instance) logic->ToGoChallengeByMapID(mapID);
}

// The list

SealMonsterInfosPanel::SealMonsterInfosPanel(const Ref<Node>& displayObject)
    : displayObject_(displayObject),
      txtRefreshTime_(displayObject->at<Label>("frame/txtRefreshTime")),
      scrollView_(displayObject->at<ScrollView>("frame/scrollView")),
      grid_(displayObject->at<Grid>("frame/scrollView/grid")) {
    // Taken before anything can scroll, since UpdateInfosPanel puts the view back to this
    // position.
    _oriSCPosition = scrollView_->node()->localPosition();
    _InfoRender = make<InfoRender>(displayObject->at("frame/scrollView/grid/InfoRender"));
    // The row in the layout is only a template: it stays hidden, and the rows on show are clones
    // of it.
    _InfoRender->SetActive(false);
    onTap(displayObject->at("closeArea"), {this, [this] { Close(); }});
    displayObject->at<Button>("frame/btnClose")->onClick.connect(this, [this] { Close(); });
    displayObject->at<Button>("frame/btnRefresh")->onClick.connect(this, &SealMonsterInfosPanel::onBtnRefreshClick);
}

void SealMonsterInfosPanel::Open() {
    displayObject_->setActive(true);
    UpdateInfosPanel();
    setNextRefreshTime();
}

void SealMonsterInfosPanel::Close() {
    // Both timers end with the panel, so no tick writes to a hidden label; Open starts the
    // countdown afresh.
    _refreshTimer.clear();
    _nextRefreshTimer.clear();
    _leftSec = 0;
    displayObject_->setActive(false);
}

void SealMonsterInfosPanel::UpdateInfosPanel() {
    const std::vector<int> maps = seal() ? seal()->GetCanClgMapIDs() : std::vector<int>{};
    while (_ListInfoRender.size() < maps.size()) _ListInfoRender.push_back(_InfoRender->Clone());
    // Rows are added but not removed: when six maps become four, the last two rows are hidden and
    // kept for a longer list.
    for (size_t i = 0; i < _ListInfoRender.size(); ++i) {
        _ListInfoRender[i]->SetActive(i < maps.size());
        if (i < maps.size()) _ListInfoRender[i]->Update(maps[i]);
    }
    // The view is stopped before it is moved, as a scroll still under way would carry it off
    // again. The grid is laid out after the rows have been switched on or off.
    scrollView_->stop();
    scrollView_->node()->setLocalPosition(_oriSCPosition);
    scrollView_->ResetPosition();
    grid_->Reposition();
    scrollView_->setEnabled(static_cast<int>(maps.size()) > VISIBLE_ROWS);
}

void SealMonsterInfosPanel::onBtnRefreshClick() {
    // The timeout set below does nothing when it ends; it is a lock, and clicks made while it is
    // pending send no requests.
    if (_refreshTimer.pending()) return;
    if (const Ref<SealMonsterLogic> logic = SealMonsterLogic::instance) logic->QueryCanClgMapSealMonInfos();
    _refreshTimer.setTimeout({this, [] {}}, REFRESH_LOCK);
}

bool SealMonsterInfosPanel::checkOpenServerSpecial() {
    return SevenTargetLogic::GetOpenServerDay() <= SPECAIL_OPEN_SERVER_DAY;
}

void SealMonsterInfosPanel::setNextRefreshTime() {
    // Cleared first, because the early return below would otherwise leave the former countdown
    // ticking.
    _nextRefreshTimer.clear();
    const std::vector<std::string> now = split(
        TimeUtils::TimestampToString(static_cast<int64_t>(GameMain::timerMgr->serverTime()), TimeUtils::FORMAT_HHmmSS),
        ':');
    if (now.size() != 3) return;
    const int hour = tryParseNumber<int>(now[0]).value_or(0), minute = tryParseNumber<int>(now[1]).value_or(0);
    const int second = tryParseNumber<int>(now[2]).value_or(0);
    const int current = hour * 3600 + minute * 60 + second;
    // The next full hour; in the server's first days, the half hour when it comes first.
    int target = (hour + 1) * 3600;
    // At 14:10:20 current is 51020. In the first days the target is 52200, with 1180 seconds left;
    // later it is 54000, with 2980 left. From minute 30 on the full hour is the next one in both
    // cases.
    if (checkOpenServerSpecial() && minute <= 29) target = hour * 3600 + 1800;
    int left = target - current;
    if (left < 0) left += SECONDS_A_DAY;
    // One second more than is left, because the direct call below takes one off before it shows
    // the value: 1180 is stored as 1181 and appears as 1180.
    _leftSec = left + 1;
    _nextRefreshTimer.setInterval({this, &SealMonsterInfosPanel::onNextRefreshTimer}, TICK);
    onNextRefreshTimer();
}

void SealMonsterInfosPanel::onNextRefreshTimer() {
    // 0 is still shown for one tick; the next goes below it and starts a new period, whose length
    // is chosen by the server's age at that moment.
    if (--_leftSec < 0) _leftSec = checkOpenServerSpecial() ? HALF_HOUR_SECONDS : HOUR_SECONDS;
    txtRefreshTime_->setText(formatText(SEAL_MONSTER_STRINGS[12], TimeUtils::FormatTimeSec(_leftSec)));
}

// The page

void SealMonsterPanel::onUIReady() {
    mInfosPanel = make<SealMonsterInfosPanel>(fields->sealMonInfosPanel);
    // Close also hides the node, so the page first appears without the list.
    mInfosPanel->Close();
    fields->btnTeam->onClick.connect(this, [this] { mInfosPanel->Open(); });
}

void SealMonsterPanel::onOpened() {
    initRenders();
    showTexture(*fields->texPicture, PICTURE);
}

void SealMonsterPanel::initRenders() {
    awardItemRenders.clear();
    const std::vector<int> ids = seal() ? seal()->awardIDs : std::vector<int>{};
    for (size_t k = 0; k < AWARD_SLOTS; ++k) {
        RenderData record{.isOnlyTips = true};
        // Slots beyond the end of awardIDs are made as well, but stay empty and hidden.
        if (k < ids.size()) {
            record.id = ids[k];
            // Special ids have their row in the virtual item data and carry it in data; other ids
            // carry an item built from the type in info.
            if (VirtualitemUtils::IsSpecialID(ids[k])) {
                record.data = VirtualitemUtils::GetVirtualitemData(ids[k]);
            } else {
                record.info = ItemInfo::FromTypeID(ids[k]);
            }
        }
        const Ref<ItemRender> slot = awardItemRenders.add(fields->awardItems->node(), std::move(record), AWARD_SCALE);
        slot->SetPosition(0, 0);
        slot->displayObject()->setActive(k < ids.size());
    }
    fields->awardItems->Reposition();
}

void SealMonsterPanel::UpdateSealMonInfosPanel() {
    // A reply may come while the list is closed. Nothing is drawn then, as Open draws the rows
    // anyway.
    if (mInfosPanel && mInfosPanel->isOpened()) mInfosPanel->UpdateInfosPanel();
}

void SealMonsterPanel::onClosed() {
    // Closing the list stops its timers too, which would otherwise run on behind the closed page.
    if (mInfosPanel) mInfosPanel->Close();
    clearTexture(*fields->texPicture);
    awardItemRenders.clear();
}

// The trace

void SealMonsterTracePanel::onUIReady() {
    // There is one slot for each child of the layout, so the layout sets how many awards can be
    // shown; onOpened leaves out ids beyond that.
    for (const Ref<Node>& child : fields->awardItems->children()) {
        itemRenders.add(child, {}, 1)->SetPosition(0, 0);
    }
    slidesAway(fields->goTracePart, fields->btnOpen->node(), fields->btnClose->node(), HIDE_OFFSET);
}

void SealMonsterTracePanel::onOpened() {
    std::vector<int> ids;
    if (data.isList()) {
        for (const Value& id : data.asList()) {
            // Entries that are not numbers are dropped and the later ones move up, so no gap
            // appears among the slots.
            if (id.isNumber()) ids.push_back(static_cast<int>(id.asInteger()));
        }
    }
    for (size_t k = 0; k < itemRenders.size(); ++k) {
        if (k < ids.size()) {
            itemRenders.at(k)->setData(
                RenderData{.id = ids[k], .info = ItemInfo::FromTypeID(ids[k]), .isOnlyTips = true});
        } else {
            // Empty data clears what an earlier opening may have left in the slot.
            itemRenders.at(k)->setData(RenderData{});
        }
    }
    leftTime = SEAL_MONSTER_LEFT_TIME;
    fields->txtLeftTime->setText(formatText(SealMonsterStrings::TRACE_LEFT_TIME, TimeUtils::FormatTimeSec(leftTime)));
    timerID.setInterval({this, &SealMonsterTracePanel::onLeftTime}, TICK);
}

void SealMonsterTracePanel::onLeftTime() {
    --leftTime;
    fields->txtLeftTime->setText(
        formatText(SealMonsterStrings::TRACE_LEFT_TIME, TimeUtils::FormatTimeSec(std::max<int64_t>(0, leftTime))));
    if (leftTime > 0) return;
    // The same counter and timer now serve the second stage, with onLeaveTime as the callback in
    // place of this method.
    leftTime = LEAVE_TIME;
    fields->txtLeftTime->setText(formatText(SealMonsterStrings::LEAVE_COUNT_DOWN, leftTime));
    timerID.setInterval({this, &SealMonsterTracePanel::onLeaveTime}, TICK);
}

void SealMonsterTracePanel::onLeaveTime() {
    // The counter drops before it is shown, so the first tick shows LEAVE_TIME less one and the
    // last shows 0.
    fields->txtLeftTime->setText(formatText(SealMonsterStrings::LEAVE_COUNT_DOWN, --leftTime));
    if (leftTime > 0) return;
    // Stopped before the exit is asked for, so that no further tick asks again.
    timerID.clear();
    fields->txtLeftTime->setText("");
    if (const Ref<CommonStepDuplicateLogic> steps = CommonStepDuplicateLogic::Instance) steps->ToExit();
}

void SealMonsterTracePanel::Clear() {
    timerID.clear();
    // The timer is stopped in any case; the label is touched only while the fields are bound.
    if (fields) fields->txtLeftTime->setText("");
}

void SealMonsterTracePanel::onClosed() {
    TracePanelOf::onClosed();
    // Without this the countdown would run on after closing and still ask for the exit at its end.
    timerID.clear();
}

}  // namespace jade
