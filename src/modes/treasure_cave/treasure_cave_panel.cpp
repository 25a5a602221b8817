/*
 * Draws one page of treasure cave floors and turns taps on it into requests to TreasureCaveLogic.
 * Choosing a tab sets mCurSelectType, and showPage sets mCurPage, asks the logic for the page's
 * addition and calls UpdateTreasureCavePanel, which redraws from the logic's cached dictionary.
 * refreshStepPart has to run first in that redraw: it works out the pass count, the boss id and
 * the enterable floor id that the progress bar, the box and the enter button read afterwards.
 * Opening a box and sweeping return through OnOpenBox and OnSweep, which let the logic choose the
 * page again.
 */
#include "modes/treasure_cave/treasure_cave_panel.h"

#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "core/text/text.h"
#include "core/web_param.h"
#include "hud/gate/distribute_logic.h"
#include "hud/gate/distribute_utils.h"
#include "hud/panels/hud_panel.h"
#include "modes/dungeons/duplicate_utils.h"
#include "modes/treasure_cave/treasure_cave_const.h"
#include "modes/treasure_cave/treasure_cave_logic.h"
#include "modes/treasure_cave/treasure_cave_utils.h"
#include "social/messages/message_logic.h"
#include "social/messages/message_utils.h"
#include "ui/controls/profile_image_num_render.h"
#include "ui/controls/tabbar.h"
#include "ui/framework/dialog_base.h"
#include "ui/framework/dialog_utils.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/input/pointer_listener.h"
#include "world/hero/player_info.h"

