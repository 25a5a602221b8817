/*
 * Fills two small panels of the rank. The preview joins two sources: the record it is opened with,
 * which carries today's count, and the table row of the same id, which carries times, rewards and
 * rules. The attribute tip takes the level from the logic and reads the rows of that level and the
 * next. Both work from what is already known and send no query, and both lay out their table again
 * after changing what it shows.
 */
#include "meta/rank_gods/quvardenbang_tips.h"

#include "assets/data/common_tables.h"
#include "assets/data/my_json.h"
#include "core/d.h"
#include "core/text/text.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "items/model/item_info.h"
#include "meta/rank_gods/quvardenbang_const.h"
#include "meta/rank_gods/quvardenbang_data.h"
#include "meta/rank_gods/quvardenbang_logic.h"
#include "meta/rank_gods/quvardenbang_strings.h"
#include "meta/rank_gods/quvardenbang_utils.h"
#include "social/messages/message_utils.h"
#include "widgets/input/pointer_listener.h"

namespace jade {
namespace {

using QuvardenbangStrings::QUVAR_DEN_STRINGS;

constexpr float SLOT_SCALE = 0.8F;
// Its top-left corner, from the middle of the screen: beside the lists.
constexpr Vec2 PREVIEW_POSITION{250, 380};
/// A source whose count is that of another source, named by "spvalue".
constexpr int SPTYPE_BORROWED_COUNT = 1;

}  // namespace

void QuvardenAwardPreviewTips::onUIReady() {
    fields->btnClose->onClick.connect(this, &QuvardenAwardPreviewTips::Close);
    // A click on the mask closes the panel just as the button does.
    PointerListener::of(fields->maskBg)->onClick.connect(this, [this] { Close(); });
}

void QuvardenAwardPreviewTips::onOpened() {
    // Opened with data of another kind, the panel fills in nothing.
    if (const Ref<QuvardenexpDailyData> record = data.objectIf<QuvardenexpDailyData>()) RefreshData(record);
}

void QuvardenAwardPreviewTips::delaySetPosition() {
    setPosition(PREVIEW_POSITION.x, PREVIEW_POSITION.y);
}

void QuvardenAwardPreviewTips::RefreshData(const Ref<QuvardenexpDailyData>& record) {
    // The slots of the record shown before go first, as this method can also be called while the
    // panel is open.
    itemRenders_.clear();
    data = record;
    // The spending source counts an amount, so its label speaks of progress; the others speak of a
    // number of times.
    fields->txtLabelDesc->setText(QUVAR_DEN_STRINGS[record->id == QuvardenbangConst::CONSUME_EMONEY2_ID ? 21 : 22]);
    const Ref<Row> row = QuvardenbangUtils::GetQuvardenExpSourceData(record->id);
    if (!row) return;
    fields->txtActivityName->setText(record->name);
    // Type 0 has no hours and hides the label. Otherwise the ranges are put on lines of their own:
    // "12:00-13:00|19:00-20:00" gives two lines.
    const bool isTimed = MyJson::GetInt(row, "type") != 0;
    fields->txtTime->node()->setActive(isTimed);
    if (isTimed) fields->txtTime->setText(join(split(MyJson::GetString(row, "time"), '|'), "\n"));

    if (record->times == QuvardenexpDailyData::UNLIMITED) {
        fields->txtActivityCount->setText(QUVAR_DEN_STRINGS[13]);
    } else {
        // A source that counts another's shows that one's numbers, and keeps its own.
        int done = record->completedTimes;
        int times = record->times;
        if (MyJson::GetInt(row, "sptype") == SPTYPE_BORROWED_COUNT) {
            const auto& sources = QuvardenbangLogic::instance->DictDailyDatas;
            // When the named source is not in the logic's map, the record's own numbers stay.
            if (const auto other = sources.find(MyJson::GetInt(row, "spvalue")); other != sources.end()) {
                done = other->second->completedTimes;
                times = other->second->times;
            }
        }
        // 2 of 5 uses entry 9, and 5 of 5 uses entry 8, the colour for a count that is used up.
        fields->txtActivityCount->setText(formatText(QUVAR_DEN_STRINGS[done < times ? 9 : 8], done, times));
    }
    fields->txtCondition->setText(formatText(QUVAR_DEN_STRINGS[6], record->level));
    showRewards(MyJson::GetString(row, "rewards"));
    fields->txtRuleContent->setText(MessageUtils::FormatString(MyJson::GetString(row, "rules")));
    // The layout comes last, once the texts are set and the time and reward blocks are shown or
    // hidden.
    fields->contents->Reposition();
}

void QuvardenAwardPreviewTips::showRewards(const std::string& rewards) {
    const Ref<Node> container = fields->itemRenders;
    const std::vector<std::string> ids = split(rewards, ',');
    // An empty column splits into a single empty entry, not into none, hence this test. The whole
    // block is then hidden.
    const bool isEmpty = ids.size() == 1 && ids.front().empty();
    container->setActive(!isEmpty);
    if (isEmpty) return;
    // Counted before any slot is added to this same container, so that the loops below go by the
    // places that were there before.
    const int places = container->childCount();
    int shown = 0;
    for (const std::string& text : ids) {
        if (shown >= MAX_REWARDS || shown >= places) break;
        const std::optional<int> id = tryParseNumber(text);
        if (!id) {
            D::L("Quvarden榜: 奖励不是数字", text);
            // A bad entry does not use up a place: "101,x,102" fills places 0 and 1.
            continue;
        }
        const Ref<Node> place = container->child(shown);
        RenderData slot{.id = *id, .isOnlyTips = true};
        // Special ids are not ordinary items, so their slot is given virtual item data instead of
        // an item made from its type.
        if (VirtualitemUtils::IsSpecialID(*id)) {
            slot.data = VirtualitemUtils::GetVirtualitemData(*id);
        } else {
            slot.info = ItemInfo::FromTypeID(*id);
        }
        const Ref<ItemRender> render = itemRenders_.add(container, std::move(slot), SLOT_SCALE);
        // The place serves as a marker: the slot takes over its position, and the place is then
        // hidden beneath it.
        render->SetPosition(place->localPosition().x, place->localPosition().y);
        place->setActive(false);
        ++shown;
    }
    // The last child is the container's own ground.
    for (int i = shown; i < places - 1; ++i) container->child(i)->setActive(false);
}

void QuvardenbangAttributeTip::onUIReady() {
    fields->btnClose->onClick.connect(this, &QuvardenbangAttributeTip::Close);
    PointerListener::of(fields->closeHandler)->onClick.connect(this, [this] { Close(); });
}

void QuvardenbangAttributeTip::delaySetPosition() {
    const Vec2 touch = Input::pointerPosition();
    const Vec3 point = GameMain::uiCamera->screenToWorld({touch.x, touch.y, 0});
    // Just x and y follow the pointer. The panel keeps its own depth, as the z of the converted
    // point belongs to the camera.
    displayObject->setPosition({point.x, point.y, displayObject->position().z});
}

void QuvardenbangAttributeTip::RefreshData() {
    const int level = QuvardenbangLogic::instance->quvardenbangLevel;
    const std::array<Ref<Label>, 5> current{fields->txtLife, fields->txtAtk, fields->txtDef, fields->txtHit,
                                            fields->txtDodge};
    const std::array<Ref<Label>, 5> next{fields->txtNextLife, fields->txtNextAtk, fields->txtNextDef,
                                         fields->txtNextHit, fields->txtNextDodge};
    // The order must match both label arrays above, since column i is written to label i.
    constexpr std::array COLUMNS{"life", "atk", "def", "hit", "dodge"};
    // Level 0 means no rank yet: zeros are shown and no row is read.
    if (level == 0) {
        for (const Ref<Label>& label : current) label->setText("0");
        return showNextAttribute(false);
    }
    const Ref<Row> row = QuvardenbangUtils::GetQuvardenData(level);
    // Without a row for the level the labels keep what they showed before.
    if (!row) return;
    const auto fill = [&](const auto& labels, const Ref<Row>& values) {
        for (size_t i = 0; i < COLUMNS.size(); ++i) {
            const std::string text = MyJson::GetString(values, COLUMNS[i]);
            // An empty cell is shown as "0", so that no label is left blank.
            labels[i]->setText(text.empty() ? "0" : text);
        }
    };
    fill(current, row);
    // At the last level there is no next row. The labels for it are then left unfilled and the
    // block is hidden.
    const Ref<Row> nextRow = QuvardenbangUtils::GetQuvardenData(level + 1);
    if (nextRow) fill(next, nextRow);
    showNextAttribute(nextRow != nullptr);
}

void QuvardenbangAttributeTip::showNextAttribute(bool shown) {
    // The line parts the two blocks, so it comes and goes with the second one. The table is then
    // laid out again to close or open the gap.
    fields->nextAttribute->setActive(shown);
    fields->line->setActive(shown);
    fields->content->Reposition();
}

}  // namespace jade
