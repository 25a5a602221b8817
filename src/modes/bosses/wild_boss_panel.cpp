/*
 * Shows the wild bosses of the boss dialog and acts on the chosen one. mSelectMonsterType links
 * the parts: a click on a cell stores the type there, and the centre and right parts are then
 * redrawn from the data tables and from the boss logic. Opening must build the cells and place the
 * drop slots before the first redraw, because the redraw fills them. The public Refresh methods
 * redraw single pieces and return quietly while the panel has no fields. Buying and travelling
 * first check counts, money or map level, then hand the request to the boss logic.
 */
#include "modes/bosses/wild_boss_panel.h"

#include "assets/data/my_json.h"
#include "combat/auto/auto_fight_logic.h"
#include "core/constants/game_fun_id.h"
#include "core/constants/system_strings.h"
#include "core/lua/lua_hook.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "hud/notices/emoney_shortage_dialog.h"
#include "hud/panels/main_top_right_notice_time.h"
#include "meta/vip/vip_logic.h"
#include "modes/bosses/challenge_boss_dialog.h"
#include "modes/bosses/challenge_boss_logic.h"
#include "modes/bosses/challenge_boss_select_render.h"
#include "modes/bosses/challenge_boss_strings.h"
#include "modes/bosses/challenge_boss_tips.h"
#include "modes/bosses/challenge_boss_utils.h"
#include "social/messages/message_logic.h"
#include "ui/boxes/message_box.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/controls/spring_panel.h"
#include "widgets/input/pointer_listener.h"
#include "world/actors/monster_utils.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"
#include "world/map/map_utils.h"
#include "world/walk/auto_transfer_info.h"

