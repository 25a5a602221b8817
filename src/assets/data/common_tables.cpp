/*
 * Answers lookups in small client tables through the caches declared at the top. A `TableCache`
 * puts the id into its query, while a `KeyedTable` has a query without a placeholder and finds
 * rows by the value of one column. The word filter is the exception: its rows are read straight
 * from `GameDB::db` and copied into `WordFilter`, so the database must be open by then.
 */
#include "assets/data/common_tables.h"

#include "assets/data/game_db.h"
#include "assets/data/table_cache.h"
#include "core/text/text.h"
#include "core/text/word_filter.h"

namespace jade {
namespace {

constexpr int MAX_VIRTUAL_ITEM_ID = 100000;
constexpr int TEN_THOUSAND = 10000;
constexpr auto ASK_AGAIN = TableCache::Misses::AskAgain;

TableCache virtualItems{"select * from client_virtualitem where id = ?", ASK_AGAIN};
TableCache unitValues{"select * from client_zr_base_unitvalue where id = ?", ASK_AGAIN};
TableCache levelUpExp{"select * from client_zr_base_levupexp where id = ?", ASK_AGAIN};
TableCache helpNotices{"select * from client_helpnotice where id = ?", ASK_AGAIN};
TableCache versionNotices{"select * from client_versionnotice", ASK_AGAIN};
KeyedTable soundsByEffect{"select * from client_effectandsound", "effect"};
// Selects only the key column, because the one caller asks whether a sound occurs and reads
// nothing else.
KeyedTable effectSounds{"select sound from client_effectandsound", "sound"};

}  // namespace

bool VirtualitemUtils::IsSpecialID(int id) {
    // The limit is tested first, so a larger id is answered without touching the table. 100000
    // itself is still looked up.
    return id <= MAX_VIRTUAL_ITEM_ID && virtualItems.row(id);
}

Ref<Row> VirtualitemUtils::GetVirtualitemData(int id) {
    return virtualItems.row(id);
}

std::string VirtualitemUtils::FormatAmount(int amount) {
    // Negative amounts leave here as well, so -20000 is written out in full.
    if (amount < TEN_THOUSAND) return toText(amount);
    // Rounded from the seven digits that a float shows, so that 11500 gives 1.2 though 1.15f is a little less.
    const double shown = parseNumber<double>(toText(static_cast<float>(amount) / TEN_THOUSAND));
    // 12345 becomes 1.2345 and is shown as 1.2. Just below a step the text rounds up: 99999
    // becomes 9.9999, which is shown as ten.
    return toFixed(shown, 1) + "万";
}

Ref<Row> UnitValueUtils::GetUnitValeData(int level) {
    return unitValues.row(level);
}

Ref<Row> LevelExpUtils::GetLevelUpExpData(int level) {
    return levelUpExp.row(level);
}

Ref<Row> HelpNoticeUtils::GetData(const Value& id) {
    // An id without text is answered with null before the table is asked.
    return id.toString().empty() ? nullptr : helpNotices.row(id);
}

RowList VersionNoticeUtils::GetVersionNoticeDatas() {
    return versionNotices.rows();
}

void WordFilterUtils::ReadAllDirtyWordData() {
    for (const Ref<Row>& row : GameDB::db->ExecuteQuery("select * from client_dirtyword")) {
        WordFilter::addWord(MyJson::GetString(row, "prename"), MyJson::GetString(row, "name"));
    }
}

Ref<Row> EffectSoundUtils::GetDataByEffectName(const std::string& effect) {
    return soundsByEffect.row(effect);
}

bool EffectSoundUtils::CheckEffectSound(const std::string& effect) {
    return !soundsByEffect.rows(effect).empty();
}

bool EffectSoundUtils::CheckSoundUrlIsEffectSound(const std::string& sound) {
    return !effectSounds.rows(sound).empty();
}

}  // namespace jade
