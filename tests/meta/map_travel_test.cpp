// The map travel collections: command 1127, each collection's state, what the collections grant, and the gem window's
// map travel tab with its two tips.

#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "core/events/event_mgr.h"
#include "engine/loop/frame_loop.h"
#include "hud/gate/distribute_logic.h"
#include "items/gems/gem_dialog.h"
#include "items/gems/gem_logic.h"
#include "items/gems/synthesis_logic.h"
#include "meta/map_travel/map_travel_info.h"
#include "meta/map_travel/map_travel_logic.h"
#include "meta/map_travel/map_travel_panel.h"
#include "startup/boot/base_assets.h"
#include "support/assets.h"
#include "support/core.h"
#include "support/hero.h"
#include "support/items.h"
#include "support/ui.h"
#include "ui/framework/ui_mgr.h"
#include "world/hero/player_attributes.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"
#include "world/walk/auto_transfer_info.h"

namespace jade::test {
namespace {

// Unlike the tests' numbered actions, this command carries a raw byte body that starts with its
// kind: 1 for records, 2 for handing in.
constexpr int16_t MAP_TRAVEL = 1127;
// Sample collections: 2 opens at level 20 (three fragments a slot), 3 at 30 (five), 4 at 150.
constexpr int32_t VALLEY = 2, ISLES = 3, HEIGHTS = 4;
// The order matches the slots: fire goes into the first, earth into the second, metal into the
// third.
constexpr uint32_t FIRE = 95300001, EARTH = 95300002, METAL = 95300003;

// Loads the tables, adds the gem and collection logics and passes the login, after which a test
// sends records as the server would. A collection has no record until then and counts as not open,
// whatever the hero's level.
class MapTravel : public ItemsTest {
protected:
    // The flag is a constructor argument because the additional row has to be in the table before
    // the templates are loaded from it.
    explicit MapTravel(bool withoutMap = false) {
        if (withoutMap) {
            // The isles' collection points at a map that the game does not have.
            addRow("client_zr_base_fairydemon", {{"id", 5},
                                                 {"mapname", "无名之地"},
                                                 {"level", "0"},
                                                 {"mapid", 4242},
                                                 {"needlevel", 25},
                                                 {"needitem1", FIRE},
                                                 {"maxnum1", 1},
                                                 {"attrtype1", 15},
                                                 {"attrvalue1", 10}});
        }
        BaseAssets::loadTemplates({});
        finishLoads();
        addLogic<DistributeLogic>();
        addLogic<GemLogic>();
        addLogic<SynthesisLogic>();
        logic = addLogic<MapTravelLogic>();
        runLoginHooks();
        FrameLoop::advance(1100);
    }
    // Builds the body of an incoming record: the byte 1, the collection as 64 bits, then the five
    // slots' counts as 32 bits each, 29 bytes in all.
    void record(int64_t id, std::array<int32_t, 5> counts) {
        ByteArray data = bytes();
        data.writeByte(1).writeInt64(id);
        for (const int32_t count : counts) data.writeInt(count);
        net.receive(MAP_TRAVEL, data);
    }
    // Bodies come back as hex text. "020300000000000000" is the byte 2 followed by collection 3 as
    // 64 bits with the lowest byte first.
    Lines requests() { return net.takeBodies(MAP_TRAVEL); }
    // The panel is looked up after the screen has settled. Callers assert the reference before
    // using it, since it is empty if the tab did not open.
    Ref<MapTravelPanel> openTab() {
        GemDialog::OpenOnTab(GameFunID::MAP_TRAVEL_PANEL);
        settle();
        return UIMgr::GetOpenedUI<MapTravelPanel>(GameFunID::MAP_TRAVEL_PANEL);
    }
    // slot(3, "collectProgress") gives "MapTravelPanel/centerProp/propRender3/collectProgress";
    // without a child no slash is added. Slots count from 1 here, but from 0 in CheckCanSubmit.
    static std::string slot(int n, std::string_view child = "") {
        return "MapTravelPanel/centerProp/propRender" + std::to_string(n) + (child.empty() ? "" : "/") +
               std::string(child);
    }

