// The worn set: its levels and bonuses, which pieces are better, and what the forge may be asked.

#include "core/events/common_event.h"
#include "core/lua/lua_mgr.h"
#include "engine/data/bundle.h"
#include "engine/loop/frame_loop.h"
#include "hud/gate/distribute_logic.h"
#include "hud/notices/attr_activation_panel.h"
#include "items/equip/equip_part_logic.h"
#include "items/model/item_events.h"
#include "support/core.h"
#include "support/items.h"
#include "support/paths.h"
#include "support/ui.h"

namespace jade::test {
namespace {

const std::vector<uint32_t> ALL_SLOTS(ItemLogic::EQUIPPART_INDEX.begin(), ItemLogic::EQUIPPART_INDEX.end());
constexpr uint32_t GILDING_STONE = 95000062;  // what gilding and the level upgrade spend

class WornPieces : public ItemsTest {
protected:
    WornPieces() {
        GameMain::evtMgr->listen(CommonEvent::MSG_ITEMRESOURCE_GUIDE, unowned([this](int type) { lacking = type; }));
    }

    static Ref<ItemInfo> sample(uint32_t type) { return ItemInfo::FromTypeID(static_cast<int>(type)); }
    static void setMoney(uint64_t amount) { hero().SetIdealItemCount(PlayerInfo::ATTRIB_MONEY2, amount); }
    static bool can(FORGE_TYPE type) { return items().CheckCanUpgradeEquipByForgeType(type); }

    // Plays the server's message with action 4: that byte, then four 64-bit counters in the order
    // of the parameters.
    void reportCounters(uint64_t strengthStones, uint64_t additionStones, uint64_t dust, uint64_t spirit) {
        ByteArray body = bytes("04");
        net.receive(1120,
                    body.writeUInt64(strengthStones).writeUInt64(additionStones).writeUInt64(dust).writeUInt64(spirit));
    }

    // The rows stand before the logic is added and the login hooks run. The frames advanced let
    // delayed work finish, and what was sent meanwhile is thrown away, so a test sees its own
    // requests alone.
    void openTheForge() {
        addRow("client_distribute", {{"id", 250000}, {"field", 3}, {"opentype", 1}});
        for (const auto& [type, funID] : EquipConst::EQUIP_FUNID) {
            addRow("client_distribute", {{"id", funID}, {"field", 3}, {"opentype", 1}, {"link", "250000"}});
        }
        addLogic<DistributeLogic>();
        runLoginHooks();
        FrameLoop::advance(1100);
        net.takeSent();
    }

