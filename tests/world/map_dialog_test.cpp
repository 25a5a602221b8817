/*
 * Opens the map dialog in its different forms, taps its nodes by name and checks what is shown and
 * which flight or run results. Most tests enter the world at a chosen level, map and node first,
 * because the level decides which places are open and the node decides where runs and flights
 * begin. Flights are read either from the actions sent to the server or from the info held by a
 * fly button. The frame tests at the top need no world and check the arithmetic between map pixels
 * and the small picture.
 */
#include "world/map_dialog/map_dialog.h"

#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "core/lua/lua_mgr.h"
#include "core/map/point2d_utils.h"
#include "core/text/text.h"
#include "core/web_param.h"
#include "engine/loop/frame_loop.h"
#include "hud/gate/distribute_logic.h"
#include "net/messages/msg_action.h"
#include "support/messages.h"
#include "support/world.h"
#include "widgets/tween/tweener.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"
#include "world/map_dialog/map_panel.h"
#include "world/walk/auto_running_logic.h"
#include "world/walk/walk_logic.h"

namespace jade {
namespace {

using namespace test;
using Lines = std::vector<std::string>;

// The map itself stays at 4000 by 2000 pixels; the tests vary the size of its picture.
SmallMapFrame frameOf(int smallWidth, int smallHeight) {
    return SmallMapFrame(
        Row::of({{"width", 4000}, {"height", 2000}, {"smallwidth", smallWidth}, {"smallheight", smallHeight}}));
}

TEST(SmallMapFrame, FitsAndCentresThePicture) {
    EXPECT_EQ(frameOf(578, 848).size(), glm::ivec2(578, 848));
    // The picture is centred in an area of 1156 by 848 whose top lies at -8: (1156 - 578) / 2 =
    // 289.
    EXPECT_EQ(frameOf(578, 848).corner(), Vec2(289, -8));
    // Twice too wide, so both sides are halved and the proportions stay. The spare height is split
    // evenly: -8 - (848 - 424) / 2 = -220.
    EXPECT_EQ(frameOf(2312, 848).size(), glm::ivec2(1156, 424));
    EXPECT_EQ(frameOf(2312, 848).corner(), Vec2(0, -220));
    // A quarter of the map's width and height is a quarter of the picture's, 1156 / 4 = 289 and
    // 578 / 4 = 144.5, with y counted downwards as negative. The corner is not part of the result.
    EXPECT_EQ(frameOf(1156, 578).pointOf({1000, 500}), Vec2(289, -144.5));
    // The inverse of the line above, which is what turns a tap back into a place on the map.
    EXPECT_EQ(frameOf(1156, 578).mapPixelAt({289, -144.5}), Vec2(1000, 500));
    // Without a row there is no size to divide by, and points fall to zero.
    EXPECT_EQ(SmallMapFrame(nullptr).pointOf({1000, 500}), Vec2(0, 0));
}

class MapDialogTest : public WorldTest {
protected:
    MapDialogTest() {
        addLogic<DistributeLogic>();
        addLogic<AutoRunningLogic>();
    }

    // The param is handed to the dialog as it opens; one test passes true to have the suited
    // monster offered.
    Ref<MapPanel> openSmallMap(const Value& param = {}) {
        openDialog(GameFunID::LITTLE_MAP, param);
        return UIMgr::GetOpenedUI<MapPanel>(GameFunID::LITTLE_MAP);
    }

    // Counts marks by the beginning of their name and skips those switched off, so a mark that is
    // kept but hidden counts as gone.
    static int countShown(std::string_view name) {
        const auto& marks = find("container")->children();
        return std::count_if(marks.begin(), marks.end(), [&](const Ref<Node>& mark) {
            return mark->activeSelf() && mark->name().starts_with(name);
        });
    }

