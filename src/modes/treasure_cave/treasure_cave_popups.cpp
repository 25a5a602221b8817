/*
 * Shows the reward of a finished cave run or of a sweep, with both popups built on one shared
 * template. The caller's Show method stores the reward and opens the popup; onRewardReady prepares
 * the slot once the layout exists, and onRewardOpened fills it. The result popup adds a countdown
 * and leaves the cave as it closes, whichever way the closing was started.
 */
#include "modes/treasure_cave/treasure_cave_popups.h"

#include <limits>

#include "assets/data/common_tables.h"
#include "assets/sound/sound_mgr.h"
#include "core/constants/game_fun_id.h"
#include "core/text/string_utils.h"
#include "core/text/text.h"
#include "hud/panels/hud_panel.h"
#include "items/slot/item_render_fields.h"
#include "items/tips/item_tips.h"
#include "modes/dungeons/duplicate_cells.h"
#include "modes/dungeons/duplicate_strings.h"
#include "modes/treasure_cave/treasure_cave_const.h"
#include "modes/treasure_cave/treasure_cave_logic.h"
#include "modes/treasure_cave/treasure_cave_utils.h"

namespace jade {

namespace {

constexpr Event<> ON_SUCCESS_PANEL_CLOSE{"on_treasure_cave_success_panel_close"};
// In milliseconds, so the countdown falls by one each second.
constexpr int EXIT_TICK = 1000;

const LuaHook luaGetAddCount{"WelfareLogic_GetPrivilegeAddCount"};

}  // namespace

// Money may gain a bonus from the script hook, whose first result is added to the amount: 1000
// with a result of 200 shows 1200. No result, or one that isn't a number, adds nothing. The total
// must be ready before Open, since onRewardOpened reads it.
template <class F>
void TreasureCaveRewardPopup<F>::showReward(int virtualItem, int64_t amount) {
    virtualItemType = virtualItem;
    awardCount = amount;
    if (virtualItem == TreasureCaveLogic::MONEY_ITEM && luaGetAddCount) {
        const ValueList results = luaGetAddCount.results(1, amount);
        if (!results.empty()) awardCount += tryParseNumber<int32_t>(results.front().toString()).value_or(0);
    }
    this->Open();
}

// Puts a real item slot where the layout's placeholder stands and hides the placeholder. It must
// run before onRewardOpened, which takes slot 0. The light waits for the background's scaling to
// finish.
template <class F>
void TreasureCaveRewardPopup<F>::onRewardReady(const Ref<Node>& slotPlace, const Ref<Node>& mask) {
    mask_ = mask;
    slots_.add(slotPlace->parent(), {}, 1)->SetPosition(slotPlace->localPosition().x, slotPlace->localPosition().y);
    slotPlace->setActive(false);
    this->fields->bgScale->onFinished.connect(this, [this] { effects_.playLight(this->fields->transformEffect); });
}

// The mask takes taps only after MASK_DELAY, so a tap left over from the fight can't close the
// popup before it is seen. Item type 0 hides the slot.
template <class F>
void TreasureCaveRewardPopup<F>::onRewardOpened() {
    this->after(MASK_DELAY, [this] { onTap(mask_, Action{this, [this] { this->Close(); }}); });
    const Ref<ItemRender>& slot = slots_.at(0);
    slot->displayObject()->setActive(virtualItemType != 0);
    if (virtualItemType != 0) TreasureCaveUtils::ShowReward(slot, virtualItemType, awardCount);
}

// The result

void TreasureCaveDupoverSuccessPanel::init() {
    TreasureCaveRewardPopup::init();
    originalFunID = SCRIPT_FUN_ID;
}

void TreasureCaveDupoverSuccessPanel::ShowSuccessPanel(int floors, int virtualItem, int64_t amount) {
    overFloor = floors;
    showReward(virtualItem, amount);
}

void TreasureCaveDupoverSuccessPanel::onUIReady() {
    onRewardReady(fields->objItemRender, fields->bgMask);
}

void TreasureCaveDupoverSuccessPanel::onOpened() {
    if (SoundMgr::instance) SoundMgr::instance->Play(SOUND);
    onRewardOpened();
    after(MASK_DELAY, [this] { fields->btnExit->onClick.connect(this, [this] { Close(); }); });
    fields->txtPassDesc->setText(formatText(TreasureCaveStrings::TREASURE_CAVE_TIP_STRINGS[0], overFloor));
    // One too many on purpose: the direct onExitTick call below takes it to 5 at once, and the
    // popup closes when it reaches 0, five seconds later.
    leftExitTime_ = EXIT_TIME + 1;
    exitTimer_.setInterval({this, &TreasureCaveDupoverSuccessPanel::onExitTick}, EXIT_TICK);
    onExitTick();
}

void TreasureCaveDupoverSuccessPanel::onExitTick() {
    --leftExitTime_;
    fields->txtExit->setText(formatText(DuplicateStrings::STR_EXIT_LEFT_TIME, leftExitTime_));
    if (leftExitTime_ <= 0) {
        exitTimer_.clear();
        Close();
    }
}

// The exits all meet here. The isOpened check turns a repeated call into nothing, so leaving the
// cave is asked once per showing.
void TreasureCaveDupoverSuccessPanel::Close() {
    if (!isOpened) return;
    exitTimer_.clear();
    // Its reward's tip goes with it: the countdown leaves the cave while the player may be reading the tip.
    ItemTips::CloseWithEquipTips();
    if (const Ref<TreasureCaveLogic> logic = TreasureCaveLogic::Instance) logic->ToExitTreasureCave();
    PanelOf::Close();
    GameMain::evtMgr->dispatch(ON_SUCCESS_PANEL_CLOSE);
}

void TreasureCaveDupoverSuccessPanel::onBtnGoOnChallengeClick() {
    // Kind and logic are taken before Close, which tears the popup down and starts leaving the
    // cave.
    const int kind = virtualItemType;
    const Ref<TreasureCaveLogic> logic = TreasureCaveLogic::Instance;
    Close();
    // Leaving the cave closes every dialog, so the page opens once the hero is out.
    if (!logic) return;
    if (kind == TreasureCaveLogic::EXP_ITEM) logic->OpenAfterLeaving(GameFunID::DUPLICATE_SELF_TREASURE_CAVE_EXP);
    if (kind == TreasureCaveLogic::MONEY_ITEM) logic->OpenAfterLeaving(GameFunID::DUPLICATE_SELF_TREASURE_CAVE_MONEY);
}

// The sweep

void TreasureCaveSweepPanel::ShowPanel(int virtualItem, int64_t amount) {
    showReward(virtualItem, amount);
}

void TreasureCaveSweepPanel::onUIReady() {
    onRewardReady(fields->objItemRender, fields->objMask);
}

// The template's methods are defined in this source file, so each field set must be instantiated
// here; a new popup without its own line would fail to link.
template class TreasureCaveRewardPopup<TreasureCaveDupoverSuccessFields>;
template class TreasureCaveRewardPopup<TreasureCaveSweepFields>;

}  // namespace jade
