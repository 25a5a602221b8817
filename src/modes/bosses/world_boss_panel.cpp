/*
 * Shows the world bosses of the boss dialog and takes the hero to the chosen one's map. A click on
 * a cell changes mSelectMonsterType, after which the model, the burst display and the drops are
 * redrawn for it. Cells and drop slots are made at opening, before the first redraw, and given
 * back at closing.
 */
#include "modes/bosses/world_boss_panel.h"

#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "modes/bosses/challenge_boss_dialog.h"
#include "modes/bosses/challenge_boss_logic.h"
#include "modes/bosses/challenge_boss_select_render.h"
#include "modes/bosses/challenge_boss_tips.h"
#include "modes/bosses/challenge_boss_utils.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/controls/spring_panel.h"
#include "widgets/input/pointer_listener.h"
#include "world/map/map_logic.h"

namespace jade {
namespace {

// An offset added to the list's position, not a target: a list at height 100 springs to 88.
constexpr Vec3 LIST_SPRING{0, -12, 0};
constexpr float LIST_SPRING_STRENGTH = 8;

}  // namespace

void WorldBossPanel::init() {
    funID = GameFunID::CHALLENGE_BOSS_WORLD;
}

void WorldBossPanel::onUIReady() {
    // The node has no button bound to it, so a PointerListener reports its clicks.
    PointerListener::of(fields->btnOuHuang)->onClick.connect(this, [] {
        ChallengeBossOutBurstTip::instance()->Open(ChallengeBossLogic::CHALLENGEBOSS_TYPE_WORLD);
    });
    fields->btnRecord->onClick.connect(this,
                                       [this] { ChallengeBossKillRecordTip::instance()->Open(mSelectMonsterType); });
    fields->btnGo->onClick.connect(this, &WorldBossPanel::onBtnGoClick);
}

void WorldBossPanel::onOpened() {
    // Builds the list when there is none and starts with the first boss, or with 0 if the table is
    // empty. If the cells are still there, the earlier choice stands.
    if (cells_.empty()) {
        std::vector<int32_t> types;
        for (const Ref<Row>& row : ChallengeBossUtils::GetGlobalBossData()) {
            types.push_back(MyJson::GetInt(row, "monsterType"));
        }
        mSelectMonsterType = types.empty() ? 0 : types.front();
        const Ref<ScrollView> scroll = fields->traScrollView->get<ScrollView>();
        cells_.build(this, fields->traScrollView, scroll, types, FIRST_CELL, fields->gridBossSelect->cellHeight,
                     {this, &WorldBossPanel::onBossSelectRenderClick});
        fields->objBossSelectRender->setActive(false);
        // Sits inside the build branch, so the offset is applied once per built list and does not
        // add up over redraws.
        SpringPanel::Begin(fields->traScrollView, fields->traScrollView->localPosition() + LIST_SPRING,
                           LIST_SPRING_STRENGTH);
    }
    // The slots must exist before UpdateWorldBossPanel, which fills them with the drops.
    BossRewards::placeSlots(_ListDropItem, fields->dropItems, DROP_SCALE);
    if (ChallengeBossLogic::Instance) ChallengeBossLogic::Instance->queryOutBurstInfo();
    UpdateWorldBossPanel();
    if (const Ref<ScrollView> scroll = fields->traScrollView->get<ScrollView>()) scroll->ResetPosition();
}

void WorldBossPanel::onClosed() {
    cells_.release();
    _ListDropItem.clear();
}

// Refreshes the cells first, then the parts that depend on the chosen boss.
void WorldBossPanel::UpdateWorldBossPanel() {
    cells_.refreshFromHub(mSelectMonsterType);
    refreshCenterPanel();
    refreshRightPanel();
}

void WorldBossPanel::onBossSelectRenderClick(int index) {
    const int32_t chosen = cells_.choose(index);
    // 0 means that nothing was chosen, so the display stays with the earlier boss.
    if (chosen == 0) return;
    mSelectMonsterType = chosen;
    refreshCenterPanel();
    refreshRightPanel();
}

void WorldBossPanel::refreshCenterPanel() {
    if (const Ref<ChallengeBossDialog> dialog = ChallengeBossDialog::opened()) {
        dialog->ChangeMonsterModel(mSelectMonsterType);
    }
    RefreshOutBurstData();
}

void WorldBossPanel::RefreshOutBurstData() {
    if (fields) {
        BossRewards::drawOutBurst(fields->txtOuHuangCount, fields->imgOuHuangBg,
                                  ChallengeBossLogic::CHALLENGEBOSS_TYPE_WORLD);
    }
}

void WorldBossPanel::refreshRightPanel() {
    const Ref<Row> row = ChallengeBossUtils::GetBossDataByMonsterType(mSelectMonsterType);
    // For a type without a row, the slots keep what they last showed.
    if (row) BossRewards::refreshBossDropItems(BossRewards::listOf(_ListDropItem), MyJson::GetString(row, "itemType"));
}

// Both checks come before the dialog closes, so a hero who may not travel, or a type without a
// boss row, leaves the dialog open.
void WorldBossPanel::onBtnGoClick() {
    if (!MapLogic::instance->IsCanFly(true)) return;
    if (!ChallengeBossUtils::GetBossDataByMonsterType(mSelectMonsterType)) return;
    if (const Ref<ChallengeBossDialog> dialog = ChallengeBossDialog::opened()) DialogUtils::CloseDialog(dialog, true);
    ChallengeBossLogic::EnterWorldBossMap(mSelectMonsterType);
}

}  // namespace jade