namespace jade {

namespace {

using namespace TreasureCaveConst;
using TreasureCaveStrings::TREASURE_CAVE_MSG_STRINGS;
using TreasureCaveStrings::TREASURE_CAVE_PANEL_STRINGS;

constexpr auto HEAD_BG = "treasurecave/dt_kuang1";
constexpr auto BOX_GLOW = "kaifang_guang";
// A prefix: refreshStepPart appends the cave kind, so kind 1 loads "treasurecave/dt_bxg_1".
constexpr auto BOSS_HEAD = "treasurecave/dt_bxg_";

// Instance must already be set when a panel method calls this. The reference is good only while
// Instance holds the object, so use it at once and don't store it.
TreasureCaveLogic& cave() {
    return *Ref<TreasureCaveLogic>(TreasureCaveLogic::Instance);
}

// Without player info the power counts as 0, so a floor with a positive fight power is then
// labelled as beyond the hero.
int64_t heroFightPower() {
    return GameMain::playerInfo ? GameMain::playerInfo->fightPower() : 0;
}

}  // namespace

// A small floor

TreasureSmallStepRender::TreasureSmallStepRender(const Ref<Node>& displayObject)
    : imgIcon_(displayObject->at<Sprite>("icon")),
      imgIcon3_(displayObject->at<Sprite>("icon3")),
      objSelect_(displayObject->at("imgSelect")),
      objHasPass_(displayObject->at("imgPass")),
      objLayer_(displayObject->at("layer")),
      objIconZz_(displayObject->at("iconZz")),
      txtLayer_(displayObject->at<Label>("layer/txtLayer")),
      txtFightPower_(displayObject->at<Label>("txtFightPower")) {}

// Draws the cell from its public fields, which the panel fills beforehand. Cells are reused from
// page to page, so the floor number and fight power are switched on again here before a passed
// floor hides them; otherwise they would stay hidden after paging away from a passed floor.
void TreasureSmallStepRender::Update() {
    if (type == TreasureCaveLogic::TREASURE_TYPE_MONEY || type == TreasureCaveLogic::TREASURE_TYPE_EXP) {
        imgIcon3_->node()->setActive(type == TreasureCaveLogic::TREASURE_TYPE_MONEY);
        imgIcon_->node()->setActive(type == TreasureCaveLogic::TREASURE_TYPE_EXP);
    }
    objLayer_->setActive(true);
    txtFightPower_->node()->setActive(true);
    txtLayer_->setText(toText(layer));
    // String 0 is used when the hero's power reaches the floor's, string 1 when it falls short.
    // Equal power counts as enough.
    txtFightPower_->setText(formatText(TREASURE_CAVE_PANEL_STRINGS[heroFightPower() < fightPower ? 1 : 0], fightPower));
    objSelect_->setActive(isSelect);
    // The floor to fight now is never drawn as passed, whatever its two pass flags say.
    const bool passed = !isSelect && isHistoryPass && isTodayPass;
    objHasPass_->setActive(passed);
    objIconZz_->setActive(passed);
    if (passed) {
        objLayer_->setActive(false);
        txtFightPower_->node()->setActive(false);
    }
}

// The panel

void TreasureCavePanel::init() {
    // One panel serves both caves. It registers under the experience cave's id, and
    // onSelectTabLeft tells the hall which cave is really showing.
    originalFunID = GameFunID::DUPLICATE_SELF_TREASURE_CAVE_EXP;
    isNeedAtlas = true;
}

// Builds the parts that last until disposal: the tab bar, the small floor cells and the reward
// slots of the tip. refreshStepPart and updateBoxItemTip index into these lists, so they must be
// filled before the first page is drawn.
void TreasureCavePanel::onUIReady() {
    mFightPowerRender_ =
        make<ProfileImageNumRender>(fields->objFightPower, ProfileImageNumRender::FIGHT_POWER_PREFIX, nullptr);
    showTexture(*fields->texHeadBg1, HEAD_BG, TEXTURE_TYPE::DUPLICATE_CHALLENGE);
    showTexture(*fields->texHeadBg2, HEAD_BG, TEXTURE_TYPE::DUPLICATE_CHALLENGE);
    mTabLeft_ = make<Tabbar>(std::vector<Ref<Toggle>>{fields->togExp, fields->togMoney}, 0);
    mTabLeft_->selectHandler = {this, &TreasureCavePanel::onSelectTabLeft};
    // The cell nodes are numbered from 1 in the layout while the list counts from 0, so
    // "TreasureSmallStepRender1" becomes entry 0.
    for (int i = 1; i <= SMALL_STEP_COUNT; ++i) {
        _ListStepRender.push_back(
            make<TreasureSmallStepRender>(fields->traSmallStepPart->at("TreasureSmallStepRender" + toText(i))));
    }
    for (int i = 0; i < BOX_ITEM_COUNT; ++i) _ListBoxItems.add(fields->objBoxItems->node(), {}, BOX_ITEM_SCALE);
    fields->btnRank->onClick.connect(this, &TreasureCavePanel::onBtnRankClick);
    fields->btnPre->onClick.connect(this, &TreasureCavePanel::onBtnPreClick);
    fields->btnNext->onClick.connect(this, &TreasureCavePanel::onBtnNextClick);
    fields->btnEnter->onClick.connect(this, &TreasureCavePanel::onBtnEnterClick);
    onTap(fields->imgBox->node(), {this, &TreasureCavePanel::onBoxClick});
    // A tap on the tip's own root closes it as well as its close button does.
    onTap(fields->objBoxItemTip, {this, [this] { updateBoxItemTip(false); }});
    onTap(fields->objBtnClose, {this, [this] { updateBoxItemTip(false); }});
    onTap(fields->goCheckOpen, {this, &TreasureCavePanel::onCheckMoneyOpen});
    fields->btnQuestion->node()->setActive(false);
    showTexture(*fields->texLightBg, BOX_GLOW, TEXTURE_TYPE::MAIN_UI_SKILL_ICON);
    if (WebParam::isAppleReviewVersion) fields->btnRank->node()->setActive(false);
}

void TreasureCavePanel::onOpened() {
    const bool moneyOpen = showMoneyTab();
    // The opening argument picks the tab: 1 asks for the money cave. An absent or non-numeric
    // value becomes 0, and that, like a money cave still closed, falls back to experience.
    const int wanted = tryParseNumber<int>(data.toString()).value_or(0);
    const Ref<Toggle>& toggle = wanted == 1 && moneyOpen ? fields->togMoney : fields->togExp;
    mTabLeft_->SetSelectedItem(toggle);
    // Runs the handler directly, so the first page is loaded here and not left to the tab bar's
    // own notification.
    onSelectTabLeft(toggle);
    // The hero fights on behind the hall: the money cave opens at the level he reaches there, and takes its tap.
    listenWhileOpen(CommonEvent::DISTRIBUTE_CHANGE_OPEN_ALL, [this] { showMoneyTab(); });
}

// Two separate gates: IsView decides whether the tab appears, IsOpen whether its cover goes away.
// A tab that is visible but not open keeps the cover, whose tap explains the condition through
// onCheckMoneyOpen.
bool TreasureCavePanel::showMoneyTab() {
    const bool moneyOpen = DistributeLogic::IsOpen(GameFunID::DUPLICATE_SELF_TREASURE_CAVE_MONEY);
    const bool shown = DistributeLogic::IsView(GameFunID::DUPLICATE_SELF_TREASURE_CAVE_MONEY);
    fields->togMoney->node()->setActive(shown);
    fields->goCheckOpen->setActive(shown && !moneyOpen);
    return moneyOpen;
}

void TreasureCavePanel::onDisposed() {
    clearTexture(*fields->texHeadBg1);
    clearTexture(*fields->texHeadBg2);
    _ListBoxItems.clear();
    _ListStepRender.clear();
    // The tab bar exists only once onUIReady has run, hence the null check.
    if (mTabLeft_) mTabLeft_->Dispose();
}

void TreasureCavePanel::onSelectTabLeft(const Ref<Toggle>& toggle) {
    // The lock covers only a corner of the money tab: the rest of it must not open the cave before its level.
    if (toggle == fields->togMoney && !DistributeLogic::IsOpen(GameFunID::DUPLICATE_SELF_TREASURE_CAVE_MONEY)) {
        onCheckMoneyOpen();
        // Leaves before mCurSelectType or the hall's id changes, so a refused tap does not switch
        // the cave.
        return mTabLeft_->SetSelectedItem(fields->togExp);
    }
    if (toggle == fields->togExp) mCurSelectType = TreasureCaveLogic::TREASURE_TYPE_EXP;
    if (toggle == fields->togMoney) mCurSelectType = TreasureCaveLogic::TREASURE_TYPE_MONEY;
    // The hall opens again on the cave the player chose, when the rank list or any window over it closes.
    if (const Ref<DialogBase> hall = UIMgr::GetOpenedDialog<DialogBase>(GameFunID::CHALLENGE_HALL_DIALOG)) {
        hall->funID = mCurSelectType == TreasureCaveLogic::TREASURE_TYPE_MONEY
                          ? GameFunID::DUPLICATE_SELF_TREASURE_CAVE_MONEY
                          : GameFunID::DUPLICATE_SELF_TREASURE_CAVE_EXP;
    }
    showPage(cave().GetToShowPage(mCurSelectType));
}

// Draws at once from what the logic already holds, without looking at the outcome of the query.
// OnQueryKill can later redraw the first-passer text alone.
void TreasureCavePanel::showPage(int page) {
    mCurPage = page;
    cave().QueryTreasureCaveAddition(mCurSelectType, mCurPage);
    UpdateTreasureCavePanel();
}

// The logic picks the page anew, so the player may land on a different page from the one whose box
// was opened.
void TreasureCavePanel::OnOpenBox() {
    showPage(cave().GetToShowPage(mCurSelectType));
}

void TreasureCavePanel::OnSweep() {
    // Cleared before the redraw because UpdateTreasureCavePanel can return early, when the panel
    // is closed or the kind has no data. The enter button would then still hold the floor from
    // before the sweep.
    mChallengeConfigID = 0;
    OnOpenBox();
}

// The dictionary check here protects the unchecked at(mCurSelectType) lookups in refreshStepPart
// and refreshSweepBtnState; a new caller of either must make the same check.
void TreasureCavePanel::UpdateTreasureCavePanel() {
    if (!isOpened || !cave().treasureCaveDict().contains(mCurSelectType)) return;
    // Progress and box depend on the values refreshStepPart computes, so they are left alone when
    // the page is refused.
    if (refreshStepPart()) {
        refreshStepProgress();
        refreshBox();
    }
    updateBoxItemTip(false);
    refreshMaxPassDesc();
    refreshSweepBtnState();
    RefreshTabNotify(TreasureCaveLogic::TREASURE_TYPE_EXP,
                     cave().GetTabWaringState(TreasureCaveLogic::TREASURE_TYPE_EXP));
    RefreshTabNotify(TreasureCaveLogic::TREASURE_TYPE_MONEY,
                     cave().GetTabWaringState(TreasureCaveLogic::TREASURE_TYPE_MONEY));
    // Sent last, so listeners find the panel already redrawn.
    GameMain::evtMgr->dispatch("UpdateTreasureCavePanel", {});
}

// Fills the small cells and the boss area from consecutive rows of the kind's table, and collects
// the ids and counts used by the other refresh steps. Returns false, with the old drawing left in
// place, when the table has no full page at mCurPage.
bool TreasureCavePanel::refreshStepPart() {
    // Zero means that no floor on this page can be entered. It stays so unless a row below turns
    // out to be the next floor.
    mChallengeConfigID = 0;
    const RowList& rows = TreasureCaveUtils::GetTreasureCaveDataByType(mCurSelectType);
    const int first = EACH_PAGE_STEP_COUNT * (mCurPage - 1);
    // The whole page must exist, since the rows below are indexed without further checks. With
    // five floors a page, page 3 starts at row 10 and needs at least 15 rows.
    if (mCurPage < 1 || first + EACH_PAGE_STEP_COUNT > static_cast<int>(rows.size())) {
        logError("{}{}", TreasureCaveStrings::PAGE_ERROR, mCurPage);
        return false;
    }
    const TreasureCaveInfo& info = *cave().treasureCaveDict().at(mCurSelectType);
    const int history = TreasureCaveUtils::FloorOf(info.historyTop), today = TreasureCaveUtils::FloorOf(info.todayTop);
    _isTodayMaxLayer = today == cave().MAX_LAYER;
    // Floors are fought in order, so the one after today's top is the one to enter. With today's
    // top at 7 on a page of floors 6 to 10, floor 8 is selected, 6 and 7 count as passed and the
    // pass count is 2.
    const int next = today + 1;
    mTodayPagePassCount = 0;
    for (int i = 0; i < SMALL_STEP_COUNT; ++i) {
        const Ref<Row>& row = rows[static_cast<size_t>(first + i)];
        TreasureSmallStepRender& cell = *_ListStepRender[static_cast<size_t>(i)];
        const int floor = MyJson::GetInt(row, "dfloor");
        cell.type = mCurSelectType;
        cell.isSelect = floor == next;
        if (cell.isSelect) mChallengeConfigID = MyJson::GetLong(row, "id");
        cell.isTodayPass = today >= floor;
        mTodayPagePassCount += cell.isTodayPass;
        cell.isHistoryPass = history + 1 >= floor;
        cell.layer = floor;
        // The fight power comes from the general duplicate table, looked up by the cave row's id,
        // not from the cave row itself.
        cell.fightPower = MyJson::GetLong(DuplicateUtils::GetDuplicateByType(MyJson::GetLong(row, "id")), "fightpower");
        cell.Update();
    }
    // The row after the small floors is the boss floor. It has no cell: the panel's own fields
    // show it, and its id also stands for the page's box.
    const Ref<Row>& boss = rows[static_cast<size_t>(first + SMALL_STEP_COUNT)];
    const int bossFloor = MyJson::GetInt(boss, "dfloor");
    mBossConfigID = MyJson::GetLong(boss, "id");
    mFightPowerRender_->Update(MyJson::GetLong(DuplicateUtils::GetDuplicateByType(mBossConfigID), "fightpower"));
    fields->txtLayer->setText(formatText(TREASURE_CAVE_PANEL_STRINGS[3], bossFloor));
    // The boss can be the next floor too, once the small floors before it are passed today.
    if (bossFloor == next) mChallengeConfigID = mBossConfigID;
    fields->objHasPass->setActive(today >= bossFloor);
    showTexture(*fields->texHeadIcon, BOSS_HEAD + toText(mCurSelectType), TEXTURE_TYPE::DUPLICATE_CHALLENGE);
    fields->texHeadIcon->setGray(bossFloor <= today);
    return true;
}

// The bar spans the gaps between small floors, so the first pass gives nothing: 1 passed gives 0,
// 2 give a third and 4 fill it. The boss floor is not counted.
void TreasureCavePanel::refreshStepProgress() {
    const float value = mTodayPagePassCount > 1 ? static_cast<float>(mTodayPagePassCount - 1) / 3 : 0;
    fields->pbStepProgress->setValue(value);
}

// A collected box is grey and marked, one ready to collect glows, and in other states neither
// applies.
void TreasureCavePanel::refreshBox() {
    const int state = cave().CheckBoxState(mCurSelectType, mCurPage);
    fields->objHasAward->setActive(state == BOX_STATUE_AWARD_FINISH);
    fields->imgBox->setGray(state == BOX_STATUE_AWARD_FINISH);
    fields->texLightBg->node()->setActive(state == BOX_STATUE_CAN_AWARD);
}

// The state is asked again at the tap and not taken from the last drawing. A box that is not ready
// shows its contents instead.
void TreasureCavePanel::onBoxClick() {
    switch (cave().CheckBoxState(mCurSelectType, mCurPage)) {
        case BOX_STATUE_AWARD_FINISH: return MessageLogic::ShowErrorMessage(TREASURE_CAVE_MSG_STRINGS[0]);
        case BOX_STATUE_CAN_AWARD:
            // The id is 0 until a page has been drawn, and then there is no box to ask for.
            if (mBossConfigID != 0) cave().OpenTreasureCaveBox(mBossConfigID);
            return;
        default: return updateBoxItemTip(true);
    }
}

// Hides the tip first, so a missing row or an empty reward leaves it closed even when showing was
// asked.
void TreasureCavePanel::updateBoxItemTip(bool show) {
    fields->objBoxItemTip->setActive(false);
    if (!show) return;
    const Ref<Row> row = TreasureCaveUtils::GetTreasureCaveData(mBossConfigID);
    const std::string reward = MyJson::GetString(row, "dreward");
    if (!row || reward.empty()) return;
    fields->txtBoxItemTitle->setText(formatText(TREASURE_CAVE_PANEL_STRINGS[5], MyJson::GetInt(row, "dfloor")));
    // Rewards are written as id*amount and joined by '|'. "7*500|1*2000" fills the first two slots
    // and hides the third; entries beyond the number of slots are not shown.
    const std::vector<std::string> entries = split(reward, '|');
    for (size_t i = 0; i < _ListBoxItems.size(); ++i) {
        const Ref<ItemRender>& slot = _ListBoxItems.at(i);
        slot->displayObject()->setActive(i < entries.size());
        if (i >= entries.size() || entries[i].empty()) continue;
        const std::vector<std::string> parts = split(entries[i], '*');
        const auto id = parts.size() == 2 ? tryParseNumber<int>(parts[0]) : std::nullopt;
        const auto amount = parts.size() == 2 ? tryParseNumber<int64_t>(parts[1]) : std::nullopt;
        if (id && amount) TreasureCaveUtils::ShowReward(slot, *id, *amount);
    }
    fields->objBoxItemTip->setActive(true);
    // The grid is laid out after the slots have been switched on or off, so it works with the
    // final set.
    fields->objBoxItems->Reposition();
}

void TreasureCavePanel::refreshMaxPassDesc() {
    // The target is the last floor of the page ADDITION_NEED_PAGE_COUNT pages further on. With
    // five floors a page, page 2 gives 10 plus five for each of those pages.
    const int64_t floor =
        static_cast<int64_t>(EACH_PAGE_STEP_COUNT) * mCurPage + EACH_PAGE_STEP_COUNT * ADDITION_NEED_PAGE_COUNT;
    const std::string name = cave().AdditionName(mCurSelectType, floor);
    fields->txtMaxPassDesc->setText(name.empty() ? "" : formatText(TREASURE_CAVE_PANEL_STRINGS[4], name, floor));
}

// This runs on every redraw, so the old handlers are removed first. Otherwise they would pile up
// and one click would sweep several times. A grey button gets no handlers at all, neither click
// nor press animation.
void TreasureCavePanel::refreshSweepBtnState() {
    const TreasureCaveInfo& info = *cave().treasureCaveDict().at(mCurSelectType);
    const Ref<PointerListener> pointer = PointerListener::of(fields->btnSweep);
    pointer->onClick.disconnectAll(this);
    pointer->onHover.disconnectAll(this);
    pointer->onPress.disconnectAll(this);
    // There is something to sweep as long as today's top differs from the best ever reached.
    const bool usable = info.todayTop != info.historyTop;
    fields->imgSweep->setSpriteName(usable ? SPRITE_NAME_NORMAL_BTN : SPRITE_NAME_GRAY_BTN);
    if (!usable) return;
    pointer->onClick.connect(this, [this](const Ref<Node>&) { onSweepClick(); });
    const auto pressed = [this](bool on) { fields->btnTweenScale->play(on); };
    pointer->onHover.connect(this, pressed);
    pointer->onPress.connect(this, pressed);
}

void TreasureCavePanel::onSweepClick() {
    cave().SweepTreasureCave(mCurSelectType);
}

// A kind other than the two caves changes nothing.
void TreasureCavePanel::RefreshTabNotify(int kind, bool on) {
    if (kind == TreasureCaveLogic::TREASURE_TYPE_EXP) fields->goExpRedPoint->setActive(on);
    if (kind == TreasureCaveLogic::TREASURE_TYPE_MONEY) fields->goMoneyRedPoint->setActive(on);
}

void TreasureCavePanel::onBtnEnterClick() {
    // A script hook that answers true takes over the click, and nothing below runs.
    if (LuaOnBtnEnterClick_ && LuaOnBtnEnterClick_.ask(false, mChallengeConfigID)) return;
    if (mChallengeConfigID < 1) {
        // With no enterable floor on the page, a message appears only if today's top is the last
        // layer. Otherwise the next floor is on another page and the tap does nothing.
        if (_isTodayMaxLayer) MessageLogic::ShowErrorMessage(TREASURE_CAVE_MSG_STRINGS[1]);
        return;
    }
    const Ref<Row> row = TreasureCaveUtils::GetTreasureCaveData(mChallengeConfigID);
    if (!row) return;
    // Checked against the logic's current floor, as today's top may have moved since the page was
    // drawn. With 7 passed today, floor 7 is refused as done, 9 as too far, and 8 is entered.
    const int today = cave().GetTodayFloor(mCurSelectType), floor = MyJson::GetInt(row, "dfloor");
    if (floor <= today) return MessageLogic::ShowErrorMessage(TREASURE_CAVE_MSG_STRINGS[1]);
    if (floor > today + 1) return MessageLogic::ShowErrorMessage(TREASURE_CAVE_MSG_STRINGS[2]);
    cave().EnterTreasureCave(mChallengeConfigID);
    DialogUtils::CloseDialog(GameFunID::CHALLENGE_HALL_DIALOG, true);
}

void TreasureCavePanel::onBtnPreClick() {
    if (mCurPage > 1) showPage(mCurPage - 1);
}

void TreasureCavePanel::onBtnNextClick() {
    // Whole division drops an incomplete last page, in step with the range check in
    // refreshStepPart: 52 rows at five a page make 10 pages.
    const int pages =
        static_cast<int>(TreasureCaveUtils::GetTreasureCaveDataByType(mCurSelectType).size()) / EACH_PAGE_STEP_COUNT;
    if (mCurPage != pages) showPage(mCurPage + 1);
}

void TreasureCavePanel::onBtnRankClick() {
    // The rank dialog asks the cave's list when it shows it.
    DialogUtils::OpenDialog(mCurSelectType == TreasureCaveLogic::TREASURE_TYPE_MONEY
                                ? GameFunID::RANK_MONEY_TREASURECAVE
                                : GameFunID::RANK_EXP_TREASURECAVE);
}

// Serves both the tap on the cover and a refused tab choice. An empty error text or "0" means
// there is no condition to tell, so no message appears.
void TreasureCavePanel::onCheckMoneyOpen() {
    const Ref<Row> row = DistributeUtils::GetDistributeData(GameFunID::DUPLICATE_SELF_TREASURE_CAVE_MONEY);
    const std::string error = MyJson::GetString(row, "error");
    if (error.empty() || error == "0") return;
    MessageLogic::ShowErrorMessage(MessageUtils::FormatString(MyJson::GetString(row, "name") + error));
}

}  // namespace jade
