#pragma once

#include <optional>
#include <string>
#include <vector>

#include "items/attributes/base_attribute.h"
#include "items/model/item_records.h"
#include "items/model/property.h"

namespace jade {

class ItemRandomAttribute;

/// One item: the hero's own, another player's, or one that is only shown. Tables, slots and timers share it by
/// `Ref`, so the server's updates are copied into it rather than replace it. Its attributes are all that it grants.
class ItemInfo final : public BaseAttribute {
public:
    // itemSort()
    static constexpr int ITEMSORT_USER_EQUIP = 1;
    static constexpr int ITEMSORT_MEDICINE = 4;
    static constexpr int ITEMSORT_OTHER = 9;

    // sort()
    static constexpr uint32_t ITEM_SORT_All = 0;
    static constexpr uint32_t ITEM_SORT_EQUIP = 1;
    static constexpr uint32_t ITEM_SORT_DRUG = 2;
    static constexpr uint32_t ITEM_SORT_PROPS = 4;

    // Bits of typeFlag()
    static constexpr uint32_t ITEMTYPEFLAG_LOG = 1;
    static constexpr uint32_t ITEMTYPEFLAG_OVERLAP_ABLE = 2;
    static constexpr uint32_t ITEMTYPEFLAG_SELL_DISABLE = 4;
    static constexpr uint32_t ITEMTYPEFLAG_USE_ABLE = 8;
    static constexpr uint32_t ITEMTYPEFLAG_UPQUALITY_DISABLE = 16;
    static constexpr uint32_t ITEMTYPEFLAG_STORE_DISABLE = 32;
    static constexpr uint32_t ITEMTYPEFLAG_DROP_DISABLE = 64;
    static constexpr uint32_t ITEMTYPEFLAG_UOSTAR_DISABLE = 128;
    static constexpr uint32_t ITEMTYPEFLAG_DURATION = 256;
    static constexpr uint32_t ITEMTYPEFLAG_ITEM_INVALIDATE = 512;
    static constexpr uint32_t ITEMTYPEFLAG_NO_SALE_BY_YINBI = 1024;
    static constexpr uint32_t ITEMTYPEFLAG_TITLE = 2048;

    // Bits of flag
    static constexpr uint32_t ITEMFLAG_NO_BIND = 0;
    static constexpr uint32_t ITEMFLAG_NO_IDENT = 1;
    static constexpr uint32_t ITEMFLAG_BIND = 2;

    static constexpr int QUALITY_ZERO = 0;
    static constexpr int QUALITY_FIRST = 1;
    static constexpr int QUALITY_SECOND = 2;
    static constexpr int QUALITY_THIRD = 3;
    static constexpr int QUALITY_FOUR = 4;
    static constexpr int EQUIPSUIT_MAX_COUNT = 4;

    ItemInfo();

    /// A bare item, for display.
    static Ref<ItemInfo> FromTypeID(int typeID, std::vector<std::string> customRandomStr = {});
    static Ref<ItemInfo> FromAction(const ItemInfoActionInfo& action);
    static Ref<ItemInfo> FromOtherEquipItemInfo(const OtherItemInfo& info);
    /// Reads the text that ItemUtils::Encoder() writes. Null for a text that is not one.
    static Ref<ItemInfo> FromBuff(std::string_view text);

    /// Takes over what the server says of an item. The owner, colour, gems, deification and `param2` stay.
    void copy(const ItemInfo& source);

    uint64_t id = 0;  ///< 0 for an item that is only shown.
    uint64_t ownerid = 0;
    uint32_t amount = 0;
    uint32_t position = 0;  ///< See ItemPositions.
    uint32_t flag = 0;
    uint64_t time = 0;           ///< When it expires, in milliseconds UTC; 0 is never.
    uint64_t equipLockTime = 0;  ///< On the server's clock.
    uint32_t strengthenLuck = 0;
    uint32_t perfectStrengthen = 0;
    uint32_t perfectAdd = 0;
    uint32_t param1 = 0;  ///< In the guild's depot: for how many days it has lain there.
    uint32_t param2 = 0;  ///< In the guild's depot: its price.
    ItemAttribs attribs{};
    std::vector<int> gems;  ///< The type ids of the gems in the slot that it is worn in.
    std::vector<std::string> customRandomStr;

    // Its type: an id of the form SKKKNNNN (sort, kind, number), and that type's template row

    int itemTypeId() const { return itemTypeId_; }
    void setItemTypeId(int typeID);
    /// Null when the table has none; everything read from it is then 0 or empty.
    const Ref<Row>& typeData() const { return typeData_; }

    int itemSort() const;
    int itemType() const;
    bool IsUserEquip() const { return itemSort() == ITEMSORT_USER_EQUIP; }
    bool isYuanGod() const;
    bool IsMedicine() const { return itemSort() == ITEMSORT_MEDICINE; }
    bool IsOther() const { return itemSort() == ITEMSORT_OTHER; }
    bool IsOverlapEnable() const { return typeFlag() & ITEMTYPEFLAG_OVERLAP_ABLE; }
    bool isYuanGodItem() const;
    bool isDaoyin() const;
    bool isGodSwordItem() const;
    bool isPetEquip() const;
    bool isRidingGear() const;
    bool isBound() const { return flag & ITEMFLAG_BIND; }