    Messages messages;
};

TEST_F(MapDialogTest, TheFunctionIdChoosesTheTabAndTheGateHidesTheHeavens) {
    enterWorld(20, 1, 1002, 84, 122);
    openDialog(GameFunID::MAP_DIALOG);
    EXPECT_TRUE(shows("WorldMapPanel"));
    EXPECT_FALSE(shows("tabSky"));
    // The place next to the first tab while the heavens are hidden. With them shown it is -358,
    // one step of 112 further down.
    EXPECT_EQ(find("tabMap")->localPosition().y, -246);
    tap("tabMap");
    EXPECT_FALSE(shows("WorldMapPanel"));
    tap("btnClose");
    EXPECT_EQ(UIMgr::GetOpenedUI(GameFunID::LITTLE_MAP), nullptr);
    EXPECT_TRUE(openSmallMap());
    // Asking for the whole dialog while the small map is open switches over to the world map
    // instead of leaving the old tab in place.
    openDialog(GameFunID::MAP_DIALOG);
    EXPECT_TRUE(shows("WorldMapPanel"));
    EXPECT_EQ(UIMgr::GetOpenedUI(GameFunID::LITTLE_MAP), nullptr);
}

TEST_F(MapDialogTest, TheHeavensTabComesWhenItsLevelIsReachedWhileTheDialogStands) {
    enterWorld(49, 1, 1002, 84, 122);
    openDialog(GameFunID::MAP_DIALOG);
    ASSERT_FALSE(shows("tabSky"));
    constexpr int HEAVENS = 5020000;
    // The gate has to be changed before the event goes out, because the open dialog looks at it
    // again on that event.
    DistributeLogic::otherFunIDs[HEAVENS] = DistributeLogic::VISIBLE;
    GameMain::evtMgr->dispatch(CommonEvent::DISTRIBUTE_CHANGE_OPEN_ALL, std::nullopt);
    EXPECT_TRUE(shows("tabSky"));
    EXPECT_EQ(find("tabMap")->localPosition().y, -358) << "the current map's tab moves down a place";
}

TEST_F(MapDialogTest, TheWorldMapFliesOnlyWhereTheLevelAllows) {
    // One level short of the 10 that the third region asks for.
    enterWorld(9);
    openDialog(GameFunID::WORLD_MAP_PANEL);
    EXPECT_EQ(textOf("txtLevel3"), "10级");
    tap("btnLayer3");
    EXPECT_EQ(messages.take(), Lines{"目标地图等级过高，无法进入"});
    tap("btnLayer1");
    // The list holds a single flight, so the refused tap before it sent nothing.
    EXPECT_EQ(net.takeActions(), Lines{"2061(1, 1002, 84, 122)"});
    EXPECT_FALSE(shows("MapDialog"));
}

TEST_F(MapDialogTest, ARegionsNamePlateFliesAsItsPictureDoes) {
    enterWorld(120, 1, 2008, 210, 260);  // 虚无天
    const std::vector<std::pair<int, std::string>> plates{
        {2, "2061(1, 1012, 114, 114)"}, {1, "2061(1, 1002, 84, 122)"}, {3, "2061(1, 1003, 78, 122)"}};
    for (const auto& [region, flight] : plates) {
        // Opened anew for every plate, since a flight closes the dialog.
        openDialog(GameFunID::WORLD_MAP_PANEL);
        tap(formatText("layer{0}/plate", region));
        EXPECT_EQ(net.takeActions(), Lines{flight}) << "the name plate of region " << region;
        EXPECT_FALSE(shows("MapDialog"));
    }
}

TEST_F(MapDialogTest, OpenHeavensBobAndLockedOnesAreGrey) {
    // Exactly the level of the second heaven, which therefore counts as open, and ten short of the
    // third.
    enterWorld(70);
    openDialog(GameFunID::OUT_OF_SKY_PANEL);
    EXPECT_EQ(textsIn("layer2"), (Lines{"[ff8916]二层   太明天[-]", "[bdd6ea]等级：[-]", "[6bff1b]Lv.70[-]"}));
    // A locked heaven has the same grey in all three texts, its level included.
    EXPECT_EQ(textsIn("layer3"), (Lines{"[8f8f8f]三层   清明天[-]", "[8f8f8f]等级：[-]", "[8f8f8f]Lv.80[-]"}));
    const Ref<PositionTween> bobbing = find("btnLayer2")->get<PositionTween>();
    // Taken as an absolute value, so the test does not care whether the isle first moves up or
    // down.
    EXPECT_EQ(std::abs(bobbing->to.y - bobbing->from.y), 30);
    EXPECT_FALSE(find("btnLayer3")->get<PositionTween>()->enabled());
    EXPECT_TRUE(find("btnLayer3")->get<TextureWidget>()->isGray());

    tap("btnLayer3");
    tap("btnLayer2");
    // The tap on the locked third heaven left no trace; just the second one's request was sent.
    EXPECT_EQ(net.takeActions(), Lines{"3099(2003, 210, 260)"});
    openDialog(GameFunID::OUT_OF_SKY_PANEL);
    tap("btnLayer1");
    // The first heaven has several landing points and any of them is right, so the test asks
    // whether the request is one of the six.
    const Lines landings{"3099(2002, 205, 265)", "3099(2002, 216, 262)", "3099(2002, 123, 252)",
                         "3099(2002, 126, 261)", "3099(2002, 284, 253)", "3099(2002, 286, 241)"};
    EXPECT_EQ(std::count(landings.begin(), landings.end(), net.takeActions().at(0)), 1);
}

TEST_F(MapDialogTest, AHeavenWhoseLevelIsReachedWhileTheDialogStandsLightsUp) {
    enterWorld(79);
    openDialog(GameFunID::OUT_OF_SKY_PANEL);
    const Ref<PositionTween> second = find("btnLayer2")->get<PositionTween>();
    // Remembered because a tween set up again from its present position would shift its two ends.
    const std::pair<float, float> bobbed{second->from.y, second->to.y};
    ASSERT_TRUE(find("btnLayer3")->get<TextureWidget>()->isGray());

    // The attribute is set before the event, as the panel may read the hero's level when it hears
    // of the change.
    GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_LEV, 80);
    GameMain::evtMgr->dispatch(PlayerEvents::PLAYER_ATTRIBUTE_LEVEL_CHANGE, 79, 80);
    EXPECT_EQ(textsIn("layer3"), (Lines{"[ff8916]三层   清明天[-]", "[bdd6ea]等级：[-]", "[6bff1b]Lv.80[-]"}));
    EXPECT_FALSE(find("btnLayer3")->get<TextureWidget>()->isGray());
    const Ref<PositionTween> third = find("btnLayer3")->get<PositionTween>();
    EXPECT_TRUE(third->enabled());
    EXPECT_EQ(std::abs(third->to.y - third->from.y), 30);
    EXPECT_EQ(std::make_pair(second->from.y, second->to.y), bobbed) << "an isle open before bobs on as it did";
    EXPECT_TRUE(find("btnLayer4")->get<TextureWidget>()->isGray());
}

TEST_F(MapDialogTest, APathLosesADotWithEachConfirmedStep) {
    enterWorld(20, 1, 1012, 130, 110);
    const Ref<MapPanel> panel = openSmallMap();
    // A run of twenty nodes, from 130 to 150, is drawn with four dots.
    WalkLogic::instance->runPlayerTo(150, 110);
    EXPECT_EQ(countShown("btnLineDot"), 4);
    // Written directly in place of a confirmed step; settle then gives the panel its chance to see
    // the new node.
    GameMain::playerInfo->nodeX = 134;
    settle();
    EXPECT_EQ(countShown("btnLineDot"), 3);
    GameMain::playerInfo->nodeX = 138;
    settle();
    EXPECT_EQ(countShown("btnLineDot"), 3) << "a node between two dots";
    GameMain::playerInfo->nodeX = 150;
    settle();
    // Jumping from 138 to 150 drops two dots at once, so a dot must go when it has been passed,
    // not just when the hero is reported exactly on it.
    EXPECT_EQ(countShown("btnLineDot"), 1) << "the dot at 142 was passed unreported";
    // Four seconds of frames, in which the run ends and takes the last dot with it.
    for (int frame = 0; frame < 200; ++frame) FrameLoop::advance(20);
    EXPECT_EQ(countShown("btnLineDot"), 0);

    panel->setTeammatesPos({{100, 100}, {110, 110}});
    // A shorter list has to take away the surplus mark of the longer one before it.
    panel->setTeammatesPos({{100, 100}});
    EXPECT_EQ(countShown("teammate"), 1);
    panel->setTeammatesPos({});
    EXPECT_EQ(countShown("teammate"), 0) << "the team was left";
}

TEST_F(MapDialogTest, ATapOnThePictureRunsThereAndOffersTheFlight) {
    enterWorld(20, 1, 1012, 100, 114);
    openSmallMap();
    tap("imgSmallMap");
    EXPECT_TRUE(map().isAutoRuning());
    const Ref<AutoTransferInfo> target = find("btnSmallFly")->get<AutoTransferButton>()->info;
    EXPECT_EQ(target->mapID, 1012);
    // The tap hits the picture's middle, and turning picture points into nodes may round by one.
    EXPECT_NEAR(target->nodeX, 110, 1);
    EXPECT_NEAR(target->nodeY, 110, 1);
}

TEST_F(MapDialogTest, MonstersAreListedByLevelAndTheSuitedOneCanBeChosenAtOnce) {
    // Adds a low monster to the map so that the order by level is seen: 1, 12, 16, 20, 25.
    addRow("client_zr_base_monstergenerator", {{"mapid", 1003}, {"monster", 11001}, {"showposition", 1}});
    enterWorld(16, 1, 1003, 78, 122);
    openSmallMap(true);
    EXPECT_EQ(textsIn("Scroll View"),
              (Lines{"人参娃", "1级", "三尾狐", "12级", "云鹤", "16级", "山魈", "20级", "云海苍龙", "25级"}));
    tap("btnTips");
    // Green for a demand that the hero meets, here level 16 against 16; the attack below is red
    // because he falls short of it.
    EXPECT_EQ(textOf("lowestLevelNum"), "[00FF00]16[-]");
    EXPECT_EQ(textOf("lowestAttackNum"), "[FF0000]1600[-]");
    EXPECT_EQ(textOf("lowestExp"), "5.2万/小时");
    tap("btnNPC");
    EXPECT_FALSE(shows("btnToHang"));
    // Choosing a row starts the run and closes the dialog without another tap.
    tap("MapMonsterRender[1]");
    EXPECT_TRUE(map().isAutoRuning());
    EXPECT_FALSE(shows("MapDialog"));
}

TEST_F(MapDialogTest, AMonsterOfAnotherMapsTypeIsFlownToOnTheMapShown) {
    // 人参娃 is a monster of 桃溪村; a map that stands it too lists it for its own place.
    addRow("client_zr_base_monstergenerator", {{"mapid", 1003}, {"monster", 11001}, {"showposition", 1}});
    enterWorld(16, 1, 1003, 78, 122);
    openSmallMap();
    EXPECT_EQ(textOf("MapMonsterRender/txtName"), "人参娃");
    const Ref<AutoTransferInfo> target = find("MapMonsterRender/btnFly")->get<AutoTransferButton>()->info;
    EXPECT_EQ(target->mapID, 1003);
    EXPECT_EQ(target->nodeX, 98);
    EXPECT_EQ(target->nodeY, 80);
}

TEST_F(MapDialogTest, ABossMapListsBossesToGrindOn) {
    // Scripts decide which maps count as boss maps, so the test defines the function for 2009
    // alone.
    LuaMgr::DoString("function maplogicIsBossMap(id) return id == 2009 end");
    addRow("client_zr_base_monstergenerator", {{"mapid", 2009}, {"monster", 12101}, {"showposition", 1}});
    enterWorld(130, 1, 2009, 210, 260);
    openSmallMap();
    EXPECT_EQ(textOf("txtListLeftBtnName"), "小  怪");
    EXPECT_EQ(countShown("btnSmallBoss"), 1) << "the boss table's, though its spawn is shown too";
    tap("btnNPC");
    tap("MapMonsterRender");
    tap("btnToHang");
    // The run goes to the chosen monster's place, which shows that the hang button took over the
    // selected row.
    EXPECT_EQ(WalkLogic::instance->targetNodeX, 284);
}

TEST_F(MapDialogTest, AFlightToAnNPCLandsInFrontOfHim) {
    // 青玉城主 stands at (112, 92).
    enterWorld(20, 1, 1012, 100, 114);
    openSmallMap();
    tap("btnNPC");
    ASSERT_EQ(textOf("MapMonsterRender/txtName"), "青玉城主");
    ASSERT_EQ(textOf("btnSmallNPC/txtName"), "青玉城主");
    tap("btnSmallNPC");
    // The row in the list and the mark on the picture each have a fly button, and both must keep
    // to the same rules: not on the NPC's own node, within five nodes of him, and on ground that
    // can be walked.
    for (const char* fly : {"MapMonsterRender/btnFly", "btnSmallFly"}) {
        const Ref<AutoTransferInfo> target = find(fly)->get<AutoTransferButton>()->info;
        ASSERT_TRUE(target) << fly;
        EXPECT_NE(glm::ivec2(target->nodeX, target->nodeY), glm::ivec2(112, 92)) << fly;
        EXPECT_TRUE(Point2DUtils::IsInRangeNode(target->nodeX, target->nodeY, 112, 92, 5)) << fly;
        EXPECT_FALSE(map().IsBlocked(target->nodeX, target->nodeY)) << fly;
    }
}

TEST_F(MapDialogTest, AFlightToAnNPCMakesWayForTheTalk) {
    // Three nodes from the NPC at (112, 92), already near enough to talk, so the flight's target
    // is the hero's own node and no change of place will follow.
    enterWorld(20, 1, 1012, 113, 95);
    openSmallMap();
    tap("btnSmallNPC");
    const Ref<AutoTransferInfo> target = find("btnSmallFly")->get<AutoTransferButton>()->info;
    ASSERT_EQ(glm::ivec2(target->nodeX, target->nodeY), glm::ivec2(113, 95)) << "where the hero stands";
    tap("btnSmallFly");
    settle();
    EXPECT_FALSE(shows("MapDialog")) << "the talk's window would open and answer under it";
}

TEST_F(MapDialogTest, AFlightToAnNPCIsNotEndedByTheRefusalOfAnEarlierOne) {
    enterWorld(20, 1, 1012, 100, 114);
    map().SetTransferTimes(5, 0);
    openSmallMap();
    tap("btnSmallNPC");
    const Ref<AutoTransferInfo> target = find("btnSmallFly")->get<AutoTransferButton>()->info;
    // A task's wind-up, hidden under the map, asks for its flight just before the tap.
    ASSERT_TRUE(map().RequestTransfer(1012, 60, 60));
    tap("btnSmallFly");
    ASSERT_EQ(net.takeActions().size(), 2u) << "both flights asked for";
    // The answers carry just a type and a result, no target, so they have to be matched to the
    // requests in order: this refusal belongs to the task's flight and the consent after it to the
    // NPC's.
    net.receiveAction(MsgAction::ACTION_REQUEST_TRANS, {3, 2});
    net.receiveAction(MsgAction::ACTION_REQUEST_TRANS, {3, 1});
    // The landing is what closes the dialog, so the target of the second flight must have survived
    // the refusal.
    changeMap(1012, target->nodeX, target->nodeY);
    FrameLoop::advance(500);
    settle();
    EXPECT_FALSE(shows("MapDialog")) << "the landing makes way for the NPC's talk";
}

TEST_F(MapDialogTest, TheEditionUnderReviewHidesTheMerchant) {
    enterWorld(20, 1, 1012, 114, 114);
    // Set before the small map opens, since its marks and lists are filled then.
    WebParam::isAppleReviewVersion = true;
    openSmallMap();
    tap("btnNPC");
    // His neighbour still stands on the picture and in the list, which shows that one NPC was left
    // out and not the whole list.
    EXPECT_TRUE(shows("container/=欧铁匠") && shows("listPanel/=欧铁匠"));
    EXPECT_FALSE(shows("=百宝商人"));
}

}  // namespace
}  // namespace jade
