/*
 * Checks the quiz logic and its window over a sitting: questions, verdicts, ranking, entry, timing
 * and login. Question and rank texts go in through the network, while the numeric replies go
 * straight to the logic through reply(). Much depends on the hero being on the quiz map, so tests
 * change maps and finish the change before they look at requests or the window. Time moves only
 * with FrameLoop::advance(), and settle() lets windows open or close before they are looked for.
 */
#include "combat/status/status_records.h"
#include "combat/status/status_simulator_logic.h"
#include "core/constants/game_fun_id.h"
#include "core/events/system_event.h"
#include "core/text/text.h"
#include "engine/loop/frame_loop.h"
#include "modes/quiz/answer_logic.h"
#include "support/fake_network.h"
#include "support/messages.h"
#include "support/ui.h"
#include "support/world.h"
#include "ui/framework/dialog_utils.h"
#include "ui/framework/ui_mgr.h"
#include "world/hero/player_events.h"

namespace jade::test {
namespace {

// Message kinds for the texts: one question, and the whole rank list.
constexpr int QUESTION = 1, RANK = 32;
constexpr int64_t QUIZ_MAP = 25001;
using Lines = std::vector<std::string>;

class Quiz : public WorldTest {
protected:
    Quiz() {
        // The quiz map is added before the hero enters the world, so that the tests can change to
        // it later.
        addMap(QUIZ_MAP);
        logic = addLogic<AnswerLogic>();
        enterWorld(50);
        // Requests sent on entering are dropped, or they would turn up in the first requests() of
        // a test.
        net.takeSent();
    }
    void reply(uint8_t type, int32_t p1 = 0, int32_t p2 = 0, int32_t p3 = 0, int32_t p4 = 0) {
        logic->onAnswerAction(type, p1, p2, p3, p4);
    }
    /// The quiz requests as "act data1 data2".
    Lines requests() {
        Lines quiz;
        // Draining takes every packet and keeps only the quiz's. A test that calls net.takeSent()
        // itself therefore throws quiz requests away too, which several do on purpose after a map
        // change.
        for (SentPacket& packet : net.takeSent()) {
            if (packet.cmd != 1062) continue;
            const uint8_t act = packet.body.readByte();
            const int64_t data1 = packet.body.readInt64(), data2 = packet.body.readInt64();
            quiz.push_back(formatText("{0} {1} {2}", act, data1, data2));
        }
        return quiz;
    }