    std::string name() const;
    std::string desc() const;
    /// The slot that it is worn in; 0 for what is not worn.
    uint32_t equipposition() const { return templateValue("equipposition"); }
    /// The template's colour, unless another has been set.
    uint32_t color() const { return color_ != 0 ? color_ : templateValue("color"); }
    void setColor(uint32_t color) { color_ = color; }
    uint32_t sort() const { return templateValue("sort"); }
    /// In seconds.
    uint32_t duration() const { return templateValue("duration"); }
    /// 0 allows every profession.
    uint32_t profmask() const { return templateValue("profmask"); }
    uint32_t typeFlag() const { return templateValue("flag"); }
    uint32_t resid() const { return templateValue("resid"); }
    uint32_t suitTypeID() const { return templateValue("equipsettype"); }
    uint32_t price() const { return templateValue("price"); }
    /// A shop buys it: one without a price (a gift such as the first recharge's) reads "不可出售" in its tip.
    bool sellable() const { return !(typeFlag() & ITEMTYPEFLAG_SELL_DISABLE) && price() > 0; }
    uint32_t star() const { return templateValue("star"); }
    uint32_t reqLevel() const { return templateValue("reqlevel"); }

    /// Whether it has expired.
    bool IsDiableByTime() const;
    bool isEquipLockTime() const;

    // The levels of the slot that it is worn in. Changing one marks the item changed.

    uint32_t strengthen() const { return strengthen_; }
    uint32_t add() const { return add_; }
    uint32_t bless() const { return bless_; }
    uint32_t yuangodstrengthen() const { return yuangodstrengthen_; }
    uint32_t daoyinstrengthen() const { return daoyinstrengthen_; }
    /// 1 when it is deified.
    uint32_t togold() const { return togold_; }
    uint32_t togoldtype() const { return togoldtype_; }
    uint32_t togoldlevel() const { return togoldlevel_; }
    void setStrengthen(uint32_t level) { changeLevel(strengthen_, level); }
    void setAdd(uint32_t level) { changeLevel(add_, level); }
    void setBless(uint32_t level) { changeLevel(bless_, level); }
    void setYuangodstrengthen(uint32_t level) { changeLevel(yuangodstrengthen_, level); }
    void setDaoyinstrengthen(uint32_t level) { changeLevel(daoyinstrengthen_, level); }
    void setTogold(uint32_t deified) { changeLevel(togold_, deified); }
    void setTogoldtype(uint32_t type) { changeLevel(togoldtype_, type); }
    void setTogoldlevel(uint32_t level) { changeLevel(togoldlevel_, level); }

    // Its random properties

    /// After changing these, call resolveProperty().
    RandomAttrs randomAttr{};
    /// Those of `randomAttr` that the table knows, in that order.
    std::vector<Property> propertyList;
    /// The same by id, so each only once.
    std::map<int, Property> property() const;
    /// The five ids with blanks between them.
    std::string other() const;
    /// The attributes of the random properties alone.
    const Ref<ItemRandomAttribute>& randomProperty() const { return randomProperty_; }

    void resolveProperty();
    void resolveOther(const RandomAttrs& ids);
    /// Takes up to five ids from a text like other(); the rest keep their value. Throws for a piece that is no id.
    void resolveOtherString(std::string_view text);

    // Parts of its attributes, for tips and the forge

    /// The attribute that the levels of its slot raise; 0 when there is none.
    int basePropertyType() const;
    /// The template's value of that attribute.
    int GetPropertyBase() const;
    /// `plus` percent of that; for -1, the percentage of the item's strengthen level.
    int GetPropertyStrengthen(int64_t plus = -1) const;
    /// What the item's addition level adds to it.
    uint32_t GetPropertyAdd() const;
    /// These two kinds of strengthening grant nothing.
    int GetGodSwordStrengthenProperty() const { return 0; }
    int GetYuanGodStrengthenProperty() const { return 0; }
    /// The sum of the "fightpower" columns of its random properties.
    uint64_t fixedPower() const;
    /// The fight power that the tip shows for the random properties.
    uint64_t CalcFightPower() const;
    /// What CalcFightPower() counts for a property that adds `percent` of the template's values.
    static uint64_t calcBaseFightPower(uint32_t percent);

private:
    void calcAttribute() override;
    void calcDeification();
    void calcPropertyAttribute();
    uint32_t templateValue(std::string_view column) const;
    void changeLevel(uint32_t& level, uint32_t value);

    int itemTypeId_ = 0;
    Ref<Row> typeData_;
    uint32_t color_ = 0;
    uint32_t strengthen_ = 0;
    uint32_t add_ = 0;
    uint32_t bless_ = 0;
    uint32_t yuangodstrengthen_ = 0;
    uint32_t daoyinstrengthen_ = 0;
    uint32_t togold_ = 0;
    uint32_t togoldtype_ = 0;
    uint32_t togoldlevel_ = 0;
    Ref<ItemRandomAttribute> randomProperty_;
};

/// The random properties of one item, by which two pieces are compared. Those that come with a colour do not count.
class ItemRandomAttribute final : public BaseAttribute {
public:
    explicit ItemRandomAttribute(Handle<ItemInfo> item) : BaseAttribute(true), item_(std::move(item)) {}

private:
    void calcAttribute() override;

    Handle<ItemInfo> item_;
};

}  // namespace jade
