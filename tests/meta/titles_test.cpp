// The hero's titles: command 1029, the lists by group, and what the titles grant.

#include "core/events/event_mgr.h"
#include "core/time/timer_mgr.h"
#include "meta/titles/profile_title_logic.h"
#include "meta/titles/title_attribute.h"
#include "support/assets.h"
#include "support/core.h"
#include "support/fake_network.h"
#include "support/hero.h"
#include "support/logs.h"

namespace jade::test {
namespace {

constexpr int16_t TITLE = 1029;
constexpr uint64_t HERO = 1000001;

class Titles : public testing::Test {
protected:
    Titles() {
        openGameDB();
        createHero(10, 1);
        logic = addLogic<ProfileTitleLogic>();
        runLoginHooks();
    }
    void reply(uint8_t act, int32_t title, std::string_view text = "") {
        net.receive(TITLE,
                    bytes().writeByte(act).writeObjectId(HERO).writeObjectId(HERO).writeInt(title).writeString(text));
    }
    // Returns a copy of one group's list in display order, or an empty list when the group does
    // not exist.
    std::vector<int32_t> group(int sort) {
        const auto list = logic->titleForDialog().find(sort);
        return list == logic->titleForDialog().end() ? std::vector<int32_t>{} : list->second;
    }

    FakeNetwork net;
    Ref<ProfileTitleLogic> logic;
};

TEST_F(Titles, AsksAtLoginAndWearsOnlyWhatIsHeld) {
    EXPECT_EQ(net.takeBodies(TITLE), std::vector<std::string>{"01"
                                                              "41420f0000000000"
                                                              "0000000000000000"
                                                              "0000000000000000"
                                                              "0000000000000000"});
    // Read in threes, this gives title 3, worn without limit, and title 4 with 86400 seconds left.
    // The trailing 7 has no partners and is dropped without spoiling the rest.
    reply(1, 0, "3-0-1-4-86400-0-7");
    EXPECT_EQ(logic->equipedTitleID(), 3);
    EXPECT_EQ(logic->activeTitleInfos().size(), 2u) << "the lone 7 is no title";
    EXPECT_EQ(logic->titleInfo(4)->remainTime, 86400);
    EXPECT_EQ(logic->titleInfo(4)->sort, 1);
    EXPECT_EQ(logic->titleInfo(4)->rid, "b_shilianwangzhe");

    // Both calls are stopped before anything is sent: wearing needs a held title, and taking off
    // needs the one being worn. The next two calls meet those conditions and send acts 5 and 6.
    logic->EquipTitle(30);
    logic->UnEquipTtile(4);
    EXPECT_EQ(net.takeBodies(TITLE), std::vector<std::string>{}) << "30 is not held, 4 not worn";
    logic->EquipTitle(4);
    // Title 3 still counts as worn here, because the server has not yet answered the request to
    // wear 4.
    logic->UnEquipTtile(3);
    EXPECT_EQ(net.takeBodies(TITLE), (std::vector<std::string>{"05"
                                                               "41420f0000000000"
                                                               "41420f0000000000"
                                                               "0400000000000000"
                                                               "0000000000000000",
                                                               "06"
                                                               "41420f0000000000"
                                                               "41420f0000000000"
                                                               "0300000000000000"
                                                               "0000000000000000"}));
}

TEST_F(Titles, ListsTheWornFirstThenTheHeldThenTheListed) {
    // Some titles are listed only within a time window, so the server time is fixed before any
    // list is read.
    GameMain::timerMgr->setServerTime(1'748'851'200'000);  // 2025-06-02
    // The held titles come out as 4, 3, 1 and not in the reply's order. 4 leads because it is
    // worn; titles not held follow the held ones.
    reply(1, 0, "1-0-0-3-0-0-4-0-1");
    // 4 is listed only while held; 75 always; 2 is listed though not held.
    EXPECT_EQ(group(1), (std::vector<int32_t>{4, 3, 1, 2, 75}));
    EXPECT_EQ(group(2), (std::vector<int32_t>{10, 11, 12})) << "13's window is over";
    EXPECT_EQ(group(3), (std::vector<int32_t>{20, 21})) << "22 is listed only while held";
    EXPECT_EQ(logic->GetSortDefalutShowTitileID(1), 4);

    reply(6, 3);
    EXPECT_EQ(logic->equipedTitleID(), 4) << "taking off another title changes nothing";
    reply(6, 4);
    EXPECT_EQ(logic->equipedTitleID(), 0);
    // Title 4 is still held after being taken off, so it stays listed, and here it also keeps its
    // place at the front.
    EXPECT_EQ(group(1), (std::vector<int32_t>{4, 3, 1, 2, 75}));
    reply(5, 1);
    EXPECT_EQ(group(1), (std::vector<int32_t>{1, 4, 3, 2, 75}));

    // The first triple is valid, but one bad id rejects the whole reply: the count stays at 3
    // instead of falling to 1.
    reply(1, 0, "1-0-0-x-0-0");
    EXPECT_EQ(logic->activeTitleInfos().size(), 3u) << "a broken list replaces nothing";
}

TEST_F(Titles, AGrantIsAnnouncedAndAsksAgain) {
    std::vector<int32_t> granted;
    // The handler writes to a local vector through a reference, so it must not be called after
    // this test has returned.
    GameMain::evtMgr->listen(ProfileTitleLogic::TITLE_AWARD, unowned([&](int32_t id) { granted.push_back(id); }));
    net.takeSent();
    // Acts 2 and 3 both make the client ask for its titles again, but only act 2 announces a
    // grant: two requests, one event.
    reply(2, 55);
    reply(3, 55);
    EXPECT_EQ(granted, std::vector<int32_t>{55});
    EXPECT_EQ(net.takeBodies(TITLE).size(), 2u);
}

TEST_F(Titles, HeldTitlesGrantTheirAttributes) {
    TitleAttribute& layer = *logic->titleAttribute;
    // None of these titles is worn; holding them is enough for their attributes to count. Title 99
    // is in the list but adds nothing.
    reply(1, 0, "1-0-0-2-0-0-4-0-0-99-0-0");
    EXPECT_EQ(valuesOf(layer), "11=350 15=1500 111=500 115=200") << "in the hero's hundredths of a percent";
    // The calculation gives whole percents for 111 and 115, and the layer stores them times 100: 5
    // becomes 500 and 2 becomes 200. The values of 11 and 15 pass through unchanged.
    EXPECT_EQ(layer.CalcActiveTitles(), (std::map<int32_t, int64_t>{{11, 350}, {15, 1500}, {111, 5}, {115, 2}}));
    EXPECT_EQ(layer.CalcSingleTitle(99), nullptr);
    EXPECT_EQ(layer.GetSingleFightPower(99), 0);
    EXPECT_GT(layer.GetSingleFightPower(1), 0);
    reply(1, 0, "");
    EXPECT_EQ(valuesOf(layer), "");
}

TEST_F(Titles, APercentGrowsTheHeroAsMuchAsTheTitlePromises) {
    PlayerInfo& hero = *GameMain::playerInfo;
    const int64_t life = hero.life(), power = hero.fightPower();
    reply(1, 0, "2-0-0");  // life 1000 and 人物总生命 +2%
    // The flat life is added before the percentage. From a base of 5000 that gives 6000 * 102 /
    // 100 = 6120, where growing the base first would give 6100.
    EXPECT_EQ(hero.life(), (life + 1000) * 102 / 100);
    // The title's own figure is read when the hero already holds it, and must still equal the
    // growth it has just caused.
    EXPECT_EQ(hero.fightPower() - power, logic->titleAttribute->GetSingleFightPower(2));
}

}  // namespace
}  // namespace jade::test
