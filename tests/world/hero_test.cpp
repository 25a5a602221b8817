/*
 * Checks how the hero's record is read from bytes, changed by number, and turned into attribute
 * totals. Records are made by hand or with createHero, and the results are read back through
 * PlayerInfo. The attribute tests feed PlayerBaseAttribute from sources of their own and change
 * one of them to see the totals follow. The last test reads the hero's identity out of a log
 * report.
 */
#include "support/hero.h"

#include <gtest/gtest.h>

#include "core/d.h"
#include "core/game_config.h"
#include "engine/base/log.h"
#include "support/assets.h"
#include "support/fake_network.h"
#include "world/hero/player_attributes.h"

namespace jade {
namespace {

/// Each number is its own id, but for the three signed ones, which are -1.
ByteArray userInfo(int32_t privilege) {
    ByteArray bytes;
    bytes.writeObjectId(77).writeNameString("青莲").writeNameString("mate").writeNameString("master");
    const ByteArray numbers = test::bytes(
        "07000000 08000000 0b000000 09000000 0a000000 03 02 01 0600 0500000000000000 ffffffff 0d000000 10000000 01"
        "12000000 13000000 14000000 15000000 ffffffff 1b000000 00000000 0c000000 1c000000 1f000000 20000000 22000000"
        "23000000");
    for (const uint8_t byte : numbers.datas()) bytes.writeByte(byte);
    // The privilege comes first of the eight closing words, so a test can vary it without touching
    // the hex above.
    for (const int32_t word : {privilege, 36, 37, 38, 17, 40, 41, -1}) bytes.writeInt(word);
    // Writing leaves the position at the end; reading has to start from the front.
    bytes.setPosition(0);
    return bytes;
}

TEST(Hero, IsReadFromTheUserInformation) {
    ByteArray bytes = userInfo(3005);
    // The hex gives 98 bytes and the eight words 32, which leaves 200 for the object id and the
    // three names.
    ASSERT_EQ(bytes.actLength(), 330);
    const auto hero = make<PlayerInfo>();
    // Neither this mode nor number 42 is in the bytes. Both are expected back below, so update
    // must leave alone what the message does not carry.
    hero->pkMode = 3;
    hero->SetIdealItemCount(42, 42);
    hero->update(*PlayerInfo::fromBytes(bytes));

    EXPECT_EQ(bytes.bytesAvailable(), 0);
    EXPECT_EQ(formatText("{0} {1} {2} {3} {4}{5}{6}{7} {8} {9} {10}", hero->id, hero->name, hero->mate, hero->master,
                         hero->profession, hero->sex, hero->country, hero->adult, hero->onLinetime, hero->brennicDY,
                         hero->pkMode),
              "77 青莲 mate master 3211 16 3005 3");
    for (const int id :
         {5, 6, 7, 8, 9, 10, 11, 13, 17, 18, 19, 20, 21, 27, 28, 31, 32, 34, 35, 36, 37, 38, 40, 41, 42}) {
        EXPECT_EQ(hero->GetIdealItemCountBy(id), static_cast<uint64_t>(id));
    }
    EXPECT_EQ(std::pair(hero->GetIdealItemCountBy(1), hero->serverlife()), std::pair(4294967295ul, -1));
    // The two are joined by a bitwise and, which gives all ones only if both are -1 widened to 64
    // bits. Number 1 above stays at 32 bits, 4294967295.
    EXPECT_EQ(hero->GetIdealItemCountBy(26) & hero->GetIdealItemCountBy(39), UINT64_MAX);
    EXPECT_EQ(std::pair(hero->packageCount(), hero->storageCount()), std::pair(60, 40));

    // A privilege of 3000 is kept as 0, while 3005 above and -1000 here are kept as they are.
    for (const auto& [sent, kept] : {std::pair(3000, 0), {-1000, -1000}}) {
        bytes = userInfo(sent);
        EXPECT_EQ(PlayerInfo::fromBytes(bytes)->brennicDY, kept);
    }
}

TEST(Hero, ChangesGoWhereTheirNumbersAreKept) {
    const auto hero = test::createHero();
    // A cost below zero is covered even by a hero without money.
    EXPECT_TRUE(hero->HasEnoughMoney(-5));
    EXPECT_FALSE(hero->HasEnoughMoney(1));
    // Number 7 comes twice in one batch. Its second value would be -1 as a signed 32-bit number,
    // and the check for two billion below would then fail.
    hero->UpdateFromArray({{2, 9}, {16, 30}, {29, 5}, {30, 1}, {7, 1}, {7, 4'294'967'295}, {8, 2}});
    EXPECT_EQ(std::tuple(hero->GetIdealItemCountBy(2), hero->onLinetime, hero->packageCount(), hero->storageCount()),
              std::tuple(0u, 30u, 65, 29));
    EXPECT_TRUE(hero->HasEnoughMoney(2'000'000'000));
}

TEST(Hero, TotalExperienceCountsTheLevelsPassed) {
    test::openEmptyGameDB();
    // Level 2 has no row and adds nothing. For a hero of level 4 the sum is 100 + 300 for the
    // levels passed, plus the 7 he has now, so 407; the 400 of level 4 itself is left out.
    for (const int level : {1, 3, 4}) test::addRow("client_zr_base_levupexp", {{"id", level}, {"exp", 100 * level}});
    const auto hero = test::createHero(4);
    hero->SetIdealItemCount(PlayerInfo::ATTRIB_EXP, 7);
    EXPECT_EQ(hero->totalExp(), 407u);
}

// An attribute source whose table a test fills in. The values reach the totals when calcAttribute
// copies them, so a change after that needs DataChanged.
struct Grant : BaseAttribute {
    Grant() : BaseAttribute(true) {}
    void calcAttribute() override { attribute_ = values; }
    Table values;
};

class HeroAttributes : public testing::Test {
protected:
    HeroAttributes() {
        PlayerBaseAttribute::addSource(unowned([this] { return level; }));
        // A source may give null, and the totals have to pass over it.
        PlayerBaseAttribute::addSource(unowned([] { return nullptr; }));
        PlayerBaseAttribute::addSource(unowned([this] { return grant; }));
    }

    Ref<PlayerInfo> hero = test::createHero(10);
    Ref<BaseAttribute> level = make<PlayerLevelAttribute>();
    Ref<Grant> grant = make<Grant>();
};

TEST_F(HeroAttributes, TheLevelAloneGrantsTheBasics) {
    EXPECT_EQ(test::valuesOf(*hero), "1=2820 11=200 13=160 15=1200 16=200 17=3 21=50 22=50 23=50 24=50");
}

TEST_F(HeroAttributes, PercentBonusesCountOnceHoweverOftenTheTotalIsWorkedOut) {
    // The level gives 200 attack and the grant 800. The 500 under 111 is five percent of that
    // 1000, so 50 more and 1050 in all. Parry has nothing to take a percentage of and stays 0.
    grant->values = {{11, 800}, {111, 500}, {125, 500}};
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(std::tuple(hero->atk(), hero->parry(), hero->fightPower()), std::tuple(1050, 0, 7070));
        EXPECT_EQ(hero->playerBaseAttribute->atk(), 1050);
        EXPECT_EQ(hero->playerPercentAttribute->atk(), 50);
        // Forces a second working out. Were the bonus added to a total that already holds it,
        // attack would rise above 1050 in the second round.
        hero->DataChanged();
    }
}

TEST_F(HeroAttributes, AListenerAlwaysReadsTheNewTotals) {
    std::vector<int64_t> seen{hero->atk()};
    hero->AddListener(AttribEvent::ATTRIB_CHANGED, {hero, [&] { seen.push_back(hero->atk()); }});
    grant->values = {{111, 1000}};
    grant->DataChanged();
    // One change of the source tells the listener twice, and both times it must read 200 plus ten
    // percent. A 200 after the first entry would mean the event came before the totals were
    // renewed.
    EXPECT_EQ(seen, (std::vector<int64_t>{200, 220, 220}));
}

TEST(Hero, IsNamedInLogReports) {
    test::createHero();
    D::Form posted;
    // Takes the place of the real posting and keeps the form, so nothing is sent.
    D::postReport = unowned([&](const std::string&, const D::Form& form) { posted = form; });
    D::mapID = unowned([] { return 1012; });
    GameConfig::logServer = "/log";
    D::ReportLog("Info", "hi");
    EXPECT_EQ(
        posted,
        (D::Form{{"Type", "Info"}, {"Message", "hi"}, {"UserID", "1000001"}, {"UserName", "青莲"}, {"MapID", "1012"}}));
}

}  // namespace
}  // namespace jade
