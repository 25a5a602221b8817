/*
 * Runs the dreamland's side panel: a one-second tick drives the remaining time, the closing
 * count-down and the exit, while a list of rows shows the bosses of the current map. Boss records
 * come from ChallengeDreamlandLogic and are copied field by field into rows that are cloned from
 * one template and reused from refresh to refresh. A row draws from its own fields, so these have
 * to be filled before its Update is called. The tick and the list refresh independently, and a
 * boss's time can be renewed without rebuilding the list.
 */
#include "modes/bosses/dreamland_trace_panel.h"

#include <cmath>

#include "combat/auto/auto_fight_logic.h"
#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "modes/bosses/challenge_boss_strings.h"
#include "modes/bosses/challenge_dreamland_logic.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/controls/grid.h"
#include "widgets/input/pointer_listener.h"
#include "world/map/map_logic.h"

namespace jade {
namespace {

constexpr float HIDE_OFFSET = 440;
constexpr int CLOCK_MS = 1000;
/// From the sixth boss on, a boss counts double.
constexpr size_t FIRST_DOUBLE = 5;
constexpr int BARRIER_TIME_PANEL = 6820000;
constexpr auto HINT_PICTURE = "bg/xts_bg";

// May be null, so the callers below test the result before they use it.
ChallengeDreamlandLogic* dreamland() {
    return ChallengeDreamlandLogic::Instance.get();
}

}  // namespace

// A row

DreamlandTraceRender::DreamlandTraceRender(const Ref<Node>& row)
    : goDreamlandTraceRender(row),
      txtLevel(row->at<Label>("txtLevel")),
      txtName(row->at<Label>("txtName")),
      txtRefreshTime(row->at<Label>("txtRefreshTime")),
      goDouble(row->at("double")),
      goLine(row->at("line")),
      goLight(row->at("light")) {
    const Ref<PointerListener> pointer = PointerListener::of(row);
    pointer->onClick.connect(this, &DreamlandTraceRender::onTap);
    // The highlight follows the pointer: on while the row is pressed, off at release.
    pointer->onPress.connect(this, [this](bool down) { goLight->setActive(down); });
}

// Builds a new row around a copy of the template's nodes; the constructor looks up the labels
// inside the copy and connects handlers of its own. The data fields are not carried over, so the
// copy counts as empty until UpdateTracePart fills it.
Ref<DreamlandTraceRender> DreamlandTraceRender::Clone() const {
    const Ref<Node> copy = goDreamlandTraceRender->clone(Ref<Node>(goDreamlandTraceRender->parent()));
    copy->setLocalPosition(goDreamlandTraceRender->localPosition());
    copy->setLocalScale(goDreamlandTraceRender->localScale());
    return make<DreamlandTraceRender>(copy);
}

void DreamlandTraceRender::Update() {
    // Type 0 marks a row without a boss, which has nothing to draw.
    if (monsterType == 0) return;
    txtLevel->setText(formatText("[ff8916]Lv.{0}[-]", level));
    // An empty name leaves the label's present text standing.
    if (!monsterName.empty()) txtName->setText(formatText("[ff8916]{0}[-]", monsterName));
    RefreshTime(leftTime);
    goDouble->setActive(isDouble);
}

// Stores the time as well as drawing it, so that a later Update repeats the newest value. The unit
// is milliseconds: 0.5 gives the fixed text, 65000 goes through the time formatter.
void DreamlandTraceRender::RefreshTime(double left) {
    leftTime = left;
    txtRefreshTime->setText(left < 1
                                ? formatText("[6bff1b]{0}[-]", ChallengeBossStrings::DREAMLAND_BOSS_TRACE_PANEL[2])
                                : formatText("[ff3838]{0}[-]", TimeUtils::TimeMSToString(static_cast<int64_t>(left))));
}

void DreamlandTraceRender::onTap() {
    // Map 0 means that no destination has been filled in.
    if (mapID == 0) return;
    AutoFightLogic::Stop();
    MapLogic::instance->AutoRunToMpos(mapID, static_cast<uint16_t>(posX), static_cast<uint16_t>(posY), true, 0, true,
                                      true, static_cast<uint64_t>(monsterType));
}

// The panel

void DreamlandTracePanel::onUIReady() {
    // The row in the layout serves as the template for Clone and is not itself given a boss.
    mDTRender = make<DreamlandTraceRender>(fields->goDreamlandTraceRender);
    slidesAway(fields->goTracePart, fields->btnOpen->node(), fields->btnClose->node(), HIDE_OFFSET);
    fields->btnBoss->onClick.connect(this, &DreamlandTracePanel::onBossClick);
    fields->btnTicketNotice->onClick.connect(
        this, [] { DialogUtils::OpenPanel(BARRIER_TIME_PANEL, GameMain::GameDialogUI, nullptr, {}); });
    fields->btnConfirm->onClick.connect(this, &DreamlandTracePanel::onCloseHintTips);
}

void DreamlandTracePanel::onOpened() {
    fields->centerPart->setActive(false);
    fields->goMidTimePart->setActive(false);
    if (dreamland() && dreamland()->isShowTraceHint) {
        // The hint stays hidden until its picture has arrived; a load that yields no texture
        // leaves it hidden for this opening.
        cacheMyTex.load(HINT_PICTURE, TEXTURE_TYPE::NORMAL, whileOpen([this](const Ref<Texture>& texture) {
                            if (!texture) return;
                            fields->texBg->setMainTexture(texture);
                            fields->centerPart->setActive(true);
                            // Over the boss's bar and whatever else opened on the layer after the trace.
                            raise();
                        }));
    }
    updateTracePanel();
}

void DreamlandTracePanel::updateTracePanel() {
    UpdateTopPart();
    UpdateTracePart();
}

void DreamlandTracePanel::onCloseHintTips() {
    // The flag lives in the logic rather than in the panel, so a ticked box also holds for later
    // openings. Without the tick the hint returns next time.
    if (fields->togCheck->value() && dreamland()) dreamland()->isShowTraceHint = false;
    fields->centerPart->setActive(false);
}

void DreamlandTracePanel::UpdateTopPart() {
    // The id doubles as the "already ticking" mark: repeated calls through ReDisplay or
    // RefreshLeftTime start no second interval.
    if (!isOpened || _leaveTimer != NO_TIMER) return;
    _leaveTimer = GameMain::timerMgr->setInterval(whileOpen([this] { onTimer(); }), CLOCK_MS);
    // Draws at once instead of a second later. The id must be stored before this call, because the
    // tick may find the time used up and clear the interval straight away.
    onTimer();
}

// One tick. With 65000 ms left just the clock changes; at 19500 the count-down appears and reads
// "19s", since the seconds are rounded down; at 0 the interval is cleared and the exit is
// requested. A missing logic counts as 0.
void DreamlandTracePanel::onTimer() {
    const double left = dreamland() ? dreamland()->GetLeftTime() : 0;
    fields->txtTicketLeftTime->setText(left > 0 ? TimeUtils::TimeMSToString(static_cast<int64_t>(left)) : "00:00:00");
    const bool leaving = left <= LEAVING_FROM;
    if (leaving) fields->txtExitLeftTime->setText(formatText("{0}s", static_cast<int64_t>(std::floor(left / 1000))));
    fields->goMidTimePart->setActive(leaving);
    if (left > 0) return;
    GameMain::timerMgr->clearTask(_leaveTimer);
    // Lets UpdateTopPart start a new interval should more time be granted.
    _leaveTimer = NO_TIMER;
    if (dreamland()) dreamland()->ToExit();
}

void DreamlandTracePanel::UpdateTracePart() {
    if (!dreamland() || !MapLogic::instance) return;
    const auto* records = &dreamland()->GetSelfBossListByMap(static_cast<int>(MapLogic::instance->pMapID()));
    if (records->empty()) return;
    // The template is active while it is copied and hidden again afterwards. With 3 rows in the
    // pool and 5 records, two clones are added; with fewer records than rows, none.
    mDTRender->SetActive(true);
    while (_ListDTRender.size() < records->size()) _ListDTRender.push_back(mDTRender->Clone());
    mDTRender->SetActive(false);
    if (const Ref<Grid> grid = fields->grid->get<Grid>()) grid->Reposition();
    for (size_t i = 0; i < _ListDTRender.size(); ++i) {
        const Ref<DreamlandTraceRender>& row = _ListDTRender[i];
        if (i >= records->size()) {
            // Surplus rows stay in the pool for the next longer list. Their type goes back to 0 so
            // that a time refresh doesn't take them for the boss they showed before.
            row->monsterType = 0;
            row->SetActive(false);
            continue;
        }
        const Ref<ChallengeDreamlandBossInfo>& info = (*records)[i];
        row->monsterType = info->monsterType();
        row->level = info->level();
        row->monsterName = info->name();
        row->leftTime = info->timeLeft();
        row->mapID = info->mapID();
        row->posX = info->posX();
        row->posY = info->posY();
        // The index counts from 0: row 4, the fifth boss, is single and row 5, the sixth, is
        // double.
        row->isDouble = i >= FIRST_DOUBLE;
        row->SetActive(true);
        row->Update();
        // The separator is left out under the last record: with 3 records, rows 0 and 1 have one
        // and row 2 has none.
        row->SetLineActive(i + 1 != records->size());
    }
    if (const Ref<Grid> grid = fields->grid->get<Grid>()) grid->Reposition();
}

void DreamlandTracePanel::RefreshBossRefreshTime(const Ref<ChallengeDreamlandBossInfo>& info) {
    if (!info) return;
    for (const Ref<DreamlandTraceRender>& row : _ListDTRender) {
        // Matches by monster type, so if several rows share the type, they all take the new time.
        if (row->monsterType == info->monsterType()) row->RefreshTime(info->timeLeft());
    }
}

void DreamlandTracePanel::onBossClick() {
    const int64_t map = MapLogic::instance ? MapLogic::instance->pMapID() : 0;
    // The argument joins the layer of the current map with "-1": layer 2 gives "2-1".
    DialogUtils::OpenDialog(GameFunID::CHALLENGE_BOSS_DREAMLAND,
                            formatText("{0}-1", ChallengeDreamlandLogic::GetLayerByMapID(map)), false);
}

void DreamlandTracePanel::onClosed() {
    TracePanelOf::onClosed();
    // Without this reset the guard in UpdateTopPart would refuse to start the tick at the next
    // opening.
    _leaveTimer = NO_TIMER;
    cacheMyTex.clear();
}

void DreamlandTracePanel::onDisposed() {
    _ListDTRender.clear();
    mDTRender = nullptr;
}

}  // namespace jade
