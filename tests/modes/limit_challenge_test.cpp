/*
 * Checks the limit challenge mode from its level IDs and sweep arithmetic up to its popups and
 * tab. The fixture logs in, enters a town and drains the first requests. Tests then answer as the
 * server would through reply() or mode(), and takeLimit() turns the requests that follow into
 * lines of text. Popups and panels appear only after settle(), and countdowns move only with
 * pass(), so the order of these calls matters in the interface tests.
 */
#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "hud/notices/common_fail_tip.h"
#include "modes/challenges/limit_challenge_logic.h"
#include "modes/challenges/limit_challenge_panel.h"
#include "modes/challenges/limit_challenge_popups.h"
#include "modes/dungeon_fixture.h"
#include "support/core.h"
#include "support/ui.h"
#include "ui/framework/dialog_utils.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

using namespace test;

// Requests and replies share this command number; the first byte of the body tells them apart by
// act.
constexpr int16_t LIMITCHALLENGE = 1129;
constexpr int TOWN = 1012, FIRST_ARENA = 25014;

class LimitChallenge : public DungeonService {
protected:
    LimitChallenge() {
        limit = addLogic<LimitChallengeLogic>();
        changeMap(TOWN, 100, 100);
        finishMapChange();
        // Entering the map sets off the login's mode queries. They and any notices are dropped
        // here, so that a test sees only what it causes itself.
        takeLimit();
        messages.take();
    }

    /// "act a b c d" of every request, which is always 33 bytes.
    Lines takeLimit() {
        Lines lines;
        // takeSent() empties the whole queue, so packets of other commands are lost here as well
        // as skipped.
        for (SentPacket& packet : net.takeSent()) {
            if (packet.cmd != LIMITCHALLENGE) continue;
            // One byte for the act and four 8-byte numbers: 1 + 4 * 8 = 33.
            EXPECT_EQ(packet.body.bytesAvailable(), 33);
            std::string line = toText(packet.body.readByte());
            for (int k = 0; k < 4; ++k) line += " " + toText(packet.body.readInt64());
            lines.push_back(line);
        }
        return lines;
    }
    // A reply has three numbers and a text where a request has four numbers. For act 3 the order
    // is swept, best, server mode, while mode() takes the mode first and the best before the
    // swept.
    void reply(uint8_t act, int64_t a, int64_t b, int64_t c, std::string_view text = {}) {
        net.receive(LIMITCHALLENGE, bytes().writeByte(act).writeInt64(a).writeInt64(b).writeInt64(c).writeString(text));
    }
    /// The server's mode numbers are 1..3.
    void mode(int serverMode, int best, int swept) { reply(3, swept, best, serverMode); }

    Ref<LimitChallengeLogic> limit;
};

TEST_F(LimitChallenge, LevelIdsConvertBothWaysAtTheEndsOfEachMode) {
    for (const auto& [level, mode, id] : {std::tuple{1, 0, 20001001},
                                          {40, 0, 20001040},
                                          {1, 1, 20002001},
                                          {50, 1, 20002050},
                                          {1, 2, 20003001},
                                          {60, 2, 20003060}}) {
        // The ID is 20001000 + mode * 1000 + level, with modes from 0 and levels from 1: level 50
        // of mode 1 gives 20002050.
        EXPECT_EQ(LimitChallengeLogic::ConvertToLevelId(level, mode), id);
        EXPECT_EQ(LimitChallengeLogic::GetModeByLevelId(id), mode);
        EXPECT_EQ(LimitChallengeLogic::GetLevelByLevelId(id), level);
    }
}

TEST_F(LimitChallenge, AsksTheModesAtLoginAndTheLevelsOfAModeOnItsFirstReply) {
    EXPECT_EQ(takeLimit(), Lines{}) << "asked at the login, which the fixture took";
    mode(1, 15, 3);
    const Lines asked = takeLimit();
    // Eleven levels at two requests each make 22. They go from the best level downwards, act 1
    // before act 2 for each.
    ASSERT_EQ(asked.size(), 22u) << "levels 15 down to 5, each passes and killers";
    EXPECT_EQ(asked.front(), "1 20001015 0 0 0");
    EXPECT_EQ(asked[1], "2 20001015 0 0 0");
    EXPECT_EQ(asked.back(), "2 20001005 0 0 0");
    mode(1, 15, 4);
    EXPECT_EQ(takeLimit(), Lines{}) << "once a login or day";
    mode(2, 0, 0);
    EXPECT_EQ(takeLimit(), Lines{}) << "nothing passed, nothing to ask";

    // An explicit query is not held back by the once-a-day rule and asks all three modes, numbered
    // from 1 as the server does.
    limit->QueryAllModeInfo();
    EXPECT_EQ(takeLimit(), (Lines{"3 1 0 0 0", "3 2 0 0 0", "3 3 0 0 0"}));
}

