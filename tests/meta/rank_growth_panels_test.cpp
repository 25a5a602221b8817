// The rank list's panels of the mount, wing, god weapon and pet, fed with a list page and the listed player's records.

#include "meta/rankings/rank_growth_panels.h"
#include "core/constants/game_fun_id.h"
#include "core/lua/lua_mgr.h"
#include "engine/loop/frame_loop.h"
#include "meta/profile/profile_logic.h"
#include "meta/rankings/rank_dialog.h"
#include "meta/rankings/rank_logic.h"
#include "modes/treasure_cave/treasure_cave_logic.h"
#include "net/byte_array.h"
#include "net/commander.h"
#include "net/messages/msg_utils.h"
#include "support/assets.h"
#include "support/core.h"
#include "support/fake_network.h"
#include "support/ui.h"
#include "support/world.h"
#include "widgets/texture_widget.h"

namespace jade::test {
namespace {

constexpr int16_t RANK_LIST = 1033, QUERY_OTHER = 1073;
constexpr uint64_t LEADER = 11, SOMEONE_ELSE = 99;
// Each record below opens with one of these kind bytes, while all four kinds travel under the same
// QUERY_OTHER message.
constexpr uint8_t RIDE = 4, WING = 5, GOD_WEAPON = 7, PET = 10;
/// A pet type of four stars, beside the sample's of five.
constexpr int32_t FOUR_STAR_PET = 199;

/// A list of one: the leader, worth that much on the list.
ByteArray leaderPage(int type, uint32_t value) {
    ByteArray data = bytes();
    // The header gives the list type, the first rank 1, one entry in this page and one in the
    // whole list, so a single page completes the list.
    data.writeUShort(static_cast<uint16_t>(type)).writeInt(1).writeByte(1).writeUInt(1);
    data.writeUInt64(LEADER).writeNameString("云中君").writeUInt(value);
    data.writeUInt(0).writeUInt(0).writeUInt(0).writeByte(1).writeInt64(0).writeNameString("").writeByte(0).writeInt(0);
    return data;
}

// Appends to the caller's buffer and returns that same buffer, so a call can stand inside a chain
// of writes.
ByteArray& zeros(ByteArray& data, int count) {
    for (int i = 0; i < count; ++i) data.writeByte(0);
    return data;
}

// Writes 36 bytes in all, the fight power and then 32 zeros; the record builders count on that
// fixed size.
ByteArray& attributes(ByteArray& data, int32_t fightPower) {
    data.writeInt(fightPower);
    return zeros(data, 32);
}

// The owner's id comes near the end here, behind 260 zero bytes (120 + 4 + 4 + 32 + 100), while
// the other three records carry it right after the kind byte.
ByteArray rideRecord(uint8_t allStar) {
    ByteArray data = bytes();
    data.writeByte(RIDE).writeByte(allStar).writeByte(1).writeUShort(0).writeUShort(0);
    zeros(data, 6);
    attributes(data, 500).writeByte(0);
    zeros(data, 15 * 8 + 4 + 4 + 32 + 50 * 2);
    data.writeUInt64(LEADER).writeByte(0);
    return data;
}

/// The leader's wing at that level, wearing that skin.
ByteArray wingRecord(uint8_t level, uint8_t skin) {
    ByteArray data = bytes();
    data.writeByte(WING).writeObjectId(LEADER).writeByte(level).writeByte(skin).writeUShort(0).writeUShort(0);
    zeros(data.writeByte(2), 6);
    attributes(data, 600).writeString("1|2");
    return data;
}

// Missing skills are filled up with 0 to five places and a sixth would be dropped, so {7000003,
// 7400001} goes out as those two ids and three zeros. The weapons follow a count byte of their own
// and are not padded.
ByteArray godWeaponRecord(uint64_t owner, const std::vector<int32_t>& skills, const std::vector<int32_t>& weapons) {
    ByteArray data = bytes();
    data.writeByte(GOD_WEAPON).writeObjectId(owner);
    attributes(data, 700);
    for (size_t i = 0; i < 5; ++i) data.writeInt(i < skills.size() ? skills[i] : 0);
    zeros(data, 8 + 36 + 20).writeByte(static_cast<uint8_t>(weapons.size()));
    for (const int32_t weapon : weapons) data.writeInt(weapon);
    return data;
}

// The star byte is written apart from the type, so a record can differ from what the type's row
// says. Skill levels are filled up with 0 to four places. Of the two attribute blocks the first
// holds a fight power of 0 and the second 300.
ByteArray petRecord(int32_t type, uint8_t star, const std::vector<int32_t>& skillLevels) {
    ByteArray data = bytes();
    data.writeByte(PET).writeObjectId(LEADER).writeInt(type).writeByte(0).writeByte(star).writeByte(1).writeByte(0);
    data.writeInt(300);
    for (size_t i = 0; i < 4; ++i) data.writeInt(i < skillLevels.size() ? skillLevels[i] : 0);
    zeros(data, 10 * 4);
    attributes(data, 0);
    attributes(data, 300);
    data.writeString(std::to_string(type) + "|2");
    return data;
}

class RankGrowthPanels : public WorldTest {
protected:
    RankGrowthPanels() {
        GameMain::commander->regisiter<MsgUtils>(MsgUtils::HeroUpdater());
        addLogic<ProfileLogic>();
        addLogic<TreasureCaveLogic>();
        addLogic<RankLogic>();
        // Tab positions count from 0 and Lua tables from 1, hence the + 1: position 2 gives list
        // 107. These globals are in place before any test opens the dialog.
        LuaMgr::DoString(R"(
            function getChoiceTypeByTab(position) return ({101, 115, 107, 103, 104})[position + 1] end
            function getRankCount(key) return 10 end
        )");
        enterWorld(60);
    }
    // The two functions are Lua globals, which last beyond this object unless they are set to nil.
    ~RankGrowthPanels() override { LuaMgr::DoString("getRankCount = nil getChoiceTypeByTab = nil"); }