    int lacking = 0;
};

TEST_F(WornPieces, ASlotAnnouncesEachLevelThatChanges) {
    using namespace ItemEvents;
    Lines changes;
    for (const auto event : {EQUIP_STRENGTHEN_CHANGE, EQUIP_ADDITION_CHANGE, EQUIP_BLESS_CHANGE, EQUIP_TOGOLD_CHANGE}) {
        GameMain::evtMgr->listen(event, unowned([&changes, event] { changes.emplace_back(event.name); }));
    }
    const auto helmet = wear(piece(1, 0, 7));
    // Levels are listed as strengthening, addition, blessing, gilding and gilding level. The
    // addition stays at 0 and is therefore silent.
    reportLevels({1, 2}, {2, 0, 3, 1, 1});
    EXPECT_EQ(std::exchange(changes, {}), (Lines{"equipstrengthenchange", "equipblesschange", "equiptogoldchange"}));
    reportLevels({1}, {2, 0, 3, 1, 1});
    EXPECT_EQ(changes, Lines{});

    reportLevels({1}, {2, 0, 3, 1, 2});
    EXPECT_EQ(changes, Lines{"equiptogoldchange"});
    EXPECT_EQ(helmet->togoldlevel(), 2u);
    // The piece holds a copy of its slot's level; building its properties writes the slot's 2 over
    // the 1 set here.
    helmet->setTogoldlevel(1);
    items().EquipBuildProperty(helmet);
    EXPECT_EQ(helmet->togoldlevel(), 2u);
}

TEST_F(WornPieces, StepsCountsAndGodStones) {
    for (const uint32_t slot : ALL_SLOTS) wear(piece(slot, 0, slot < 6 ? 7 : 3));
    reportLevels(ALL_SLOTS, {11, 40, 0, 0, 0});
    EXPECT_EQ(items().GetEquipStrengthSuitLevel(), 11);
    EXPECT_EQ(ItemLogic::GetStrengthSuitlevel(11), 10);
    // Level 11 is not a step itself, so it has no next one and gives 0, although 10 leads to 15. A
    // caller has to turn a level into its step first.
    for (const auto& [step, next] : std::map<int, int>{{0, 0}, {3, 5}, {10, 15}, {11, 0}, {30, 0}}) {
        EXPECT_EQ(ItemLogic::GetNextStrengthSuitlevel(step), next) << step;
    }
    EXPECT_EQ(items().GetEquipSuitCount(HERO_ID, items().GetEquipSuitId(HERO_ID, 1)), 3u);
    EXPECT_EQ(ItemLogic::GetStrengthGodStoneMaxUsedNum(), 4);

    // One slot falling to 4 takes the strengthening count from 4 to 0; the addition is still 40 in
    // the worn slots and keeps its 4.
    reportLevels({19}, {4, 40, 0, 0, 0});
    EXPECT_EQ(ItemLogic::GetStrengthGodStoneMaxUsedNum(), 0);
    EXPECT_EQ(ItemLogic::GetAdditionGodStoneMaxUsedNum(), 4);
}

TEST_F(WornPieces, TheScriptsHandOverWhatTheServerKeeps) {
    for (const std::string script : {"server_messages", "item_slots"}) {
        LuaMgr::DoString(Bundle::fromFile(contentDir() + "/plain/luas/" + script)->text(script));
    }
    // Delivers the server's stored text for a number as message 1065, lets the scripts react and
    // returns the requests they make.
    const auto stored = [&](int slot, const char* text) {
        net.receive(1065, bytes("01").writeInt(slot).writeString(text, 512));
        settle();
        return takeRequests();
    };
    for (const uint32_t slot : {1, 2, 3, 4, 5, 6}) wear(piece(slot, 0, 3));
    reportLevels(ALL_SLOTS, {4, 0, 0, 0, 0});
    takeRequests();

    // An answer that agrees sends nothing. The "?" is met by storing 12, and the 0 under 11 by
    // storing 3, the step that strengthening level 4 has reached; that rise also opens the panel.
    EXPECT_EQ(stored(10, "12"), Lines{});
    EXPECT_EQ(stored(10, "?"), Lines{"1065(2, 10, 12)"});
    EXPECT_EQ(stored(11, "3"), Lines{});
    EXPECT_EQ(stored(12, ""), Lines{});
    EXPECT_FALSE(AttrActivationPanel::opened());
    EXPECT_EQ(stored(11, "0"), Lines{"1065(2, 11, 3)"});
    EXPECT_TRUE(AttrActivationPanel::opened());

    stored(14, "12-4-0-0");
    items().SaveExtractionData();
    EXPECT_EQ(takeRequests(), Lines{"1065(2, 14, 12-4-0-0)"});
    // Colour alone does not decide: of the two pieces with colour 2, the one for slot 17 goes and
    // the one for slot 12 stays.
    for (const auto& [type, goes] : std::map<uint32_t, bool>{
             {piece(7, 0, 1), true}, {piece(12, 0, 2), false}, {piece(17, 0, 2), true}, {piece(1, 0, 4), false}}) {
        EXPECT_EQ(items().GetCanExtraction(sample(type), false), goes) << type;
    }
    EXPECT_FALSE(items().GetCanExtraction(sample(piece(7, 0, 1)), true));
    // Two numbers in place of four are not taken in part: the whole setting becomes 8, 0, 0, 0.
    stored(14, "12-4");
    EXPECT_EQ(items().extractionData, (std::array{8, 0, 0, 0}));
}

TEST_F(WornPieces, WhoMayWearAPiece) {
    for (const uint32_t type :
         {piece(1, 3, 0), piece(12, 0, 0) + 10, piece(16, 0, 0), HERB}) {  // the last but one of another profession
        EXPECT_FALSE(items().CheckEquipItem(sample(type), true));
    }
    // Four pieces are refused with three messages: the herb, tried last, is turned away without a
    // word.
    EXPECT_EQ(messages->take(), (Lines{"您等级太低，无法使用该装备！", "职业不符合穿戴要求， 无法穿戴！",
                                       "您还未获得坐骑，不能装备该部位"}));
    items().growth.hasMount = unowned([] { return true; });
    EXPECT_TRUE(items().CheckEquipItem(sample(piece(16, 0, 0)), true));

    // The server's clock is eight hours ahead of the one by which a piece expires.
    constexpr uint64_t NOW = 1'700'000'000'000;
    GameMain::timerMgr->setServerZone(8);
    GameMain::timerMgr->setServerTime(NOW);
    const auto timed = sample(piece(1, 0, 0));
    // Good for one second more. Were the eight hours mixed into the comparison, the answer would
    // change hours early or late and one of the two checks would fail.
    timed->time = NOW + 1000;
    EXPECT_TRUE(items().CheckEquipItem(timed, true));
    FrameLoop::advance(1000);
    EXPECT_FALSE(items().CheckEquipItem(timed, true));
    EXPECT_EQ(messages->take(), Lines{});
}

TEST_F(WornPieces, WhichPieceIsBetter) {
    struct Case {
        uint32_t worn, offered;
        bool isBetter;
    };
    hero().SetIdealItemCount(PlayerInfo::ATTRIB_LEV, 120);
    // The slot carries levels of its own during the comparisons, and they do not tilt the results.
    reportLevels({1}, {20, 20, 20, 0, 0});
    // The gift ranks between two steps in spite of its middle number 0: above piece(1, 2, 8) and
    // below the pieces with a 3 there, whether it is worn or offered.
    const uint32_t gift = piece(1, 0, 4);
    for (const Case& each : {Case{piece(1, 1, 2), piece(1, 2, 2), true},
                             {piece(1, 1, 2), piece(1, 1, 2), false},
                             {piece(1, 1, 2), piece(1, 5, 1), false},
                             {piece(1, 2, 1), piece(1, 1, 8), false},
                             {piece(1, 2, 8), gift, true},
                             {piece(1, 3, 0), gift, false},
                             {gift, piece(1, 2, 8), false},
                             {gift, piece(1, 3, 4), true}}) {
        wear(each.worn);
        // The first call compares with the worn set, the second with a piece passed in; the two
        // have to agree.
        EXPECT_EQ(items().CheckEquip(sample(each.offered)), each.isBetter) << each.worn << " " << each.offered;
        EXPECT_EQ(ItemLogic::checkEquipRemindReplace(sample(each.worn), sample(each.offered)), each.isBetter);
    }
    // For slot 16 an equal piece counts as a replacement, unlike the equal pair of slot 1 above.
    EXPECT_TRUE(ItemLogic::checkEquipRemindReplace(sample(piece(16, 0, 1)), sample(piece(16, 0, 1))));

    const auto offered = receive(piece(2, 0, 1));
    takeRequests();
    settle();
    tap("remindItemTips/btnConfirm");
    EXPECT_EQ(takeRequests(), Lines{fmt::format("1012(2, {}, 1000001, 2)", offered->id)});
}

TEST_F(WornPieces, ThreeSparePiecesLightTheRedPoint) {
    openTheForge();
    int checks = 0;
    items().bag.redPointChecked.connect(unowned([&] { ++checks; }));
    LuaMgr::DoString("function CheckBeastKunEquipCanExtraction(item) return item.id == 2 end");
    wear(piece(1, 2, 3));
    for (int i = 0; i < 3; ++i) receive(piece(1, 0, 1));
    FrameLoop::advance(1500);
    // Three receipts in a row are gathered into one check and leave the mark dark; the fourth
    // piece lights it.
    EXPECT_EQ(checks, 1);
    EXPECT_FALSE(DistributeLogic::GetData(250000)->IsShowNotify());

    receive(piece(1, 0, 1));
    FrameLoop::advance(1100);
    EXPECT_TRUE(items().IsShowExtractionNotify);
    EXPECT_TRUE(DistributeLogic::GetData(250000)->IsShowNotify());
}

TEST_F(WornPieces, EachImprovementHasItsThreshold) {
    wear(piece(1, 3, 4));
    receive(STONE, 9);
    EXPECT_FALSE(can(FORGE_TYPE::STRENGTHEN)) << "the gate is closed";
    openTheForge();
    EXPECT_TRUE(can(FORGE_TYPE::STRENGTHEN));

    // Both resources are tried at the edge: 10000 money and 9 essence are too little, 10001 and 10
    // are enough. The answer is compared with the added 0 or 1.
    for (const uint64_t beyond : {0, 1}) {
        setMoney(10000 + beyond);
        reportCounters(0, 0, 0, 9 + beyond);
        EXPECT_EQ(can(FORGE_TYPE::BLESS), beyond);
        EXPECT_EQ(can(FORGE_TYPE::SUPER_ADDITION), beyond);
    }
    setMoney(30000);
    EXPECT_FALSE(can(FORGE_TYPE::UPGRADE_QUALITY));
    receive(GILDING_STONE, 4);
    EXPECT_TRUE(can(FORGE_TYPE::UPGRADE_QUALITY)) << "into the golden helmet of its level";
    EXPECT_FALSE(can(FORGE_TYPE::ORANGE_TO_GOLDEN));

    reportLevels(ALL_SLOTS, {15, 0, 0, 0, 0});
    EXPECT_FALSE(can(FORGE_TYPE::STRENGTHEN)) << "the cap of an orange piece";
    // The stone in the bag lifts the cap until the server reports six as used; after that, holding
    // one no longer helps.
    receive(ItemLogic::GODSTONE_STRENGTH_ITEMID);
    EXPECT_TRUE(can(FORGE_TYPE::STRENGTHEN));
    reportCounters(6, 0, 0, 0);
    EXPECT_FALSE(can(FORGE_TYPE::STRENGTHEN));

    wear(piece(2, 3, 5));
    EXPECT_FALSE(can(FORGE_TYPE::UPGRADE_LEVEL)) << "the bracers of the next level ask for 80";
    // The four stones received for the quality upgrade have not been spent, so the hero's level is
    // what was wanting.
    hero().SetIdealItemCount(PlayerInfo::ATTRIB_LEV, 80);
    EXPECT_TRUE(can(FORGE_TYPE::UPGRADE_LEVEL));
}

TEST_F(WornPieces, TheForgeIsAskedOnlyWhatCanBePaid) {
    const auto helmet = wear(piece(1, 3, 4));
    EXPECT_FALSE(items().Strengthen(helmet, false, 0));
    EXPECT_EQ(lacking, 95000014);
    EXPECT_FALSE(ItemLogic::Bless(1));
    EXPECT_EQ(lacking, 1);
    // Each call has to return false for the next to run at all, and the three messages follow in
    // the order of the calls.
    EXPECT_FALSE(items().DoChange(nullptr, false) || items().DoChange(helmet, true) || items().DoChange(helmet, false));
    EXPECT_EQ(messages->take(), (Lines{"请先选择装备！", "数据错误，操作失败！", "铜币不足！"}));
    setMoney(30000);
    EXPECT_FALSE(items().DoChange(helmet, false));
    EXPECT_EQ(lacking, GILDING_STONE);
    EXPECT_EQ(takeRequests(), Lines{});

    receive(STONE, 10);
    receive(GILDING_STONE, 2);
    // The 7 is passed through as the fourth number of the request. The chained calls run in turn
    // because each one returns true.
    EXPECT_TRUE(items().Strengthen(helmet, true, 7) && items().Add(1) && ItemLogic::Bless(1));
    EXPECT_TRUE(items().DoChange(helmet, false));
    EXPECT_EQ(takeRequests(),
              (Lines{"1120(1, 1, 0, 7, 0)", "1120(2, 1, 0, 0, 0)", "1120(3, 1, 0, 0, 0)", "1120(8, 1, 0, 0, 0)"}));

    reportLevels({1}, {30, 60, 200, 0, 0});
    // These levels are the caps. The addition is refused twice but speaks once, so a repeated
    // refusal stays quiet.
    EXPECT_FALSE(items().Strengthen(helmet, false, 0) || items().Add(1) || items().Add(1) || ItemLogic::Bless(1));
    EXPECT_EQ(messages->take(), (Lines{"强化等级已最大，无法强化!", "追加等级达到上限，请提高装备的品质和等级",
                                       "该装备已达到最高祝福等级， 无法继续祝福！"}));
}

TEST_F(WornPieces, TheForgesRepliesAreFollowed) {
    Lines changes;
    for (const auto event : {ItemEvents::GODSTONE_USE, ItemEvents::ADD_STAR_DUST, ItemEvents::ADD_SPIRIT}) {
        GameMain::evtMgr->listen(event, unowned([&changes, event] { changes.emplace_back(event.name); }));
    }
    reportCounters(1, 2, 0, 4);
    reportCounters(1, 2, 0, 4);
    // The same report came twice: the stones are announced both times, the essence just when it
    // changes from 0 to 4, and the dust, still 0, not at all.
    EXPECT_EQ(changes, (Lines{"godstoneuse", "godstoneuse", "addspirit"}));

    for (const uint64_t result : {0, 1})
        net.receive(1120, bytes("01").writeString("", 16).writeUInt64(result).writeUInt64(0));
    EXPECT_EQ(takeRequests(), Lines{"1065(1, 10)"});
}

}  // namespace
}  // namespace jade::test
