/*
 * Uses up one stack of an item, a use at a time on a timer, and lays out what the player gains in
 * a grid. Show stores the stack and the callback that performs a use, then opens the window, which
 * starts using at once. The button stops and resumes the timer, and the count is read from the bag
 * after each tick and each update of the stack. Gains come in separately, as items or as gems, and
 * fill the grid with one of the two. When the stack reaches zero the controls give way to a
 * notice.
 */
#include "items/panels/fast_use_items_tip.h"

#include "assets/data/my_json.h"
#include "core/text/text.h"
#include "hud/notices/remind_data.h"
#include "items/gems/gem_info.h"
#include "items/gems/gem_renders.h"
#include "items/logic/item_info_logic.h"
#include "items/logic/item_logic.h"
#include "social/messages/message_logic.h"
#include "widgets/controls/button.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/label.h"
#include "widgets/tween/tweener.h"
#include "world/hero/player_info.h"

namespace jade {

struct FastUseItemsTipFields : Fields {
    Field<Node> bgMask{this, "bgMask"};
    Field<ScaleTween> bgScale{this, "bg"};
    Field<Node> items{this, "items"};
    Field<Node> gemCell{this, "gemCells/gemCell"};
    /// The stack, its count and the buttons: all that goes when it is used up.
    Field<Node> controls{this, "controls"};
    Field<ItemRenderObject> expendRender{this, "expendRender"};
    Field<Label> txtExpendCount{this, "txtExpendCount"};
    Field<Button> btnBack{this, "btnBack"};
    Field<Button> btnUse{this, "btnUse"};
    Field<Label> txtBtnName{this, "btnUse/Label"};
    Field<Node> notice{this, "notice"};
    Field<Node> transformEffect{this, "transformEffect"};
    Field<Node> transformOpenShowEffect{this, "transformOpenShowEffect"};
};
JADE_FIELDS(FastUseItemsTipFields, "FastUseItemsTip");

namespace {

constexpr auto& TEXTS = RemindStrings::REMIND_STRINGS;
constexpr auto LEVEL_TOO_LOW = TEXTS[4], GO_ON = TEXTS[5], STOP = TEXTS[6];

// A page is two rows of eight; COUNT_ONE_COL is used as the number of cells in a row.
constexpr size_t COUNT_ONE_PAGE = 16, COUNT_ONE_COL = 8;
constexpr float CELL_STEP = 144;
constexpr int USE_INTERVAL_MS = 200;

// The grid adds gains to the amount of its items, so each cell needs a copy; otherwise the item in
// the bag would change with it. The amount is set after copying so that it is not overwritten.
Ref<ItemInfo> copyOf(const ItemInfo& item, uint32_t amount) {
    const Ref<ItemInfo> copy = make<ItemInfo>();
    copy->copy(item);
    copy->amount = amount;
    return copy;
}

/// A piece counts as one when it is of a kind that can be extracted, and else not at all.
uint32_t countedAmount(const ItemInfo& item, int gained) {
    // Slot 0 means the item is not worn, so the real gain counts. Below, the bool becomes 1 or 0.
    if (item.equipposition() == 0) return static_cast<uint32_t>(gained);
    return ItemLogic::CheckIsEquipPosition(static_cast<int>(item.equipposition())) || item.isYuanGod();
}

}  // namespace

void FastUseItemsTip::Show(const Ref<ItemInfo>& item, UseCallback useItemCallBack, uint64_t targetID) {
    // Later steps read the template for the room check and for the use itself, so an item without
    // one opens nothing.
    if (!item->typeData()) return;
    if (GameMain::playerInfo->level() < item->reqLevel()) return MessageLogic::ShowErrorMessage(LEVEL_TOO_LOW);
    // The window is a shared instance, so its state has to be replaced before Open: onOpened
    // already reads the item and uses it.
    const Ref<FastUseItemsTip> tip = Instance();
    tip->item_ = item;
    tip->targetID_ = targetID;
    tip->useItemCallBack_ = std::move(useItemCallBack);
    tip->Open();
}

void FastUseItemsTip::onUIReady() {
    fields_ = bindFields<FastUseItemsTipFields>(displayObject);
    fields_->btnUse->onClick.connect(this, &FastUseItemsTip::onUseItem);
    fields_->btnBack->onClick.connect(this, &FastUseItemsTip::Close);
    fields_->bgScale->onFinished.connect(this, [this] { effects_.playLight(fields_->transformEffect); });
}

void FastUseItemsTip::onOpened() {
    // The icon gets a copy with amount 0; the count is shown by its own label, which can then
    // follow the bag.
    fields_->expendRender->itemRender->setData(
        {.id = item_->itemTypeId(), .info = copyOf(*item_, 0), .isOnlyTips = true});
    fields_->txtExpendCount->setText(toText(amountLeft()));
    fields_->txtBtnName->setText(STOP);
    // Connected ahead of the first use at the end of this method, so that its gains are not
    // missed.
    ItemInfoLogic::instance->earned.connect(whileOpen(&FastUseItemsTip::RefreshItemRenderData));
    // A use answered after the stop still counts down: the figure would stay one behind the stack.
    ItemLogic::instance->bag.updated.connect(whileOpen([this](const Ref<ItemInfo>& changed) {
        if (changed->id == item_->id) showAmountLeft();
    }));
    onUseItem();
}

void FastUseItemsTip::delaySetPosition() {
    effects_.playOpenShow(fields_->transformOpenShowEffect);
}

void FastUseItemsTip::onDisposed() {
    effects_.release();
    itemRenders_.clear();
    // The gem cells are clones made by this window, so their nodes are destroyed here before the
    // list lets go of them.
    for (const Ref<GemItemRender>& cell : gemRenders_) cell->node()->destroy();
    gemRenders_.clear();
}

void FastUseItemsTip::onUseItem() {
    // One button serves both ways: a pending timer means that using is under way, and the click
    // stops it.
    if (useTimer_.pending()) return stopUsing();
    if (!hasRoom()) return;
    fields_->txtBtnName->setText(STOP);
    // The interval first fires after 200 ms, hence the direct call for an immediate first use. The
    // timer is set before that call because the call may find the stack empty and clear it; in the
    // reverse order the timer would go on running after the end.
    useTimer_.setInterval({this, &FastUseItemsTip::fastUseItem}, USE_INTERVAL_MS);
    fastUseItem();
}

void FastUseItemsTip::fastUseItem() {
    // Room is checked on each tick, as earlier uses may have filled the bag. A tick without room
    // uses nothing but does not stop the timer.
    if (hasRoom() && amountLeft() > 0) useItemCallBack_(item_->id, targetID_, item_->typeData());
    showAmountLeft();
}

void FastUseItemsTip::showAmountLeft() {
    fields_->txtExpendCount->setText(toText(amountLeft()));
    if (amountLeft() == 0) onFinishUsed();
}

/// Tells the player when there is none.
bool FastUseItemsTip::hasRoom() const {
    const int needPackageCount = MyJson::GetInt(item_->typeData(), "generatecount");
    return ItemLogic::instance->CheckPackageCount(needPackageCount, true, ItemLogic::TIPS_ALWAYS);
}

uint32_t FastUseItemsTip::amountLeft() const {
    // Counts by the id of this stack, not by its type, so another stack of the same type does not
    // keep the window going.
    return ItemLogic::instance->checkItemCountInPackage2(item_->id);
}

void FastUseItemsTip::stopUsing() {
    useTimer_.clear();
    fields_->txtBtnName->setText(GO_ON);
}

// May run more than once, from a tick and from a bag update, so its steps are ones that can be
// repeated.
void FastUseItemsTip::onFinishUsed() {
    stopUsing();
    fields_->controls->setActive(false);
    fields_->notice->setActive(true);
    PointerListener::of(fields_->bgMask)->onClick.set(this, &FastUseItemsTip::Close);
}

void FastUseItemsTip::RefreshItemRenderData(const Ref<ItemInfo>& item, int gained) {
    // The window lays out one kind of gain: whichever came first.
    if (!gemRenders_.empty()) return;
    const uint32_t amount = countedAmount(*item, gained);
    for (const Ref<ItemRender>& cell : itemRenders_) {
        // Cells are merged by type: gains of 3 and then 2 of one type show as a single 5.
        if (cell->data.id != item->itemTypeId()) continue;
        cell->data.info->amount += amount;
        return cell->Update();
    }
    const size_t index = itemRenders_.size();
    // A seventeenth type is not shown. Types already in the grid still add up on a full page,
    // because the search comes first.
    if (index == COUNT_ONE_PAGE) return;
    // Index 10 is column 2 of row 1, which gives 288 and 144; y is negated below so that rows go
    // downwards.
    const Vec2 place = CELL_STEP * Vec2(index % COUNT_ONE_COL, index / COUNT_ONE_COL);
    itemRenders_.add(fields_->items, {.id = item->itemTypeId(), .info = copyOf(*item, amount), .isOnlyTips = true})
        ->SetPosition(place.x, -place.y);
}

void FastUseItemsTip::RefreshGemItemRenderData(const Ref<GemInfo>& gem, int previousAmount) {
    // This can be called before the fields are bound, so it checks for them first. Item cells
    // already in the grid keep gems out.
    if (!fields_ || itemRenders_.size() != 0) return;
    // The gem carries its new total, so 12 now against 9 before is a gain of 3. A total that fell
    // or stayed the same is ignored.
    const int gained = gem->amount - previousAmount;
    if (gained <= 0) return;
    for (const Ref<GemItemRender>& cell : gemRenders_) {
        if (cell->gemInfo->id != gem->id) continue;
        cell->gemInfo->amount += gained;
        return cell->Update();
    }
    const size_t index = gemRenders_.size();
    if (index == COUNT_ONE_PAGE) return;
    const Ref<GemItemRender> cell = make<GemItemRender>(fields_->gemCell)->Clone("gem" + toText(gem->id));
    cell->node()->setActive(true);
    // The cell's record starts at the gain, not at the player's total, and later gains are added
    // to it above.
    cell->gemInfo = GemInfo::From(gem->id, gained);
    cell->isCanInlay = true;
    const Vec2 place = CELL_STEP * Vec2(index % COUNT_ONE_COL, index / COUNT_ONE_COL);
    cell->SetPosition(place.x, -place.y);
    cell->Update();
    gemRenders_.push_back(cell);
}

}  // namespace jade