    /// The dialog on the tab of that panel, with the leader chosen and his answers in.
    template <class Panel>
    Ref<Panel> showLeader(int funID, int rankID, uint32_t value, std::vector<ByteArray> records) {
        // The steps keep the order of a real visit: the dialog opens, the page puts the leader in
        // the list, and only then do the records arrive, in the order of the vector. The last
        // advance gives the panel time before a test reads fightPowerShown().
        openDialog(funID);
        settle();
        net.receive(RANK_LIST, leaderPage(rankID, value));
        settle();
        for (ByteArray& record : records) net.receive(QUERY_OTHER, record);
        settle();
        FrameLoop::advance(1000);
        return UIMgr::GetPanelByType<Panel>(funID);
    }

    static bool isGray(std::string_view cell) { return find(cell)->at<TextureWidget>("icon")->isGray(); }
};

TEST_F(RankGrowthPanels, AMountOfFiftyStarsShowsTheRowOfFiveAndOneMoreTheRowOfTen) {
    for (const auto& [allStar, five] : {std::pair<uint8_t, bool>{50, true}, {51, false}}) {
        // No record is passed in, so the panel is already open when the mount's record arrives and
        // has to redraw itself from it.
        const auto panel = showLeader<RankRidePanel>(GameFunID::RANK_RIDE, 104, 900, {});
        ASSERT_TRUE(panel && panel->isOpened);
        net.receive(QUERY_OTHER, rideRecord(allStar));
        settle();
        // The cast makes a failure print the number 50 or 51; a bare uint8_t would be printed as a
        // character.
        EXPECT_EQ(shows("RankRidePanel/traStarPart5"), five) << int{allStar};
        EXPECT_EQ(shows("RankRidePanel/traStarPart10"), !five) << int{allStar};
        EXPECT_TRUE(shows("RankRidePanel/btnOverview"));
        FrameLoop::advance(1000);
        EXPECT_EQ(panel->fightPowerShown(), 500);
        // Closing the dialog lets the second pass open it afresh, with nothing of the first mount
        // left on view.
        DialogUtils::CloseDialog(GameFunID::RANK_BASE, true);
        settle();
    }
}

TEST_F(RankGrowthPanels, AWingIsNamedByTheSkinItWears) {
    // Order 12 wearing 焰翎 (skin 2): the list named it 天凰, the order's own skin, over the model of 焰翎.
    const auto panel = showLeader<RankWingPanel>(GameFunID::RANK_WING, 105, 900, {wingRecord(39, 2)});
    ASSERT_TRUE(panel && panel->isOpened);
    const Ref<Texture> shown = find("RankWingPanel/wingName")->get<TextureWidget>()->mainTexture();
    // Both textures must exist before they are compared, since two missing pictures would be equal
    // too.
    ASSERT_TRUE(shown && ridePicture("wingName/wing_name_2"));
    EXPECT_EQ(shown, ridePicture("wingName/wing_name_2"));
    EXPECT_EQ(find("RankWingPanel/wingLevel")->get<TextureWidget>()->mainTexture(), ridePicture("rideLevel/12"));
}

// The leader's 7000003 is not in the weapon's list, yet it lights the first place, that of
// 7000001; 7400001 lights the fourth. The other player's record comes first and holds 7001001,
// which would light the second place if it were drawn.
TEST_F(RankGrowthPanels, AGodWeaponSkillRaisedByItsTalentCountsAsLearned) {
    // The weapon's list: 7000001, 7001001, 7002001 from its stars, then 7400001 and 7401001.
    const auto panel = showLeader<RankGodWeaponPanel>(
        GameFunID::RANK_GOD_WEAPON, 107, 900,
        {godWeaponRecord(SOMEONE_ELSE, {7001001}, {100007}), godWeaponRecord(LEADER, {7000003, 7400001}, {100005})});
    ASSERT_TRUE(panel && panel->isOpened);
    ASSERT_TRUE(panel->otherGodWeapon);
    EXPECT_EQ(panel->otherGodWeapon->playerId, LEADER) << "the other player's record is not the one shown";
    const Ref<Node> part = find("RankGodWeaponPanel/traSkillPart");
    // Checked with ASSERT, because the loop below reaches for children 0 to 4.
    ASSERT_EQ(part->childCount(), 5);
    std::vector<bool> lit;
    for (int i = 0; i < 5; ++i) lit.push_back(!part->child(i)->at<TextureWidget>("icon")->isGray());
    EXPECT_EQ(lit, (std::vector<bool>{true, false, false, true, false}));
    EXPECT_EQ(panel->fightPowerShown(), 700);
}

TEST_F(RankGrowthPanels, APetShowsItsTypesStarsAndSkillLevelsAndKeepsTheListsFightPower) {
    addRow("client_zr_base_pet_type", {{"id", FOUR_STAR_PET},
                                       {"name", "试将"},
                                       {"rid3d", "nezha"},
                                       {"imgname", "pet_name_101"},
                                       {"maxlev", 4},
                                       {"skill1", 3101001},
                                       {"skill2", 3102001},
                                       {"skill3", 3103001},
                                       {"skill4", 3104001}});
    const auto panel =
        showLeader<RankPetPanel>(GameFunID::RANK_PET, 103, 4321, {petRecord(FOUR_STAR_PET, 3, {3101001, 2005, 0})});
    ASSERT_TRUE(panel && panel->isOpened);
    const Ref<Node> stars = find("RankPetPanel/traStarPart");
    std::vector<bool> shown;
    for (int i = 0; i < stars->childCount(); ++i) shown.push_back(stars->child(i)->activeSelf());
    // Four stars agree with the row's maxlev of 4, not with the star byte of 3 in the record.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), true), 4);
    // The cells count from 1: the second skill, sent as 2005, reads as level 5, and the third,
    // sent as 0, stays gray.
    EXPECT_EQ(textOf("PetSkillIconRender_2/txtLevel"), "5");
    EXPECT_FALSE(isGray("RankPetPanel/traSkillPart/PetSkillIconRender_2"));
    EXPECT_TRUE(isGray("RankPetPanel/traSkillPart/PetSkillIconRender_3"));
    // The list page carried 4321 and the pet's record 300, so the number tells which of the two
    // was drawn.
    EXPECT_EQ(panel->fightPowerShown(), 4321) << "the list's value, not the record's";
    EXPECT_FALSE(shows("RankPetPanel/noticeImg"));
}

}  // namespace
}  // namespace jade::test
