/*
 * Checks the logic of the rank without its screens: which requests a login, midnight and the
 * player's actions send, and how answers change level, boxes, counts, red points and the hero's
 * attributes. Answers come in through the fake network on three messages, RANK with binary bodies,
 * DAILY with numbers and PROGRESS with a text. Further tests cover the date and hour rules on
 * single rows, with the clock set by hand. The RankSamples tests read the game's own database
 * instead and hold its tables against each other.
 */
#include <algorithm>
#include <map>
#include <string>

#include "assets/data/game_db.h"
#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/events/system_event.h"
#include "core/lua/lua_mgr.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "core/time/timer_mgr.h"
#include "engine/loop/frame_loop.h"
#include "items/logic/item_logic.h"
#include "meta/rank_gods/msg_quvardenbang.h"
#include "meta/rank_gods/quvardenbang_daily_panel.h"
#include "meta/rank_gods/quvardenbang_data.h"
#include "meta/rank_gods/quvardenbang_dialog.h"
#include "meta/rank_gods/quvardenbang_logic.h"
#include "meta/rank_gods/quvardenbang_utils.h"
#include "modes/bosses/challenge_boss_info.h"
#include "support/assets.h"
#include "support/core.h"
#include "support/fake_network.h"
#include "support/hero.h"
#include "support/messages.h"
#include "support/ui.h"
#include "world/hero/player_attributes.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"

namespace jade::test {
namespace {

constexpr int16_t RANK = 1130;
constexpr int DAILY = 3084, PROGRESS = 3076;

// Sets the server clock to a wall-clock time written as YYMMDDHHmm; the zone offset is removed
// since the timer is set without it.
void setClock(const char* time) {
    const double wallClock = TimeUtils::MillSecondByTimeString(time, TimeUtils::FORMAT_YYMMDDHHmm);
    GameMain::timerMgr->setServerTime(wallClock - GameMain::timerMgr->serverZone());
}

// Holds a hero of level 40, a rank table of 100 levels and four sources, all in place before
// logIn() runs the login hooks. The network belongs to the fixture, so tests can both read the
// requests and play the server.
class RankOfGods : public UITest {
protected:
    RankOfGods() {
        createHero(40, 1);
        addLogic<ItemLogic>();
        logic = addLogic<QuvardenbangLogic>();
        clearTable("client_zr_base_quvardenlevel");
        clearTable("client_godexpsource");
        // The values are multiples of the level, so a test can tell which row was used: level 3
        // gives life 300, atk 30 and def 15. A level costs 100 throughout.
        for (int level = 1; level <= 100; ++level) {
            addRow("client_zr_base_quvardenlevel",
                   {{"id", level}, {"life", level * 100}, {"atk", level * 10}, {"def", level * 5}, {"exp", 100}});
        }
        source(1, 0, {{"num", 20}, {"exp", 2}});
        source(2, 0, {{"num", -1}, {"exp", 1}});
        source(3, 0, {{"num", 5}, {"exp", 4}});
        source(4, 1, {{"time", "12:00-14:00"}, {"directopen", "0"}, {"day", "0"}, {"directnoopen", "0"}});
        // Keeps the levels in the order of their events, so a repeated level without a change
        // would show up as an extra entry.
        GameMain::evtMgr->listen(PlayerEvents::PLAYER_QUVARDENBANG_LEVEL_CHANGE,
                                 unowned([this](int level) { levelEvents.push_back(level); }));
    }

    // Adds one source row. Unlike the levels, the columns for days are not filled in: a timed
    // source has to bring its own, as source 4 does.
    void source(int id, int type, std::initializer_list<Row::Entry> cells) {
        const Ref<Row> row = Row::of(cells);
        row->set("id", id);
        row->set("type", type);
        row->set("name", "来源" + std::to_string(id));
        addRow("client_godexpsource", row);
    }

    // The loop is advanced after the hooks so that work put off to a later frame has run before a
    // test looks at the requests.
    void logIn() {
        runLoginHooks();
        FrameLoop::advance(100);
    }
    // Plays the server's answer on RANK: the act and three 64-bit values. For a query the first is
    // the level and the second the experience; the third is fixed, as no test here looks at it.
    void reply(uint8_t act, int64_t data1, int64_t data2 = 0) {
        net.receive(RANK, bytes().writeByte(act).writeInt64(data1).writeInt64(data2).writeInt64(7));
    }
    const QuvardenexpDailyData& record(int id) { return *logic->DictDailyDatas.at(id); }

