/*
 * Gives each place an item can lie a fixed number, and lists the body and levelled slots in two
 * arrays that loops can walk. The struct holds no state. The numbers are declared as uint32_t, but
 * an item record carries its position in a single byte, so a new place has to stay within 0 to
 * 255.
 */
#pragma once

#include <array>
#include <cstdint>

namespace jade {

/// Where an item can lie: a body slot, the bag, a depot. A range ends before its "END". A struct, so that the item
/// logic can inherit the names.
struct ItemPositions {
    static constexpr uint32_t ITEMPOSITION_HELMET = 1;
    static constexpr uint32_t ITEMPOSITION_WRISTBANDS = 2;
    static constexpr uint32_t ITEMPOSITION_BELT = 3;
    static constexpr uint32_t ITEMPOSITION_TROUSERS = 4;
    static constexpr uint32_t ITEMPOSITION_SHOES = 5;
    static constexpr uint32_t ITEMPOSITION_CLOTH = 6;
    static constexpr uint32_t ITEMPOSITION_NECKLACE = 7;
    static constexpr uint32_t ITEMPOSITION_WEKJIN = 8;
    static constexpr uint32_t ITEMPOSITION_GLOVES = 9;
    static constexpr uint32_t ITEMPOSITION_BRACELET = 10;
    static constexpr uint32_t ITEMPOSITION_RING = 11;
    static constexpr uint32_t ITEMPOSITION_WEAPON = 12;

    // BEGIN has the same value as the first riding slot, so a loop from BEGIN while below END
    // visits 16, 17, 18 and 19, and 20 is not a slot.
    static constexpr uint32_t ITEMPOSITION_RIDING_BEGIN = 16;
    static constexpr uint32_t ITEMPOSITION_RIDING_MADENG = 16;
    static constexpr uint32_t ITEMPOSITION_RIDING_MAAN = 17;
    static constexpr uint32_t ITEMPOSITION_RIDING_HUMAKAI = 18;
    static constexpr uint32_t ITEMPOSITION_RIDING_JIANGSHEN = 19;
    static constexpr uint32_t ITEMPOSITION_RIDING_END = 20;

    // These numbers are not contiguous: 25 has no name here, so a test from 21 to 30 would take in
    // a number that stands for no listed slot.
    static constexpr uint32_t ITEMPOSITION_YUANGOD_HEADRING = 21;
    static constexpr uint32_t ITEMPOSITION_YUANGOD_BELL = 22;
    static constexpr uint32_t ITEMPOSITION_YUANGOD_CREST = 23;
    static constexpr uint32_t ITEMPOSITION_YUANGOD_SPIRITSTONES = 24;
    static constexpr uint32_t ITEMPOSITION_DAOYIN = 26;
    static constexpr uint32_t ITEMPOSITION_GODSWORD_BLADE = 27;
    static constexpr uint32_t ITEMPOSITION_GODSWORD_POINT = 28;
    static constexpr uint32_t ITEMPOSITION_GODSWORD_HEAD = 29;
    static constexpr uint32_t ITEMPOSITION_GODSWORD_HANDLE = 30;

    // With an exclusive end, 50 up to 51 holds one place, the normal pack.
    static constexpr uint32_t ITEMPOSITION_PACK_BEGIN = 50;
    static constexpr uint32_t ITEMPOSITION_NORMALPACK = 50;
    static constexpr uint32_t ITEMPOSITION_PACK_END = 51;
    static constexpr uint32_t ITEMPOSITION_PACK_LIMIT = 70;

    static constexpr uint32_t ITEMPOSITION_XIANMENG_DEPOTITEM = 71;
    static constexpr uint32_t ITEMPOSITION_XIANMENG_DEPOTEQUIP = 72;
    static constexpr uint32_t ITEMPOSITION_XIANMENG_EXCHANGE = 73;

    static constexpr uint32_t ITEMPOSITION_USER_LIMIT = 199;
    static constexpr uint32_t ITEMPOSITION_STORAGE = 201;
    static constexpr uint32_t ITEMPOSITION_NONE = 255;

    /// The twelve body slots, and the sixteen slots that carry levels: those and the riding gear.
    static constexpr std::array<uint32_t, 12> PLAYER_EQUIPPART_INDEX{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // An index into this array is not a position: index 12 holds 16, since 13 to 15 are skipped.
    // The literals repeat the constants above, so a renumbered slot must be changed here too.
    static constexpr std::array<uint32_t, 16> EQUIPPART_INDEX{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 16, 17, 18, 19};
};

}  // namespace jade
