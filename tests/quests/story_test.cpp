// The story's windows, the guides' record, and what a new character finds of them.

#include <algorithm>

#include "combat/ui/skill_item_guide_tips.h"
#include "core/constants/game_fun_id.h"
#include "core/game_config.h"
#include "core/game_main.h"
#include "core/logic/logic_mgr.h"
#include "engine/loop/frame_loop.h"
#include "hud/notices/common_fail_tip.h"
#include "modes/bosses/challenge_boss_logic.h"
#include "modes/dungeons/dupover_success_panel.h"
#include "net/commands.h"
#include "quests/guides/guide_const.h"
#include "quests/guides/guide_logic.h"
#include "quests/guides/hotspot_mgr.h"
#include "quests/story/situation_logic.h"
#include "quests/story/situations_const.h"
#include "quests/story/special_expression_logic.h"
#include "startup/loading/load_scene_panel.h"
#include "support/logs.h"
#include "support/quests.h"
#include "support/ui.h"
#include "widgets/widget.h"
#include "world/hero/player_events.h"

namespace jade::test {
namespace {

// FALL is the task whose scene plays on the map PALACE. Its situations begin at FALL * 1000.
constexpr int PALACE = 1001, FALL = 4008;
constexpr int NARRATION = 4001001, TALK = 4001002;

// Sets up situations, guides and the special expression together, since the tests look at how they
// share the screen and the record kept by the server. Guides are kept in slot 4 and camera scenes
// in slot 100, both as ids joined by dashes. saved and queried each drain the same list of sent
// packets, so a test calls the one it needs and loses what the other would have found.
class StoryTest : public QuestTest {
protected:
    StoryTest() {
        addLogic<SituationLogic>();
        addLogic<GuideLogic>();
        addLogic<SpecialExpressionLogic>();
        // These rows leave out story2 and talk2 altogether, so a run has to end at a missing cell
        // just as it does at a "0".
        addRow("client_situations", {{"id", NARRATION}, {"story1", "醒来"}, {"storynpc", "0"}, {"sound", "0"}});
        addRow("client_situations", {{"id", TALK}, {"talk1", "跟上"}, {"talknpc", "0"}, {"sound", "0"}});
        // Id and type are the same number, so the texts in the record read alike whichever of the
        // two is written.
        for (const int type : {3, 5}) addRow("client_guide", {{"id", type}, {"type", type}});
    }

    /// The client-control saves since the last call, as "slot:text".
    Lines saved() {
        Lines lines;
        for (SentPacket& packet : net.takeSent()) {
            if (packet.cmd != Commands::MSG_CLIENTCTRLBUF) continue;
            // Every read moves on in the body, so the action byte has to be taken before the slot,
            // and the slot before the text. An action of 1 asks for a slot, and such a packet has
            // no text to note.
            const bool isQuery = packet.body.readByte() == 1;
            const std::string slot = std::to_string(packet.body.readInt());
            if (!isQuery) lines.push_back(slot + ":" + packet.body.readRestString());
        }
        return lines;
    }

    /// The slots asked for since the last call.
    Lines queried() {
        Lines slots;
        for (SentPacket& packet : net.takeSent()) {
            // The command is compared before the byte is read, so that other packets are not
            // touched.
            if (packet.cmd == Commands::MSG_CLIENTCTRLBUF && packet.body.readByte() == 1)
                slots.push_back(std::to_string(packet.body.readInt()));
        }
        return slots;
    }

