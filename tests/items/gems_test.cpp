// Gems: command 1089, the gem bag and the inlaid gems, the rules of inlaying and upgrading, and what they grant.

#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/game_main.h"
#include "hud/gate/distribute_logic.h"
#include "items/gems/gem_attribute.h"
#include "items/gems/gem_logic.h"
#include "support/assets.h"
#include "support/core.h"
#include "support/fake_network.h"
#include "support/hero.h"
#include "support/items.h"
#include "support/logs.h"
#include "world/hero/player_info.h"

namespace jade::test {
namespace {

// The gem rules are tested here without a window: replies of the gem command change the state of
// GemLogic, calls on it produce requests, and these are decoded to text and compared. Requests get
// no answer unless a test feeds one, so several calls can run on the same state. Taking the
// requests empties the queue, which makes an empty list the proof that nothing was sent since the
// last check. The later tests go on to what hangs on that state: the red point, the suit steps and
// the attributes granted.
constexpr int16_t GEM = 1089;
/// Attack gems of levels 1, 2, 3 and 12; the first defence gem. The weapon's slot 1 takes attack gems.
constexpr int ATK1 = 1101, ATK2 = 1102, ATK3 = 1103, ATK5 = 1105, ATK12 = 1112, DEF1 = 1301;
constexpr int WEAPON = 1;
/// The hole keys of the weapon, position 12.
constexpr int WEAPON_HOLE1 = 56, WEAPON_HOLE2 = 57;

class Gems : public testing::Test {
protected:
    // The hooks run after the logic is added, so that its login requests go out. Taking them here
    // keeps them for the login test and leaves the queue empty for the others.
    Gems() {
        openGameDB();
        createHero(30, 1);
        logic = addLogic<GemLogic>();
        runLoginHooks();
        atLogin = sent();
    }
    void reply(uint8_t act, std::vector<int64_t> values) { receiveGemReply(net, act, values); }
    // Action 7 brings a stack into the bag. Action 8 later sets its amount, and the amount it
    // carries is the new one, not a change.
    void bag(int id, int amount) { reply(7, {id, amount, 0}); }
    void inlay(int id, int key) { reply(2, {id, 1, key}); }
    /// The requests as "action a b c".
    std::vector<std::string> sent() {
        std::vector<std::string> lines;
        for (const std::string& hex : net.takeBodies(GEM)) lines.push_back(decode(hex));
        return lines;
    }
    // The first two digits are the action, then each sixteen are one value. "02" followed by
    // "4d04000000000000" gives "2 1101". A body without its action byte would make std::stoi
    // throw.
    static std::string decode(const std::string& hex) {
        std::string line = std::to_string(std::stoi(hex.substr(0, 2), nullptr, 16));
        for (size_t at = 2; at + 16 <= hex.size(); at += 16) {
            uint64_t value = 0;
            // The low byte comes first in the body, so reading starts at byte 7 and shifts the
            // high bytes in before the low ones: 4d 04 becomes 0x044d = 1101.
            for (int byte = 7; byte >= 0; --byte)
                value = value << 8 | std::stoul(hex.substr(at + byte * 2, 2), nullptr, 16);
            // Going through the signed type, eight ff bytes print as -1 and not as a huge number.
            line += " " + std::to_string(static_cast<int64_t>(value));
        }
        return line;
    }