namespace jade {
namespace {

using namespace ChallengeBossStrings;

constexpr float SCROLL_STRENGTH = 10;
// The distance the list moves for one cell: bringing index 3 to the top shifts it by 3 * 156 =
// 468.
constexpr int CELL_PITCH = 156;
// Two colour-tagged parts, the kills left and then the maximum, so the two numbers can differ in
// colour within one label.
constexpr auto ATK_NUM = "[72f256]{0}[-][bdd6ea]/{1}[-]";
// An index into SystemStrings::TRANSFER_TEXTS, not a level limit.
constexpr int MAP_TOO_HIGH = 10;
const LuaHook luaAddOneTimes{"luaui330100.onBtnClick"};

// May return null, so callers test it before use or, like askToBuy, rely on a test made by their
// caller.
ChallengeBossLogic* hub() {
    return ChallengeBossLogic::Instance.get();
}

// Keeps the order of the rows and any repeats, so the first entry is the first row's boss.
std::vector<int32_t> typesOf(const RowList& rows) {
    std::vector<int32_t> types;
    for (const Ref<Row>& row : rows) types.push_back(MyJson::GetInt(row, "monsterType"));
    return types;
}

}  // namespace

void WildBossPanel::init() {
    funID = GameFunID::CHALLENGE_BOSS_WILD_PANEL;
}

void WildBossPanel::onUIReady() {
    // The switch starts off before its handler is attached, so that this setting runs none.
    fields->cbRefreshNotice->setValueSilently(false);
    fields->cbRefreshNotice->onChange.connect(
        this, [this](const Ref<Toggle>& toggle) { onRefreshTimeStateChanged(toggle->value()); });
    // The resting height is read once, before any scrolling. ScrollTo measures from it; reading
    // the current height there instead would add each new offset to the last one.
    _scrollViewInitStartPosY = fields->traScrollView->localPosition().y;
    // btnOuHuang is bound as a plain Node, so its clicks come through a PointerListener and not
    // through a button's own signal.
    PointerListener::of(fields->btnOuHuang)->onClick.connect(this, [] {
        ChallengeBossOutBurstTip::instance()->Open(ChallengeBossLogic::CHALLENGEBOSS_TYPE_WILD);
    });
    // The type is read when the click comes, so the record opened is that of the boss chosen at
    // that moment.
    fields->btnRecord->onClick.connect(this,
                                       [this] { ChallengeBossKillRecordTip::instance()->Open(mSelectMonsterType); });
    fields->btnAddTimes->onClick.connect(this, &WildBossPanel::onBtnAddTimesClick);
    fields->btnGo->onClick.connect(this, &WildBossPanel::onBtnGoClick);
    fields->btnFly->keepsInfo = true;
    fields->btnFly->onBtnTransferClickHandler = {this, &WildBossPanel::onFlyHandler};
}

// Builds what is missing, draws everything, then applies the opening argument. The argument comes
// last because choosing a boss needs finished cells and placed slots.
void WildBossPanel::onOpened() {
    const RowList rows = ChallengeBossUtils::GetWildBossData();
    // While the cells still exist, neither they nor the chosen boss are reset. A fresh build
    // chooses the first boss, or 0 when the table has no rows.
    if (cells_.empty()) {
        const std::vector<int32_t> types = typesOf(rows);
        mSelectMonsterType = types.empty() ? 0 : types.front();
        cells_.build(this, fields->traScrollView, fields->traScrollView->get<ScrollView>(), types, FIRST_CELL,
                     fields->gridBossSelect->cellHeight, {this, &WildBossPanel::onBossSelectRenderClick});
        // The cell that came with the layout is hidden once the list has been built.
        fields->objBossSelectRender->setActive(false);
    }
    // Must come before UpdateWildBossPanel, whose right part puts the drops into these slots.
    // onClosed clears them, so they are placed at each opening.
    BossRewards::placeSlots(_ListDropItem, fields->dropItems, DROP_SCALE);
    if (hub()) hub()->queryOutBurstInfo();
    UpdateWildBossPanel();
    // An integer argument is a monster type to open on. It goes through the click handler, so the
    // choice and both side parts follow just as for a click. Without one, the list returns to its
    // start.
    if (data.isInteger()) {
        const int index = cells_.indexOf(data.as<int32_t>());
        ScrollTo(index);
        onBossSelectRenderClick(index);
    } else if (const Ref<ScrollView> scroll = fields->traScrollView->get<ScrollView>()) {
        scroll->ResetPosition();
    }
}

void WildBossPanel::onClosed() {
    cells_.release();
    _ListDropItem.clear();
}

void WildBossPanel::UpdateWildBossPanel() {
    refreshLeftPanel();
    refreshCenterPanel();
    refreshRightPanel();
}

// Springs the list so that the given cell comes to the top, as far as the list's end allows. With
// 10 cells, last is 10 - 6 = 4, so index 8 becomes 4 and the list moves 624 from its resting
// height.
void WildBossPanel::ScrollTo(int index) {
    if (cells_.empty()) return;
    // The size is cast before subtracting, since an unsigned result would wrap for short lists.
    // With 4 cells, last is -2, and the outer max then brings the index back to 0.
    const int last = static_cast<int>(cells_.size()) - MAX_SHOW_COUNT;
    index = std::max(0, std::min(index, last));
    const Vec3 at = fields->traScrollView->localPosition();
    SpringPanel::Begin(fields->traScrollView,
                       {at.x, _scrollViewInitStartPosY + static_cast<float>(index * CELL_PITCH), at.z},
                       SCROLL_STRENGTH);
}

void WildBossPanel::onBossSelectRenderClick(int index) {
    const int32_t chosen = cells_.choose(index);
    // 0 stands for no boss chosen; the earlier choice and its display stay as they are.
    if (chosen == 0) return;
    mSelectMonsterType = chosen;
    refreshCenterPanel();
    refreshRightPanel();
}

// Brings the dialog's model, the burst display and the follow switch in line with the chosen boss.
void WildBossPanel::refreshCenterPanel() {
    if (const Ref<ChallengeBossDialog> dialog = ChallengeBossDialog::opened()) {
        dialog->ChangeMonsterModel(mSelectMonsterType);
    }
    RefreshOutBurstData();
    const bool followed = hub() && hub()->IsFollowed(mSelectMonsterType);
    // Setting the switch runs its handler when the value changes; that run is not the player's.
    if (followed) isShowMsgBoxNow = false;
    fields->cbRefreshNotice->setValue(followed);
    // Needed even though the handler also sets it: moving from one followed boss to another leaves
    // the switch on, so no handler runs, and the next real click would otherwise show no message.
    isShowMsgBoxNow = true;
}

void WildBossPanel::RefreshOutBurstData() {
    if (fields) {
        BossRewards::drawOutBurst(fields->txtOuHuangCount, fields->imgOuHuangBg,
                                  ChallengeBossLogic::CHALLENGEBOSS_TYPE_WILD);
    }
}

// Joins three tables: the boss row gives map, interval and drops, the monster row gives name and
// position, and the map row gives the map's name.
void WildBossPanel::refreshRightPanel() {
    const Ref<Row> row = ChallengeBossUtils::GetBossDataByMonsterType(mSelectMonsterType);
    const Ref<Row> monster = MonsterUtils::getMonsterData(mSelectMonsterType);
    fields->txtBossName->setText(MyJson::GetString(monster, "name"));
    const Ref<Row> map = MapUtils::GetMapData(MyJson::GetLong(row, "mapid"));
    fields->txtMap->setText(formatText(WILD_BOSS_STRINGS[0], MyJson::GetString(map, "name")));
    // Whole division, so 7200 shows as 120 and 90 shows as 1.
    fields->txtRefreshTime->setText(formatText(WILD_BOSS_STRINGS[1], MyJson::GetInt(row, "refreshtime") / 60));
    if (row) BossRewards::refreshBossDropItems(BossRewards::listOf(_ListDropItem), MyJson::GetString(row, "itemType"));
    if (hub()) {
        RefreshAtkNum(hub()->leftWildAtkNum);
        RefreshAddNumLeftTime(hub()->addNumTimePoint);
    }
    if (!row) return;
    // Built anew for each choice and shared with the fly button, so the button leads to the boss
    // now shown. It needs the boss row for its map.
    _autoFlyInfo = make<AutoTransferInfo>(MyJson::GetLong(row, "mapid"), MyJson::GetUShort(monster, "posx"),
                                          MyJson::GetUShort(monster, "posy"), AutoTransferInfo::AUTO_HOOK,
                                          static_cast<uint64_t>(mSelectMonsterType));
    _autoFlyInfo->isNeedChangeOneLine = true;
    fields->btnFly->info = _autoFlyInfo;
}

void WildBossPanel::RefreshAtkNum(int32_t leftNum) {
    if (fields) fields->leftAwardTimes->setText(formatText(ATK_NUM, leftNum, ChallengeBossConst::MAX_WILD_ATK_NUM));
}

// Shows the time left until the given moment, or hides the label when there is none. The text is
// drawn once per call and does not count down by itself.
void WildBossPanel::RefreshAddNumLeftTime(int64_t timePoint) {
    if (!fields) return;
    // The number holds the moment as digits, year first: one ending in 183000 means 18:30:00. It
    // is turned into text and parsed to milliseconds, to be compared with the server time.
    const double point = TimeUtils::MillSecondByTimeString(toText(timePoint), "yyyyMMddHHmmss");
    // 0 means that no refill is pending. A moment already past gives a negative difference, which
    // is raised to 0, so it hides the label too.
    const double left = timePoint == 0 ? 0 : std::max(0.0, point - GameMain::timerMgr->serverTime());
    fields->txtRecoverTime->node()->setActive(left > 0);
    if (left > 0) {
        fields->txtRecoverTime->setText(
            formatText(WILD_BOSS_STRINGS[2], TimeUtils::TimeMSToString(static_cast<int64_t>(left))));
    }
}

// Following

void WildBossPanel::onRefreshTimeStateChanged(bool isOn) {
    ChallengeBossLogic* logic = hub();
    if (!logic) return;
    const int32_t type = mSelectMonsterType;
    // Acts only when the switch and the stored state differ. When refreshCenterPanel sets the
    // switch to match the logic, neither branch runs, so nothing is followed or dropped twice.
    if (isOn && !logic->IsFollowed(type)) {
        logic->SetFollow(type, true);
        // The notice asks through this callback for the time left, so it needs no copy of the
        // refresh times.
        MainTopRightNoticeTime::Instance()->AddNoticeMonster(
            static_cast<uint32_t>(type),
            {logic, [logic](uint32_t monsterType) { return logic->GetWildBossRefreshLeftTime(monsterType); }});
        // Two separate conditions: the player has not turned the reminder off, and the change did
        // not come from a redraw.
        if (isNeedShowMsgBox && isShowMsgBoxNow) {
            MessageBox::instance()->Show(SUCCESS_NOTICE,
                                         {this, [this](bool remindAgain) { isNeedShowMsgBox = remindAgain; }});
        }
    } else if (!isOn && logic->IsFollowed(type)) {
        logic->SetFollow(type, false);
        MainTopRightNoticeTime::Instance()->RemoveNoticeTime(static_cast<uint32_t>(type));
    }
    isShowMsgBoxNow = true;
    logic->CheckWildBossRedPoint();
}

// Buying a kill

void WildBossPanel::onBtnAddTimesClick() {
    ChallengeBossLogic* logic = hub();
    if (!logic) return;
    const int can = logic->GetWildCanBuyAtkNum();
    if (logic->hasBuyAtkNum >= can) {
        if (VipLogic::IsCurrentVipLevelMax()) return MessageBox3::instance()->Show(BUY_ATK_NUM_MAX, {});
        return MessageBox4::instance()->Show(BUY_ATK_NUM_UP_VIP,
                                             {this,
                                              [](bool toVip) {
                                                  if (toVip) DialogUtils::OpenDialog(GameFunID::VIP_3, {}, false);
                                              }},
                                             BUY_ATK_NUM_OVERVIEW_VIP, BUY_ATK_NUM_CANCEL);
    }
    askToBuy();
}

// Expects that the caller has found the logic present and a purchase still allowed.
void WildBossPanel::askToBuy() {
    ChallengeBossLogic* logic = hub();
    const int can = logic->GetWildCanBuyAtkNum();
    // Prices the next purchase, not the last: with 2 bought out of 5, the cost is that of the 3rd,
    // and the text says that 3 remain.
    const int cost = ChallengeBossLogic::GetWildBuyAtkNumCost(logic->hasBuyAtkNum + 1);
    // True when emoney2 does not cover the whole cost. It is kept as a member because the answer
    // below needs to know which money the question named.
    isEmoneyBuy = GameMain::playerInfo->emoney2() < static_cast<uint32_t>(cost);
    const std::string text = formatText(isEmoneyBuy ? BUY_ATK_NUM_CONTETN : BUY_ATK_NUM_CONTETN_EMONEY2, cost,
                                        can - logic->hasBuyAtkNum, can);
    MessageBox4::instance()->Show(
        text,
        {this,
         [this](bool confirmed) {
             // The box is answered later, so the logic is fetched again and the price is worked
             // out from the count at that time.
             ChallengeBossLogic* current = hub();
             if (!confirmed || !current) return;
             const int price = ChallengeBossLogic::GetWildBuyAtkNumCost(current->hasBuyAtkNum + 1);
             if (isEmoneyBuy && GameMain::playerInfo->emoney() < static_cast<uint32_t>(price)) {
                 return EmoneyShortageDialog::Instance()->Open();
             }
             current->ToBuyWildBossAtkNum();
         }},
        BUY_ATK_NUM_CONFIRM, BUY_ATK_NUM_CANCEL);
}

// Going to the boss

void WildBossPanel::onBtnGoClick() {
    // With attack times in hand no question is needed. Otherwise the price of the next purchase is
    // shown, named in the second kind of money when emoney2 falls short.
    if (hub() && hub()->luaAddWildBossAtkTimes > 0) return goToBoss();
    const int cost = ChallengeBossLogic::GetWildBuyAtkNumCost((hub() ? hub()->hasBuyAtkNum : 0) + 1);
    const bool inIngots = GameMain::playerInfo->emoney2() < static_cast<uint32_t>(cost);
    MessageBox4::instance()->Show(formatText(WILD_BOSS_GO_TIP, cost, GO_TIP_MONEY[inIngots ? 1 : 0]),
                                  {this,
                                   [this](bool go) {
                                       if (go) return goToBoss();
                                       // The buy-one button belongs to the scripts.
                                       luaAddOneTimes(true);
                                   }},
                                  BUY_ATK_NUM_CONFIRM, ADD_ONE_TIMES);
}

// Makes its checks before closing the dialog, so a refused trip leaves the player where he was,
// with the panel open.
void WildBossPanel::goToBoss() {
    const Ref<Row> monster = MonsterUtils::getMonsterData(mSelectMonsterType);
    if (!monster || !hub()) return;
    MapLogic& map = *MapLogic::instance;
    if (!map.IsCanFly(true)) return;
    const Ref<Row> bossMap = MapUtils::GetMapData(MyJson::GetLong(monster, "mapid"));
    // A map level equal to the hero's own is allowed: at level 80, a map of 80 passes and one of
    // 81 is refused.
    if (MyJson::GetInt(bossMap, "level") > GameMain::playerInfo->level()) {
        return MessageLogic::ShowErrorMessage(SystemStrings::TRANSFER_TEXTS[MAP_TOO_HIGH]);
    }
    // Copied before the dialog closes, so the last call does not read a member of a panel that is
    // shutting down.
    const int32_t type = mSelectMonsterType;
    if (const Ref<ChallengeBossDialog> dialog = ChallengeBossDialog::opened()) DialogUtils::CloseDialog(dialog, true);
    hub()->onRemindBtnGoWildBossClick(type);
}

void WildBossPanel::onFlyHandler(bool isTransfer) {
    // A click that led to no transfer leaves the dialog open.
    if (!isTransfer) return;
    if (const Ref<ChallengeBossDialog> dialog = ChallengeBossDialog::opened()) DialogUtils::CloseDialog(dialog, true);
}

}  // namespace jade
