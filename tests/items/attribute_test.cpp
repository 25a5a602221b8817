/*
 * Checks the attribute nodes: how values become fight power, when a node computes again, how a
 * change climbs to the root, and how rows and scripts fill a node. Several tests use a node whose
 * values and readiness they set directly.
 */
#include <gtest/gtest.h>

#include "core/lua/lua_mgr.h"
#include "engine/base/log.h"
#include "items/attributes/lua_attribute.h"
#include "support/hero.h"

namespace jade {
namespace {

struct Fixed : BaseAttribute {
    explicit Fixed(Table values = {}, uint64_t funID = 0) : BaseAttribute(true, funID), values(std::move(values)) {}

    void calcAttribute() override {
        ++computed;
        attribute_ = values;
    }
    bool isReady() const override { return ready; }
    // Keeps the id it was told before passing it on, so a test can see which id reached the root.
    void DataChanged(uint64_t funID = 0) override { BaseAttribute::DataChanged(heardFunID = funID); }

    Table values;
    int computed = 0;
    bool ready = true;
    uint64_t heardFunID = 0;
};

TEST(Attributes, FightPowerIsTheServersSinglePrecisionSum) {
    // A value under 11 counts five times. 123'456'789 * 5 is 617'283'945, but floats of that size
    // lie 64 apart, which gives 617'283'968. A sum below zero ends as 0.
    const std::pair<BaseAttribute::Table, int64_t> cases[] = {
        {{}, 0},
        {{{11, 100}, {15, 1000}, {2, 37}, {33, 999}}, 887},
        {{{11, 123'456'789}}, 617'283'968},
        {{{11, 1'000'001}}, 5'000'005},
        {{{11, -5}, {13, 1}}, 0},
        {{{1, 40}, {11, 10}}, 90},
    };
    for (const auto& [values, fightPower] : cases) EXPECT_EQ(Fixed(values).fightPower(), fightPower);
}

TEST(Attributes, ANodeIsComputedOnceForEachChangeAndOnlyWhenReady) {
    Fixed node(BaseAttribute::Table{{11, 1}});
    EXPECT_EQ(node.atk() + node.atk(), 2);
    node.values[11] = 5;
    node.ready = false;
    node.DataChanged();
    // While not ready, the node keeps its old value and the pending change, so the later read
    // computes without another DataChanged.
    EXPECT_EQ(node.atk(), 1);
    node.ready = true;
    EXPECT_EQ(node.atk(), 5);
    EXPECT_EQ(node.computed, 2);
}

TEST(Attributes, AChangeClimbsToTheRootWhoseListenersHearFirst) {
    Fixed root, middle({}, 8), leaf({}, 7);
    middle.SetParent(&root);
    leaf.SetParent(&middle);
    std::string heard;
    root.AddListener(AttribEvent::ATTRIB_CHANGED, {&root, [&] { heard += fmt::format("root{} ", root.heardFunID); }});
    leaf.AddListener(AttribEvent::ATTRIB_CHANGED, {&leaf, [&] { heard += "leaf "; }});
    leaf.DataChanged();
    leaf.DataChanged(5);
    EXPECT_EQ(heard, "root7 leaf root5 leaf ");
    // The leaf already hangs below the root, so this would close a loop.
    EXPECT_THROW(root.SetParent(&leaf), Error);
}

TEST(Attributes, RowsGiveThirtyTwoBitValues) {
    BaseAttribute node(false);
    node.update();
    node.addPropertyByObject(Row::of({{"atk", 5}, {"luck", 2}, {"mana", 9}, {"life", 4'294'967'295}}));
    node.addPropertyByObject(nullptr);
    EXPECT_EQ(test::valuesOf(node), "11=5 15=-1 39=2");
}

TEST(Attributes, ScriptsFillANodeThatWasMadeAfterThem) {
    const auto early = make<LuaAttribute>();
    LuaMgr::DoString("function calcAttributeLua(node) node:addValue(jade.PropertyUtils.PROPERTY_PHYATK, 10) end");
    EXPECT_EQ(early->fightPower(), 0);
    EXPECT_EQ(make<LuaAttribute>()->fightPower(), 50);
}

}  // namespace
}  // namespace jade