TEST_F(LimitChallenge, WorksOutWhatEachModeOffers) {
    struct Case {
        int mode0Best, mode0Swept, mode1Best, heroLevel;
        // A sweep starts at max(best - 10, 0) + swept + 1 if that is not above the best, else it
        // is -1. Best 15 with 3 swept gives 5 + 3 + 1 = 9; with 10 swept it gives 16, so nothing
        // is left. The target is then best + 1, even 41 after the last level. For mode 1, -3 means
        // that both the hero's level and mode 0's best fall short, -2 only the hero's level, -1
        // only the best.
        int max0, sweep0, target0, max1;
    };
    // The hero is 50 in the fixture; mode 1 needs 80 and mode 0's best 25.
    for (const Case& c :
         {Case{0, 0, 0, 50, 0, -1, 1, -3}, Case{5, 0, 0, 50, 5, 1, 1, -3}, Case{5, 5, 0, 50, 5, -1, 6, -3},
          Case{15, 3, 0, 50, 15, 9, 9, -3}, Case{15, 10, 0, 50, 15, -1, 16, -3}, Case{40, 10, 0, 50, 40, -1, 41, -2},
          Case{24, 0, 0, 90, 24, 15, 15, -1}, Case{25, 0, 7, 90, 25, 16, 16, 7}, Case{25, 0, 7, 50, 25, 16, 16, -2}}) {
        // All cases run on one logic object, so each sets the hero's level and both modes anew;
        // otherwise the case before would show through.
        GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_LEV, c.heroLevel);
        mode(1, c.mode0Best, c.mode0Swept);
        mode(2, c.mode1Best, 0);
        SCOPED_TRACE(toText(c.mode0Best) + " " + toText(c.mode0Swept) + " " + toText(c.heroLevel));
        EXPECT_EQ(limit->GetModeMaxChanllenged(0), c.max0);
        EXPECT_EQ(limit->GetModeCanSweep(0), c.sweep0);
        EXPECT_EQ(limit->GetModeCanSweepOrChallenge(0), c.target0);
        EXPECT_EQ(limit->GetModeMaxChanllenged(1), c.max1);
    }
}

TEST_F(LimitChallenge, TheSweepNoticeCountsOnlySweepsThatCanBeMade) {
    mode(1, 3, 3);
    EXPECT_FALSE(limit->sweepedNotify()) << "best 3 with 3 used has nothing left to sweep";
    mode(1, 15, 3);
    EXPECT_TRUE(limit->sweepedNotify());
    // Ten sweeps a day less 3 used leave 7, which are levels 9 to 15.
    EXPECT_EQ(limit->sweepedNotifyCount(), 7);
    mode(1, 5, 0);
    EXPECT_EQ(limit->sweepedNotifyCount(), 5) << "five passed levels make five sweeps, not ten";
}

TEST_F(LimitChallenge, ReadsAwardTexts) {
    // Pairs are split by bars and fields by spaces. The first count of an ID wins, so 101 stays at
    // 5, and entries without two numbers add nothing.
    const LimitChallengeAwards reply = LimitChallengeLogic::parseReplyAwards("101 5|202 1|101 9|bad|7 x|");
    EXPECT_EQ((std::vector<std::pair<int, int>>(reply.begin(), reply.end())),
              (std::vector<std::pair<int, int>>{{101, 5}, {202, 1}}));
    LimitChallengeAwards table;
    for (const char* entry : {"101*5", "202", "0*3", "", "1*2*3", "x*4"}) {
        // One entry is read per call and added to the same table. A lone ID counts as one piece,
        // while a zero ID, an empty entry, three fields or a non-number add nothing.
        LimitChallengeLogic::processPrizeStr(entry, table);
    }
    EXPECT_EQ((std::vector<std::pair<int, int>>(table.begin(), table.end())),
              (std::vector<std::pair<int, int>>{{101, 5}, {202, 1}}));
}