    static void finishGuide(int type) { GuideLogic::Finished(Row::of({{"id", type}, {"type", type}}), true, false); }
};

TEST_F(StoryTest, ARunOfLinesEndsWhereItsLinesDoAndASituationWithoutARowIsSkipped) {
    enterWorld();
    int ended = 0;
    // Notes the last situation that ended; 0 means that none has.
    GameMain::evtMgr->listen(SituationsEvent::SITUATIONS_END, unowned([&ended](int id) { ended = id; }));

    SituationLogic::instance->StartSituation(NARRATION);
    settle();
    EXPECT_TRUE(shows("SituationAsideDialog"));
    EXPECT_TRUE(SituationLogic::IgnoreWalking());
    // A little more than the three seconds of the single line. Nobody taps, so the window has to
    // close by itself.
    FrameLoop::advance(3200);
    settle();
    EXPECT_FALSE(shows("SituationAsideDialog"));
    EXPECT_FALSE(SituationLogic::IgnoreWalking());
    EXPECT_EQ(ended, NARRATION);

    SituationLogic::instance->StartSituation(TALK);
    settle();
    EXPECT_TRUE(shows("SituationDialog"));
    // A bubble's line takes longer than a narration's; after 4.7 s it is gone as well.
    FrameLoop::advance(4700);
    settle();
    EXPECT_FALSE(shows("SituationDialog"));

    SituationLogic::instance->StartSituation(4001099);
    settle();
    EXPECT_TRUE(logged("situation 4001099 has no row"));
    // The missing row must not leave the hero held, since no end would come to let him go.
    EXPECT_FALSE(SituationLogic::IgnoreWalking());
}

TEST_F(StoryTest, AGuideFinishedBeforeTheRecordArrivesJoinsIt) {
    enterWorld();
    // Called to throw away what entering the world has sent, so that the next call shows the
    // guide's packets alone.
    saved();
    finishGuide(3);
    EXPECT_EQ(saved(), Lines{}) << "the stored record is not known yet";
    // The answer is merged with what was finished meanwhile: stored 5 and new 3 become "5-3". Had
    // 3 been saved at once, it would have replaced the stored 5.
    GuideLogic::Instance->OnQueryFinishedGuides("5");
    EXPECT_EQ(saved(), Lines{"4:5-3"});
}

TEST_F(StoryTest, AReconnectAsksAgainForTheRecordsThatNeverCame) {
    const auto asks = [](const Lines& asked, const char* slot) {
        return std::ranges::find(asked, slot) != asked.end();
    };
    enterWorld();  // which asked for both records, and takes what it sent

    // The line broke before the answers came: the new connection brings the user information again.
    runReconnectHooks();
    Lines asked = queried();
    EXPECT_TRUE(asks(asked, "4")) << "the guides' record: " << testing::PrintToString(asked);
    EXPECT_TRUE(asks(asked, "100")) << "the scenes' record: " << testing::PrintToString(asked);
    // Both answers have to arrive, since each record is asked for on its own until it is known.
    GuideLogic::Instance->OnQueryFinishedGuides("3-5");
    SituationLogic::instance->OnSceneAnimCompleteData("4165");

    runReconnectHooks();
    asked = queried();
    // A record that is known must not be fetched again, so neither slot may appear.
    EXPECT_FALSE(asks(asked, "4") || asks(asked, "100")) << "the records are known: " << testing::PrintToString(asked);
}

TEST_F(StoryTest, APointerTakenDownBeforeItOpensStaysDown) {
    enterWorld();
    HotspotMgr& spots = HotspotMgr::Instance();
    spots.RegisterHotspot("story_spot", "", nullptr, {}, GuideConst::LAYER_TYPE_SCENE_TASK,
                          GuideConst::DIR_TYPE_LEFT_DOWN);
    // This first round shows that the pointer opens within 300 ms, without which its absence at
    // the end would prove nothing.
    spots.PointerToSpot({"story_spot"});
    FrameLoop::advance(300);
    settle();
    EXPECT_TRUE(shows("GuideHotspotNewPanel"));
    spots.CloseGuideHotspotPanel();
    settle();

    // The record that says the guide was done long ago comes while its pointer waits to open.
    spots.forgetProgress();
    spots.PointerToSpot({"story_spot"});
    GuideLogic::Instance->OnQueryFinishedGuides("5");
    // The pointer has been ordered but is not open yet. Closing must also cancel the opening that
    // is pending, or it would appear 300 ms later with nobody left to take it down.
    spots.CloseGuideHotspotPanel();
    FrameLoop::advance(300);
    settle();
    EXPECT_FALSE(shows("GuideHotspotNewPanel"));
}

TEST_F(StoryTest, APointerWaitsBehindTheLoadingScreen) {
    enterWorld();
    // Show(ChangeMap) is used without a real change of map, so the source of its details is
    // replaced by one that returns an empty answer.
    LoadScenePanel::mapChange = unowned([] { return LoadScenePanel::MapChange{}; });
    HotspotMgr& spots = HotspotMgr::Instance();
    spots.RegisterHotspot("story_spot", "", nullptr, {}, GuideConst::LAYER_TYPE_SCENE_TOP_RIGHT,
                          GuideConst::DIR_TYPE_RIGHT_UP);
    spots.PointerToSpot({"story_spot"});
    FrameLoop::advance(300);
    settle();
    ASSERT_TRUE(shows("GuideHotspotNewPanel"));

    LoadScenePanel::Instance->Show(LOAD_SHOWTYPE::ChangeMap);
    FrameLoop::advance(200);
    settle();
    EXPECT_FALSE(shows("GuideHotspotNewPanel")) << "it would point through the screen at a button behind it";
    LoadScenePanel::Instance->Close();
    // Nobody asks for the pointer a second time: it was hidden and not dropped, and returns by
    // itself once the screen is free.
    FrameLoop::advance(200);
    settle();
    EXPECT_TRUE(shows("GuideHotspotNewPanel"));
}

/// A button of the main screen that a guide's pointer points at.
Ref<Node> pointAtAButton() {
    // Needs a world that has been entered, as the button hangs on the fixed UI of the main screen.
    // The node is returned so that a test can hide or move it while the pointer watches.
    const Ref<Node> button = Node::create("button", GameMain::GameFixedUI);
    HotspotMgr::Instance().RegisterHotspot("story_spot", "", button->add<Widget>(), {},
                                           GuideConst::LAYER_TYPE_SCENE_TOP_RIGHT, GuideConst::DIR_TYPE_RIGHT_UP, false,
                                           false, true);
    HotspotMgr::Instance().PointerToSpot({"story_spot"});
    // The pointer opens with a delay, so the callers check that it is there before they disturb
    // it.
    FrameLoop::advance(300);
    settle();
    return button;
}

TEST_F(StoryTest, APointerWaitsWhileItsButtonIsHidden) {
    enterWorld();
    const Ref<Node> button = pointAtAButton();
    ASSERT_TRUE(shows("GuideHotspotNewPanel"));

    button->setActive(false);
    FrameLoop::advance(200);
    settle();
    EXPECT_FALSE(shows("GuideHotspotNewPanel")) << "it would point at the place where the button was";
    // The button returns without being registered again, so the pointer has to keep hold of it
    // while it is hidden.
    button->setActive(true);
    FrameLoop::advance(200);
    settle();
    EXPECT_TRUE(shows("GuideHotspotNewPanel"));
}

TEST_F(StoryTest, APointerWaitsWhileItsButtonIsOffTheScreen) {
    enterWorld();
    const Ref<Node> button = pointAtAButton();
    ASSERT_TRUE(shows("GuideHotspotNewPanel"));

    // As the task lines slide out with a folded tracker, a little of their edge left at the screen's.
    const Vec3 place = button->localPosition();
    // Moves the button left by one width of the screen, with the pixels turned into units of the
    // scaled UI. The node stays active, so its place alone has to tell that it is out of sight.
    button->setLocalPosition(place - Vec3(GameConfig::PIXEL_WIDTH / GameConfig::REAL_UI_SCALE, 0, 0));
    FrameLoop::advance(200);
    settle();
    EXPECT_FALSE(shows("GuideHotspotNewPanel")) << "it would point at the bare map";
    button->setLocalPosition(place);
    FrameLoop::advance(200);
    settle();
    EXPECT_TRUE(shows("GuideHotspotNewPanel"));
}

TEST_F(StoryTest, APointerWaitsWhileATipCoversItsButton) {
    enterWorld();
    // The tip reads its text and its sources from this row, so item 777 has to exist before Show
    // is called.
    addRow("client_itemresource", Row::of({{"id", 777}, {"note", "强化石"}, {"linktype", "1|2"}}));
    pointAtAButton();
    ASSERT_TRUE(shows("GuideHotspotNewPanel"));

    // The sources of a missing stone open over the window whose button the guide asks for.
    SkillItemGuideTips::Show(777, {});
    FrameLoop::advance(200);
    settle();
    EXPECT_FALSE(shows("GuideHotspotNewPanel")) << "it would point through the tip at a button that takes no tap";
    // Closes the tip as a player would. The pointer then returns without a new order.
    tap("ItemGuideTips/btnClose");
    FrameLoop::advance(200);
    settle();
    EXPECT_TRUE(shows("GuideHotspotNewPanel"));

    // A button of the covering tip itself stays pointed at.
    HotspotMgr& spots = HotspotMgr::Instance();
    // Clears the first pointer, so that the last check cannot be met by the one that aims at the
    // main screen.
    spots.CloseGuideHotspotPanel();
    SkillItemGuideTips::Show(777, {});
    settle();
    spots.forgetProgress();
    // The name is registered anew, now for the tip's own close button. That button can be found
    // only while the tip is open, hence the order of Show, settle and this call.
    spots.RegisterHotspot("story_spot", "", find("ItemGuideTips/btnClose")->get<Widget>(), {},
                          GuideConst::LAYER_TYPE_DIALOG, GuideConst::DIR_TYPE_RIGHT_UP, false, false, true);
    spots.PointerToSpot({"story_spot"});
    FrameLoop::advance(300);
    settle();
    EXPECT_TRUE(shows("GuideHotspotNewPanel"));
}

TEST_F(StoryTest, APointerWaitsUnderTheOutcomeOfARun) {
    enterWorld();
    pointAtAButton();
    ASSERT_TRUE(shows("GuideHotspotNewPanel"));
    // Their masks dim the screen and take the taps until they are tapped away.
    struct Outcome {
        // The name is the window's path for shows and also labels a failure. Opening and closing
        // are functions because the two windows are reached in different ways.
        const char* name;
        std::function<void()> show, close;
    };
    const Outcome outcomes[] = {
        {"DupoverSuccessPanel", [] { DupoverSuccessPanel::instance()->ShowSuccessPanel("蓬莱仙岛", 3, 6, {}, {}); },
         [] { DupoverSuccessPanel::opened()->Close(); }},
        {"CommonFailTip", [] { CommonFailTip::Instance()->Open(); }, [] { CommonFailTip::Instance()->Close(); }}};
    // Each round has to end with the pointer back on the screen, because the next one begins by
    // hiding it again.
    for (const auto& [name, show, close] : outcomes) {
        show();
        FrameLoop::advance(200);
        settle();
        // Without the outcome on the screen, the check for a missing pointer would say nothing
        // about its mask.
        ASSERT_TRUE(shows(name));
        EXPECT_FALSE(shows("GuideHotspotNewPanel")) << name << ": its mask takes the tap that the pointer asks for";
        close();
        FrameLoop::advance(200);
        settle();
        EXPECT_TRUE(shows("GuideHotspotNewPanel")) << name;
    }
}

TEST_F(StoryTest, APointerPlacedInAWindowWaitsWhileATipCoversIt) {
    addLogic<ChallengeBossLogic>();
    enterWorld();
    addRow("client_itemresource", Row::of({{"id", 777}, {"note", "强化石"}, {"linktype", "1|2"}}));
    // The BOSS window's 点击个人 is placed in the window by its place alone, with no button named.
    openDialog(GameFunID::CHALLENGE_BOSS_BASE);
    settle();
    // This spot is not registered by the test; the BOSS window has to be open and settled before
    // the pointer can find its place in it.
    HotspotMgr::Instance().PointerToSpot({GuideConst::CHALLENGE_BOSS_TOGGLE_DREAMBOSS});
    FrameLoop::advance(300);
    settle();
    ASSERT_TRUE(shows("GuideHotspotNewPanel"));

    SkillItemGuideTips::Show(777, {});
    FrameLoop::advance(200);
    settle();
    // There is no button here whose cover could be tested, so the place itself has to be seen as
    // covered.
    EXPECT_FALSE(shows("GuideHotspotNewPanel")) << "it pointed through the tip, dimmed by its mask";
    tap("ItemGuideTips/btnClose");
    FrameLoop::advance(200);
    settle();
    EXPECT_TRUE(shows("GuideHotspotNewPanel"));
}

TEST_F(StoryTest, APointerFollowsItsButtonThatWasStillSliding) {
    enterWorld();
    const Ref<Node> button = Node::create("button", GameMain::GameFixedUI);
    button->add<Widget>()->setSize(80, 80);
    HotspotMgr& spots = HotspotMgr::Instance();
    // Registered without the further flags that pointAtAButton passes; the pointer has to follow
    // its button here too.
    spots.RegisterHotspot("story_spot", "", button->get<Widget>(), {}, GuideConst::LAYER_TYPE_SCENE_OTHER,
                          GuideConst::DIR_TYPE_RIGHT_DOWN);
    spots.PointerToSpot({"story_spot"});
    FrameLoop::advance(300);
    settle();
    ASSERT_TRUE(shows("GuideHotspotNewPanel"));
    // Both places are noted after the pointer has opened, as the starting points for the
    // comparison of the two moves.
    const Vec3 buttonBefore = button->position(), pointerBefore = find("GuideHotspotNewPanel")->position();

    // The main screen's edge slides back in after a talk, with the button on it.
    button->setLocalPosition(button->localPosition() + Vec3(0, -240, 0));
    FrameLoop::advance(200);
    settle();
    const Vec3 pointerMoved = find("GuideHotspotNewPanel")->position() - pointerBefore;
    // Compares how far each has moved and not where they stand, since the pointer sits at some
    // distance from its button. World positions are used on both sides, so the scale of the UI
    // cancels out.
    EXPECT_LT(glm::distance(pointerMoved, button->position() - buttonBefore), 0.001f)
        << "it would point at the place where the button stood when it opened";
}

TEST_F(StoryTest, AnEarlySceneJoinsTheStoredRecordAndAMissingStageEndsIt) {
    addMap(PALACE);
    addTask(FALL);
    // 4008 * 1000 + 1 is the situation of the task once it is accepted. Its stage is one that
    // cannot be loaded.
    addRow("client_situations", {{"id", FALL * 1000 + 1}, {"appearcameraeffect", "nowhere"}});
    enterWorld(50, 1, PALACE, 75, 120);
    hold({{FALL, TaskInfo::STATE_ACCEPT}});
    saved();
    // Sends the event of a moving hero with the place where he already stands, so the check for
    // the scene runs without a walk.
    GameMain::evtMgr->dispatch(PlayerEvents::PLAYER_MOVING, hero().position());
    // The scene counts as playing from its trigger on, before the stage has been loaded, so a
    // failed load has something to undo.
    EXPECT_TRUE(SituationLogic::instance->isPlay3DCameraAnimation());
    EXPECT_EQ(saved(), Lines{}) << "the stored record is not known yet";
    // The scene that came too early is added behind the stored 4165 and both are saved in one
    // text.
    SituationLogic::instance->OnSceneAnimCompleteData("4165");
    EXPECT_EQ(saved(), Lines{"100:4165-4008"});

    FrameLoop::advance(600);
    settle();
    // The failed load is reported with the stage's name, and the scene still ends and lets the
    // hero go instead of holding him for good.
    EXPECT_TRUE(faulted("nowhere"));
    EXPECT_FALSE(SituationLogic::instance->isPlay3DCameraAnimation());
    EXPECT_FALSE(SituationLogic::IgnoreWalking());
}

TEST_F(StoryTest, ANewCharacterFindsNothingOfTheLastOnesStoryAndListensOnce) {
    enterWorld();
    // Leaves a trace in each part that keeps a state of its own: a finished spot, a known guides'
    // record and a narration that is still open.
    HotspotMgr::Instance().RegisterHotspot("story_spot", "", nullptr, {}, 1, 1);
    HotspotMgr::Instance().SetHotspotCompleted("story_spot");
    GuideLogic::Instance->OnQueryFinishedGuides("3");
    SituationLogic::instance->StartSituation(NARRATION);
    settle();
    // Counted while the first character is in the world, as the measure for the second login.
    const size_t listeners = GameMain::evtMgr->listenerCount();

    // The reset has to clear the spot, free the hero and close the window before the next
    // character comes in.
    GameMain::logicMgr->ResetLoginState();
    settle();
    EXPECT_FALSE(HotspotMgr::Instance().IsHotspotCompleted("story_spot"));
    EXPECT_FALSE(SituationLogic::IgnoreWalking());
    EXPECT_FALSE(shows("SituationAsideDialog"));
    runLoginHooks();
    // Fewer listeners are fine, as the narration is over. More would mean that the second login
    // had added its own beside the old ones, and each event would then be handled twice.
    EXPECT_LE(GameMain::evtMgr->listenerCount(), listeners);
    saved();
    // If the 3 of the last character were still taken for a known record, this would save "4:3-5"
    // in the new one's name.
    finishGuide(5);
    EXPECT_EQ(saved(), Lines{}) << "the new character's record is not known yet";
}

}  // namespace
}  // namespace jade::test
