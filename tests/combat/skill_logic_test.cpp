/*
 * Tests how the hero's skills are gathered, lent by a map, raised and cooled. The fixture turns
 * the signals for placing and cooling into lines of one list, so a test can compare what the bar
 * was told and in which order. Requests to the server are taken separately, and a level changes
 * only once a skill comes again or a reply arrives.
 */
#include "combat/skills/skill_logic.h"

#include "combat/use/magic_logic.h"
#include "core/events/common_event.h"
#include "core/text/text.h"
#include "engine/loop/frame_loop.h"
#include "hud/gate/distribute_logic.h"
#include "hud/notices/hint_mini_logic.h"
#include "support/combat.h"
#include "support/messages.h"
#include "world/hero/player_info.h"

namespace jade::test {
namespace {

using Lines = std::vector<std::string>;

class SkillBook : public CombatTest, public Object {
protected:
    SkillBook() {
        SkillLogic::placedOnBar.connect(this, [this](int32_t type, int32_t key, bool isNew) {
            bar.push_back(fmt::format("{} on {}{}", type, key, isNew ? " new" : ""));
        });
        SkillLogic::coolingShown.connect(this, [this](uint64_t id, int32_t seconds, int32_t) {
            bar.push_back(fmt::format("{} cools {}", id, seconds));
        });
    }

    static SkillLogic& book() { return *SkillLogic::instance; }
    static MagicLogic& magic() { return *MagicLogic::instance; }
    static void setCopper(uint64_t amount) {
        GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_MONEY, amount);
    }
    // Closes the login's list: skills learnt before this are known ones, and those after it are
    // placed as new.
    void endQuery() { receiveMagicAction({.action = MagicActionInfo::MAGIC_ACT_QUERYMAGICSET, .userID = HERO_ID}); }

    Lines bar;
};

TEST_F(SkillBook, OnlySkillsThatComeAfterTheLoginsListAreNew) {
    createHero(50);
    runLoginHooks();
    EXPECT_EQ(takeRequests(), Lines{"query"});
    for (const int32_t type : {101, 102, 104}) learn(type);
    endQuery();  // before the hero stands on a map
    learn(107);
    learn(107);
    // A known skill that comes again is placed without the new mark, after its cooling is shown.
    // The second 107, which changed nothing, adds no line.
    learn(104, 2, 1500);
    // 5001 can be looked up but gets no place on the bar and is left out of GetPlayerSkills.
    learn(5001);
    EXPECT_EQ(bar, (Lines{"101 on 1", "104 on 2", "107 on 5 new", "104001 cools 4", "104 on 2"}));
    EXPECT_EQ(book().GetPlayerSkills(), (std::vector{107, 104, 101, 102}));
    EXPECT_TRUE(book().GetSkill(5001));

    GameMain::logicMgr->ResetLoginState();
    EXPECT_FALSE(book().GetSkill(104) || magic().IsInCD(104));
}

TEST_F(SkillBook, TheFirstMapLendsSkillsAndTakesBackOnlyThose) {
    addMap(1001);
    enterWorld(1, 2, 1001);
    EXPECT_EQ(bar, (Lines{"204 on 2", "205 on 3", "206 on 4"}));
    // Learning 205 while it is lent makes it the hero's own, so leaving the map takes back 204 and
    // 206 but not this one.
    learn(205);
    changeMap(FIELD, 30, 30);
    finishMapChange();
    EXPECT_EQ(book().GetPlayerSkills(), std::vector{205});
    EXPECT_FALSE(book().GetSkill(204));
}

TEST_F(SkillBook, AnUpgradeReplyChangesTheLevelAndTheFightPower) {
    enterArmed();
    EXPECT_EQ(book().GetSkill(104)->fightPower(), 40);
    receiveMagicAction({.action = MagicActionInfo::MAGIC_ACT_UPLEV, .type = 104, .param1 = 3});
    EXPECT_EQ(book().GetSkill(104)->fightPower(), 120);
}

TEST_F(SkillBook, OneClickRaisesTheLowestThatCanBeRaised) {
    enterArmed(1, 12);  // level 2 of 106 needs 13, and that of 107 needs 21
    Messages messages;
    setCopper(1000);
    book().AutoUpSkill();
    EXPECT_EQ(takeRequests(), (Lines{"raise 101", "raise 104", "raise 105"}));

    learn(101, 2), learn(104, 2), learn(105, 3);
    // 106 and 107 are lower still, but the hero's level bars them and they do not count. The
    // lowest of the rest is 2, so 105 at level 3 waits.
    book().AutoUpSkill();
    EXPECT_EQ(takeRequests(), (Lines{"raise 101", "raise 104"}));
    EXPECT_EQ(messages.take(), Lines{});

    setCopper(0);
    book().AutoUpSkill();
    book().checkCanUpLevByType(104, true);
    book().checkCanUpLevByType(108, true);
    learn(105, 120);
    book().checkCanUpLevByType(105, true);
    EXPECT_EQ(takeRequests(), Lines{});
    EXPECT_EQ(messages.take(), (Lines{"角色等级不足", "角色铜币不够", "技能等级已满，无法继续升级"}));
}

TEST_F(SkillBook, TheHintCountsWhatTheHeroCouldPayTenTimes) {
    addLogic<HintMiniLogic>();
    enterArmed();
    const Ref<HintMiniInfo> hint = HintMiniLogic::Instance->RegisterHint(GameFunID::SKILL_BASE);
    setCopper(900);  // 80 for the normal attack, 120 for the others
    pass(320);
    // Ten payments take 800 for the normal attack and 1200 for another skill, so 900 counts one.
    EXPECT_EQ(hint->count(), 1);
    setCopper(0);
    book().onSelfAttributeChange(PlayerInfo::ATTRIB_MONEY2);
    pass(320);
    EXPECT_EQ(hint->count(), 0);
}

TEST_F(SkillBook, CooldownsRunByTheClock) {
    enterArmed();
    magic().coolingDownPublic(104);
    magic().coolingDown(104);
    EXPECT_TRUE(magic().IsInCD(105, false));  // its row decides
    EXPECT_FALSE(magic().IsInCD(108, true));
    EXPECT_FALSE(magic().IsInCD(998, false));
    pass(520);
    EXPECT_FALSE(magic().IsInCD(105));
    // After 520 ms and 34 frames of 100 ms, 3920 ms have gone and 104 still cools; 120 ms more
    // make 4040 and end it.
    for (int slowFrames = 0; slowFrames < 34; ++slowFrames) FrameLoop::step(0.1);
    EXPECT_TRUE(magic().IsInCD(104));
    pass(120);
    EXPECT_FALSE(magic().IsInCD(104));
}

}  // namespace
}  // namespace jade::test
