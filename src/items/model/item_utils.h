#pragma once

#include <array>
#include <span>

#include "core/value.h"

namespace jade {

class ItemInfo;
class Sprite;
class Texture;

namespace ItemUtils {

/// By item colour, as the names of sprites spell it.
inline constexpr std::array colorNames{"white", "green", "blue", "purple", "orange", "yellow", "yellow", "red", "red"};

// An id is a number or its text. Null for 0, and when there is no such row. Rows are shared: do not change them.

/// The template of an item type.
Ref<Row> GetItemData(const Value& id);
Ref<Row> GetItemDeductionData(const Value& id);
Ref<Row> GetSpecialuseData(const Value& id);

/// Reads the templates of all fashion items in one query, ahead of their use.
void QueryFashionDressItem();
/// Reads the templates of these item types in one query, ahead of their use one by one.
void PrefetchItemData(std::span<const int64_t> ids);

/// Loads the icon of an item type or a virtual item. The callback gets null when there is none.
void LoadIconTexture(int typeID, const Callback<void(const Ref<Texture>&)>& callback);

/// Gives a tip's frame the look of an item colour. Does nothing without a sprite or for a negative colour.
void SetTipsItemBg(const Ref<Sprite>& sprite, int color);

/// An item with the type and the random properties of `item`, but none of its slot's levels. There is only one: the
/// next call overwrites it.
Ref<ItemInfo> GetCompareItemInfo(const Ref<ItemInfo>& item);

/// The six hex digits of an item colour; white's for one that does not exist.
const char* colorCode(uint32_t color);
/// The item's name in its colour.
std::string coloredName(const ItemInfo& item);
/// In the review build, a description without the part that tells where the item comes from; else all of it.
std::string forReview(const std::string& description);

bool CanAutoPick(uint32_t typeID);

/// The item as chat links and storage lists carry it: 24 numbers, each followed by a blank.
std::string Encoder(const Ref<ItemInfo>& item);

}  // namespace ItemUtils

}  // namespace jade
