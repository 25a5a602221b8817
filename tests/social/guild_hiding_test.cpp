/*
 * Checks that a guild mate on the map is hidden or shown as the hero's own guild changes, and that
 * the hero wears his guild's name. The fixture enters the world and turns the hiding on; replies
 * from the fake network then move the hero into and out of the guild, and a player placed near him
 * is asked whether he is hidden.
 */
#include "core/constants/actor_enum.h"
#include "guild_fixture.h"
#include "support/scene.h"
#include "support/world.h"
#include "world/map/actor_records.h"

// The players of the hero's guild, hidden by the settings, as the hero joins and leaves it.

namespace jade::test {
namespace {

class GuildHiding : public WorldTest {
protected:
    // With enter false neither the world nor the setting is touched, so a test can deliver replies
    // before the hero stands on the map.
    explicit GuildHiding(bool enter = true) {
        addLogic<XianmengLogic>();
        if (!enter) return;
        enterWorld();
        SystemSetLogic::instance->isHide3OurXianmeng = true;
    }

    /// A player of guild GUILD, near the hero.
    Ref<RolePlayer> meetMate() {
        const auto record = make<MsgPlayerInfo>();
        record->init(MATE, ActorEnum::OBJ_USER, 11);
        record->nodeX = record->nodeY = 35;
        record->gangID = GUILD;
        map().onActorAppear(record);
        finishModels(2);
        return map().getActor<RolePlayer>(MATE);
    }

    void belong() {
        net.receive(GANG, action(20, GUILD));
        net.receive(GANG_INFO, guildInfo(1, GUILD, "青云"));
        net.receive(GANG_MEMBERS, memberList(1, {{.id = HERO_ID}, {.id = MATE}}));
    }
};

TEST_F(GuildHiding, AMateMetBeforeTheHeroJoinsHidesAsHeJoins) {
    const Ref<RolePlayer> mate = meetMate();
    ASSERT_TRUE(mate);
    EXPECT_FALSE(mate->Hide()) << "a player of a guild that is not the hero's";
    belong();
    EXPECT_TRUE(mate->Hide());
}

TEST_F(GuildHiding, TheMatesShowAsTheHeroLeavesOrIsExpelled) {
    belong();
    const Ref<RolePlayer> mate = meetMate();
    ASSERT_TRUE(mate);
    EXPECT_TRUE(mate->Hide()) << "a mate met in the hero's guild";
    net.receive(GANG, action(10, 1, static_cast<int64_t>(HERO_ID)));
    EXPECT_FALSE(mate->Hide()) << "the mate of a guild the hero left";
    belong();
    // Set by hand, so that the expulsion has a hidden mate to show whatever the second joining did
    // to him.
    mate->setHide(true);
    net.receive(GANG, action(11, static_cast<int64_t>(HERO_ID), 1));
    EXPECT_FALSE(mate->Hide()) << "the mate of a guild the hero was expelled from";
}

class GuildAtLogin : public GuildHiding {
protected:
    GuildAtLogin() : GuildHiding(false) {}
};

TEST_F(GuildAtLogin, TheHeroWhoseGuildIsToldBeforeHeStandsOnTheMapWearsItsName) {
    belong();
    // The guild's name arrived when no hero stood on the map to wear it, so entering has to take
    // it from what the logic kept.
    enterWorld();
    EXPECT_EQ(hero().gangName(), "青云");
}

}  // namespace
}  // namespace jade::test