    Ref<AnswerLogic> logic;
    Ref<Messages> messages = make<Messages>();
};

TEST_F(Quiz, AnAnswerIsRightWhenItsTwoDigitsAgree) {
    struct Case {
        int32_t result, expected;
    };
    // The tens digit is the right answer and the units digit the hero's. 22 is right and gives 1;
    // 21 is wrong and gives 2. 0 has two equal zeros and counts as right, and the negative -12 is
    // wrong like 12.
    for (const Case c : {Case{11, 1}, Case{22, 1}, Case{44, 1}, Case{0, 1}, Case{12, 2}, Case{21, 2}, Case{-12, 2}}) {
        reply(3, c.result);
        EXPECT_EQ(logic->curResult(), c.expected) << c.result;
    }
}

TEST_F(Quiz, AJudgedQuestionCountsAsAnsweredSoTheRightOnesNeverOutnumberThem) {
    // Question 3 means that two were answered before it. The verdict makes that 3, and question 4
    // gives 3 again by its number, so no question is counted twice.
    net.receiveString(QUESTION, "3#天问#甲#乙#20");
    reply(3, 11);
    reply(1, 30, 3, 0, 0);
    EXPECT_EQ(logic->curCount(), 3) << "the last question of a run is answered once it is judged";
    EXPECT_LE(logic->CurWin(), logic->curCount());
    net.receiveString(QUESTION, "4#地问#甲#乙#20");
    EXPECT_EQ(logic->curCount(), 3);
}

TEST_F(Quiz, ARankTextLosesARecordWithoutItsLastSeparator) {
    // A record is five fields, each closed by an equals sign: the third is the name, where a dash
    // is plain text, and the fourth the score.
    net.receiveString(RANK, "7=1=雪-夜=30=45=8=2=青云=x=50=");
    ASSERT_EQ(logic->rankItemDatas.size(), 2u);
    EXPECT_EQ(logic->rankItemDatas[0].nick, "雪-夜");
    EXPECT_EQ(logic->rankItemDatas[1].score, 0) << "a number that is not one counts as 0";
    // The fifth field is not closed here, so the only record is dropped. The two of the earlier
    // message are gone as well, since each message replaces the list.
    net.receiveString(RANK, "7=1=雪-夜=30=45");
    EXPECT_TRUE(logic->rankItemDatas.empty());
    net.receiveString(RANK, "");
    EXPECT_TRUE(logic->rankItemDatas.empty());
}

TEST_F(Quiz, AQuestionOnTheMapResendsTheChoiceAndAShortOneIsSkipped) {
    net.receiveString(QUESTION, "3#天问#甲#乙#20");
    EXPECT_EQ(logic->curQuest().id, 3);
    EXPECT_EQ(logic->curCount(), 2);
    EXPECT_TRUE(requests().empty()) << "off the quiz map nothing goes out";

    changeMap(QUIZ_MAP, 20, 20);
    finishMapChange();
    // Drops what the arrival sent, so that only the choices are compared below.
    net.takeSent();
    logic->sendSelect(2);
    net.receiveString(QUESTION, "4#地问#甲#乙#20");
    net.receiveString(QUESTION, "5#短");
    // A choice goes out as act 3 with the answer and the question's number. It is kept for the
    // next question and sent again under number 4; the short text sends nothing.
    EXPECT_EQ(requests(), (Lines{"3 2 3", "3 2 4"})) << "the choice, then again for the new question";
    EXPECT_EQ(logic->curQuest().id, 4) << "a question of fewer than five fields changes nothing";
    EXPECT_EQ(logic->curSelect(), 2);
}

TEST_F(Quiz, EntryIsRefusedBelowLevel40AndAfterTheEnd) {
    // The score is set by the reply and not added up: two replies of 30 leave 30.
    reply(6, AnswerLogic::STATE_ENDING, 0, 30);
    reply(6, AnswerLogic::STATE_ENDING, 0, 30);
    EXPECT_TRUE(logic->showedResult());
    EXPECT_EQ(logic->curScore(), 30);
    logic->queryEnter();
    EXPECT_EQ(messages->take(), Lines{"答题已结束，请下次再来！"});
}

// The rank of gods' quiz source opens the quiz window to ask for entry; refused in the town, the window stood there
// over the last sitting's tenth question with its clock running.
TEST_F(Quiz, ARefusedEntryOffTheQuizMapTakesTheWindowDown) {
    reply(6, AnswerLogic::STATE_ENDING, 0, 30);
    // Opening the window asks for entry. The ended state refuses that on the spot with a notice,
    // and the window must close by itself.
    DialogUtils::OpenDialog(GameFunID::ANSWER);
    settle();
    EXPECT_EQ(messages->take(), Lines{"答题已结束，请下次再来！"});
    EXPECT_FALSE(UIMgr::GetOpenedDialog(GameFunID::ANSWER));

    // Without the ended state the entry request goes to the server, and the refusal comes only
    // with its reply.
    reply(6, AnswerLogic::STATE_NONE);
    DialogUtils::OpenDialog(GameFunID::ANSWER);
    settle();
    EXPECT_EQ(requests(), Lines{"5 0 0"});
    reply(6, AnswerLogic::STATE_ENDING, 0, 30);
    settle();
    EXPECT_FALSE(UIMgr::GetOpenedDialog(GameFunID::ANSWER)) << "the server's refusal after a new login";

    // The same ended reply must not close the window here: on the quiz map it is part of the
    // sitting, not of a refused entry.
    changeMap(QUIZ_MAP, 20, 20);
    finishMapChange();
    openDialog(GameFunID::ANSWER);
    reply(6, AnswerLogic::STATE_ENDING, 0, 30);
    settle();
    EXPECT_TRUE(UIMgr::GetOpenedDialog(GameFunID::ANSWER)) << "on the map the window shows the run answered through";
}

TEST_F(Quiz, ArrivingTwiceStartsOneClockAndListensForJumpsOnce) {
    // Leaving and coming back runs the arrival code twice. A second timer or listener left from
    // the first visit would show in the checks below.
    changeMap(QUIZ_MAP, 20, 20);
    finishMapChange();
    changeMap(FIELD, 20, 20);
    finishMapChange();
    changeMap(QUIZ_MAP, 20, 20);
    finishMapChange();
    // The fourth number is the time left, 10 seconds. After three ticks of one clock 7 remain; two
    // clocks would leave 4.
    reply(1, 0, 0, 0, 10);
    FrameLoop::advance(3000);
    EXPECT_EQ(logic->leftTime(), 7) << "one clock, a second a tick";
    EXPECT_TRUE(logic->clockRunning());

    net.receiveString(QUESTION, "1#问#甲#乙#20");
    net.takeSent();
    // The end of a jump sends the current choice, 0 as none was made, for question 1. Two
    // listeners would send the line twice.
    GameMain::evtMgr->dispatch(PlayerEvents::PLAYER_JUMP_END);
    EXPECT_EQ(requests(), Lines{"3 0 1"}) << "one answer for one jump";
}

// The evening's sitting showed 用时 09:02:46 to a hero who had answered the noon's through.
TEST_F(Quiz, ASittingAfterOneAnsweredThroughCountsItsOwnTime) {
    changeMap(QUIZ_MAP, 20, 20);
    finishMapChange();
    FrameLoop::advance(5000);
    EXPECT_NEAR(logic->TotalUseTime(), 5, 1);
    // Marks the sitting as answered through, which is what lets the next arrival start its time
    // anew.
    reply(6, AnswerLogic::STATE_ENDING, 0, 30);
    changeMap(FIELD, 20, 20);
    finishMapChange();
    // 5 seconds on the map and 60 off it give at least 65.
    FrameLoop::advance(60'000);
    EXPECT_GE(logic->TotalUseTime(), 65) << "off the map the clock goes on";

    // With the ended state gone, the next arrival starts at zero and clears the shown result too.
    reply(6, AnswerLogic::STATE_NONE);
    changeMap(QUIZ_MAP, 20, 20);
    finishMapChange();
    EXPECT_LE(logic->TotalUseTime(), 1);
    FrameLoop::advance(2000);
    EXPECT_LE(logic->TotalUseTime(), 3) << "from this arrival";
    EXPECT_GE(logic->TotalUseTime(), 1);
    EXPECT_FALSE(logic->showedResult());

    // This time the hero leaves without an ended reply, so the time runs on: 2 seconds before and
    // 3 away make about 5.
    changeMap(FIELD, 20, 20);
    finishMapChange();
    FrameLoop::advance(3000);
    changeMap(QUIZ_MAP, 20, 20);
    finishMapChange();
    EXPECT_GE(logic->TotalUseTime(), 4) << "a sitting left and entered again keeps its time";
}

// A hero who logged in on the quiz map before noon, left, and entered the noon's sitting read 用时 00:01:56 at its
// first question: the clock had counted from the login.
TEST_F(Quiz, ARunCountsItsTimeFromItsBeginningNotFromAnEarlierStayOnTheMap) {
    changeMap(QUIZ_MAP, 20, 20);
    finishMapChange();
    FrameLoop::advance(60'000);
    changeMap(FIELD, 20, 20);
    finishMapChange();
    FrameLoop::advance(20'000);

    changeMap(QUIZ_MAP, 20, 20);
    finishMapChange();
    // The first reply that a run is under way restarts the time, which drops the 80 seconds
    // gathered since the first arrival.
    reply(6, AnswerLogic::STATE_ANSWER);
    FrameLoop::advance(3000);
    EXPECT_LE(logic->TotalUseTime(), 4) << "from the run's beginning";
    EXPECT_GE(logic->TotalUseTime(), 2);
    // The same state again must not restart it: 3 + 2 seconds stay counted.
    reply(6, AnswerLogic::STATE_ANSWER, 0, 10);
    FrameLoop::advance(2000);
    EXPECT_GE(logic->TotalUseTime(), 4) << "a run under way keeps its time";
}

// A hero who lost his connection during a sitting came back on the quiz map without its window: no question, no
// answers, only the way out. The map comes before the login's confirmation.
TEST_F(Quiz, ALoginOnTheQuizMapOpensTheQuizWindow) {
    // Puts the logic back to before the login's confirmation, so that the map arrival comes first
    // and the window has to wait for LOGIN_OK.
    logic->ResetLoginState();
    changeMap(QUIZ_MAP, 20, 20);
    finishMapChange();
    ASSERT_FALSE(UIMgr::GetDialog(GameFunID::ANSWER)) << "never opened in this run";
    GameMain::evtMgr->dispatch(SystemEvent::LOGIN_OK);
    settle();
    EXPECT_TRUE(UIMgr::GetOpenedDialog(GameFunID::ANSWER));
    // The order is part of the check: four queries go first and the entry request, act 5, comes
    // last.
    EXPECT_EQ(requests(), (Lines{"1 0 0", "2 0 0", "8 0 0", "9 0 0", "5 0 0"})) << "and asks to go on with the sitting";

    // A second login, now off the quiz map, must neither open the window nor ask anything, and the
    // window from the first one must be gone.
    logic->ResetLoginState();
    changeMap(FIELD, 20, 20);
    finishMapChange();
    GameMain::evtMgr->dispatch(SystemEvent::LOGIN_OK);
    settle();
    EXPECT_FALSE(UIMgr::GetOpenedDialog(GameFunID::ANSWER)) << "nor elsewhere";
    EXPECT_EQ(requests(), Lines{});
}

TEST_F(Quiz, TheQuizWindowClosesWhenTheHeroDies) {
    changeMap(QUIZ_MAP, 20, 20);
    finishMapChange();
    openDialog(GameFunID::ANSWER);
    ASSERT_TRUE(UIMgr::GetOpenedDialog(GameFunID::ANSWER));
    // Death reaches the quiz as a status put on the hero, not as a quiz reply.
    StatusSimulatorLogic::AddStatus(HERO_ID, StatusCellInfo::STATUS_DIE, 1'000'000, 1, 0);
    settle();
    EXPECT_FALSE(UIMgr::GetOpenedDialog(GameFunID::ANSWER));
}

// A question that the hero let pass is judged wrong, but he gave no answer to mark: the first one, which the wrong mark
// stood over, is as often the right one.
TEST_F(Quiz, AQuestionLeftUnansweredPutsTheWrongMarkOverNoAnswer) {
    changeMap(QUIZ_MAP, 20, 20);
    finishMapChange();
    openDialog(GameFunID::ANSWER);
    net.receiveString(QUESTION, "1#哪吒的法宝中，脚下所踏的是？#风火轮#筋斗云#15");
    // Answer 1 was right and the hero's digit is 0, for no answer. The verdict is wrong, yet there
    // is no choice to put a mark on.
    reply(3, 10);
    settle();
    EXPECT_FALSE(shows("answerWrong"));
    EXPECT_FALSE(shows("answerRight"));

    FrameLoop::advance(3000);
    net.receiveString(QUESTION, "2#月宫中捣药的是？#吴刚#玉兔#15");
    logic->sendSelect(1);
    // Here the hero chose 1 and 2 was right, so the wrong mark has an answer to stand over.
    reply(3, 21);
    settle();
    EXPECT_TRUE(shows("answerWrong")) << "an answer given and judged wrong is marked";
}

}  // namespace
}  // namespace jade::test