    Ref<MapTravelLogic> logic;
};

TEST_F(MapTravel, AsksAtLoginAndKnowsWhatEachCollectionCanTake) {
    // The login asks once, with kind 1 and the collection 0 instead of one request per collection.
    EXPECT_EQ(requests(), Lines{"010000000000000000"});
    EXPECT_EQ(logic->CheckState(VALLEY), MapTravelLogic::STATE_TYPE_NOTOPEN) << "no record yet";

    record(VALLEY, {0, 0, 0, 0, 0});
    EXPECT_EQ(logic->CheckState(VALLEY), MapTravelLogic::STATE_TYPE_SUBMIT);
    // The stone in the bag changes the state without a new record: slot 2 is empty, and now there
    // is something to put in.
    receive(EARTH);
    EXPECT_EQ(logic->CheckState(VALLEY), MapTravelLogic::STATE_TYPE_HOVER_SUBMIT) << "the second slot's stone";
    // Index 1 is the second slot, the one that takes earth. Slot 0 has no stone in the bag, while
    // -1 and 5 lie outside the five slots and must be refused.
    for (const auto& [index, can] : std::vector<std::pair<int, bool>>{{-1, false}, {0, false}, {1, true}, {5, false}})
        EXPECT_EQ(logic->CheckCanSubmit(VALLEY, index), can) << index;

    // The valley takes three a slot. The fifth count of 4 is above that and still reads as full.
    record(VALLEY, {3, 3, 3, 3, 4});
    EXPECT_EQ(logic->CheckState(VALLEY), MapTravelLogic::STATE_TYPE_FULL) << "a new record replaces all five counts";
    EXPECT_FALSE(logic->CheckCanSubmit(VALLEY, 1)) << "the slot is full";
    // A record alone does not open a collection: this one needs level 150 as well.
    record(HEIGHTS, {0, 0, 0, 0, 0});
    EXPECT_EQ(logic->CheckState(HEIGHTS), MapTravelLogic::STATE_TYPE_NOTOPEN) << "below its level";

    logic->SubmitTo(ISLES);
    EXPECT_EQ(requests(), Lines{"020300000000000000"}) << "the collection alone, whichever slot";

    // Logs in again without rebuilding the logics, so records left from the first login would
    // still show here.
    GameMain::logicMgr->ResetLoginState();
    GameMain::logicMgr->StartCheckEnginReady();
    EXPECT_EQ(logic->CheckState(VALLEY), MapTravelLogic::STATE_TYPE_NOTOPEN) << "a relogin forgets the records";
}

TEST_F(MapTravel, EveryReplyWorksTheRedPointsOut) {
    std::vector<int> changed;
    logic->evtMgr->listen(CommonEvent::DISTRIBUTE_CHANGE_ONE, unowned([&](int id) { changed.push_back(id); }));
    receive(FIRE);
    // The first slot is the one that is not full, and fire is its stone, so there is something to
    // hand in.
    record(ISLES, {0, 5, 5, 5, 5});
    EXPECT_TRUE(logic->CheckNeedMapTravelNotify());
    // Forgets the changes that the stone and the record caused, so the list below shows the effect
    // of the next reply alone.
    changed.clear();
    // A reply of kind 2 with nothing after the kind: it must not be read as a record, yet it has
    // to set off the red point check.
    net.receive(MAP_TRAVEL, bytes().writeByte(2));
    EXPECT_EQ(logic->mapTravelInfoDict.size(), 1u) << "only action 1 carries a record";
    EXPECT_EQ(changed, std::vector<int>{GameFunID::GEM_BASE}) << "with the gem window closed too";
}

TEST_F(MapTravel, TheCollectionsGrantTheirFragmentsAndTheCompletionBonus) {
    MapTravelAttribute& layer = *logic->mapTravelAttribute;
    // The fifth slot grants 10 of attribute 22 per fragment, so two give 20. One slot is still
    // short, so the completion bonus is missing.
    record(VALLEY, {3, 3, 3, 3, 2});
    EXPECT_EQ(valuesOf(layer), "11=60 13=36 15=600 21=30 22=20");
    // Five fragments give 5 x 10 = 50 and are not cut to the maximum of three. The 60 of attribute
    // 23 is the completion bonus.
    record(VALLEY, {3, 3, 3, 3, 5});
    EXPECT_EQ(valuesOf(layer), "11=60 13=36 15=600 21=30 22=50 23=60") << "a count above the maximum counts whole";
    // One fragment in the isles' first slot adds 320 life: 600 + 320 = 920.
    record(ISLES, {1, 0, 0, 0, 0});
    record(99, {9, 9, 9, 9, 9});
    EXPECT_EQ(valuesOf(layer), "11=60 13=36 15=920 21=30 22=50 23=60") << "99 has no row";
    EXPECT_GT(layer.fightPower(), 0);
    EXPECT_EQ(hero().playerBaseAttribute->GetAttribute(23), 60) << "under the hero's attributes";
}

TEST_F(MapTravel, TheTabOpensOnACollectionThatCanTakeAStone) {
    // Metal belongs to the third slot, which is full here, so the valley must not be chosen
    // although its other slots have room.
    record(VALLEY, {1, 0, 3, 0, 0});
    // Here the third slot holds 2 of 5, which makes the isles the collection that can use the
    // stone.
    record(ISLES, {5, 5, 2, 5, 5});
    receive(METAL);
    const Ref<MapTravelPanel> panel = openTab();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->selected(), ISLES);
    EXPECT_TRUE(shows("gemdialog/tabs/tabMapTravel/redPoint"));
    EXPECT_FALSE(shows("gemdialog/header/btnQuestion"))
        << "the gem page's help is the only one: here it answered nothing";
    EXPECT_TRUE(shows("btnMapTravelType_3/notice"));
    EXPECT_FALSE(shows("btnMapTravelType_2/notice"));
    EXPECT_EQ(textsIn("MapTravelPanel/listPanel"), (Lines{"桃溪村", "云海洲", "云海洲"}));
    EXPECT_EQ(textOf("MapTravelPanel/txtAwardPath"),
              "30组队封妖，有机会获得稀有密藏\n击败[u][72f256]云海洲[-][/u]怪物，有机会获得普通密藏");
    EXPECT_EQ(textOf(slot(3, "collectProgress/txtProgress")), "[72f256]2[-]/5");
    EXPECT_FALSE(shows(slot(1, "collectProgress"))) << "a full slot hides its ring";
    EXPECT_TRUE(shows("MapTravelPanel/right/btnAuto/imgWaring"));
    EXPECT_TRUE(shows("centerProp/img1"));
    EXPECT_FALSE(shows("centerProp/img3"));
    EXPECT_EQ(textOf("centerProp/txtPropValue"), "90");

