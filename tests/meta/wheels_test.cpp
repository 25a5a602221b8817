// The lottery wheels' state: requests on each wheel's own action id, the bag checks, the counts and exchange records
// that the server reports, and which tiers wait to be claimed.

#include "assets/data/db_utils.h"
#include "core/time/time_utils.h"
#include "items/logic/item_logic.h"
#include "meta/server_clock.h"
#include "meta/wheels/turn_table_data.h"
#include "meta/wheels/turn_table_logic.h"
#include "net/messages/action_info.h"
#include "support/assets.h"
#include "support/core.h"
#include "support/fake_network.h"
#include "support/hero.h"
#include "support/items.h"
#include "support/messages.h"
#include "support/ui.h"

namespace jade::test {
namespace {

constexpr int GEM_WHEEL = 8500001, MOUNT_WHEEL = 8000001;

class Wheels : public ItemsTest {
protected:
    Wheels() {
        logic = addLogic<TurnTableLogic>();
        runLoginHooks();
        net.takeSent();
        takeRequests();
    }
    Ref<TurnTableLogic> logic;
};

TEST_F(Wheels, ARowReadsItsPrizesWithoutEmptySectors) {
    const std::optional<TurnTableData> gem = TurnTableData::GetTurnTableDataById(GEM_WHEEL);
    ASSERT_TRUE(gem);
    EXPECT_EQ(gem->itemsArr, (std::vector<std::string>{"95000004*5", "95020011*2", "95000303*1", "95000004*20",
                                                       "95020011*5", "95001112*1", "95000004*50"}));
    EXPECT_EQ(gem->msgActionId, 3091);
    EXPECT_EQ(gem->needItem, TurnTableLogic::TURNTABLE_ITEM);
    EXPECT_FALSE(TurnTableData::GetTurnTableDataById(12345));
    // The range's first row names it, and is no tier.
    const std::vector<TurnTableAwardRow> tiers = TurnTableUtils::GetTurnTableAwardData(gem->exchangeId);
    ASSERT_EQ(tiers.size(), 3u);
    EXPECT_EQ(tiers.front().needTimes, 3);
    EXPECT_EQ(tiers.back().item1, "95000303*2");
    EXPECT_EQ(logic->TurnTableFunIds(), (std::vector<int>{GEM_WHEEL, MOUNT_WHEEL}));
}

TEST_F(Wheels, RequestsGoOnTheWheelsOwnActionId) {
    logic->QueryTimesAndExchange(GEM_WHEEL);
    logic->QueryGiftInfo(MOUNT_WHEEL);
    logic->QueryStart(12345, TurnTableLogic::TYPE_ONE);
    const Lines sent = takeRequests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_TRUE(sent[0].starts_with("1010(3091, ")) << sent[0];
    EXPECT_NE(sent[0].find("5, 0, 8500001"), std::string::npos) << sent[0];
    EXPECT_TRUE(sent[1].starts_with("1010(3089, ")) << sent[1];
    EXPECT_NE(sent[1].find("7, 8000001, 0"), std::string::npos) << sent[1];
}

TEST_F(Wheels, ASeriesSpinNeedsSixFreePlaces) {
    const int free = static_cast<int>(hero().packageCount()) - static_cast<int>(items().itemPack.size());
    for (int i = 0; i < free - 5; ++i) receive(HERB, 1);
    logic->QueryStart(GEM_WHEEL, TurnTableLogic::TYPE_ONE);
    EXPECT_EQ(takeRequests().size(), 1u) << "one place is enough for a single spin";
    logic->QueryStart(GEM_WHEEL, TurnTableLogic::TYPE_TEN);
    EXPECT_TRUE(takeRequests().empty()) << "five places refuse a spin of a series";
}

TEST_F(Wheels, CountsAndRecordsDecideTheClaimableTier) {
    logic->OnTurnTableAction({.action = 3091, .param1 = 5, .param2 = 12, .param3 = GEM_WHEEL, .param4 = 120});
    EXPECT_EQ(logic->TurnTotalTimesByFunId().at(GEM_WHEEL), 12);
    EXPECT_EQ(logic->TurnTotalLuckyByFunId().at(GEM_WHEEL), 120);

    struct Case {
        std::string records;
        bool claimable;
    };
    for (const auto& [records, claimable] : std::vector<Case>{
             {"8500001|3-10-0|0-0-0", true},
             {"8500001|3-9-0|1-0-0", false},
             {"8500001|3-10-0|1-1-0", false},
             {"8500001|20-20-20|1-1-0", true},
             {"8500001|3", false},            // no claimed flags
             {"8500001|3-10|1-0-0-0", true},  // arrays of different lengths
             {"8500001|x-10|0-y", false},     // entries that are no number never claim
         }) {
        logic->OnTurnTableRecord(records);
        EXPECT_EQ(logic->CheckNormalHasAward(GEM_WHEEL), claimable) << records;
    }
    logic->OnTurnTableRecord("nonsense");
    EXPECT_EQ(logic->ExchangeOrAwardRecords().count(GEM_WHEEL), 1u) << "a text without a wheel changes nothing";
    EXPECT_FALSE(logic->CheckNormalHasAward(MOUNT_WHEEL));
}

TEST_F(Wheels, AWheelWithAModelHasNoTierToLightItsIcon) {
    // Its dialog lists no tiers: one reached would wait unclaimed and keep the icon lit for the wheel's whole period.
    ASSERT_FALSE(TurnTableUtils::GetTurnTableData().empty());
    for (const auto& [id, row] : TurnTableUtils::GetTurnTableData()) {
        const std::optional<TurnTableData> wheel = TurnTableData::GetTurnTableDataById(id);
        ASSERT_TRUE(wheel);
        if (wheel->actorType != TurnTableLogic::TURNTABLE_TYPE_NOACTOR) {
            EXPECT_TRUE(TurnTableUtils::GetTurnTableAwardData(wheel->exchangeId).empty()) << id;
        }
    }
    logic->OnTurnTableRecord("8000001|20-20|0-0");
    EXPECT_FALSE(logic->CheckNormalHasAward(MOUNT_WHEEL));
}

TEST_F(Wheels, AReconnectAsksAgainForTheCountsOfTheWheelsShown) {
    logic->OnTurnTableAction({.action = 3091, .param1 = 5, .param2 = 12, .param3 = GEM_WHEEL, .param4 = 120});
    // A spin of the gem wheel was paid as the line broke: the new connection brings the user information again.
    runReconnectHooks();
    Lines asked = takeRequests();
    std::erase_if(asked, [](const std::string& line) {
        return !line.starts_with("1010(3089, ") && !line.starts_with("1010(3091, ");
    });
    ASSERT_EQ(asked.size(), 1u) << "only the wheel whose counts were shown";
    EXPECT_NE(asked[0].find("5, 0, 8500001"), std::string::npos) << asked[0];
    logic->OnTurnTableAction({.action = 3091, .param1 = 5, .param2 = 13, .param3 = GEM_WHEEL, .param4 = 130});
    EXPECT_EQ(logic->TurnTotalTimesByFunId().at(GEM_WHEEL), 13);
}

TEST_F(Wheels, AGiftReplyKeepsItsCount) {
    logic->OnTurnTableAction({.action = 3089, .param1 = 8, .param2 = 3});
    EXPECT_EQ(logic->BuyGiftCount(), 3);
}

/// Gives a wheel's row another period, before any logic reads the rows.
void setPeriod(int wheel, int openType, const std::string& time) {
    const Ref<Row> row =
        DBUtils::GetDBDataLua(fmt::format("select * from client_zr_base_turntable where id = {}", wheel));
    row->set("opentype", openType);
    row->set("time", time);
    addRow("client_zr_base_turntable", row);
}

/// The periods come from the scripts: here the gem wheel runs from 2501010000 to 3001010000 and the mount wheel on
/// open-server days 1 to 9999 of a server that opened on 2 June 2025, which took in others on 31 May 2025. The
/// sample's own rows count from that merge.
class WheelPeriods : public UITest {
protected:
    explicit WheelPeriods(bool sampleRows = false) {
        if (!sampleRows) {
            setPeriod(GEM_WHEEL, 2, "2501010000-3001010000");
            setPeriod(MOUNT_WHEEL, 1, "1-9999");
        }
        createHero(60, 1);
        addLogic<ItemLogic>();
        logic = addLogic<TurnTableLogic>();
        runStartUpScripts();
        setClock("2506021200");
        net.receiveAction(SERVER_INFO, {2506020930, 2505310000});
        runLoginHooks();
    }

