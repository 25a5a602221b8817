/*
 * Draws one tab of the boss dialog from the boss list that the logic shares with its panels.
 * Opening builds one cell per listed boss, asks the server for fresh data, then scrolls to one
 * boss and selects it; later lists are copied into the standing cells by position. The selection
 * lives in mMonsterType, which the follow toggle and the record request read, so it has to be set
 * before they are refreshed. Entry and its rules stay with the logic, reached through an instance
 * pointer that is tested before use.
 */
#include "modes/battlefield/battle_field_panel.h"

#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "hud/panels/main_top_right_notice_time.h"
#include "items/logic/item_logic.h"
#include "items/model/item_events.h"
#include "items/model/item_info.h"
#include "items/slot/item_render.h"
#include "modes/battlefield/battle_field_const.h"
#include "modes/battlefield/battle_field_logic.h"
#include "modes/bosses/challenge_boss_dialog.h"
#include "modes/bosses/challenge_boss_select_render.h"
#include "modes/bosses/challenge_boss_strings.h"
#include "modes/bosses/challenge_boss_utils.h"
#include "ui/boxes/message_box.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/controls/spring_panel.h"
#include "widgets/input/pointer_listener.h"
#include "world/actors/monster_utils.h"

namespace jade {
namespace {

using BattleFieldStrings::BATTLE_FIELD_STRINGS;

constexpr float SPRING_STRENGTH = 10;
constexpr auto FREE_TICKET_LEFT = "rightPanel/bg/txtFreeTicketLeft";
constexpr auto EXPEND_ITEM = "rightPanel/bg/expendItem";

BattleFieldLogic* battleField() {
    return BattleFieldLogic::instance.get();
}

// Counts the tickets in the bag at the moment of the call, or gives 0 while there is no item
// logic.
uint32_t ticketsInBag() {
    return ItemLogic::instance ? ItemLogic::instance->CheckItemCountInPackage(BattleFieldConst::BATTLE_FIELD_TICKET)
                               : 0;
}

}  // namespace

// The ticket slot

void BattleFieldExpendItemRender::InitFields(const Ref<Node>& rootTransform) {
    transform = rootTransform;
    txtExpendCount = rootTransform->at<Label>("txtExpendCount");
}

void BattleFieldExpendItemRender::SetItemRender() {
    itemRender = ItemRender::Request();
    itemRender->SetParent(transform);
    itemRender->SetScale(1);
    itemRender->SetPosition(0, 0);
    itemRender->data = RenderData{.id = BattleFieldConst::BATTLE_FIELD_TICKET,
                                  .info = ItemInfo::FromTypeID(BattleFieldConst::BATTLE_FIELD_TICKET),
                                  .isOnlyTips = true};
    itemRender->Update();
}

// The need is 0 while a free entry is left and 1 otherwise, also when there is no logic to ask. It
// picks the text too: with 2 free entries and an empty bag, 0 <= 0 holds and text 3 shows 0 and 0;
// with no free entry and an empty bag, 1 <= 0 fails and text 4 shows 0 and 1.
void BattleFieldExpendItemRender::UpdateExpendCount(uint32_t countLeft) {
    const uint32_t needed = battleField() && battleField()->BossCardFreeTicket() >= 1 ? 0 : 1;
    txtExpendCount->setText(formatText(BATTLE_FIELD_STRINGS[needed <= countLeft ? 3 : 4], countLeft, needed));
}

void BattleFieldExpendItemRender::Release() {
    ItemRender::Release(itemRender);
    // The reference goes together with the slot, because the pool may hand that slot to another
    // owner.
    itemRender = nullptr;
}

// The panel

void BattleFieldPanel::init() {
    funID = GameFunID::CHALLENGE_BOSS_BATTLE_FIELD;
}

// Looked up anew on each call and may be null, so callers test the result.
Ref<ChallengeBossDialog> BattleFieldPanel::mChallengeBossDialog() {
    return UIMgr::GetDialogByType<ChallengeBossDialog>(GameFunID::CHALLENGE_BOSS_BASE);
}

void BattleFieldPanel::onUIReady() {
    btnFreeTicketLeft = displayObject->at(FREE_TICKET_LEFT);
    txtFreeTicketLeft = btnFreeTicketLeft->get<Label>();
    // Set silently and before the handler is connected, so that the starting state is not taken
    // for the player's choice.
    fields->togRefreshNotice->setValueSilently(false);
    fields->togRefreshNotice->onChange.connect(this, &BattleFieldPanel::onRefreshTimeStateChanged);
    // The unscrolled height, taken before anything scrolls; ScrollTo measures its targets from it.
    _scrollViewInitStartPosY = fields->scrollView->node()->localPosition().y;
    BossRewards::placeSlots(itemRenders, fields->dropItems, DROP_SCALE);

    fields->expendItemRender = make<BattleFieldExpendItemRender>();
    fields->expendItemRender->InitFields(displayObject->at(EXPEND_ITEM));
    fields->expendItemRender->SetItemRender();
    expendCount = ticketsInBag();
    fields->expendItemRender->UpdateExpendCount(expendCount);

    fields->btnChallenge->onClick.connect(this, &BattleFieldPanel::onClickChallenge);
    fields->btnRecord->onClick.connect(this, &BattleFieldPanel::onClickRecord);
    PointerListener::of(fields->btnCheckVIP)->onClick.connect(this, &BattleFieldPanel::onCheckVIP4);
}

void BattleFieldPanel::onOpened() {
    initBossSelectRenders();
    Refresh();
    fields->scrollView->ResetPosition();  // before the spring: a reset stops one that runs
    // The build above has already scrolled and selected, but the reset has just stopped its
    // spring, so both are done again. The selection also runs when the cells were there before and
    // the build returned early.
    const int index = getIdxByMonsterType();
    ScrollTo(index);
    OnBossSelectRenderClick(index);
    // A ticket bought from its sources, or picked up, comes while the page stands.
    listenWhileOpen(ItemEvents::ITEM_COUNT_CHANGE, [this] {
        expendCount = ticketsInBag();
        fields->expendItemRender->UpdateExpendCount(expendCount);
    });
}

void BattleFieldPanel::delaySetPosition() {
    setPosition(PAGE_PLACE.x, PAGE_PLACE.y);
}

// initBossSelectRenders builds only into an empty cell list, so the cells have to go here for the
// next opening to follow a changed boss list.
void BattleFieldPanel::onClosed() {
    bossCells_.release();
}

void BattleFieldPanel::Refresh() {
    if (battleField()) {
        battleField()->QueryBattleField(BattleFieldLogic::QUERY_BOSS);
        battleField()->QueryBattleField(BattleFieldLogic::QUERY_DATA);
    }
    // -1 means that no boss has been selected yet, so there is no model to change to.
    if (const Ref<ChallengeBossDialog> dialog = mChallengeBossDialog(); dialog && mMonsterType != -1) {
        dialog->ChangeMonsterModel(mMonsterType);
    }
    refreshBossNotice();
}

// The page's data may carry the monster type to open on; when it is not an integer, the first cell
// is taken.
int BattleFieldPanel::getIdxByMonsterType() const {
    if (!data.isInteger()) return 0;
    return bossCells_.indexOf(static_cast<int32_t>(data.asInteger()));
}

void BattleFieldPanel::initBossSelectRenders() {
    // Cells are built once. While the boss list is still empty no cell comes of it, so a later
    // call from RefrshBossRenders tries again, which is how a page opened before its list arrives
    // gets its cells.
    if (!bossCells_.empty() || !battleField()) return;
    bossInfo = battleField()->BossInfo();
    std::vector<int32_t> types;
    for (const BattleFieldBoss& record : bossInfo->records) types.push_back(record.at("id"));
    bossCells_.build(this, fields->scrollView->node(), fields->scrollView, types, FIRST_CELL, fields->grid->cellHeight,
                     {this, &BattleFieldPanel::OnBossSelectRenderClick});
    for (const auto& [index, cell] : bossCells_.cells()) {
        // The types were collected in list order, so a cell's index is also the index of its
        // record.
        const BattleFieldBoss& record = bossInfo->records[static_cast<size_t>(index)];
        cell->timeType = ChallengeBossSelectRender::TIME_TYPE_SEC;
        cell->isAlive = record.at("alive") == 1;
        cell->leftTime = record.at("time");
        // A boss that the monster table lacks keeps an empty cell; the bosses after it are drawn all the same.
        if (const Ref<Row> row = MonsterUtils::getMonsterData(static_cast<uint32_t>(record.at("id")))) {
            cell->monsterName = MyJson::GetString(row, "name");
            cell->monsterLevel = MyJson::GetInt(row, "level");
        }
        cell->Update();
    }
    fields->selectedBossRenderObj->setActive(false);
    fields->grid->Reposition();
    const int index = getIdxByMonsterType();
    ScrollTo(index);
    OnBossSelectRenderClick(index);
}

void BattleFieldPanel::ScrollTo(int index) {
    const int count = static_cast<int>(bossCells_.size());
    if (count == 0) return;
    // The last page stays full: with 10 bosses, index 8 becomes 10 - 6 = 4 and the list moves 4 *
    // 156 = 624 from its start. With 3 bosses the limit is -3, which the next check lifts to 0.
    if (index > count - VISIBLE_CELLS) index = count - VISIBLE_CELLS;
    // A list shorter than the view stays at its top instead of sinking below it.
    if (index < 0) index = 0;
    // Only the height moves: the view keeps the side of the list where the layout put it.
    const Vec3 at = fields->scrollView->node()->localPosition();
    // The target is counted from the starting height and not from where the list stands now, so
    // repeated calls do not add up.
    SpringPanel::Begin(fields->scrollView->node(),
                       {at.x, _scrollViewInitStartPosY + ITEM_HEIGHT * static_cast<float>(index), at.z},
                       SPRING_STRENGTH);
}

// An index without a cell changes nothing: the boss selected before stays selected.
void BattleFieldPanel::OnBossSelectRenderClick(int index) {
    const Ref<ChallengeBossSelectRender> cell = bossCells_.at(index);
    if (!cell) return;
    bossCells_.select(index);
    fields->txtBossName->setText(cell->monsterName);
    if (const Ref<ChallengeBossDialog> dialog = mChallengeBossDialog()) dialog->ChangeMonsterModel(cell->monsterType);
    // Has to precede refreshBossNotice, which looks up the follow state of mMonsterType.
    mMonsterType = cell->monsterType;
    refreshBossNotice();
    refreshDropItems(mMonsterType);
}

void BattleFieldPanel::refreshBossNotice() {
    const bool followed = battleField() && battleField()->isFollowed(mMonsterType);
    // Silent, because this only mirrors the logic's state; a change event would run the follow
    // handler and could put its message box up.
    fields->togRefreshNotice->setValueSilently(followed);
}

void BattleFieldPanel::onRefreshTimeStateChanged(const Ref<Toggle>& toggle) {
    BattleFieldLogic* logic = battleField();
    // A boss that no list named cannot be followed, so neither the notice nor the message box is
    // touched for it.
    if (!logic || !logic->setFollowed(mMonsterType, toggle->value())) return;
    const auto type = static_cast<uint32_t>(mMonsterType);
    if (!toggle->value()) return MainTopRightNoticeTime::Instance()->RemoveNoticeTime(type);
    // The countdown is bound to the logic and asks it for the time left, so the notice does not
    // depend on this page.
    MainTopRightNoticeTime::Instance()->AddNoticeMonster(
        type, {logic, [logic](uint32_t monsterType) { return logic->GetBattleFieldBossRefreshLeftTime(monsterType); }});
    if (isNeedShowMsgBox) {
        // The answer decides whether the box comes up at the next follow; it is kept in this panel
        // only.
        MessageBox::instance()->Show(ChallengeBossStrings::SUCCESS_NOTICE,
                                     {this, [this](bool again) { isNeedShowMsgBox = again; }});
    }
}

void BattleFieldPanel::refreshDropItems(int32_t monsterType) {
    const Ref<Row> row = ChallengeBossUtils::GetBossDataByMonsterType(monsterType);
    if (!row) {
        // The drops of the boss before are not this one's.
        for (const Ref<ItemRender>& slot : itemRenders) slot->displayObject()->setActive(false);
        return;
    }
    BossRewards::refreshBossDropItems(BossRewards::listOf(itemRenders), MyJson::GetString(row, "itemType"));
}

// Copies state and time into the cells, then redraws just the countdown or the whole cell. Cells
// are matched to records by position and not by id, so the list must keep its order while the
// cells stand.
void BattleFieldPanel::redrawCells(bool timesOnly) {
    if (!battleField()) return;
    bossInfo = battleField()->BossInfo();
    for (const auto& [index, cell] : bossCells_.cells()) {
        // A refilled list may be shorter than the one the cells were built from; the surplus cells
        // keep their last values.
        if (static_cast<size_t>(index) >= bossInfo->records.size()) continue;
        const BattleFieldBoss& record = bossInfo->records[static_cast<size_t>(index)];
        cell->isAlive = record.at("alive") == 1;
        cell->leftTime = record.at("time");
        if (timesOnly) {
            cell->RefreshLeftTime();
        } else {
            cell->Update();
        }
    }
}

void BattleFieldPanel::RefrshBossRenders() {
    initBossSelectRenders();
    redrawCells(false);
}

void BattleFieldPanel::RefreshBossTimes() {
    redrawCells(true);
}

// The argument fills only the free entry label. The ticket slot takes its need from the logic's
// own count, so that count has to be updated before this call.
void BattleFieldPanel::RefreshTicketCount(int32_t bossFreeTicket) {
    txtFreeTicketLeft->setText(formatText(BATTLE_FIELD_STRINGS[25], bossFreeTicket));
    expendCount = ticketsInBag();
    fields->expendItemRender->UpdateExpendCount(expendCount);
}

void BattleFieldPanel::onClickChallenge() {
    if (battleField()) battleField()->OnQueryEnter();
}

void BattleFieldPanel::onClickRecord() {
    // Asks for the killers of the selected boss; the type is -1 while none is selected.
    if (battleField()) battleField()->QueryBattleField(BattleFieldLogic::QUERY_KILLER_DATA, mMonsterType);
}

void BattleFieldPanel::onCheckVIP4() {
    DialogUtils::OpenDialog(MONTH_CARD_FUNID, Value(MONTH_CARD_PAGE), false);
}

}  // namespace jade