    net.takeSent();
    tap(slot(3));
    // A tap on a slot asks for the whole collection, with the same request as SubmitTo.
    EXPECT_EQ(requests(), Lines{"020300000000000000"});
    tap(slot(1));
    EXPECT_EQ(requests(), Lines{}) << "a full slot opens its tip instead";
    EXPECT_EQ(textOf("MapTravelItemIconTip/tip/txtCollectProgress"), "碎片收集进度：5/5");
    EXPECT_EQ(textOf("MapTravelItemIconTip/tip/txtProp"), "生命 +320");
    tap("MapTravelItemIconTip/tip/btnClose");

    tap("btnMapTravelType_2");
    EXPECT_EQ(panel->selected(), VALLEY);
    EXPECT_EQ(textOf(slot(1, "collectProgress/txtProgress")), "[72f256]1[-]/3");
    EXPECT_FALSE(shows("MapTravelPanel/right/btnAuto/imgWaring"));
    // The valley has empty slots, but the metal in the bag fits none of them: the button answers
    // with a message and sends nothing.
    tap("MapTravelPanel/right/btnAuto");
    EXPECT_EQ(messages->take(), Lines{"没有可提交的碎片"});
    EXPECT_EQ(requests(), Lines{});

    record(VALLEY, {3, 3, 3, 3, 3});
    EXPECT_TRUE(shows("MapTravelPanel/right/fullActive")) << "a record redraws the open tab";
    EXPECT_FALSE(shows("MapTravelPanel/right/btnAuto"));
    EXPECT_TRUE(shows("centerProp/imgLighting"));

