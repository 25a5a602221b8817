/*
 * Exercises an item slot: what it shows for the record it is given, and what must be gone once it
 * is emptied, reused or destroyed. setData puts a record in, and the slot's fields or visible
 * nodes are then read, after settle or FrameLoop::advance where loads or timers have to run. Slots
 * are pooled: clear on ItemSlots hands them back and a later add may return the same one.
 */
#include "items/slot/item_render.h"

#include "engine/loop/frame_loop.h"
#include "items/model/item_info.h"
#include "items/slot/item_render_fields.h"
#include "support/hero.h"
#include "support/logs.h"
#include "support/ui.h"

namespace jade::test {
namespace {

constexpr int MEDICINE = 40001001;
constexpr int ORANGE_SABRE = 10124014;

class Slot : public UITest {
protected:
    Slot() {
        createHero(10, 2);
        slot = slots.add(GameMain::GameDialogUI);
    }
    const ItemRenderFields& shown() { return *slot->fields(); }

    ItemSlots slots;
    Ref<ItemRender> slot;
};

TEST_F(Slot, AmountTexts) {
    // An amount of 1 is left blank. With a cost the text reads held/needed, in red below the need
    // and in green once it is met, as at exactly 5 of 5.
    const std::pair<RenderData, const char*> cases[] = {
        {{.id = MEDICINE, .amount = 1}, ""},
        {{.id = MEDICINE, .amount = 20}, "20"},
        {{.id = MEDICINE, .amount = 3, .costAmount = 5}, "[f53914]3[-][d8d8d8]/5[-]"},
        {{.id = MEDICINE, .amount = 5, .costAmount = 5}, "[72f256]5[-][d8d8d8]/5[-]"},
    };
    for (const auto& [record, text] : cases) {
        slot->setData(record);
        EXPECT_EQ(shown().txtAmount->text(), text);
    }
}

TEST_F(Slot, AnAwardIsAnItemOrAVirtualOneWhoseTipIsOnlyRead) {
    /// Ingots, a virtual item of the sample tables.
    constexpr int INGOTS = 1;
    slot->setData(ItemRender::awardOf(MEDICINE, 20));
    EXPECT_EQ(shown().txtAmount->text(), "20");
    EXPECT_TRUE(slot->data.isOnlyTips);
    ASSERT_TRUE(slot->data.info);
    EXPECT_EQ(slot->data.info->amount, 20u);

    // A virtual item has table data but no ItemInfo, so the amount is carried by the record
    // itself.
    const RenderData ingots = ItemRender::awardOf(INGOTS, 5);
    EXPECT_TRUE(ingots.data && !ingots.info);
    EXPECT_EQ(ingots.amount, 5);

    EXPECT_EQ(ItemRender::awardOf(MEDICINE, -3).info->amount, 0u) << "not wrapped round to four billion";
    const RenderData none = ItemRender::awardOf(RenderData::STATE_NONE_DATA, 5);
    EXPECT_FALSE(none.info || none.data);
}

TEST_F(Slot, EquipmentGlowsAndIsBannedForOtherProfessions) {
    slot->setData({.id = ORANGE_SABRE});
    settle();
    EXPECT_EQ(shown().imgBackground->spriteName(), "item_orange_bg");
    EXPECT_TRUE(shows("icon") && shows("effect") && shows("banUseObject"));
    slot->setData({.id = ORANGE_SABRE, .isCircleColorBg = true, .isCheckProMask = false});
    EXPECT_EQ(shown().imgBackground->spriteName(), "item_orange_circle_bg");
    EXPECT_FALSE(shows("effect") || shows("banUseObject"));
}

TEST_F(Slot, AnEmptiedSlotLosesItsPhaseAndALateIcon) {
    addRow("client_zr_base_itemtype", {{"id", 90000099}, {"reqlevel", 3}, {"rid", "medicine_0"}});
    slot->isShowPhase = true;
    slot->setData({.id = 90000099, .info = ItemInfo::FromTypeID(90000099)});
    EXPECT_TRUE(shows("phase"));
    // The new record comes before settle has let the first icon load, so an icon that finishes
    // late must not appear in the emptied slot.
    slot->setData({.equipPlaceIndex = 3});
    settle();
    EXPECT_FALSE(shows("phase") || shows("icon"));
    EXPECT_EQ(shown().iconEquipPlaceMark->spriteName(), "equip_place_mark3");
}

TEST_F(Slot, ALockRunsDownAndThenBlinks) {
    const auto now = static_cast<int64_t>(GameMain::timerMgr->serverTime());
    slot->setData({.id = RenderData::STATE_LOCKED, .lockTime = now + 2000, .totalLockTime = 4000});
    FrameLoop::advance(1000);
    // The lock had 2000 of its 4000 left at the start and 1000 have passed, so a quarter remains.
    EXPECT_NEAR(shown().mask->fillAmount(), 0.25, 0.01);
    FrameLoop::advance(1400);
    // The lock ran out 400 ago. The open mark blinks, so it is hidden now and visible 300 later.
    EXPECT_FALSE(shows("iconOpenLock"));
    FrameLoop::advance(300);
    EXPECT_TRUE(shows("iconOpenLock"));
}

TEST_F(Slot, AReusedSlotForgetsItsLastOwner) {
    int clicks = 0;
    const auto count = [&] { return ++clicks < 0; };
    slot->clickHandler = unowned(count);
    tap("ItemRender0");
    slots.clear();
    // clear has already given the slot back, so this second return is logged as an error; the pool
    // must not end up holding one slot twice.
    ItemRender::Release(slot);
    EXPECT_TRUE(logged("ItemRender对象池归还错误！"));

    EXPECT_TRUE(slots.add(GameMain::GameDialogUI) == slot);
    // The slot is the same object, but its old handler must be gone: this tap leaves the count at
    // 1.
    tap("ItemRender0");
    EXPECT_EQ(clicks, 1);
    slot->clickHandler = unowned(count);
    tap("ItemRender0");
    EXPECT_EQ(clicks, 2);
}

TEST_F(Slot, OneThatWentDownWithItsPanelIsMadeAnew) {
    const Ref<Node> panel = Node::create("panel", GameMain::GameDialogUI);
    slot->SetParent(panel);
    // The slot goes down with the panel before clear returns it, so the pool must not hand it out
    // again and the next add has to make a new one.
    panel->destroyNow();
    slots.clear();
    slots.add(GameMain::GameDialogUI, {.id = MEDICINE, .amount = 7});
    EXPECT_EQ(textOf("txtAmount"), "7");
}

}  // namespace
}  // namespace jade::test
