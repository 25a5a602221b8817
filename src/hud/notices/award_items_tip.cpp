/*
 * Turns a string of awards into rows of item slots under a title. Open stores the options and
 * hands the string to CoreUI, and redraw splits it at "|" and has showRows build a RowItems for
 * every eight entries. The mask timer, restarted by each redraw, holds back taps and also tells
 * onMaskClick whether its callback has brought new awards.
 */
#include "hud/notices/award_items_tip.h"

#include "assets/data/common_tables.h"
#include "core/text/text.h"
#include "items/model/item_info.h"
#include "items/slot/item_render.h"
#include "ui/controls/render_data.h"
#include "widgets/controls/grid.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/controls/toggle.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/tween/tweener.h"

namespace jade {

struct AwardItemsTipFields : Fields {
    Field<Node> bgMask{this, "Panel/bgMask"};
    Field<ScaleTween> bgScale{this, "Panel/bg"};
    Field<Node> lightEffectPos{this, "Panel/showWidget/lightEffectPos"};
    Field<Node> openShowEffectPos{this, "Panel/showWidget/openShowEffectPos"};
    Field<Sprite> imgShengLi{this, "Panel/showWidget/title/imgShengLi"};
    Field<ScrollView> scrollView{this, "Panel/showWidget/Scroll View"};
    Field<Widget> content{this, "Panel/showWidget/Scroll View/content"};
    Field<Node> row{this, "Panel/showWidget/Scroll View/content/row"};
    Field<Toggle> cbNoNotice{this, "Panel/showWidget/cbNoNotice"};
    Field<Label> txtDownTips{this, "Panel/showWidget/txtDownTips"};
};
JADE_FIELDS(AwardItemsTipFields, "AwardItemsTip");

namespace {

constexpr auto SPRITE_NAME_TITLE_AWARD = "gongxihuode";
constexpr auto SPRITE_NAME_TITLE_SWEEP = "saodangchenggong";
constexpr auto BAG_NOTE = "提示:背包空间不足道具将通过邮件发送！";

constexpr int MASK_DELAY = 1200;
/// Rows fill this many lines, and then go on to the right.
constexpr int LINES = 2;
constexpr int SLOT_SIZE = 124;

/// None for an empty entry, and for one that is not "type*amount".
std::optional<RenderData> awardOf(const std::string& entry) {
    if (entry.empty()) return std::nullopt;
    const auto parts = split(entry, '*');
    const auto typeID = tryParseNumber(parts.front());
    const auto amount = tryParseNumber(parts.back());
    // Without a "*" front and back are the same part, so "5" would pass as type 5, amount 5 if the
    // number of parts were not checked.
    if (parts.size() != 2 || !typeID || !amount) {
        logWarning("An award is not of the form type*amount: {}", entry);
        return std::nullopt;
    }
    return ItemRender::awardOf(*typeID, *amount);
}

}  // namespace

/// One row of slots. Its origin is its top-left corner.
class RowItems final : public Fields {
public:
    ItemSlots arrayItems;

