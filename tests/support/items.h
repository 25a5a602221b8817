#pragma once

#include <gtest/gtest.h>

#include "items/logic/item_logic.h"
#include "support/fake_network.h"
#include "support/hero.h"
#include "support/messages.h"

namespace jade::test {

/// Command 1011: one stack as the server describes it.
void receiveItem(FakeNetwork& net, const ItemInfoActionInfo& info);
/// A stack of this type in the hero's bag.
void receiveBagStack(FakeNetwork& net, uint64_t itemID, uint32_t type, uint16_t amount);
/// A reply of command 1089: the action and its 64-bit fields.
void receiveGemReply(FakeNetwork& net, uint8_t action, const std::vector<int64_t>& values);

/// The item logics and the reminders after a login, with the sample content and a hero of level 50 and profession 1.
class ItemsTest : public testing::Test {
public:
    using Lines = std::vector<std::string>;

    // Sample types
    static constexpr uint32_t HERB = 40001001, STONE = 95000014, KEY = 95000001, TOKEN = 95002006;
    static constexpr uint32_t piece(uint32_t slot, uint32_t tier, uint32_t color) {
        return 10'000'000 + slot * 10'000 + color * 1'000 + (slot == ItemLogic::ITEMPOSITION_WEAPON) * 10 + tier;
    }

    ItemsTest();

    static ItemLogic& items() { return *ItemLogic::instance; }
    static PlayerInfo& hero() { return *GameMain::playerInfo; }

    /// Command 1011.
    void describe(const ItemInfoActionInfo& info);
    /// These send the hero an item, and give it. Without an id it gets a new one, from 1 up.
    Ref<ItemInfo> receive(uint32_t type, uint16_t amount = 1, uint8_t position = ItemLogic::ITEMPOSITION_NORMALPACK,
                          uint64_t id = 0);
    Ref<ItemInfo> wear(uint32_t type);
    /// Commands 1012, 1016 and 1039. A slot's levels are strengthen, addition, bless, deification type and level.
    void report(uint16_t action, uint64_t itemID, uint32_t data = 0, uint64_t targetID = 0);
    void reportPack(uint8_t action, uint8_t packType, uint64_t itemID, const std::string& texts = {}, uint64_t page = 0,
                    bool more = false);
    void reportLevels(const std::vector<uint32_t>& slots, std::array<uint8_t, 5> levels);

    /// The requests since the last take, as their command and fields: "1012(2, 7, 1000001, 0)", "1065(2, 10, 16)".
    Lines takeRequests();

    FakeNetwork net;
    Ref<Messages> messages = make<Messages>();

private:
    uint64_t lastID_ = 0;
};

}  // namespace jade::test
