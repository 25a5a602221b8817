#include "meta/shops/shop_cell.h"

#include "assets/data/my_json.h"
#include "core/constants/system_const.h"
#include "core/constants/system_strings.h"
#include "core/text/text.h"

namespace jade {

std::string coloredItemName(const Ref<Row>& row) {
    const uint32_t color = MyJson::GetUInt(row, "color");
    const char* code =
        color < SystemConst::SYSTEM_COLOR_STRING.size() ? SystemConst::SYSTEM_COLOR_STRING[color] : "ffffff";
    return formatText(SystemStrings::COLOR_STRING_MODEL, code, MyJson::GetString(row, "name"));
}

}  // namespace jade