    // Entries that awardOf rejects are left out, so a row may have fewer slots than entries.
    void Update(std::span<const std::string> entries) {
        std::vector<RenderData> awards;
        for (const std::string& entry : entries) {
            if (const auto award = awardOf(entry)) awards.push_back(*award);
        }
        arrayItems.show(grid->node(), awards);
    }
    int width() const {
        // The last slot counts with its own size, not the cell's: three slots in cells of 130 take
        // 2 * 130 + 124 = 384.
        return static_cast<int>(grid->cellWidth) * (static_cast<int>(arrayItems.size()) - 1) + SLOT_SIZE;
    }

private:
    Field<Grid> grid{this, "slots"};
};
JADE_FIELDS(RowItems, "AwardItemsTip", "Panel/showWidget/Scroll View/content/row");

void AwardItemsTip::init() {
    // The reminder cards that the goods bring would lie over its rows.
    disposesOnClose = isResult = true;
    coversModels = true;
}

// The options are stored first because onOpened draws from them. The redraw afterwards serves a
// popup that was already open; a repeated draw adds no duplicates, as showRows clears the old
// rows.
void AwardItemsTip::Open(const Value& param, int id, Callback<void(bool)> onClickCloseCallback, int titleType,
                         bool isShowCBAnim) {
    onClickCloseCallback_ = std::move(onClickCloseCallback);
    titleType_ = titleType;
    isShowCBAnim_ = isShowCBAnim;
    downTipsText_ = titleType == TITLE_TYPE_SWEEP ? "" : BAG_NOTE;
    CoreUI::Open(param, id);
    if (isOpened) redraw();
}

void AwardItemsTip::SetDownTipsText(std::string text) {
    downTipsText_ = std::move(text);
    // The member keeps the text as well, so a later redraw shows it again.
    if (isOpened) fields_->txtDownTips->setText(downTipsText_);
}

// The next redraw replaces these slots, so ask again after it.
std::vector<Ref<ItemRender>> AwardItemsTip::GetAllItems() const {
    std::vector<Ref<ItemRender>> slots;
    for (const Ref<RowItems>& row : listRowItems_) {
        slots.insert(slots.end(), row->arrayItems.begin(), row->arrayItems.end());
    }
    return slots;
}

void AwardItemsTip::onUIReady() {
    fields_ = bindFields<AwardItemsTipFields>(displayObject);
    PointerListener::of(fields_->bgMask)->onClick.connect(this, &AwardItemsTip::onMaskClick);
    // The light waits until the background has finished scaling.
    fields_->bgScale->onFinished.connect(this, [this] { effects_.playLight(fields_->lightEffectPos); });
}

void AwardItemsTip::onOpened() {
    redraw();
}

void AwardItemsTip::delaySetPosition() {
    effects_.playOpenShow(fields_->openShowEffectPos);
}

void AwardItemsTip::onDisposed() {
    effects_.release();
    clearRows();
}

void AwardItemsTip::redraw() {
    // Any other title type leaves the sprite as it is.
    if (titleType_ == TITLE_TYPE_AWARD) fields_->imgShengLi->setSpriteName(SPRITE_NAME_TITLE_AWARD);
    if (titleType_ == TITLE_TYPE_SWEEP) fields_->imgShengLi->setSpriteName(SPRITE_NAME_TITLE_SWEEP);
    fields_->cbNoNotice->node()->setActive(isShowCBAnim_);
    // The callback is empty because just pending() matters.
    maskTimer_.setTimeout({this, [] {}}, MASK_DELAY);
    // Without data the rows and the note stay untouched.
    if (data.isNull()) return;
    showRows(split(data.toString(), '|'));
    fields_->txtDownTips->setText(downTipsText_);
}

void AwardItemsTip::showRows(const std::vector<std::string>& entries) {
    clearRows();
    constexpr size_t PER_ROW = MAX_ROW_ITEM_COUNT;
    // Rounds up: 8 entries make one row, 17 make three.
    const int total = static_cast<int>((entries.size() + PER_ROW - 1) / PER_ROW);
    for (size_t first = 0; first < entries.size(); first += PER_ROW) {
        const Ref<RowItems> row = bindFields<RowItems>(fields_->row->clone(fields_->content->node()));
        row->node()->setActive(true);
        // The slots must be filled before placeRow, which needs the row's width, and placeRow must
        // run before push_back, as the list's size is the row's index.
        row->Update(std::span(entries).subspan(first, std::min(PER_ROW, entries.size() - first)));
        placeRow(*row, static_cast<int>(listRowItems_.size()), total);
        listRowItems_.push_back(row);
    }
    fields_->scrollView->setEnabled(total > LINES);
}

void AwardItemsTip::placeRow(const RowItems& row, int index, int total) {
    const glm::ivec2 room = fields_->content->size();
    // A single row is centred: in a room of 1000 by 260, a row 384 wide stands at (308, -68).
    // Several rows fill columns as wide as the room: row 0 at (0, 0), row 1 at (0, -130), row 2 at
    // (1000, 0).
    const glm::ivec2 place = total == 1 ? glm::ivec2((room.x - row.width()) / 2, (SLOT_SIZE - room.y) / 2)
                                        : glm::ivec2(room.x * (index / LINES), -room.y / LINES * (index % LINES));
    row.node()->setLocalPosition({place, 0});
}

void AwardItemsTip::clearRows() {
    for (const Ref<RowItems>& row : std::exchange(listRowItems_, {})) {
        row->arrayItems.clear();
        row->node()->destroy();
    }
}

void AwardItemsTip::onMaskClick() {
    if (maskTimer_.pending()) return;
    // A ticked box means the player declines, so the callback gets false.
    guarded("AwardItemsTip", [&] { onClickCloseCallback_(!fields_->cbNoNotice->value()); });
    // The callback may have shown the next award.
    if (!maskTimer_.pending()) Close();
}

}  // namespace jade
