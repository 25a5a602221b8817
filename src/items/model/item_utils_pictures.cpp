/*
 * Turns item data into pictures: it loads an icon through the resource loader and picks the sprite
 * for a tip's frame by colour.
 */
#include "assets/data/common_tables.h"
#include "assets/data/my_json.h"
#include "assets/loading/load_mgr.h"
#include "core/text/text.h"
#include "engine/render/texture.h"
#include "items/model/item_utils.h"
#include "widgets/sprite.h"

namespace jade::ItemUtils {

void LoadIconTexture(int typeID, const Callback<void(const Ref<Texture>&)>& callback) {
    const Ref<Row> row =
        VirtualitemUtils::IsSpecialID(typeID) ? VirtualitemUtils::GetVirtualitemData(typeID) : GetItemData(typeID);
    const std::string rid = MyJson::GetString(row, "rid");
    // The callback and rid are captured by value, since the load may finish after this function
    // has returned.
    LoadMgr::instance->LoadResource(
        formatText("items/{0}", rid), LoadType::TEXTURE,
        unowned([callback, rid](LoadTask& task) { callback(task.getResource<Texture>(rid)); }));
}

void SetTipsItemBg(const Ref<Sprite>& sprite, int color) {
    if (!sprite || color < 0) return;
    // The list has nine names, so colour 9 or above uses entry 0 and gives "tips_item_white_bg".
    sprite->setSpriteName(formatText("tips_item_{0}_bg", colorNames[color < std::ssize(colorNames) ? color : 0]));
}

}  // namespace jade::ItemUtils
