/*
 * Drives SituationLogic by task reports, direct starts and the hero's steps, and compares the
 * beats it announces with what the windows, the music and the sent packets show. The fixture notes
 * every start and end event as a line, and takeBeats hands over those since its last call. A
 * situation that belongs to a task has the id task * 1000 + count * 100 + state, so task 4008 with
 * a count of 1, ready to finish, leads to 4008102. The camera tests build on the same fixture with
 * a scene that starts when the hero walks up to a boss.
 */
#include "assets/sound/sound_mgr.h"
#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "engine/audio/audio_source.h"
#include "engine/loop/frame_loop.h"
#include "engine/render/camera.h"
#include "net/messages/util_records.h"
#include "quests/story/situation_logic.h"
#include "quests/story/situations_const.h"
#include "support/logs.h"
#include "support/quests.h"
#include "support/scene.h"
#include "ui/framework/ui_mgr.h"

namespace jade::test {
namespace {

constexpr uint64_t TASK = 4008;
constexpr int CLIENT_CONTROL = 1065;
/// Its count of kills is the step of its situations.
const std::initializer_list<Row::Entry> HUNT{{"type", 3}, {"monster1", WorldTest::WOLF}, {"amount1", 12}};

/// The story's beats as they are announced: "start 4008001", "end 4008001".
class SituationTest : public QuestTest {
public:
    SituationTest() {
        clearTable("client_situations");
        addLogic<SituationLogic>();
        for (const auto& [event, word] :
             {std::pair{SituationsEvent::SITUATIONS_STAR, "start"}, {SituationsEvent::SITUATIONS_END, "end"}}) {
            // The word is captured by an initializer as a copy of its own. It points to a literal,
            // so it stays valid after the loop has ended.
            GameMain::evtMgr->listen(event, diary.get(),
                                     [this, word = word](int id) { beats.push_back(formatText("{0} {1}", word, id)); });
        }
    }

    /// With `story` and `talk` the first line of each run; "0" is none.
    static void addSituation(int id, const char* story, const char* talk = "0",
                             std::initializer_list<Row::Entry> cells = {}) {
        // The task is taken from the id: 4008001 / 1000 is 4008. Step and status stay 0 whatever
        // the id says, unless cells set them, which matters to the checks of completion.
        const Ref<Row> row = Row::of({{"id", id},
                                      {"taskid", id / 1000},
                                      {"step", 0},
                                      {"status", 0},
                                      {"story1", story},
                                      {"story2", "0"},
                                      {"storynpc", "0"},
                                      {"talk1", talk},
                                      {"talk2", "0"},
                                      {"talknpc", "0"},
                                      {"sound", "0"},
                                      {"npcid", 0},
                                      {"npcaction", "0"}});
        // A cell of the same name replaces the default, and a new one such as story3 is added.
        for (const Row::Entry& cell : cells) row->set(cell.first, cell.second);
        addRow("client_situations", row);
    }

    // Settles first, so that beats still on their way belong to this batch and not to the next.
    Lines takeBeats() {
        settle();
        return std::exchange(beats, {});
    }

    /// What the hero has asked the server to keep in slot 100.
    Lines takeSavedScenes() {
        Lines saved;
        for (SentPacket& packet : net.takeSent()) {
            // The body is read in the order it was written: action byte, slot, text. The command
            // is compared first, so that the body of another packet is left unread.
            if (packet.cmd != CLIENT_CONTROL || packet.body.readByte() != ClientControlAction::CLIENT_BUF_ACT_SAVE)
                continue;
            // A save to another slot is passed over. As takeSent hands out the packets, whatever
            // is not collected here is gone for later calls.
            if (packet.body.readInt() == ClientControlAction::TYPE_COMPLETE_SCENE_ANIM_TASDKIDS)
                saved.push_back(packet.body.readRestString());
        }
        return saved;
    }

    // Needs the logic that the constructor adds; instance is dereferenced without a check.
    static SituationLogic& story() { return *SituationLogic::instance; }