    static constexpr int SERVER_INFO = 42;
    static constexpr int64_t DAY_MS = 86400000;
    FakeNetwork net;
    Messages messages;
    Ref<TurnTableLogic> logic;
};

TEST_F(WheelPeriods, AWheelRunsWithinItsRowsPeriodOnly) {
    struct Case {
        std::string clock;
        bool gem, mount;
    };
    for (const auto& [clock, gem, mount] : std::vector<Case>{
             {"2506021200", true, true},    // the opening day is day 1
             {"2506012359", true, false},   // the day before the opening
             {"2412312359", false, false},  // before the gem wheel's first minute
             {"3001010000", false, true},   // its end is not in it
         }) {
        setClock(clock);
        EXPECT_EQ(logic->CheckIsInActivity(GEM_WHEEL, false), gem) << clock;
        EXPECT_EQ(logic->CheckIsInActivity(MOUNT_WHEEL, false), mount) << clock;
    }
    EXPECT_TRUE(messages.take().empty()) << "asked without a notice";
    setClock("2412312359");
    EXPECT_FALSE(logic->CheckIsInActivity(GEM_WHEEL, true));
    EXPECT_EQ(messages.take(), std::vector<std::string>{"不在活动开放时间内"});
}

TEST_F(WheelPeriods, TheTimeLeftRunsToThePeriodsEnd) {
    setClock("2912311200");
    EXPECT_EQ(logic->GetSurplusTime(GEM_WHEEL), DAY_MS / 2) << "the end is the direct time's last minute";
    setClock("2506021200");
    // The last day, 9999, ends at its midnight.
    EXPECT_EQ(logic->GetSurplusTime(MOUNT_WHEEL), 9999 * DAY_MS - DAY_MS / 2);
    setClock("3001010000");
    EXPECT_EQ(logic->GetSurplusTime(GEM_WHEEL), 0);
}

class SampleWheelPeriods : public WheelPeriods {
protected:
    SampleWheelPeriods() : WheelPeriods(true) {}
};

TEST_F(SampleWheelPeriods, RunForTheFirstWeeksAfterTheMerge) {
    constexpr int64_t HOUR_MS = 3600000;
    // Days 1 to 14 and 1 to 7 after the merge, at noon of the third.
    setClock("2506021200");
    EXPECT_EQ(logic->GetSurplusTime(GEM_WHEEL), (11 * 24 + 12) * HOUR_MS);
    EXPECT_EQ(logic->GetSurplusTime(MOUNT_WHEEL), (4 * 24 + 12) * HOUR_MS);
    setClock("2505302359");
    EXPECT_FALSE(logic->CheckIsInActivity(MOUNT_WHEEL, false)) << "before the merge";
}

}  // namespace
}  // namespace jade::test
