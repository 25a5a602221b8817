/*
 * Runs the dreamland tab, from the choice of a layer and a boss to the way in. mSelectLayer and
 * mSelectMonsterType hold the choice; a handler sets them first and then calls the refreshes,
 * which read them along with the boss records of ChallengeDreamlandLogic. Opening starts from the
 * logic's default choice, which a text in data can override, and closing releases the cells and
 * that text. The fight button checks for a team room and for time left before challengeBoss flies
 * the hero in or, inside the dreamland, runs him to the boss.
 */
#include "modes/bosses/dreamland_boss_panel.h"

#include "assets/data/my_json.h"
#include "combat/auto/auto_fight_logic.h"
#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "hud/panels/main_top_right_notice_time.h"
#include "modes/bosses/challenge_boss_dialog.h"
#include "modes/bosses/challenge_boss_select_render.h"
#include "modes/bosses/challenge_boss_strings.h"
#include "modes/bosses/challenge_boss_utils.h"
#include "modes/bosses/challenge_dreamland_logic.h"
#include "quests/guides/guide_const.h"
#include "quests/guides/guide_logic.h"
#include "quests/guides/hotspot_mgr.h"
#include "quests/tasks/task_logic.h"
#include "social/messages/message_logic.h"
#include "social/team/room_logic.h"
#include "ui/boxes/message_box.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/controls/spring_panel.h"
#include "widgets/input/pointer_listener.h"
#include "world/actors/monster_utils.h"
#include "world/map/map_logic.h"

