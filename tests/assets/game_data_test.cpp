/*
 * Checks how table rows are read, converted and cached between the SQLite database and its
 * callers. Most tests add rows to the shared GameDB, then ask for them through the query helper, a
 * cache or a named lookup. The cache tests then alter the table directly, so that an old answer
 * tells a remembered row from a fresh query. Failed queries are expected to report a fault in the
 * log and return an empty or partial result instead of throwing.
 */
#include "assets/data/common_tables.h"
#include "assets/data/db_utils.h"
#include "assets/data/game_db.h"
#include "assets/data/profession.h"
#include "assets/data/table_cache.h"
#include "engine/base/log.h"
#include "engine/data/files.h"
#include "support/assets.h"
#include "support/logs.h"
#include "support/paths.h"

namespace jade::test {
namespace {

std::vector<std::string> keysOf(const Ref<Row>& row) {
    std::vector<std::string> keys;
    for (const auto& entry : *row) keys.push_back(entry.first);
    return keys;
}

/// Changes the table behind the caches' backs.
void sneak(std::string_view sql) {
    // A failed assertion leaves only this helper, so the calling test would carry on with the
    // table unchanged.
    ASSERT_TRUE(GameDB::db->Execute(sql));
}

TEST(MyJson, ConvertsAndNarrows) {
    const auto row = Row::of({{"text", " 42 "},
                              {"low", 2.5},
                              {"high", 3.5},
                              {"wide", (int64_t{1} << 32) + 65537},
                              {"minus", -1},
                              {"flag", true},
                              {"word", " 剑 "},
                              {"tenth", 0.1},
                              {"ratio", "1.5"}});
    EXPECT_EQ(MyJson::GetInt(row, "text"), 42);
    // Halves go to the even neighbour: 2.5 becomes 2, while 3.5 becomes 4.
    EXPECT_EQ(MyJson::GetInt(row, "low"), 2);
    EXPECT_EQ(MyJson::GetInt(row, "high"), 4);
    // Narrowing keeps the low bits: 2^32 + 65537 leaves 65537 in 32 bits, and 65537 leaves 1 in 16
    // bits.
    EXPECT_EQ(MyJson::GetInt(row, "wide"), 65537);
    EXPECT_EQ(MyJson::GetUShort(row, "wide"), 1);
    EXPECT_EQ(MyJson::GetUInt(row, "minus"), 4294967295u);
    EXPECT_EQ(MyJson::GetLong(row, "flag"), 1);
    EXPECT_EQ(MyJson::GetFloat(row, "ratio"), 1.5f);
    EXPECT_EQ(MyJson::GetString(row, "word"), "剑");
    EXPECT_EQ(MyJson::GetString(row, "tenth"), "0.1");
    EXPECT_EQ(MyJson::GetString(row, "minus"), "-1");

    // A missing row or key yields zero, an empty text or null, while text that is no number
    // throws.
    EXPECT_EQ(MyJson::GetLong(nullptr, "text"), 0);
    EXPECT_EQ(MyJson::GetString(row, "absent"), "");
    EXPECT_FALSE(MyJson::Get(row, "absent"));
    EXPECT_THROW(MyJson::GetInt(row, "word"), Error);
    // Get is for nested rows, so a plain text under the key is an error, unlike an absent key.
    EXPECT_THROW(MyJson::Get(row, "text"), Error);
    // Add refuses a key that is already there instead of replacing its value.
    EXPECT_THROW(MyJson::Add(row, "text", 1), Error);
}

TEST(DBHelper, RowsKeepTheirOrderAndLeaveOutZerosAndEmptyTexts) {
    addRow("t", {{"id", 1}, {"zero", 0}, {"none", ""}, {"blank", " "}, {"real", 0.0}, {"speed", 3}});
    // The columns are asked for in another order than they were added, and one is renamed, so the
    // keys must follow the query and not the table. Integer 0 and "" vanish from the row, but " "
    // and the real 0.0 stay.
    const RowList rows = GameDB::db->ExecuteQuery("select speed as pace, blank, zero, none, real, id from t");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(keysOf(rows[0]), (std::vector<std::string>{"pace", "blank", "real", "id"}));
    EXPECT_TRUE(GameDB::db->ExecuteQuery("select * from t where id = ?", {2}).empty());
    EXPECT_TRUE(GameDB::db->Exist("select * from t where id = ?", {"1"}));
}

TEST(DBHelper, AFailedQueryIsAFaultAndGivesWhatItHadRead) {
    addRow("t", {{"id", 1}, {"kind", 5}});
    addRow("t", {{"id", 2}, {"kind", 6}});
    addRow("t", {{"id", 3}, {"kind", 5}});
    // In turn: an unknown table, two columns of one name, a placeholder without a value, and no
    // statement at all.
    for (const char* sql : {"select * from missing", "select id, id from t", "select * from t where id = ?", ""}) {
        EXPECT_TRUE(GameDB::db->ExecuteQuery(sql).empty());
        EXPECT_TRUE(faulted(std::string("SQL执行失败：") + sql));
    }
    // The rows are keyed by kind, which runs 5, 6, 5. The third row collides with the first, and
    // the two read before it are still returned.
    EXPECT_EQ(keysOf(GameDB::db->ExecuteQuery2("select * from t", "kind")), (std::vector<std::string>{"5", "6"}));
    EXPECT_TRUE(faulted("occurs twice"));

    GameDB::CloseDB();
    // The helper object outlives the closing, so a late query reports a fault and answers false.
    EXPECT_FALSE(GameDB::db->Exist("select * from t"));
    EXPECT_TRUE(faulted("not open"));
}

TEST(DBHelper, AScriptsQueryCanChangeNoFile) {
    const std::string path = scratchDir() + "/game.db", other = scratchDir() + "/other.db";
    // The temporary helper creates the table and is gone at the end of the statement, before
    // GameDB opens the same file.
    DBHelper("URI=file:" + path, DBHelper::Access::ReadWrite).Execute("create table t (id)");
    GameDB::ConnectDB("URI=file:" + path);
    // The first two statements would create a second file and the last would change the open one,
    // hence the two checks after the loop.
    for (const std::string& sql :
         {"attach '" + other + "' as o", "vacuum into '" + other + "'", std::string("drop table t")}) {
        EXPECT_FALSE(DBUtils::GetDBDataLua(sql));
        EXPECT_TRUE(faulted("SQL执行失败："));
    }
    EXPECT_FALSE(files::exists(other));
    EXPECT_TRUE(GameDB::db->hasTable("t"));
}

TEST(TableCache, RemembersRowsAndMissesForEachSetOfValues) {
    addRow("t", {{"id", 1}, {"a", 1}, {"b", 12}});
    addRow("t", {{"id", 2}, {"a", 11}, {"b", 2}});
    TableCache byId{"select * from t where id = ?"};
    TableCache retrying{"select * from t where id = ?", TableCache::Misses::AskAgain};
    // The pairs (1, 12) and (11, 2) both read "112" when joined without a separator, so a cache
    // key built that way would mix up these two rows.
    TableCache byPair{"select * from t where a = ? and b = ?"};

    // The number 1 and the text "1" are the same key and share one row object.
    EXPECT_EQ(byId.row(1), byId.row("1"));
    EXPECT_EQ(MyJson::GetInt(byPair.row(1, 12), "id"), 1);
    EXPECT_EQ(MyJson::GetInt(byPair.row(11, 2), "id"), 2);
    EXPECT_FALSE(byId.row(3));
    EXPECT_FALSE(retrying.row(3));
    // Both caches have already missed id 3. The default one goes on answering with that miss until
    // its rows are dropped, while AskAgain queries anew and finds the row.
    sneak("insert into t (id) values (3)");
    EXPECT_FALSE(byId.row(3));
    EXPECT_TRUE(retrying.row(3));
    GameDB::dropCachedRows();
    EXPECT_TRUE(byId.row(3));
}

TEST(TableCache, PrefetchedIdsAnswerAsTheirOwnQueriesWould) {
    clearTable("u");
    addRow("u", {{"id", 1}, {"a", 5}});
    addRow("u", {{"id", 2}, {"a", 6}});
    TableCache byId{"select * from u where id = ?"};
    TableCache retrying{"select * from u where id = ?", TableCache::Misses::AskAgain};
    // Cached before the prefetch, which must leave this row object in place and not put an equal
    // copy there.
    const Ref<Row> known = byId.row(2);
    // Holds a duplicate and an id without a row, 3, to show that neither upsets the prefetch.
    const std::vector<int64_t> ids{1, 2, 3, 1};
    byId.prefetch("select * from u where id in ({0})", "id", ids);
    retrying.prefetch("select * from u where id in ({0})", "id", ids);

    sneak("delete from u where id = 1");
    sneak("insert into u (id) values (3)");
    // Row 1 is already deleted from the table, so 5 can only come from the prefetch.
    EXPECT_EQ(MyJson::GetInt(byId.row(1), "a"), 5);
    EXPECT_EQ(byId.row("1"), byId.row(1));
    EXPECT_EQ(byId.row(2), known);
    // The prefetch recorded id 3 as a miss here, whereas the AskAgain cache keeps only the rows it
    // found.
    EXPECT_FALSE(byId.row(3));
    EXPECT_TRUE(retrying.row(1));
    EXPECT_TRUE(retrying.row(3));
}

TEST(TableCache, TextIsNeverPartOfTheStatement) {
    addRow("client_helpnotice", {{"id", 1}});
    addRow("client_weapontype", {{"id", 1}});
    addRow("client_effectandsound", {{"effect", "fx_hit"}, {"sound", "hit"}});
    EXPECT_TRUE(HelpNoticeUtils::GetData("1"));
    // Pasted into the SQL, this text would match every row. As a bound value it matches none.
    EXPECT_FALSE(HelpNoticeUtils::GetData("2 or 1=1"));
    // As part of the statement, id = id would hold for the row added above.
    EXPECT_FALSE(DBUtils::GetWeaponData("id"));
    EXPECT_FALSE(EffectSoundUtils::GetDataByEffectName("' or ''='"));
    EXPECT_TRUE(EffectSoundUtils::CheckEffectSound("fx_hit"));
}

TEST(KeyedTable, GroupsByItsColumnAndReadsAnEmptyTableAgain) {
    clearTable("t");
    KeyedTable table{"select * from t"};
    // This read finds the table empty and must not be remembered, or the rows inserted next would
    // stay unseen.
    EXPECT_FALSE(table.row(0));
    sneak("insert into t (id) values (7), (0), (7)");
    EXPECT_EQ(table.rows("7").size(), 2u);
    // Two rows share key 7, and row gives the first of them in table order.
    EXPECT_EQ(table.row(7), table.all()[0]);
    EXPECT_EQ(table.row(0), table.all()[1]);
    EXPECT_FALSE(table.row(8));
}

TEST(Lookups, EmptyIdsAskNoDatabase) {
    // Zero counts as no id, whether given as a number or as the text "0", and so does an empty
    // text.
    EXPECT_FALSE(DBUtils::GetWeaponData("0"));
    EXPECT_FALSE(DBUtils::GetOtherAttribData(0));
    EXPECT_FALSE(DBUtils::GetDailyActivities(0));
    EXPECT_FALSE(HelpNoticeUtils::GetData(""));
    EXPECT_FALSE(VirtualitemUtils::IsSpecialID(100001));
    EXPECT_FALSE(DBUtils::HasUIRes("BagPanel"));
}

TEST(Lookups, ALuaPanelReplacesADialogOfTheSameId) {
    // The panel is added before the dialog, so its precedence can't come from being read last.
    addRow("client_luas", {{"type", 3}, {"funid", 9}, {"luaname", "panel"}, {"uirid", "P"}});
    addRow("client_luas", {{"type", 2}, {"funid", 9}, {"luaname", "dialog"}, {"uirid", "D"}});
    addRow("client_luas", {{"type", 1}, {"luaname", "base"}});
    EXPECT_EQ(MyJson::GetString(DBUtils::GetBaseLua(*GameDB::db).at(0), "luaname"), "base");
    EXPECT_EQ(DBUtils::GetDialogLua(*GameDB::db).size(), 1u);
    EXPECT_EQ(DBUtils::GetPanelLua(*GameDB::db).size(), 1u);
    EXPECT_EQ(MyJson::GetString(DBUtils::GetLuaUIByFunID(9), "uirid"), "P");
    EXPECT_FALSE(DBUtils::GetLuaUIByFunID(10));
}

TEST(Lookups, AmountsAndProfessions) {
    const std::pair<int, const char*> amounts[] = {
        {9999, "9999"}, {10000, "1.0万"}, {12345, "1.2万"}, {11500, "1.2万"}, {99999, "10.0万"}};
    for (const auto& [amount, text] : amounts) EXPECT_EQ(VirtualitemUtils::FormatAmount(amount), text);

    // Profession n is bit n - 1 of the mask: 5 is binary 101, which holds professions 1 and 3 but
    // not 2.
    EXPECT_TRUE(Profession::matchProfession(5, 3));
    EXPECT_FALSE(Profession::matchProfession(5, 2));
    // Profession 0 would be bit -1, which wraps to bit 31, the only one set in this mask.
    EXPECT_TRUE(Profession::matchProfession(0x80000000, 0));
    // 31 has the five lowest bits set, while 7 has just three.
    EXPECT_TRUE(Profession::matchAll(31));
    EXPECT_FALSE(Profession::matchAll(7));
    EXPECT_EQ(Profession::getSex(2), 1);
    EXPECT_EQ(Profession::getSex(0), 2);
}

}  // namespace
}  // namespace jade::test