    tap("MapTravelPanel/btnAllProperty");
    // The tip adds up both collections: 3 x 200 life from the valley and 5 x 320 from the isles
    // make 2200. The 60 crit is the valley's completion bonus.
    EXPECT_EQ(textsIn("MapTravelPropertyTip/tip/property"), (Lines{"生命", "2200", "攻击", "220", "防御", "76", "命中",
                                                                   "110", "闪避", "110", "暴击", "60", "抗暴", "0"}));
}

TEST_F(MapTravel, ALockedCollectionTellsItsLevel) {
    openTab();
    tap("btnMapTravelType_4");
    EXPECT_EQ(textOf("MapTravelPanel/right/txtNeedLevel"), "150级后开启密藏");
    EXPECT_FALSE(shows("MapTravelPanel/right/btnAuto"));
    // The progress is drawn even for a locked collection without a record: 0 of the 8 that a slot
    // takes.
    EXPECT_EQ(textOf(slot(2, "collectProgress/txtProgress")), "[72f256]0[-]/8") << "no record reads as none handed in";
    tap("MapTravelPanel/btnAllProperty");
    // Names and values alternate in the list, so element 1 is the value that follows the life
    // label.
    EXPECT_EQ(textsIn("MapTravelPropertyTip/tip/property")[1], "0") << "no record, no life";
}

TEST_F(MapTravel, ACollectionWhoseLevelIsReachedWhileTheTabStandsTakesItsStones) {
    hero().SetIdealItemCount(PlayerInfo::ATTRIB_LEV, 149);
    // The record and a fitting stone are both there already, so the missing level is the one thing
    // that holds the notice back.
    record(HEIGHTS, {0, 0, 0, 0, 0});
    receive(FIRE);
    openTab();
    tap("btnMapTravelType_4");
    ASSERT_TRUE(shows("MapTravelPanel/right/txtNeedLevel"));
    EXPECT_FALSE(shows("btnMapTravelType_4/notice"));

    // The new level is stored before the event, so a listener that reads the hero sees 150.
    hero().SetIdealItemCount(PlayerInfo::ATTRIB_LEV, 150);
    GameMain::evtMgr->dispatch(PlayerEvents::PLAYER_ATTRIBUTE_LEVEL_CHANGE, 149, 150);
    EXPECT_FALSE(shows("MapTravelPanel/right/txtNeedLevel"));
    EXPECT_TRUE(shows("MapTravelPanel/right/btnAuto/imgWaring"));
    EXPECT_TRUE(shows("btnMapTravelType_4/notice"));
    EXPECT_TRUE(shows("gemdialog/tabs/tabMapTravel/redPoint"));
    // Clears earlier traffic, so the request below can only come from the tap on the button.
    net.takeSent();
    tap("MapTravelPanel/right/btnAuto");
    EXPECT_EQ(requests(), Lines{"020400000000000000"});
}

class MapTravelWithoutMap : public MapTravel {
protected:
    // Passes the flag up because the base constructor does all the loading; a row added in this
    // body would come after the templates.
    MapTravelWithoutMap() : MapTravel(true) {}
};

TEST_F(MapTravelWithoutMap, ACollectionWithoutAMapLeavesTheFlyButtonNoTarget) {
    const Ref<MapTravelPanel> panel = openTab();
    ASSERT_TRUE(panel);
    // A collection with a map is picked first, so the button holds a real target that the next
    // choice has to clear.
    tap("btnMapTravelType_2");
    const Ref<AutoTransferButton> fly = find("MapTravelPanel/btnFly")->get<AutoTransferButton>();
    EXPECT_EQ(fly->info->mapID, 1002);
    tap("btnMapTravelType_5");
    EXPECT_EQ(fly->info->mapID, AutoTransferInfo::NO_MAP) << "not the valley's map";
    // The path text leads to the same missing map: the tap must neither start a journey nor close
    // the gem window.
    tap("MapTravelPanel/txtAwardPath");
    EXPECT_TRUE(GemDialog::opened()) << "nowhere to go";
}

}  // namespace
}  // namespace jade::test