    FakeNetwork net;
    Ref<GemLogic> logic;
    std::vector<std::string> atLogin;
};

TEST_F(Gems, AsksForTheBagAndTheLevelAtLogin) {
    EXPECT_EQ(atLogin, (std::vector<std::string>{"1 0 0 0", "10 0 0 0"}));
}

TEST_F(Gems, AGemAddsUpTheValuesOfARepeatedAttribute) {
    Ref<Row> row = make<Row>();
    row->set("id", 919901);
    row->set("type", 11);
    row->set("level", 1);
    row->set("property1", 11);
    row->set("value1", 5);
    row->set("property2", 11);
    row->set("value2", 7);
    row->set("property3", 13);
    row->set("value3", 2);
    // The row has to be in the table before GemInfo::From() looks the id up.
    addRow("client_zr_base_gem", row);
    const Ref<GemInfo> gem = GemInfo::From(919901, 1);
    // Properties 1 and 2 both name attribute 11, so their values add up to 5 + 7 = 12. An
    // attribute the gem does not have reads as 0.
    EXPECT_EQ(gem->getPropertyByType(11), 12);
    EXPECT_EQ(gem->getPropertyByType(13), 2);
    EXPECT_EQ(gem->getPropertyByType(15), 0);
    EXPECT_FALSE(GemInfo::From(919999, 1)->gemData) << "an id without a row keeps only its id";
}

TEST_F(Gems, HoleKeysAndSlots) {
    // A key is (position - 1) * 5 + hole, with five holes to a position: position 12, hole 1 gives
    // 11 * 5 + 1 = 56. Slots and positions are numbered differently, so the slot is translated
    // first.
    EXPECT_EQ(GemLogic::GetGemEquipPosition(WEAPON, 1), WEAPON_HOLE1);
    EXPECT_EQ(GemLogic::GetGemEquipPosition(2, 5), 30) << "slot 2 is position 6";
    // Keys start at 1, which leaves 0 free to mean that there is no hole.
    EXPECT_EQ(GemLogic::GetGemEquipPosition(17, 1), 0) << "no such slot";
    // The way back from key to position: 10 is the last hole of position 2, and 11 the first of
    // position 3.
    EXPECT_EQ(GemLogic::getGemsPart(10), 2);
    EXPECT_EQ(GemLogic::getGemsPart(11), 3);
    EXPECT_EQ(GemLogic::getPartGemsIndex(12), 55);
    EXPECT_EQ(GemLogic::transformToOriginalNum(0), 0);
    // A gem's worth in level 1 gems doubles with each level, so level 4 is worth 8. Upgrade costs
    // are counted in this worth.
    EXPECT_EQ(GemLogic::transformToOriginalNum(4), 8);
    EXPECT_EQ(GemLogic::getEquipPartCanInlayGemType(WEAPON), "攻击");
    EXPECT_EQ(GemLogic::getEquipPartCanInlayGemType(40), "无");
}

TEST_F(Gems, TheBagAndTheHolesFollowTheReplies) {
    bag(ATK1, 3);
    bag(DEF1, 1);
    reply(8, {ATK1, 5, 3});
    ASSERT_EQ(logic->packageGemsDict().size(), 2u);
    EXPECT_EQ(logic->bagGem(ATK1)->amount, 5);
    EXPECT_EQ(logic->bagGem(ATK1)->level, 1);
    EXPECT_EQ(logic->bagGem(DEF1)->sort, 13);

    inlay(ATK3, WEAPON_HOLE1);
    inlay(ATK2, WEAPON_HOLE2);
    EXPECT_EQ(logic->gemAllLevel(), 5);
    EXPECT_EQ(logic->GetInlayEquipPosGemID(WEAPON, 2), ATK2);
    // Action 11 swaps the gem in a hole for another id. The level 2 gem becomes level 3, and the
    // total goes from 3 + 2 = 5 to 6.
    reply(11, {WEAPON_HOLE2, ATK3});
    EXPECT_EQ(logic->gemAllLevel(), 6);
    reply(5, {WEAPON_HOLE1});
    EXPECT_FALSE(logic->CheckEquipPosIsInlayGem(WEAPON, 1));
    EXPECT_EQ(logic->gemAllLevel(), 3);
    // Action 6 drops the whole stack, so bagGem() returns an empty reference afterwards, whereas
    // an amount of 0 by action 8 leaves the stack in place.
    reply(6, {DEF1});
    EXPECT_FALSE(logic->bagGem(DEF1));
    EXPECT_EQ(logic->packageGemsList().size(), 1u);
    reply(10, {40});
    // This total comes from the server and is kept apart from gemAllLevel(), which is 3 at this
    // point.
    EXPECT_EQ(logic->maxAllLevel(), 40);
    reply(3, {1});
    reply(4, {});
    reply(9, {});
    EXPECT_EQ(logic->packageGemsDict().size(), 1u) << "combine, transform and another's gems change nothing";
}

TEST_F(Gems, InlaysTheBestGemOfTheSlotsKindAndIgnoresEmptyStacks) {
    bag(ATK1, 2);
    bag(ATK5, 0);  // emptied, waiting to be dropped
    bag(DEF1, 4);
    EXPECT_TRUE(logic->CheckEquipPosGemInlay(WEAPON, 1));
    logic->GemInlay(WEAPON, 1);
    EXPECT_EQ(sent(), (std::vector<std::string>{"2 1101 56 0"})) << "not the empty level-5 stack";

    // A closed hole stops the request even though a fitting gem is in the bag.
    logic->GemInlay(WEAPON, 5);
    EXPECT_EQ(sent(), std::vector<std::string>{}) << "hole 5 opens at level 80";
    EXPECT_FALSE(logic->CheckEquipPosGemInlay(WEAPON, 5));

    reply(8, {ATK1, 0, 0});
    logic->GemInlay(WEAPON, 1);
    EXPECT_EQ(sent(), std::vector<std::string>{});
    EXPECT_TRUE(logged("自动镶嵌宝石异常！"));
    // Without a hole number the check covers the whole slot.
    EXPECT_FALSE(logic->CheckEquipPosGemInlay(WEAPON)) << "nothing left of the kind";

    logic->GemInlay(WEAPON, logic->bagGem(DEF1));
    EXPECT_EQ(sent(), std::vector<std::string>{}) << "no hole passes without a gem of the kind";
    bag(ATK2, 1);
    inlay(ATK2, WEAPON_HOLE1);
    // The inlay reply did not take the gem out of the bag, so it can be sent again. Hole 56 is
    // filled by now, and the gem goes to 57.
    logic->GemInlay(WEAPON, logic->bagGem(ATK2));
    EXPECT_EQ(sent(), (std::vector<std::string>{"2 1102 57 0"})) << "the first empty open hole";
}

TEST_F(Gems, TheRedPointStandsOnTheGemDialogsIcon) {
    addRow("client_distribute", {{"id", GameFunID::GEM_BASE}, {"field", 2}, {"opentype", 1}});
    addRow("client_distribute", {{"id", GameFunID::EQUIP_BASE}, {"field", 2}, {"opentype", 1}});
    addRow("client_distribute", {{"id", GameFunID::GEM_PANEL}, {"field", 3}, {"opentype", 1}, {"link", "250000"}});
    // The rows are added before the logic that reads them, and the hooks run again so that this
    // logic gets its login too.
    addLogic<DistributeLogic>();
    runLoginHooks();
    const auto lit = [](int icon) { return DistributeLogic::GetData(icon)->IsShowNotify(); };
    EXPECT_FALSE(lit(GameFunID::GEM_BASE)) << "no gem to inlay";
    bag(ATK1, 2);
    EXPECT_TRUE(lit(GameFunID::GEM_BASE)) << "the weapon has an open empty hole";
    EXPECT_FALSE(lit(GameFunID::EQUIP_BASE)) << "the forge has no gem tab";
    inlay(ATK1, WEAPON_HOLE1);
    // The weapon still has an empty hole, but the bag has no attack gem left to fill it. The inlay
    // reply alone would not turn the point off, since the bag's amount has its own reply.
    reply(8, {ATK1, 0, 0});
    EXPECT_FALSE(lit(GameFunID::GEM_BASE)) << "the last gem of the kind went in";
}

TEST_F(Gems, UpgradeNeedsTheWorthOfTheInlaidGem) {
    inlay(ATK3, WEAPON_HOLE1);
    bag(ATK1, 3);
    EXPECT_FALSE(logic->CheckEquipPosGemUpgrade(WEAPON, 1)) << "3 of the 4 it is worth";
    logic->GemUpgrade(WEAPON, 1);
    EXPECT_TRUE(logged("宝石升级失败！"));
    EXPECT_EQ(sent(), std::vector<std::string>{});

    reply(8, {ATK1, 5, 3});
    bag(ATK2, 1);
    bag(ATK5, 1);
    EXPECT_TRUE(logic->CheckEquipPosGemUpgrade(WEAPON, 1));
    // The level 3 gem is worth 4. One ATK2 covers 2 of that, and two of the five ATK1 cover the
    // rest.
    EXPECT_EQ(logic->GetGemUpgradeCost(WEAPON, 1), (GemLogic::Cost{{ATK2, 1}, {ATK1, 2}}))
        << "the highest first, and no more than needed; never the level-5 gem";
    EXPECT_EQ(logic->packageGemsDict().front()->id, ATK5) << "the bag stays sorted by falling id";
    EXPECT_EQ(logic->GetMaxReplaceGem(WEAPON_HOLE1)->id, ATK5);
    logic->GemUpgrade(WEAPON, 1);
    // The upgrade got no reply, so the hole still holds ATK3 and the level 5 gem still counts as
    // better.
    logic->GemReplace(WEAPON, 1);
    EXPECT_EQ(sent(), (std::vector<std::string>{"11 56 1104 0", "5 56 0 0", "2 1105 56 0"}));
    EXPECT_TRUE(logic->GetGemUpgradeCost(WEAPON, 2).empty());

    inlay(ATK12, WEAPON_HOLE2);
    // Nine more gems of the same level change nothing: there is no level to rise to, and an equal
    // gem is no replacement.
    bag(ATK12, 9);
    EXPECT_FALSE(logic->CheckEquipPosGemUpgrade(WEAPON, 2)) << "level 12 is the top";
    EXPECT_FALSE(logic->CheckEquipPosGemReplace(WEAPON, 2));
}

TEST_F(Gems, SuitStepsByTheTotalLevel) {
    // Steps at 5, 10, 20, ... 160.
    struct Case {
        // The active step is the highest one not above the total, and the next is the first one
        // above it: 15 lies between 10 and 20. A 0 stands for no step on that side.
        int total, active, next;
    };
    for (const Case& c : {Case{0, 0, 5}, Case{5, 5, 10}, Case{15, 10, 20}, Case{160, 160, 0}, Case{200, 160, 0}}) {
        EXPECT_EQ(GemSuitAttribute::GetActiveSuitLevel(c.total), c.active) << c.total;
        EXPECT_EQ(GemSuitAttribute::GetNextSuitLevel(c.total), c.next) << c.total;
    }
    EXPECT_FALSE(GemSuitAttribute::GetActiveSuitData(4));
    // The level and the data part ways at the top: GetNextSuitLevel(200) gives 0, while the data
    // still returns a row.
    EXPECT_EQ(MyJson::GetInt(GemSuitAttribute::GetNextSuitData(200), "id"), 8) << "the last step once all are reached";
}

TEST_F(Gems, InlaidGemsAndTheSuitGrantAttributes) {
    inlay(ATK3, WEAPON_HOLE1);
    inlay(ATK2, WEAPON_HOLE2);
    // Attack 30 * 9 + 30 * 4, and the suit's first step (total 5): attack 40, defence 30, life 600, 10 of the rest.
    EXPECT_EQ(logic->gemAttribute->atk(), 430);
    EXPECT_EQ(logic->gemAttribute->life(), 600);
    EXPECT_EQ(logic->gemSuitAttribute->atk(), 40);
    const int64_t power = logic->gemAttribute->fightPower();
    EXPECT_GT(power, 0);
    // The hero has attack of his own besides the gems', so this is a lower bound and not an exact
    // value.
    EXPECT_EQ(GameMain::playerInfo->GetAttribute(PropertyUtils::PROPERTY_PHYATK) >= 430, true);

    reply(5, {WEAPON_HOLE2});
    EXPECT_EQ(logic->gemAttribute->atk(), 270) << "total 3: no suit";
    EXPECT_LT(logic->gemAttribute->fightPower(), power);
    // Resetting the login state clears the holes and what they granted, so nothing carries over to
    // the next login.
    GameMain::logicMgr->ResetLoginState();
    EXPECT_EQ(logic->gemAttribute->atk(), 0);
    EXPECT_EQ(logic->gemAllLevel(), 0);
}

}  // namespace
}  // namespace jade::test
