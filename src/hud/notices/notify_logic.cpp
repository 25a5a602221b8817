/*
 * Decides which item reminder is on screen and which wait. `showRemind` turns away unusable and
 * declined ones, merges an equal one with its twin on screen or in the queue, and otherwise queues
 * it and calls `checkRemindList`. That takes the head of the sorted queue and may push a less
 * urgent reminder off the screen and back into the queue. The one on screen is held in `current_`
 * and is not in `reminds_`.
 */
#include "hud/notices/notify_logic.h"

#include <algorithm>

#include "hud/notices/remind_item_tips.h"
#include "items/logic/item_logic.h"
#include "items/model/item_info.h"

namespace jade {
namespace {

/// The waiting reminder keeps its place, callbacks and texts.
void takeItem(RemindData& waiting, const Ref<ItemInfo>& item) {
    waiting.item = item;
    // `front` below needs an element, so an empty list first gets a place for the item, followed
    // by the hero's id.
    if (waiting.callbackParams.empty()) waiting.callbackParams = {Value(), GameMain::heroId()};
    waiting.callbackParams.front() = item;
}

}  // namespace

bool isStaleReminder(const RemindData& remind) {
    // Without an item, or before there is an `ItemLogic` to ask, a reminder counts as current.
    return remind.item && ItemLogic::instance &&
           ItemLogic::instance->CheckItemCountInPackage(remind.item->itemTypeId()) == 0;
}

bool NotifyLogic::isAlreadyOpen() const {
    // A tip that something else has closed, or whose layout failed to load, must not hold up the queue.
    return current_ && RemindItemTips::existing();
}

void NotifyLogic::showRemind(const Ref<RemindData>& remind) {
    const bool isShowable = remind->remindType == REMIND_TYPE_ITEM || remind->remindType == REMIND_TYPE_EQUIP;
    if (!isShowable || !remind->item) {
        return logWarning("The reminder {} of kind {} has no item to show", remind->mainID, remind->remindType);
    }
    if (isNeedRemindNextFunId(*remind)) return;
    // Stamped only once: a displaced reminder comes through here again and keeps its old time, so
    // it goes ahead of later ones of its priority.
    if (remind->inputtime == 0) remind->inputtime = timerMgr->serverTime();

    if (isAlreadyOpen() && current_->isEqual(*remind)) {
        if (current_->isReplace(remind)) showRemindTips(remind);
        return;
    }
    enqueue(remind);
    checkRemindList();
}

void NotifyLogic::enqueue(const Ref<RemindData>& remind) {
    const auto twin = std::ranges::find_if(reminds_, [&](const auto& waiting) { return waiting->isEqual(*remind); });
    if (twin != reminds_.end()) {
        const Ref<RemindData> waiting = *twin;
        if (waiting->isReplace(remind)) takeItem(*waiting, remind->item);
        return;
    }
    reminds_.push_back(remind);
    // The smaller number is the more urgent. As pairs of priority and time, (1, 50) comes before
    // (2, 10), and that before (2, 20).
    std::ranges::stable_sort(reminds_, {}, [](const auto& each) { return std::pair(each->priority, each->inputtime); });
}

bool NotifyLogic::checkRemindList() {
    std::erase_if(reminds_, [](const Ref<RemindData>& remind) { return isStaleReminder(*remind); });
    if (reminds_.empty()) return false;
    const Ref<RemindData> displaced = isAlreadyOpen() ? current_ : nullptr;
    const Ref<RemindData> head = reminds_.front();
    // Only a strictly more urgent head displaces: with 2 on screen a head of 1 takes over, while
    // another 2 waits.
    if (displaced && displaced->priority <= head->priority) return false;

    // Taken out before the displaced one is queued, because `showRemind` calls this method again.
    // That inner call finds the head on screen with nothing more urgent waiting, and stops there.
    reminds_.erase(reminds_.begin());
    showRemindTips(head);
    if (displaced) showRemind(displaced);
    return isAlreadyOpen();
}

void NotifyLogic::showRemindTips(const Ref<RemindData>& remind) {
    if (const Ref<RemindItemTips> tip = RemindItemTips::existing()) {
        current_ = remind;
        return tip->RefreshData(remind);
    }
    current_ = RemindItemTips::canShow() ? remind : nullptr;
    // `current_` is set before the opening, so code that runs during it already finds this
    // reminder as the current one.
    if (current_) RemindItemTips::Instance()->Open(remind);
}

void NotifyLogic::onRelogin() {
    reminds_.clear();
    declined_.clear();
    current_.reset();
    IsShowGodBookAwardDialog = IsShowGodTravelRemindTips = false;
    // Closed last, so that anything the closing asks of the queue finds it empty.
    if (const Ref<RemindItemTips> tip = RemindItemTips::existing()) tip->OnReloginClose();
}

}  // namespace jade
