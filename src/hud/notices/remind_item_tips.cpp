/*
 * Runs the tip that offers one queued reminder at a time. `data` holds the reminder on show:
 * RefreshData stores and draws it, and a tap or an elapsed countdown ends in finish, which
 * releases it in NotifyLogic, runs its callbacks and asks the queue for the next. The tip is
 * reused from one reminder to the next, so a countdown must be stopped before another reminder is
 * drawn or answered.
 */
#include "hud/notices/remind_item_tips.h"

#include <algorithm>

#include "core/constants/system_const.h"
#include "core/lua/lua_hook.h"
#include "core/text/text.h"
#include "hud/notices/notify_logic.h"
#include "items/model/item_info.h"
#include "items/model/item_positions.h"
#include "items/slot/item_render.h"
#include "items/tips/item_tips.h"
#include "widgets/controls/button.h"
#include "widgets/controls/toggle.h"
#include "widgets/label.h"
#include "world/hero/player_info.h"

namespace jade {

struct RemindItemTipsFields : Fields {
    Field<Button> btnClose{this, "btnClose"};
    Field<Button> btnConfirm{this, "btnConfirm"};
    Field<Label> txtButton{this, "btnConfirm/Label"};
    Field<Label> txtName{this, "txtName"};
    Field<Label> txtFightPower{this, "txtFightPower"};
    Field<ItemRenderObject> slot{this, "slot"};
    Field<Toggle> cbNoNotice{this, "cbNoNotice"};
};
JADE_FIELDS(RemindItemTipsFields, "remindItemTips");

namespace {

constexpr int COUNTDOWN_SECONDS = 5;
constexpr int COUNTDOWN_FONT_SIZE = 26;
constexpr int PLAIN_FONT_SIZE = 36;
/// Below this level bound equipment puts itself on.
constexpr int SELF_EQUIP_LEVEL = 60;
// These count down to their own use at any level, bound or not; only the type id is compared.
constexpr std::array SELF_USING_ITEMS{95020125, 95020126};

// All three must hold: a level under the limit, the bind flag, and a position that is a worn one.
// At level 59 a bound piece counts down; at 60 it waits for a tap.
bool equipsItself(const ItemInfo& item) {
    return GameMain::playerInfo->level() < SELF_EQUIP_LEVEL && (item.flag & ItemInfo::ITEMFLAG_BIND) != 0 &&
           std::ranges::count(ItemPositions::EQUIPPART_INDEX, item.equipposition()) != 0;
}

/// Null for an item that waits for the player.
const char* countdownTextOf(const ItemInfo& item) {
    if (equipsItself(item)) return RemindStrings::EQUIP_COUNTDOWN;
    return std::ranges::count(SELF_USING_ITEMS, item.itemTypeId()) != 0 ? RemindStrings::USE_COUNTDOWN : nullptr;
}

// Both calls share one guarded block, so an exception from the handler also skips the script. The
// handler gets the list itself, the script gets it wrapped as a single Value.
void answer(const RemindData::Handler& handler, const Ref<Function>& script, const ValueList& params) {
    guarded("reminder", [&] {
        handler(params);
        if (script) script->call(Value(params));
    });
}

}  // namespace

bool RemindItemTips::canShow() {
    static const LuaHook remindItemTipCanShow{"remindItemTipCanShow"};
    return isAllowedBy(remindItemTipCanShow);
}

void RemindItemTips::onUIReady() {
    fields_ = bindFields<RemindItemTipsFields>(displayObject);
    fields_->btnClose->onClick.connect(this, &RemindItemTips::onButtonClose);
    fields_->btnConfirm->onClick.connect(this, &RemindItemTips::onBtnConfirm);
    fields_->cbNoNotice->onChange.connect(this, &RemindItemTips::onCheckisNeedBox);
}

void RemindItemTips::onOpened() {
    RefreshData(remindData());
}

void RemindItemTips::onUncovered() {
    // The dialog that covered the tip may have seen its item used, worn or dropped: the next reminder takes its place.
    const Ref<RemindData> remind = remindData();
    // A reminder that still holds just slides in again. A stale one is ended without running
    // either its confirm or its cancel callbacks.
    if (!remind || !isStaleReminder(*remind)) return RemindTip::onUncovered();
    data = {};
    NotifyLogic::instance->endRemind();
    NotifyLogic::instance->checkRemindList() ? RemindTip::onUncovered() : Close();
}

Ref<RemindData> RemindItemTips::remindData() const {
    return data.objectIf<RemindData>();
}

void RemindItemTips::RefreshData(const Ref<RemindData>& remind) {
    if (!remind) return;
    data = remind;
    // Before the layout is bound the reminder is only kept; onOpened passes it in again to be
    // drawn.
    if (!fields_) return;
    fields_->cbNoNotice->node()->setActive(remind->isNeedCheckBox);
    // Set silently, so that drawing a reminder is not taken for the player's own tick in
    // onCheckisNeedBox.
    fields_->cbNoNotice->setValueSilently(NotifyLogic::instance->isNeedRemindNextFunId(*remind));
    showItem(remind->item);
    showButton(*remind);
}

void RemindItemTips::showItem(const Ref<ItemInfo>& item) {
    const auto& colors = SystemConst::SYSTEM_COLOR_STRING;
    // A colour past the end of the table falls back to entry 0: with 6 entries, colour 6 takes the
    // first.
    const char* color = colors[item->color() < colors.size() ? item->color() : 0];
    fields_->txtName->setText(formatText(RemindStrings::COLOR_STRING_MODEL, color, item->name()));
    fields_->txtFightPower->node()->setActive(item->fightPower() != 0);
    fields_->txtFightPower->setText(formatText(RemindStrings::FIGHT_POWER, item->fightPower()));
    fields_->slot->itemRender->setData({.id = item->itemTypeId(), .info = item, .isOnlyTips = true});
    fields_->slot->itemRender->Update();
}

void RemindItemTips::showButton(const RemindData& remind) {
    // The previous reminder's countdown may still run. Left alone, one with 2 seconds to go would
    // confirm this new reminder 2 seconds from now.
    countDown_.stop();
    const char* countdownText = countdownTextOf(*remind.item);
    fields_->txtButton->setFontSize(countdownText ? COUNTDOWN_FONT_SIZE : PLAIN_FONT_SIZE);
    if (!countdownText) return fields_->txtButton->setText(remind.text);
    // Running out takes the same path as a tap on the button.
    countDown_.start(fields_->txtButton, countdownText, COUNTDOWN_SECONDS, {this, &RemindItemTips::onBtnConfirm});
}

void RemindItemTips::onCheckisNeedBox() {
    const Ref<RemindData> remind = remindData();
    if (!remind || !remind->isNeedCheckBox) return;
    if (fields_->cbNoNotice->value()) return NotifyLogic::instance->addNotNeedRemindFunId(*remind);
    NotifyLogic::instance->removeNotNeedRemindFunid(*remind);
}

void RemindItemTips::finish(bool isConfirmed) {
    // These references keep the reminder and the queue alive after `data` is cleared and while
    // callbacks run.
    const Ref<RemindData> remind = remindData();
    const Ref<NotifyLogic> queue = NotifyLogic::instance;
    countDown_.stop();
    // The tip of its item goes with it: the countdown ends it while the player may be reading the tip. Hidden under
    // a dialog, it has opened none, and leaves that dialog's tips alone.
    if (displayObject && displayObject->activeSelf()) ItemTips::CloseWithEquipTips();
    // Ended before its callbacks run, or a reminder that they queue would be ended in its place.
    data = {};
    queue->endRemind();
    // Without a reminder no callback runs, but the queue is still released and asked for the next.
    if (remind && isConfirmed) answer(remind->callback, remind->luaCallBack, remind->callbackParams);
    if (remind && !isConfirmed) answer(remind->cancelCallback, remind->luaCancelCallBack, remind->cancelCallbackParams);
    queue->checkRemindList();
    // Asked only after the queue has had its chance to show another reminder, so the tip stays up
    // for that one.
    if (!queue->isAlreadyOpen()) Close();
}

}  // namespace jade