    FakeNetwork net;
    Ref<QuvardenbangLogic> logic;
    std::vector<int> levelEvents;
};

TEST_F(RankOfGods, TheFirstLoginAsksForTheRankTheBoxesAndYesterday) {
    logIn();
    // A request is the act byte and a 64-bit value with its low byte first; here act 1 with 0.
    EXPECT_EQ(net.takeBodies(RANK), std::vector<std::string>{"010000000000000000"});
    EXPECT_EQ(net.takeActions(), (std::vector<std::string>{"3084(4)", "3084(1)"}));
    EXPECT_EQ(logic->getDailyDatas().size(), 4U);
    // The record takes its limit from the num column of the source.
    EXPECT_EQ(record(1).times, 20);

    logic->Uplevel();
    logic->AwardDailyBox(3);
    logic->QueryTodayProgress();
    // A negative value shows that all 64 bits with their sign are sent: -2 becomes fe followed by
    // seven ff.
    MsgQuvardenbang::sendQuvardenbangAction(MsgQuvardenbang::GET_TARGET_AWARD, -2);
    EXPECT_EQ(net.takeBodies(RANK), (std::vector<std::string>{"020000000000000000", "03feffffffffffffff"}));
    EXPECT_EQ(net.takeActions(), (std::vector<std::string>{"3084(5, 3)", "3084(2)"}));
}

TEST_F(RankOfGods, MidnightAsksForTheNewDaysScoreBoxesAndCounts) {
    logIn();
    // Gives the old day a claimed box, a score of 40 and one use of source 3, so that the values
    // of the new day differ from what was there.
    net.receiveAction(DAILY, {4, 1, 40});
    net.receiveString(PROGRESS, "0|0|1");
    // The login's requests are taken out here, or they would mix with those of midnight.
    net.takeBodies(RANK);
    net.takeActions();

    GameMain::evtMgr->dispatch(SystemEvent::GAME_MID_NIGHT);
    FrameLoop::advance(100);
    // Unlike the first login, midnight also asks for the counts, action 2, between the boxes and
    // yesterday.
    EXPECT_EQ(net.takeActions(), (std::vector<std::string>{"3084(4)", "3084(2)", "3084(1)"}));
    // The answers replace the old values even where they are lower: the box is unclaimed again,
    // and score and count go back to 0.
    net.receiveAction(DAILY, {4, 0, 0});
    net.receiveString(PROGRESS, "0|0|0");
    EXPECT_EQ(std::tuple(logic->activeValue, logic->boxAwardStates[0], record(3).completedTimes),
              std::tuple(0, false, 0));
}

TEST_F(RankOfGods, ALevelTitlesTheHeroAndOpensFunctionsWheneverItChanges) {
    logIn();
    // Level 15 is one full ten and five more: realm 2, step 5.
    reply(MsgQuvardenbang::QUERY, 15, 3200);
    EXPECT_EQ(std::tie(logic->quvardenbangLevel, logic->quvardenbangJingjie, logic->quvardenbangChongtian,
                       logic->quvardenbangTotalExp),
              std::tuple(15, 2, 5, 3200));
    // Ten levels up keep the step, and still change the title and the gate.
    reply(MsgQuvardenbang::QUERY, 25, 0);
    reply(MsgQuvardenbang::QUERY, 25, 10);
    // The second answer with level 25 changes the experience alone, so it raises no event.
    EXPECT_EQ(levelEvents, (std::vector<int>{15, 25}));

    // The experience is taken from the low 32 bits, 0x63 or 99, and it replaces the 10 from before
    // instead of being added to it.
    reply(MsgQuvardenbang::EXP_ADD, 0x1'0000'0063);
    EXPECT_EQ(logic->quvardenbangTotalExp, 99);
}

TEST_F(RankOfGods, ReachingATitleLevelOfADressIsNoted) {
    logIn();
    // What counts is a title level passed on the way, not the level landed on: 9 to 10 reaches
    // one, and 0 to 55 passes it, while 10 to 19 and 59 to 60 meet none.
    for (const auto& [from, to, changed] : {std::tuple{9, 10, true}, {10, 19, false}, {59, 60, false}, {0, 55, true}}) {
        // Sets the starting level. The flag may change here too, but it is worked out again with
        // the next change, so the check sees the second step alone.
        reply(MsgQuvardenbang::QUERY, from);
        reply(MsgQuvardenbang::QUERY, to);
        EXPECT_EQ(logic->isJingjieChanged, changed) << from << " to " << to;
    }
}

TEST_F(RankOfGods, TheRankAddsItsLevelRowToTheHero) {
    logIn();
    // Read before the rank is known, so the difference below is what the rank added.
    const int64_t atk = GameMain::playerInfo->playerBaseAttribute->atk();
    reply(MsgQuvardenbang::QUERY, 3);
    // Row 3 of the table: 11 is atk with 30, 13 is def with 15 and 15 is life with 300.
    EXPECT_EQ(valuesOf(*logic->quvardengbangAtrribute), "11=30 13=15 15=300");
    EXPECT_EQ(GameMain::playerInfo->playerBaseAttribute->atk(), atk + 30);
}

TEST_F(RankOfGods, BoxesScoreAndRedPoints) {
    logIn();
    // 5 is binary 0101, lowest bit first: boxes 1 and 3 are claimed. The score of 130 also reaches
    // box 2, which is still unclaimed, hence the red point.
    net.receiveAction(DAILY, {4, 5, 130});
    EXPECT_EQ(logic->boxAwardStates, (std::array{true, false, true, false}));
    EXPECT_EQ(logic->activeValue, 130);
    logic->checkBoxNotify();
    EXPECT_TRUE(logic->notifyOne);
    // 15 has all four bits set, so no box is left to claim and the point goes out.
    net.receiveAction(DAILY, {4, 15, 130});
    logic->checkBoxNotify();
    EXPECT_FALSE(logic->notifyOne);

    // A level costs 100, so 100 experience is exactly enough.
    reply(MsgQuvardenbang::QUERY, 40, 100);
    logic->checkLevelUpNotify();
    EXPECT_TRUE(logic->notifyTwo);
    // Level 100 is the last row. However much experience there is, no rise is possible and no
    // point may show.
    reply(MsgQuvardenbang::QUERY, 100, 100000);
    logic->checkLevelUpNotify();
    EXPECT_FALSE(logic->notifyTwo);
}

TEST_F(RankOfGods, ProgressCountsGoToTheSourceOfTheirPosition) {
    logIn();
    net.receiveString(PROGRESS, "1|1|4");
    // A value that is no number leaves its source alone, so source 3 keeps the 4 from before,
    // whereas the 0 is a real value and overwrites the 1 of source 2.
    net.receiveString(PROGRESS, "3|0|x");
    EXPECT_EQ(std::tuple(record(1).completedTimes, record(2).completedTimes, record(3).completedTimes),
              std::tuple(3, 0, 4));
    net.receiveString(PROGRESS, "");
    EXPECT_EQ(record(1).completedTimes, 3);
}

TEST_F(RankOfGods, TheScriptHearsEveryReplyEvenOfUnknownActs) {
    // The script's table notes each call as a word in one list, which shows both that the calls
    // came and in which order.
    LuaMgr::DoString(R"(
        heard = {}
        luaQuvardenbangDialog = {
            OnAction = function(record) table.insert(heard, "act" .. record.act) end,
            OnDailyAction = function(action) table.insert(heard, "daily" .. action.param1) end,
            UpdateDailyActivity = function() table.insert(heard, "progress") end,
        })");
    logIn();
    // Act 9 and daily action 7 stand for kinds that the logic does not handle itself; the script
    // must hear of them all the same.
    reply(9, 1);
    net.receiveAction(DAILY, {7, 1});
    net.receiveString(PROGRESS, "2");
    EXPECT_EQ(LuaMgr::DoString("return table.concat(heard, ' ')").at(0).asText(), "act9 daily7 progress");
    // The unknown act carried a 1 as its first value, which must not be taken for a level.
    EXPECT_EQ(logic->quvardenbangLevel, 0);
    // The script state is reached through static calls and outlives the fixture, so the table is
    // removed for the tests that follow.
    LuaMgr::DoString("luaQuvardenbangDialog = nil");
}

TEST(QuvardenbangUtils, RealmStepAndTitle) {
    // From 1 on, a realm is ten steps: level 10 is still realm 1 step 10, and 11 starts realm 2.
    // Above 100 the realm stays at 10 while the step starts again at 1; level 0 has neither.
    for (const auto& [level, realm, step] :
         {std::tuple{0, 0, 0}, {1, 1, 1}, {10, 1, 10}, {11, 2, 1}, {100, 10, 10}, {101, 10, 1}}) {
        EXPECT_EQ(QuvardenbangUtils::GetQuvardenJingJie(level), realm) << level;
        EXPECT_EQ(QuvardenbangUtils::GetQuvardenChongTian(level), step) << level;
    }
    // The title joins the realm's name and the step: 15 gives the name of realm 2 with step 5.
    EXPECT_EQ(QuvardenbangUtils::GetQuvardenBangName(15), "[0ab7ff]〔辟谷5重〕[-]");
    EXPECT_EQ(QuvardenbangUtils::GetQuvardenBangName(100), "[0ab7ff]〔金仙10重〕[-]");
}

// Tests the date and hour rules for one source row at a time. The opening day is fixed, so a clock
// time also settles the open-server day and the weekday.
class SourceRules : public UITest {
protected:
    SourceRules() {
        startCore();
        GameMain::OpenServerTime = 2603010000;
    }
    // Replaces the table with this single row under a new id. The tests ask for the current id, so
    // no answer can come from the row before.
    void row(std::initializer_list<Row::Entry> cells) {
        clearTable("client_godexpsource");
        const Ref<Row> source = Row::of(cells);
        source->set("id", ++id);
        addRow("client_godexpsource", source);
    }
    int id = 0;
};

TEST_F(SourceRules, OpenDays) {
    struct Case {
        const char* directopen;
        const char* day;
        const char* now;  // 2603 01 is open-server day 1, a Sunday
        bool open;
    };
    // directopen is a list and not a span: with 3,5 day 4 is closed, and so is day 10. With
    // directopen at 0 the weekdays decide: the 7th is a Saturday and open under 6,7, the 9th is a
    // Monday and closed. Two zeros set no limit.
    for (const Case& c : {Case{"3,5", "0", "2603031200", true},
                          {"3,5", "0", "2603041200", false},
                          {"3,5", "0", "2603101200", false},
                          {"0", "6,7", "2603071200", true},
                          {"0", "6,7", "2603091200", false},
                          {"0", "0", "2603091200", true},
                          {"", "0", "2603091200", false}}) {
        row({{"directopen", c.directopen}, {"day", c.day}, {"directnoopen", "0"}});
        setClock(c.now);
        EXPECT_EQ(QuvardenbangUtils::IsOpenDay(id), c.open) << c.directopen << " " << c.day << " " << c.now;
    }
    row({{"directopen", "0"}});
    EXPECT_TRUE(QuvardenbangUtils::IsNoOpenDay(id));
    EXPECT_TRUE(QuvardenbangUtils::IsOverDirectOpenDay(id));
    // The clock is moved to open-server day 2, which is in the list 2,4 while the opening day 3
    // still lies ahead.
    row({{"directopen", "3"}, {"directnoopen", "2,4"}});
    setClock("2603021200");
    EXPECT_TRUE(QuvardenbangUtils::IsNoOpenDay(id));
    EXPECT_FALSE(QuvardenbangUtils::IsOverDirectOpenDay(id));
    // No row has this id, and an unknown source is never open.
    EXPECT_FALSE(QuvardenbangUtils::IsOpenDay(99));
}

TEST_F(SourceRules, TheRangeToShowIsTheOneThatHasNotEndedLongest) {
    // The end minute still belongs to a range: at 14:00 the first one is shown, at 14:01 the
    // second. After the last end, at 21:01, the first returns, as it comes next on the following
    // day.
    row({{"time", "12:00-14:00|19:00-21:00"}});
    for (const auto& [now, shown] : {std::pair{"2603011300", "12:00-14:00"},
                                     {"2603011400", "12:00-14:00"},
                                     {"2603011401", "19:00-21:00"},
                                     {"2603012100", "19:00-21:00"},
                                     {"2603012101", "12:00-14:00"}}) {
        setClock(now);
        EXPECT_EQ(QuvardenbangUtils::GetLimitActivityTime(id), shown) << now;
    }
    // Two ranges that end in the same hour.
    row({{"time", "12:00-12:15|12:30-12:45"}});
    setClock("2603011210");
    EXPECT_EQ(QuvardenbangUtils::GetLimitActivityTime(id), "12:00-12:15");
    // Comparing hours alone would not do: at 12:20 the first range ended five minutes ago,
    // although both end in hour 12.
    setClock("2603011220");
    EXPECT_EQ(QuvardenbangUtils::GetLimitActivityTime(id), "12:30-12:45");
    // A start that cannot be read does not drop the range; its text is given back as it stands.
    row({{"time", "12:x-13:00|14:00-15:00"}});
    EXPECT_EQ(QuvardenbangUtils::GetLimitActivityTime(id), "12:x-13:00");
    EXPECT_EQ(QuvardenbangUtils::GetLimitActivityTime(99), "");
}

// The rank's sources and the week's calendar send the player to the bosses at the hours they can be fought.
TEST(RankSamples, TheBossesStandAtTheHoursThatTheCalendarShows) {
    openGameDB();
    using I = ChallengeBossInfo;
    // Cuts both times to their first five characters, hour and minute, because the tables write
    // ranges as HH:mm-HH:mm and are compared as text.
    const auto hours = [](std::string_view from, std::string_view to) {
        return fmt::format("{}-{}", from.substr(0, 5), to.substr(0, 5));
    };
    const std::string first = hours(I::bossStartTime0, I::bossEndTime0);
    const std::string second = hours(I::bossStartTime1, I::bossEndTime1);
    const auto times = [](const char* query) {
        std::vector<std::string> found;
        for (const Ref<Row>& row : GameDB::db->ExecuteQuery(query)) found.push_back(MyJson::GetString(row, "time"));
        return found;
    };
    // The source holds both hours in one cell joined by '|', while the calendar below has a row
    // for each, in the order of the ids.
    EXPECT_EQ(times("select time from client_godexpsource where id = 15"), std::vector{first + "|" + second});
    EXPECT_EQ(times("select time from client_weekly where activ1 = '世界首领' order by id"),
              (std::vector{first, second}));
    // The hours of source 17 are kept in two tables, which must agree to the letter.
    EXPECT_EQ(times("select time from client_godexpsource where id = 17"),
              times("select time from client_dailyactivities where id = 15"));
}

// Draws are made in the welfare hall's divination, with boxes or with ingots: its source leads there, where it led
// to the bag, which holds nothing to draw with for a hero without a box.
TEST(RankSamples, TheDrawSourceLeadsToTheDivination) {
    openGameDB();
    const Ref<Row> draws = QuvardenbangUtils::GetQuvardenExpSourceData(3);
    ASSERT_TRUE(draws);
    EXPECT_EQ(MyJson::GetString(draws, "name"), "占卜祈福");
    // Compares the whole link text, so an argument after the function's id would fail here as
    // well.
    EXPECT_EQ(MyJson::GetString(draws, "linktype"), std::to_string(GameFunID::WELFARE_HALL_DIVINATION));
}

// A source shows its go button only from the level at which what it leads to opens. The quiz and the battlefield, which
// open at 40, stood at 30: a hero of 30 to 39 saw their go buttons, and the quiz's answered only 40级开放.
TEST(RankSamples, ASourceAsksAtLeastTheLevelOfWhereItLeads) {
    openGameDB();
    // Gives the level at which a function opens, or -1 if the table does not list it. That keeps
    // an unlisted function apart from one that opens at level 0.
    const auto opensAt = [](int function) {
        const std::vector<Ref<Row>> rows =
            GameDB::db->ExecuteQuery(fmt::format("select level from client_distribute where id = {}", function));
        return rows.empty() ? -1 : MyJson::GetInt(rows.front(), "level");
    };
    // The sources are seen inside the rank's window, so a hero who sees them has at least the
    // level that opens it.
    const int rank = opensAt(GameFunID::QUVAR_DEN_BASE);
    ASSERT_GT(rank, 0);
    const std::vector<Ref<Row>> sources = GameDB::db->ExecuteQuery("select * from client_godexpsource");
    ASSERT_FALSE(sources.empty());
    for (const Ref<Row>& source : sources) {
        const int id = MyJson::GetInt(source, "id");
        // The battlefield's source goes by its own event, to the boss hall's battlefield tab.
        const std::string link = MyJson::GetString(source, "linktype");
        // A link is the function's id, with arguments after '|' if it has any; the first part is
        // the id.
        const int function = id == 18 ? GameFunID::CHALLENGE_BOSS_BATTLE_FIELD : std::stoi(split(link, '|').front());
        // 0 names no function, so there is no opening level to compare with.
        if (function == 0) continue;
        SCOPED_TRACE(fmt::format("{} leads to {}", MyJson::GetString(source, "name"), function));
        const int needed = opensAt(function);
        ASSERT_GE(needed, 0);
        // A source may state a lower level than its target if the window itself opens later. With
        // the window at 35 and a target at 40, a source of 30 would fail, since a hero of 35 sees
        // it too early.
        EXPECT_GE(std::max(MyJson::GetInt(source, "level"), rank), needed);
    }
}

// Every slot of the week's calendar is one that a source of the rank opens, on that weekday and at that hour; and
// every hour a timed source of the rank opens stands in the calendar on each of its weekdays. The guild boss, which
// a leader may call every day from 21:00 to 23:30, stood only on three weekdays at 22:00-22:30.
TEST(RankSamples, TheCalendarShowsWhatTheRankOpens) {
    openGameDB();
    // Joins the names in the calendar's cells to the ids of the sources. A new activity in the
    // calendar needs an entry here, or the second half of the test stops at it.
    const std::map<std::string, int> sources{{"答题", 14}, {"午后悟道", 12}, {"世界首领", 15},
                                             {"战场", 18}, {"月下悟道", 13}, {"仙盟首领", 17}};
    const std::vector<Ref<Row>> slots = GameDB::db->ExecuteQuery("select * from client_weekly order by id");
    for (const auto& [name, id] : sources) {
        const Ref<Row> source = QuvardenbangUtils::GetQuvardenExpSourceData(id);
        ASSERT_TRUE(source);
        const std::vector<std::string> days = split(MyJson::GetString(source, "day"), ',');
        // First direction, from the sources to the calendar: every range of a source is looked up
        // on every weekday it is open.
        for (const std::string& time : split(MyJson::GetString(source, "time"), '|')) {
            for (int day = 1; day <= 7; ++day) {
                // A day list of 0 means the whole week; otherwise the weekdays missing from the
                // list are passed over.
                if (days.front() != "0" && std::ranges::count(days, std::to_string(day)) == 0) continue;
                SCOPED_TRACE(fmt::format("{} at {} on day {}", name, time, day));
                // Exactly one slot must match, so a missing entry fails and so does a doubled one.
                // The time is compared as text: a slot from 22:00 does not count for a range that
                // starts at 21:00.
                EXPECT_EQ(std::ranges::count_if(slots,
                                                [&](const Ref<Row>& slot) {
                                                    return MyJson::GetString(slot, "time") == time &&
                                                           MyJson::GetString(slot, fmt::format("activ{}", day)) == name;
                                                }),
                          1);
            }
        }
    }
    // Second direction, from the calendar to the sources: this finds slots that no source opens,
    // which the loop above cannot see.
    for (const Ref<Row>& slot : slots) {
        const std::string time = MyJson::GetString(slot, "time");
        for (int day = 1; day <= 7; ++day) {
            const std::string name = MyJson::GetString(slot, fmt::format("activ{}", day));
            if (name.empty()) continue;
            SCOPED_TRACE(fmt::format("{} on day {}: {}", time, day, name));
            // Stops the test with the slot's name in the trace, before the lookup below would
            // throw on an unknown name.
            ASSERT_TRUE(sources.contains(name));
            const Ref<Row> source = QuvardenbangUtils::GetQuvardenExpSourceData(sources.at(name));
            ASSERT_TRUE(source);
            const std::vector<std::string> days = split(MyJson::GetString(source, "day"), ',');
            EXPECT_TRUE(days.front() == "0" || std::ranges::count(days, std::to_string(day)) == 1);
            // The slot's range must be one of the source's own ranges, written the same way and
            // listed once.
            EXPECT_EQ(std::ranges::count(split(MyJson::GetString(source, "time"), '|'), time), 1);
        }
    }
}

}  // namespace
}  // namespace jade::test
