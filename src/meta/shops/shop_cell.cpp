#include "meta/shops/shop_cell.h"

#include "assets/data/common_tables.h"
#include "assets/data/my_json.h"
#include "core/constants/system_const.h"
#include "core/constants/system_strings.h"
#include "core/text/text.h"
#include "items/model/item_info.h"
#include "items/model/item_utils.h"

namespace jade {

RenderData goodsData(int itemId, int amount) {
    RenderData data{.id = itemId, .amount = amount};
    if (VirtualitemUtils::IsSpecialID(itemId)) {
        data.data = VirtualitemUtils::GetVirtualitemData(itemId);
    } else {
        data.info = ItemInfo::FromTypeID(itemId);
        data.info->amount = static_cast<uint32_t>(amount);
        data.data = ItemUtils::GetItemData(itemId);
    }
    return data;
}

std::string coloredItemName(const Ref<Row>& row) {
    const uint32_t color = MyJson::GetUInt(row, "color");
    const char* code =
        color < SystemConst::SYSTEM_COLOR_STRING.size() ? SystemConst::SYSTEM_COLOR_STRING[color] : "ffffff";
    return formatText(SystemStrings::COLOR_STRING_MODEL, code, MyJson::GetString(row, "name"));
}

}  // namespace jade