    Ref<Object> diary = make<Object>();
    Lines beats;
};

TEST_F(SituationTest, ATaskStartsTheSituationOfItsStepAndState) {
    addTask(TASK, HUNT);
    addTask(4009);
    addSituation(4008001, "醒来");
    addSituation(4008003, "0");
    addSituation(4008102, "0");
    // A count of 10 would reach into the next task's ids.
    addSituation(4009001, "0");
    enterWorld();

    // The first situation has a line to show and stays open, so its end comes with the second
    // report, ahead of the next start. Those whose story is "0" start and end within one batch.
    const std::vector<std::pair<Record, Lines>> steps{
        {{TASK, TaskInfo::STATE_ACCEPT}, {"start 4008001"}},
        {{TASK, TaskInfo::STATE_FINISHABLE, {1}}, {"end 4008001", "start 4008102", "end 4008102"}},
        {{TASK, TaskInfo::STATE_ACCEPT, {10}}, {}},
        {{TASK, TaskInfo::STATE_FINISHED}, {"start 4008003", "end 4008003"}},
    };
    for (const auto& [record, expected] : steps) {
        report({record});
        EXPECT_EQ(takeBeats(), expected) << record.state << " " << record.progress[0];
    }

    // Row 4008003 exists, but nothing starts when it is asked for under task 4009. Asked for by
    // its id alone it plays, even though the last report has already played it once.
    story().StartSituation(4009, 0, 3, 4008003);
    EXPECT_EQ(takeBeats(), Lines{});
    story().StartSituation(4008003);
    EXPECT_EQ(takeBeats(), (Lines{"start 4008003", "end 4008003"}));
    // An id without a row is logged and otherwise ignored: no start is announced, hence no end to
    // wait for.
    story().StartSituation(4008999);
    EXPECT_EQ(takeBeats(), Lines{});
    EXPECT_TRUE(logged("situation 4008999 has no row"));
}

TEST_F(SituationTest, ANarrationHoldsTheHeroUntilItCloses) {
    addSituation(1000001, "天门已开");
    addSituation(1000002, "又见天门");
    enterWorld();

    story().StartSituation(1000001);
    EXPECT_EQ(takeBeats(), Lines{"start 1000001"});
    EXPECT_TRUE(shows("SituationAsideDialog/=天门已开"));
    EXPECT_TRUE(SituationLogic::IgnoreWalking());
    EXPECT_TRUE(SituationLogic::IgnoreSkill());

    // A new one ends the one that plays first.
    story().StartSituation(1000002);
    // The end must come before the start, or a listener would take the end of the old situation
    // for that of the new one.
    EXPECT_EQ(takeBeats(), (Lines{"end 1000001", "start 1000002"}));
    EXPECT_TRUE(shows("SituationAsideDialog/=又见天门"));

    tap("SituationAsideDialog/btnEndSituation");
    EXPECT_EQ(takeBeats(), Lines{"end 1000002"});
    EXPECT_FALSE(shows("SituationAsideDialog"));
    EXPECT_FALSE(SituationLogic::IgnoreWalking());
    // The one that was closed by hand counts as complete. 1000003 has no row and has not been
    // played.
    EXPECT_TRUE(SituationLogic::checkSituationIsComplete(1000002));
    EXPECT_FALSE(SituationLogic::checkSituationIsComplete(1000003));
}

TEST_F(SituationTest, ATalkWithoutNarrationLeavesTheHeroFree) {
    addSituation(1000005, "0", "到为师这里来");
    enterWorld();
    story().StartSituation(1000005);
    // Both beats come at once while the bubble is still on the screen: the end of such a situation
    // does not wait for its talk.
    EXPECT_EQ(takeBeats(), (Lines{"start 1000005", "end 1000005"}));
    EXPECT_TRUE(shows("SituationDialog/~到为师这里来"));
    EXPECT_FALSE(shows("SituationAsideDialog"));
    EXPECT_FALSE(SituationLogic::IgnoreWalking());
}

TEST_F(SituationTest, TheSpeakersTakeTurnsLeftAndRightAndATapTurnsTheLineAtOnce) {
    // The last speaker of the list speaks every later line.
    addSituation(1000006, "醒来", "0",
                 {{"story2", "我在哪里"}, {"story3", "天门之外"}, {"story4", "0"}, {"storynpc", "901-0"}});
    enterWorld();
    story().StartSituation(1000006);
    settle();
    // Reads the window as a player sees it: which model stands there, the name on that side and
    // the line. The side changes with the line and not with the speaker, so 青莲 is seen on the
    // right and then on the left.
    const auto speaker = [] {
        const bool left = shows("SituationAsideDialog/modelPosLeft"),
                   right = shows("SituationAsideDialog/modelPosRight");
        return formatText("{0} {1}: {2}",
                          left    ? "left"
                          : right ? "right"
                                  : "nobody",
                          textOf(left ? "SituationAsideDialog/txtNameLeft" : "SituationAsideDialog/txtNameRight"),
                          textOf("SituationAsideDialog/txtTalk"));
    };
    EXPECT_EQ(speaker(), "left 老丈: 醒来");

    tap("SituationAsideDialog/box");
    settle();
    EXPECT_EQ(speaker(), "right 青莲: 我在哪里");
    // The tap began the line's three seconds anew.
    FrameLoop::advance(2500);
    EXPECT_EQ(speaker(), "right 青莲: 我在哪里");
    // 2500 + 600 ms is just past the three seconds of the second line, so the third has been up
    // for about 100 ms.
    FrameLoop::advance(600);
    settle();
    EXPECT_EQ(speaker(), "left 青莲: 天门之外");
    // Turning a line announces nothing; the end waits for the last one.
    EXPECT_EQ(takeBeats(), Lines{"start 1000006"});

    FrameLoop::advance(3000);
    EXPECT_EQ(takeBeats(), Lines{"end 1000006"});
    EXPECT_FALSE(shows("SituationAsideDialog"));
}

TEST_F(SituationTest, TheTalkBubbleTurnsItsLinesAndGivesWayToADialog) {
    addSituation(1000007, "0", "到为师这里来", {{"talk2", "快些"}, {"talk3", "0"}, {"talknpc", "901"}});
    enterWorld();
    story().StartSituation(1000007);
    settle();
    ASSERT_TRUE(UIMgr::GetOpenedUI(GameFunID::SITUATION_TALK));
    EXPECT_EQ(textOf("SituationDialog/txtTalk"), "到为师这里来");
    // A line of the bubble lasts longer than the three seconds of a narration, but less than 4.6
    // s.
    FrameLoop::advance(4600);
    settle();
    EXPECT_EQ(textOf("SituationDialog/txtTalk"), "快些");

    // The bubble gives way at once, in the middle of its second line.
    openDialog(GameFunID::SYSTEMSET_BASE);
    EXPECT_FALSE(UIMgr::GetOpenedUI(GameFunID::SITUATION_TALK));
}

TEST_F(SituationTest, CompletionFollowsTheTask) {
    addTask(TASK, HUNT);
    addSituation(4008201, "0", "0", {{"step", 2}});
    addSituation(4008002, "0", "0", {{"status", 2}});
    addSituation(4008000, "0", "0");
    enterWorld();

    // Gives one letter for each id, in the order of the list, so that "ynn" means that 4008201
    // alone is complete.
    const auto complete = [] {
        std::string marks;
        for (const int id : {4008201, 4008002, 4008000})
            marks += SituationLogic::checkSituationIsComplete(id) ? "y" : "n";
        return marks;
    };
    EXPECT_EQ(complete(), "nnn");
    // Row 4008201 wants a count of 2 and is incomplete again at 3, so the step is matched exactly.
    // Row 4008002 wants the state ready to finish. Row 4008000 asks for neither and has to wait,
    // like the others at the end, for the finished task.
    const std::vector<std::pair<Record, std::string>> steps{
        {{TASK, TaskInfo::STATE_ACCEPT, {1}}, "nnn"},
        {{TASK, TaskInfo::STATE_ACCEPT, {2}}, "ynn"},
        {{TASK, TaskInfo::STATE_FINISHABLE, {3}}, "nyn"},
        {{TASK, TaskInfo::STATE_FINISHED, {3}}, "yyy"},
    };
    for (const auto& [record, expected] : steps) {
        hold({record});
        EXPECT_EQ(complete(), expected) << record.state << " " << record.progress[0];
    }
}

/// The sample's first map, with the hero just inside the ring of cells that starts the scene of the puppet boss.
class CameraSceneTest : public SituationTest {
public:
    static constexpr int64_t FIRST_MAP = 1001;