TEST_F(LimitChallenge, AWinShowsTheTimeUsedAndGoesOnByItselfOnce) {
    // The level is raised well above the fixture's 50 so that going on to the next level is not
    // refused for it.
    GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_LEV, 120);
    mode(1, 0, 0);
    // The start reply names the level and gives 60 seconds for it.
    reply(4, 20001001, 60, 0);
    changeMap(FIRST_ARENA, 64, 70, 990001);
    finishMapChange();
    pass(600);
    EXPECT_TRUE(shows("limitChallengeTrace"));
    EXPECT_EQ(textOf("limitChallengeTrace/goTracePart/txtDuplicateName"), "试炼之路[ff8916]第1层[-]");
    const int left = limit->GetChallengeLeftTime();
    EXPECT_GT(left, 50);
    pass(3000);
    EXPECT_EQ(limit->GetChallengeLeftTime(), left - 3);

    // The 1 is a win and 42 is the time left, so the panel shows 60 - 42 = 18 seconds used.
    reply(7, 1, 20001001, 42, "1 21000|7 120000|");
    // Clears the requests made so far, so that the next check proves that none goes out while the
    // countdown runs.
    takeLimit();
    settle();
    ASSERT_TRUE(LimitChallengeSuccess::opened());
    EXPECT_EQ(textOf("limitChallengeSuccessPanel/Panel/showWidget/content/txtUsedTime"),
              "[BDD6EA]通关时间：[-][6bff1b]18秒[-]");
    pass(100);
    EXPECT_EQ(textOf("limitChallengeSuccessPanel/Panel/showWidget/content/txtLeftTime"), "9s");
    EXPECT_EQ(takeLimit(), Lines{});
    pass(10000);
    EXPECT_FALSE(LimitChallengeSuccess::opened());
    EXPECT_EQ(takeLimit(), Lines{"4 20001002 0 0 0"}) << "the next level, once";
    // More time after the panel has closed must not send the request a second time.
    pass(2000);
    EXPECT_EQ(takeLimit(), Lines{});
}

TEST_F(LimitChallenge, GoingOnPastTheLastLevelOrAboveTheHeroIsRefused) {
    // Level 40 is the last of mode 0, so the refusal is about the level and not about the hero.
    reply(7, 1, 20001040, 10, "");
    settle();
    LimitChallengeSuccess::opened()->onBtnGoOnClick();
    EXPECT_EQ(messages.take(), std::vector<std::string>{"已挑战至最大关卡"});
    reply(7, 1, 20002001, 10, "");  // level 2 of mode 1 needs 80, and the hero is 50
    settle();
    LimitChallengeSuccess::opened()->onBtnGoOnClick();
    EXPECT_EQ(messages.take(), std::vector<std::string>{"已挑战至当前最大等级"});
    EXPECT_EQ(takeLimit(), Lines{});
}

TEST_F(LimitChallenge, ALossAndTheExitButtonShowTheFailTipAndOnlyTheButtonLeaves) {
    // The 0 is a loss: the tip comes up and no request leaves the arena.
    reply(7, 0, 20001001, 0, "");
    settle();
    EXPECT_TRUE(CommonFailTip::opened());
    EXPECT_EQ(takeLimit(), Lines{});
    // The first tip is closed so that the one found below can only come from the exit button.
    CommonFailTip::opened()->Close();
    limit->RequestExitWithFalse();
    settle();
    EXPECT_TRUE(CommonFailTip::opened());
    EXPECT_EQ(takeLimit(), Lines{"6 0 0 0 0"});
    reply(6, 0, 0, 0, "");  // consumed, and nothing happens
}

TEST_F(LimitChallenge, TheTabShowsSweepsAndTheTargetCell) {
    mode(1, 15, 3);
    openPanel(GameFunID::DUPLICATE_SELF_LIMITCHALLENGE);
    settle();
    const std::string cells = "limitChallengePanel/frontpanel/contenPanel/";
    // Best 15 with 3 swept puts level 9 in the target cell, and the tab's red point carries the 7
    // sweeps left.
    EXPECT_EQ(textOf(cells + "cell2/titleBand/txtStageTitle"), "第9层");
    EXPECT_EQ(textOf(cells + "cell2/stateBox/btn/txtBtnName"), "一键扫荡");
    EXPECT_EQ(textOf(cells + "cell2/stateBox/txtAwardTitle"), "扫荡奖励");
    EXPECT_FALSE(shows(cells + "cell1/stateBox/btn"));
    EXPECT_EQ(textOf("limitChallengePanel/tabs/tabPhase1/redPoint/txtRedPointCount"), "7");
    // Opening the tab may have sent queries of its own. They are dropped so that only the tap's
    // sweep request remains.
    takeLimit();
    tap(cells + "cell2/stateBox/btn");
    EXPECT_EQ(takeLimit(), Lines{"5 20001009 0 0 0"});

    reply(5, 1, 20001009, 1, "1 8000|");
    settle();
    ASSERT_TRUE(LimitChallengeSweepDonePanel::opened());
    EXPECT_EQ(textOf("limitChallengeSweepDonePanel/Panel/showWidget/content/txtStepName"),
              "[BDD6EA]扫荡关卡至：[-][6DE755]试炼之路[ff8916]第9层[-][-]");
    DialogUtils::ClosePanel(GameFunID::DUPLICATE_SELF_LIMITCHALLENGE);
    settle();
    EXPECT_FALSE(LimitChallengeSweepDonePanel::opened()) << "closes with the tab";
}

}  // namespace
}  // namespace jade
