#pragma once

#include <map>
#include <string>

#include "items/attributes/base_attribute.h"

namespace jade {

/// One dress that the server lists: which of its four parts are active, and since when. Its attributes are those of
/// its active parts and of the part-count bonuses that they reach.
class FashionDressInfo final : public BaseAttribute {
public:
    static constexpr int POSITION_ONE_HEAD = 1;
    static constexpr int POSITION_TWO_HAND = 2;
    static constexpr int POSITION_THREE_BODY_UP = 3;
    static constexpr int POSITION_FOUR_BODY_DOWN = 4;
    static constexpr int ITEM_COUNT = 4;

    /// One record of the dress text: "id,flag,time1,time2,time3,time4". Null when it is not six decimal numbers.
    static Ref<FashionDressInfo> FromText(std::string_view record);

    FashionDressInfo() : BaseAttribute(true) {}

    static bool isPosition(int64_t position) { return position >= 1 && position <= ITEM_COUNT; }

    int32_t id = 0;
    /// Bit k-1 while part k is active.
    int32_t flag = 0;
    bool isEquip = false;
    bool isActiveNewPosition = false;
    Ref<Row> dressData;
    /// The item row of each part, where the item table has one.
    std::map<int, Ref<Row>> items;
    /// When each part was activated, as the digits yyMMddHHmm in server time; 0 for none.
    std::map<int, int64_t> times;
    /// Each part's lifetime in minutes; 0 for ever.
    std::map<int, int64_t> timesDuration;
    /// The base attributes of the four part items, active or not.
    std::map<int, int32_t> attribPos;

    /// False for a position outside 1 to 4.
    bool isActivePosition(int position) const;
    int count() const;
    bool isActive() const { return count() == ITEM_COUNT; }
    /// A position outside 1 to 4 is ignored.
    void activePosition(int position, int64_t time);
    void deactivePosition(int position);
    /// Seconds before the part expires; negative once it has, 0 when it never does.
    int64_t getTime(int position) const;
    /// Bit j-1 when the row has a bonus for j+1 parts.
    int suitFlag() const;
    /// By the number of parts needed (2 to 4): "name", "property" and "color".
    std::map<int, std::map<std::string, std::string>> PositionSuitProperty() const;
    const std::map<int, int32_t>& getAttributePos() const { return attribPos; }

    std::string name() const;

private:
    void calcAttribute() override;
    void addBonus(int j);
};

/// All dresses and the suit that their number reaches.
class FashionDressAttribute final : public BaseAttribute {
public:
    FashionDressAttribute() : BaseAttribute(true) {}

private:
    void calcAttribute() override;
};

}  // namespace jade