    // The rows must be there before a test enters the world. The monster and its animation say
    // whom the scene shows and how it moves.
    CameraSceneTest() {
        addTask(TASK);
        addSituation(4008001, "0", "0",
                     {{"appearcameraeffect", "scene_nantianmen"}, {"appearmonsterid", 1005}, {"appearanim", "magic2"}});
    }

    // One second lets the hero arrive before the next check. That is too long for a scene that may
    // be over by then.
    void stepTo(uint16_t x, uint16_t y) {
        tapNode(x, y);
        FrameLoop::advance(1000);
    }
};

TEST_F(CameraSceneTest, TheRingAroundTheBossStartsItsSceneOnce) {
    enterWorld(50, 1, FIRST_MAP, 75, 119);
    hold({{TASK, TaskInfo::STATE_ACCEPT}});
    // The hero already stands on this node, so the tap brings him no nearer, and the scene stays
    // off although the task is under way.
    stepTo(75, 119);
    EXPECT_FALSE(story().isPlay3DCameraAnimation());

    stepTo(75, 120);
    ASSERT_TRUE(story().isPlay3DCameraAnimation());
    // The server has not said yet what it keeps, which a save now would overwrite.
    EXPECT_EQ(takeSavedScenes(), Lines{});
    // The record that arrives comes first and the scene that waited for it is added behind a dash.
    story().OnSceneAnimCompleteData("4165");
    EXPECT_EQ(takeSavedScenes(), Lines{"4165-4008"});

    // The music makes way while the boss shows itself, and comes back after.
    const AudioSource& music = *SoundMgr::bgmPlayer;
    FrameLoop::advance(600);
    // The stage has to be loaded before its camera can take over, so the loads are finished
    // between the two waits.
    finishLoads();
    FrameLoop::advance(500);
    EXPECT_TRUE(GameMain::scene3DCamera->node()->activeInHierarchy());
    EXPECT_LT(music.volume(), 0.9f);
    // Long enough for the whole scene: afterwards the camera is off, the music is at full volume
    // and the hero may walk again.
    FrameLoop::advance(16000);
    EXPECT_FALSE(story().isPlay3DCameraAnimation());
    EXPECT_FALSE(GameMain::scene3DCamera->node()->activeInHierarchy());
    EXPECT_FLOAT_EQ(music.volume(), 1);
    EXPECT_FALSE(SituationLogic::IgnoreWalking());

    // Another node beside the boss, with the task unchanged: a scene that has played does not
    // start again.
    stepTo(74, 120);
    EXPECT_FALSE(story().isPlay3DCameraAnimation());
}

TEST_F(CameraSceneTest, ASceneCutShortStillBringsTheMusicBack) {
    // Its clip ends while the music is still fading out.
    addEffect("stage_in_brief", R"(<material name="sky" shader="Mobile/Skybox"/>
        <node name="stage">
          <node name="camera">
            <node name="root"/>
            <animation play="entrance">
              <clip name="entrance" wrap="once"><track node="root" position="0: 0 0 0; 0.4: 0 1 0"/></clip>
            </animation>
          </node>
          <node name="sky_box"><skybox material="sky"/></node>
        </node>)");
    // Uses the id that the constructor has already filled, and counts on this later row being the
    // one that is played.
    addSituation(4008001, "0", "0",
                 {{"appearcameraeffect", "stage_in_brief"}, {"appearmonsterid", 1005}, {"appearanim", "magic2"}});
    enterWorld(50, 1, FIRST_MAP, 75, 119);
    hold({{TASK, TaskInfo::STATE_ACCEPT}});
    const AudioSource& music = *SoundMgr::bgmPlayer;
    // Taps without the full second of stepTo, which would outlast the clip of 0.4 s and miss the
    // moment to be looked at.
    tapNode(75, 120);
    // Steps of 20 ms catch the first drop from full volume, which shows that the fade has begun
    // while the scene is still on.
    for (int step = 0; step < 100 && music.volume() == 1; ++step) FrameLoop::advance(20);
    ASSERT_LT(music.volume(), 1);
    ASSERT_TRUE(story().isPlay3DCameraAnimation());

    FrameLoop::advance(1200);
    EXPECT_FALSE(story().isPlay3DCameraAnimation());
    // The fade that was cut off must neither leave the music low nor go on pulling it down.
    EXPECT_FLOAT_EQ(music.volume(), 1);
}

TEST_F(CameraSceneTest, OnlyTheHeroWithTheTaskUnderWayTriggersIt) {
    enterWorld(50, 1, FIRST_MAP, 75, 119);
    // The hero does not have the task yet, so the node that starts the scene in the first test
    // does nothing here.
    stepTo(75, 120);
    EXPECT_FALSE(story().isPlay3DCameraAnimation());
    hold({{TASK, TaskInfo::STATE_FINISHABLE}});
    stepTo(75, 119);
    stepTo(74, 118);
    EXPECT_FALSE(story().isPlay3DCameraAnimation());
    // The arrival of the record would send off a scene that had been waiting for it. None is sent,
    // so none was noted.
    story().OnSceneAnimCompleteData("");
    EXPECT_EQ(takeSavedScenes(), Lines{});
}

}  // namespace
}  // namespace jade::test