namespace jade {
namespace {

using namespace ChallengeBossStrings;

constexpr float SCROLL_STRENGTH = 8;
/// From the sixth boss on, a boss counts double.
constexpr int FIRST_DOUBLE = 5;
constexpr int BARRIER_TIME_PANEL = 6820000;
constexpr auto FIGHT_SPRITE = "btn_01";
constexpr auto TIME_LEFT_COLOUR = "6bff1b", NO_TIME_COLOUR = "ff3838";

// Can be null. The drawing code then falls back to an empty list or to layer 0.
ChallengeDreamlandLogic* dreamland() {
    return ChallengeDreamlandLogic::Instance.get();
}

bool guideOfDreamland() {
    return MyJson::GetInt(GuideLogic::curGuide(), "type") == GuideConst::GUIDE_TYPE_DREAMBOSS;
}

void openBarrierTime() {
    DialogUtils::OpenPanel(BARRIER_TIME_PANEL, GameMain::GameDialogUI, nullptr, {});
}

}  // namespace

// The layer chooser

DreamlandBossPopupListPanel::DreamlandBossPopupListPanel(const Ref<Node>& list, Callback<void(int)> onLayer)
    : displayObject(list), onBtnLayerClickHander(std::move(onLayer)) {
    for (int k = 1; k <= MAX_LEVEL; ++k) {
        const Ref<Button> button = list->at<Button>(fmt::format("Panel/bg/btnLayer{}", k));
        // The name carries the layer: the click handler parses it back into a number, so a node
        // renamed to something else would report layer 0.
        button->node()->setName(toText(k));
        button->onClick.connect(this, [this, node = Handle<Node>(button->node())] {
            if (!node) return;
            const int layer = tryParseNumber<int>(node->name()).value_or(0);
            if (onBtnLayerClickHander) onBtnLayerClickHander(layer);
            SetActive(false);
        });
        btnLayerList.push_back(button);
    }
    // Layer 0, used when there is no logic, hides all the buttons.
    UpdateShowLayer(dreamland() ? dreamland()->GetDefaultFightLayer() : 0);
}

void DreamlandBossPopupListPanel::UpdateShowLayer(int layer) {
    curMaxLayer = layer;
    for (size_t i = 0; i < btnLayerList.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        // With layer 3, buttons 1 to 3 are shown, and the line appears on 1 and 2 but not on the
        // last visible one.
        btnLayerList[i]->node()->setActive(k <= layer);
        if (const Ref<Node> line = btnLayerList[i]->node()->find("line")) line->setActive(k < layer);
    }
}

// The tab

void DreamlandBossPanel::init() {
    funID = GameFunID::CHALLENGE_BOSS_DREAMLAND;
}

void DreamlandBossPanel::onUIReady() {
    // Taken from the grid once; both the building of the cells and the scroll offset depend on it.
    _cellHeight = fields->grid->cellHeight;
    // Cleared silently and before the handler is connected, so setting up the tab does not switch
    // off a boss's notice.
    fields->cbRefreshNotice->setValueSilently(false);
    fields->cbRefreshNotice->onChange.connect(
        this, [this](const Ref<Toggle>& toggle) { onRefreshTimeStateChanged(toggle->value()); });
    mPopupListPanel = make<DreamlandBossPopupListPanel>(
        fields->popPanel, Callback<void(int)>{this, &DreamlandBossPanel::onBtnLayerClickHander});
    fields->btnSelectLayer->onClick.connect(this, &DreamlandBossPanel::onBtnSelectLayerClick);
    fields->btnAddTime->onClick.connect(this, [] { openBarrierTime(); });
    fields->btnFight->onClick.connect(this, &DreamlandBossPanel::onShowSelfBossTokenTips);
    PointerListener::of(fields->btnFight->node())->onPress.connect(this, [this](bool down) {
        fields->btnTweenScale->play(down);
    });
    // Whether or not the dreamland's guide runs yet, as the dialog's personal tab does.
    HotspotMgr::Instance().RegisterHotspot(GuideConst::CHALLENGE_BOSS_BTN_CHALLENGE,
                                           GuideStrings::CHALLENGE_BOSS_DREAMLANE_STEP_3, nullptr,
                                           GuideConst::POS_CLG_BOSS_BTN_CLG, GuideConst::LAYER_TYPE_DIALOG,
                                           GuideConst::DIR_TYPE_BOTTOM_R, false, false, false);
}

void DreamlandBossPanel::onOpened() {
    ChallengeDreamlandLogic* logic = dreamland();
    if (!logic) return;
    // The default choice stands when no opening text is given. If the text names another layer,
    // refreshLeftPanel sees that cellsLayer_ differs and builds the cells again.
    mSelectLayer = logic->GetDefaultFightLayer();
    mSelectMonsterType = logic->GetDefaultFightMonsterType(mSelectLayer);
    buildCells(mSelectLayer);
    BossRewards::placeSlots(_ListDropItem, fields->dropItems, DROP_SCALE);
    // "layer-position", the position counted from 1.
    const std::string opening = data.toString();
    if (!opening.empty()) {
        const std::vector<std::string> parts = split(opening, '-');
        mSelectLayer = tryParseNumber<int>(parts[0]).value_or(0);
        // The list index is one less than the position: "2-3" picks layer 2 and index 2. A bare
        // "2" means position 1, hence index 0.
        const int position = parts.size() > 1 ? tryParseNumber<int>(parts[1]).value_or(0) : 1;
        mSelectMonsterType = logic->GetMonsterType(mSelectLayer, position - 1);
    }
    UpdateDreamlandBossPanel();
    if (const Ref<ScrollView> scroll = fields->traScrollView->get<ScrollView>()) scroll->ResetPosition();
}

void DreamlandBossPanel::onClosed() {
    // Applies when the tab is closed without the guided step being done. After a successful guided
    // entry, challengeBoss has finished that step before it closes the dialog.
    if (guideOfDreamland() && !ChallengeDreamlandLogic::CheckIsInDreamlandMap(0) &&
        !HotspotMgr::Instance().IsHotspotCompleted(GuideConst::CHALLENGE_BOSS_BTN_CHALLENGE)) {
        GuideLogic::CloseGuideHotspotPanel();
    }
    // The barrier's time asked for here goes with the tab: one still loading as another tab opened would come up
    // under that tab's panel, its mask over the dialog's header.
    DialogUtils::ClosePanel(BARRIER_TIME_PANEL);
    cells_.release();
    // 0 stands for no cells built.
    cellsLayer_ = 0;
    _ListDropItem.clear();
    // Otherwise the next opening without a text of its own would jump to the old layer and boss.
    data = {};
}

void DreamlandBossPanel::buildCells(int layer) {
    std::vector<int32_t> types;
    if (dreamland()) {
        for (const auto& info : dreamland()->GetSelfBossList(layer)) types.push_back(info->monsterType());
    }
    // The cells are built in the order of the boss list, which refreshLeftPanel relies on when it
    // fills cell i from record i.
    cells_.build(this, fields->traScrollView, fields->traScrollView->get<ScrollView>(), types, FIRST_CELL, _cellHeight,
                 {this, &DreamlandBossPanel::onBossSelectRenderClick});
    cellsLayer_ = layer;
}

void DreamlandBossPanel::UpdateDreamlandBossPanel() {
    // The order matters: this sets the drop tip for index 0, and refreshLeftPanel then replaces it
    // through DynaScrollToPos with the tip for the chosen boss's real position. The other way
    // round, the tip of the first position would stay.
    refreshRightPanel(0);
    refreshLeftPanel();
    refreshCenterPanel();
}

void DreamlandBossPanel::refreshLeftPanel() {
    const std::vector<Ref<ChallengeDreamlandBossInfo>> list =
        dreamland() ? dreamland()->GetSelfBossList(mSelectLayer) : std::vector<Ref<ChallengeDreamlandBossInfo>>{};
    // A layer of another size needs cells of its own.
    if (cellsLayer_ != mSelectLayer || list.size() != cells_.size()) {
        // An empty list is logged and the cells built before are left as they are.
        if (list.empty()) return logError("Error:更新Boss列表移除！ layer = {}", mSelectLayer);
        buildCells(mSelectLayer);
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const Ref<ChallengeBossSelectRender> cell = cells_.at(static_cast<int>(i));
        const Ref<ChallengeDreamlandBossInfo>& info = list[i];
        // All values are set before Update, which draws the cell from them.
        cell->monsterType = info->monsterType();
        cell->monsterLevel = info->level();
        cell->monsterName = info->name();
        cell->isAlive = info->isAlive();
        cell->isSelect = info->monsterType() == mSelectMonsterType;
        if (cell->isSelect) DynaScrollToPos(static_cast<int>(i));
        cell->isDouble = static_cast<int>(i) >= FIRST_DOUBLE;
        cell->leftTime = info->timeLeft();
        cell->Update();
    }
}

void DreamlandBossPanel::DynaScrollToPos(int index) {
    // Scrolls just far enough to make the chosen cell the last visible one. With six cells in
    // view, index 7 moves the list by 2 cell heights; indexes 0 to 5 leave it where it is.
    if (index >= MAX_SHOW_COUNT) {
        const Vec3 at = fields->traScrollView->localPosition();
        SpringPanel::Begin(fields->traScrollView,
                           {at.x, static_cast<float>(index - MAX_SHOW_COUNT + 1) * _cellHeight, at.z}, SCROLL_STRENGTH);
    }
    const auto& parts = MONSTER_DROP_EQUIP_NAME;
    // The remainder wraps the index round the table of names, so a list longer than the table
    // stays within its bounds.
    fields->txtDropTips->setText(formatText(MONSTER_DROP_TIPS, parts[static_cast<size_t>(index) % parts.size()]));
}

void DreamlandBossPanel::refreshCenterPanel() {
    if (const Ref<ChallengeBossDialog> dialog = ChallengeBossDialog::opened()) {
        dialog->ChangeMonsterModel(mSelectMonsterType);
    }
    const auto found =
        dreamland() ? dreamland()->bossRefreshNotices.find(mSelectMonsterType) : std::map<int32_t, bool>::iterator{};
    // Without the logic, found is an empty iterator that must not be compared with a map's end, so
    // the logic is tested first.
    const bool noticed = dreamland() && found != dreamland()->bossRefreshNotices.end() && found->second;
    // Setting the switch by code runs the same handler as a tap. This keeps the success box from
    // appearing each time a boss with a notice is selected.
    if (noticed) isShowMsgBoxNow = false;
    // The handler writes to the entry of mSelectMonsterType, so the new boss has to be selected
    // before this line. Otherwise, going from a boss with a notice to one without would turn off
    // the first one's notice.
    fields->cbRefreshNotice->setValue(noticed);
    isShowMsgBoxNow = true;
}

// The index affects only the drop tip; everything else follows from the selected layer and boss.
void DreamlandBossPanel::refreshRightPanel(int index) {
    const Ref<Row> row = ChallengeBossUtils::GetBossDataByMonsterType(mSelectMonsterType);
    const Ref<Row> monster = MonsterUtils::getMonsterData(mSelectMonsterType);
    fields->txtBossName->setText(MyJson::GetString(monster, "name"));
    fields->txtFightPower->setText(formatText(DREAMLAND_BOSS_STRINGS[10], MyJson::GetInt(monster, "level")));
    // Whole-number division: 7200 is shown as 120, and 90 as 1.
    fields->txtRefreshTime->setText(formatText(WILD_BOSS_STRINGS[1], MyJson::GetInt(row, "refreshtime") / 60));
    const auto& parts = MONSTER_DROP_EQUIP_NAME;
    fields->txtDropTips->setText(formatText(MONSTER_DROP_TIPS, parts[static_cast<size_t>(index) % parts.size()]));
    // Without a row the slots keep the drops shown before.
    if (row) BossRewards::refreshBossDropItems(BossRewards::listOf(_ListDropItem), MyJson::GetString(row, "itemType"));
    // Each redraw of this side also folds the layer chooser, so flag, list and arrows have to
    // change together.
    isShowPopListPanel = false;
    mPopupListPanel->SetActive(false);
    fields->imgUp->setActive(true);
    fields->imgDown->setActive(false);
    const auto& names = DREAMLAND_BOSS_STRINGS;
    // The names of layers 1 to 4 sit at the same indexes of the table. Any other layer, such as 0
    // from an opening text that is no number, gets an empty label.
    fields->txtSelectLayer->setText(mSelectLayer >= 1 && mSelectLayer <= 4 ? names[static_cast<size_t>(mSelectLayer)]
                                                                           : "");
    fields->txtSweepCondition->node()->setActive(false);
    if (!dreamland()) return;
    RefreshLeftTime(dreamland()->GetLeftTime());
    const Ref<ChallengeDreamlandBossInfo> info = dreamland()->GetSelfBossInfo(mSelectLayer, mSelectMonsterType);
    if (info && info->isAlive() && dreamland()->GetLeftTime() > 0) {
        fields->btnFight->node()->get<Sprite>()->setSpriteName(FIGHT_SPRITE);
    }
}

void DreamlandBossPanel::RefreshLeftTime(double leftTime) {
    // The fields can be missing when the time is pushed from outside, as OnTimeLeft does through
    // the dialog.
    if (!fields) return;
    // The time is in milliseconds. Zero and below show as "00:00:00" in the second colour, so a
    // negative value is never formatted.
    fields->txtFightCount->setText(leftTime > 0 ? formatText(DREAMLAND_BOSS_STRINGS[12], TIME_LEFT_COLOUR,
                                                             TimeUtils::TimeMSToString(static_cast<int64_t>(leftTime)))
                                                : formatText(DREAMLAND_BOSS_STRINGS[12], NO_TIME_COLOUR, "00:00:00"));
    // The tab's mark is worked out again with each time update, as it also has to change while the
    // tab stays open.
    if (const Ref<ChallengeBossDialog> dialog = ChallengeBossDialog::opened()) {
        dialog->SetTabNotify<DreamlandBossPanel>(dreamland() && dreamland()->CheckDreanlandBossNoticed());
    }
}

void DreamlandBossPanel::RefreshBossLeftTime(const Ref<ChallengeDreamlandBossInfo>& info) {
    if (!info) return;
    for (const auto& [index, cell] : cells_.cells()) {
        // A boss of a layer that is not on show matches no cell, and nothing happens.
        if (cell->monsterType != info->monsterType()) continue;
        cell->leftTime = info->timeLeft();
        cell->isAlive = info->isAlive();
        cell->RefreshLeftTime();
        return;
    }
}

void DreamlandBossPanel::onBossSelectRenderClick(int index) {
    const int32_t chosen = cells_.choose(index);
    // 0 means that no new boss was chosen, so the selection and the panels stay as they are.
    if (chosen == 0) return;
    // Set before the refreshes: the switch handler that refreshCenterPanel can trigger stores its
    // value under this type.
    mSelectMonsterType = chosen;
    refreshCenterPanel();
    refreshRightPanel(index);
}

void DreamlandBossPanel::onRefreshTimeStateChanged(bool isOn) {
    ChallengeDreamlandLogic* logic = dreamland();
    const auto found = logic ? logic->bossRefreshNotices.find(mSelectMonsterType) : std::map<int32_t, bool>::iterator{};
    // Only bosses already listed in bossRefreshNotices can be switched; find adds no entry for
    // others.
    if (logic && found != logic->bossRefreshNotices.end()) {
        found->second = isOn;
        const auto type = static_cast<uint32_t>(mSelectMonsterType);
        if (isOn) {
            // The countdown is bound to the logic, not to this tab, and asks it for the time at
            // each call, so it does not depend on the tab staying open.
            MainTopRightNoticeTime::Instance()->AddNoticeMonster(
                type, {logic, [logic](uint32_t monsterType) { return logic->GetBossRefreshLeftTime(monsterType); }});
            if (isNeedShowMsgBox && isShowMsgBoxNow) {
                // The answer decides whether the box is shown at later switches; after a no, this
                // panel stays quiet.
                MessageBox::instance()->Show(SUCCESS_NOTICE, {this, [this](bool again) { isNeedShowMsgBox = again; }});
            }
        } else {
            MainTopRightNoticeTime::Instance()->RemoveNoticeTime(type);
        }
    }
    // Holds back one change at most: whatever the outcome, the next tap may show the box again.
    isShowMsgBoxNow = true;
}

void DreamlandBossPanel::onBtnSelectLayerClick() {
    isShowPopListPanel = !isShowPopListPanel;
    // The hero may have reached a new layer since the buttons were last set, so they are brought
    // up to date as the list unfolds.
    if (isShowPopListPanel && dreamland() && dreamland()->GetDefaultFightLayer() != mPopupListPanel->curMaxLayer) {
        mPopupListPanel->UpdateShowLayer(dreamland()->GetDefaultFightLayer());
    }
    mPopupListPanel->SetActive(isShowPopListPanel);
    fields->imgUp->setActive(!isShowPopListPanel);
    fields->imgDown->setActive(isShowPopListPanel);
}

void DreamlandBossPanel::onBtnLayerClickHander(int layer) {
    mSelectLayer = layer;
    isShowPopListPanel = false;
    // The old boss belongs to the old layer, so the new layer's default replaces it before
    // anything is redrawn.
    if (dreamland()) mSelectMonsterType = dreamland()->GetDefaultFightMonsterType(layer);
    UpdateDreamlandBossPanel();
}

void DreamlandBossPanel::onShowSelfBossTokenTips() {
    // A hero in a team room is turned away first, even with time left.
    if (RoomLogic::instance && RoomLogic::instance->hasRoom()) {
        return MessageLogic::ShowErrorMessage(DREAMLAND_BOSS_STRINGS[14]);
    }
    // challengeBoss uses the logic without testing it when the hero is outside, so this check also
    // guards that call.
    if (dreamland() && dreamland()->GetLeftTime() > 0) return challengeBoss();
    MessageBox5::instance()->ShowRechargeConfirm(DREAMLAND_BOSS_STRINGS[13], {this, [](bool confirmed) {
                                                                                  if (confirmed) openBarrierTime();
                                                                              }});
}

void DreamlandBossPanel::challengeBoss() {
    const bool inside = ChallengeDreamlandLogic::CheckIsInDreamlandMap(0);
    // Decided before the hero is sent off, as both the start and the end of this method depend on
    // it.
    const bool guided = guideOfDreamland() && !inside;
    if (guided) {
        // Auto fight stops at the tap, so that a hero whom it held in combat can fly in at the next one; the step
        // waits for the way in, or its finger would be gone and the guide left at the exit of a dreamland never
        // reached.
        if (TaskLogic::instance) TaskLogic::instance->StopAutoTask();
        AutoFightLogic::Stop();
    }
    const Ref<Row> row = ChallengeBossUtils::GetBossDataByMonsterType(mSelectMonsterType);
    if (!row) return logError("Error:进入副本异常，monsterType = {}", mSelectMonsterType);
    const auto x = MyJson::GetUShort(row, "targetx"), y = MyJson::GetUShort(row, "targety");
    if (inside) {
        MapLogic& map = *MapLogic::instance;
        // Within the dreamland the hero can only run to bosses of the map he is on; for a boss of
        // another map he gets a message and the dialog stays open.
        if (map.pMapID() != MyJson::GetInt(row, "mapid"))
            return MessageLogic::ShowErrorMessage(DREAMLAND_BOSS_STRINGS[11]);
        AutoFightLogic::Stop();
        map.AutoRunToMpos(map.pMapID(), x, y, true, 0, true, true, static_cast<uint64_t>(mSelectMonsterType));
    } else if (!dreamland()->ToEnter(MyJson::GetInt(row, "mapid"), x, y, mSelectMonsterType)) {
        // A refused entry leaves the dialog open and the guide's step unfinished, so the hero can
        // try again.
        return;
    }
    if (guided) GuideLogic::FinishStep(GuideConst::CHALLENGE_BOSS_BTN_CHALLENGE, false, true);
    if (const Ref<ChallengeBossDialog> dialog = ChallengeBossDialog::opened()) DialogUtils::CloseDialog(dialog, true);
}

}  // namespace jade
