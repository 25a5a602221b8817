/*
 * Looks up item templates by id and derives texts from items: coloured names, shortened
 * descriptions and the encoded form for links. Lookups go through file-wide tables, with the
 * fashion table consulted first once QueryFashionDressItem has found rows in it.
 */
#include "items/model/item_utils.h"

#include "assets/data/table_cache.h"
#include "core/constants/system_const.h"
#include "core/constants/system_strings.h"
#include "core/text/text.h"
#include "core/text/utf8.h"
#include "core/time/date_time.h"
#include "core/web_param.h"
#include "items/model/item_const.h"
#include "items/model/item_info.h"
#include "items/model/item_strings.h"

namespace jade::ItemUtils {
namespace {

TableCache itemDatas{"select * from client_zr_base_itemtype where id = ?"};
TableCache itemDeductionDatas{"select * from client_zr_base_itemdeduction where id = ?"};
TableCache itemSpecialuseDatas{"select * from client_specialuse where id = ?"};

// With whole-number division this selects the ids from 99000000 to 99999999.
KeyedTable fashionDatas{"select * from client_zr_base_itemtype where id / 1000000 = 99"};
// Stays false until the fashion query has returned rows; until then GetItemData goes straight to
// the general table.
bool hasFashionDatas = false;

// The comparison is made on text because an id may arrive as a number or as a string, and both
// forms of 0 must give null without a query.
Ref<Row> rowOf(TableCache& table, const Value& id) {
    return toText(id) == "0" ? nullptr : table.row(id);
}

}  // namespace

Ref<Row> GetItemData(const Value& id) {
    // An id that is not a fashion item yields null here and falls through to the general table.
    const Ref<Row> fashion = hasFashionDatas ? fashionDatas.row(id) : nullptr;
    return fashion ? fashion : rowOf(itemDatas, id);
}

Ref<Row> GetItemDeductionData(const Value& id) {
    return rowOf(itemDeductionDatas, id);
}

Ref<Row> GetSpecialuseData(const Value& id) {
    return rowOf(itemSpecialuseDatas, id);
}

void PrefetchItemData(std::span<const int64_t> ids) {
    itemDatas.prefetch("select * from client_zr_base_itemtype where id in ({0})", "id", ids);
}

void QueryFashionDressItem() {
    hasFashionDatas = !fashionDatas.all().empty();
}

Ref<ItemInfo> GetCompareItemInfo(const Ref<ItemInfo>& item) {
    // The type and the random properties are both in place before DataChanged, as an item's
    // attributes are worked out from the two together.
    static const Ref<ItemInfo> compareItemInfo = make<ItemInfo>();
    compareItemInfo->setItemTypeId(item->itemTypeId());
    compareItemInfo->resolveOther(item->randomAttr);
    compareItemInfo->DataChanged();
    return compareItemInfo;
}

// The parameter is unsigned, so a negative colour arrives as a huge number and also falls back to
// entry 0.
const char* colorCode(uint32_t color) {
    return SystemConst::SYSTEM_COLOR_STRING[color < SystemConst::SYSTEM_COLOR_STRING.size() ? color : 0];
}

std::string coloredName(const ItemInfo& item) {
    return formatText(SystemStrings::COLOR_STRING_MODEL, colorCode(item.color()), item.name());
}

std::string forReview(const std::string& description) {
    // npos is the largest size_t, so the minimum picks the earliest heading found and stays npos
    // when there is none.
    size_t end = std::string::npos;
    for (const char* heading : SystemStrings::IOS_REVIEW_VERSION_STRINGS)
        end = std::min(end, description.find(heading));
    if (!WebParam::isAppleReviewVersion || end == std::string::npos) return description;
    // That part begins with a line break and a bracket, ahead of its heading.
    constexpr size_t LEAD_IN = 3;
    // find counts bytes, while the cut is made in characters, and a Chinese character takes
    // several bytes. With 20 characters ahead of the heading 17 are kept; with 2, the min keeps
    // the unsigned subtraction from wrapping and leaves 0.
    const size_t before = Utf8::length(std::string_view(description).substr(0, end));
    return Utf8::substr(description, 0, before - std::min(before, LEAD_IN));
}

bool CanAutoPick(uint32_t typeID) {
    return typeID != ItemConst::RED_PACKET_ID;
}

std::string Encoder(const Ref<ItemInfo>& item) {
    std::string text;
    const auto write = [&text](const auto&... fields) {
        ((text = formatText(ItemStrings::ITEM_ENCODER_COMBIN_MODE, text, fields)), ...);
    };
    // The order is the format. Time goes back to seconds, the unit used on the wire.
    write(item->id, item->ownerid, item->itemTypeId(), item->amount, item->position, item->flag,
          item->time / MS_PER_SECOND, item->other());
    // Empty attributes are written as zeros, so the count of numbers stays fixed.
    for (const ItemAttrib& attrib : item->attribs) write(attrib.attribtype, attrib.attribvalue);
    return text;
}

}  // namespace jade::ItemUtils
