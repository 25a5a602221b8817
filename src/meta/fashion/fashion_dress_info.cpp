/*
 * Parses dress records, keeps the part flags and times of a dress, and adds up the attributes that
 * dresses give. FromText joins a record with its table row and item rows; activePosition and
 * deactivePosition then change the flag bits and report this through DataChanged. Part counts,
 * bonuses and attributes are derived from the bits, while the times serve the countdown alone.
 * FashionDressAttribute sums the dresses in FashionDressLogic::myDress, worn or not, and adds the
 * row of the suit reached.
 */
#include "meta/fashion/fashion_dress_info.h"

#include <bit>

#include "assets/data/my_json.h"
#include "combat/skills/skill_utils.h"
#include "core/constants/property_utils.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "core/time/timer_mgr.h"
#include "items/model/item_utils.h"
#include "meta/fashion/fashion_dress_logic.h"
#include "meta/fashion/fashion_dress_utils.h"

namespace jade {
namespace {

constexpr size_t RECORD_FIELDS = 6;
constexpr auto TIME_FORMAT = "yyMMddHHmm";
constexpr int64_t MS_A_MINUTE = 60000;
constexpr auto REACHED = "[00FF00]", NOT_REACHED = "[5C5C5C]";

// column("item", 2) gives "item2"; FromText appends "time" to it and so reads "item2time".
std::string column(std::string_view name, int k) {
    return std::string(name) + std::to_string(k);
}

}  // namespace

Ref<FashionDressInfo> FashionDressInfo::FromText(std::string_view record) {
    const std::vector<std::string> fields = split(record, ',');
    if (fields.size() != RECORD_FIELDS) return nullptr;
    const auto id = tryParseNumber<int32_t>(fields[0]);
    const auto flag = tryParseNumber<int32_t>(fields[1]);
    if (!id || !flag) return nullptr;
    const Ref<FashionDressInfo> dress = make<FashionDressInfo>();
    dress->id = *id;
    dress->flag = *flag;
    // Part k has its time in field k + 1, since id and flag fill fields 0 and 1. One unreadable
    // time drops the whole record.
    for (int k = 1; k <= ITEM_COUNT; ++k) {
        const auto time = tryParseNumber<int64_t>(fields[k + 1]);
        if (!time) return nullptr;
        dress->times[k] = *time;
    }
    dress->dressData = FashionDressUtils::GetData(dress->id);
    // A dress without a table row is still returned with its flag and times, so it can count in
    // myDress; it just has no items and no durations.
    if (!dress->dressData) return dress;
    for (const int type : {11, 15, 23, 24}) dress->attribPos[type] = 0;
    for (int k = 1; k <= ITEM_COUNT; ++k) {
        dress->timesDuration[k] = MyJson::GetLong(dress->dressData, column("item", k) + "time");
        const Ref<Row> item = ItemUtils::GetItemData(MyJson::GetInt(dress->dressData, column("item", k)));
        if (!item) continue;
        dress->items[k] = item;
        dress->attribPos[11] += MyJson::GetInt(item, "atk");
        dress->attribPos[15] += MyJson::GetInt(item, "life");
        dress->attribPos[23] += MyJson::GetInt(item, "crit");
        dress->attribPos[24] += MyJson::GetInt(item, "critenacity");
    }
    return dress;
}

bool FashionDressInfo::isActivePosition(int position) const {
    // With flag 5 (binary 101) parts 1 and 3 are active. The range test comes first because
    // position 0 would shift by -1, which is undefined.
    return isPosition(position) && (flag >> (position - 1) & 1) != 0;
}

int FashionDressInfo::count() const {
    // The mask keeps bits above part 4 out of the count: flag 0x13 gives 2.
    return std::popcount(static_cast<uint32_t>(flag) & 0xF);
}

void FashionDressInfo::activePosition(int position, int64_t time) {
    if (!isPosition(position)) return;
    // A part that is already active only takes the new time; the attributes do not depend on
    // times, so no change is reported.
    if (!isActivePosition(position)) {
        flag |= 1 << (position - 1);
        DataChanged();
    }
    times[position] = time;
}

void FashionDressInfo::deactivePosition(int position) {
    if (!isActivePosition(position)) return;
    flag &= ~(1 << (position - 1));
    DataChanged();
}

int64_t FashionDressInfo::getTime(int position) const {
    const auto time = times.find(position);
    const auto duration = timesDuration.find(position);
    // A complete dress does not expire, whatever the times of its parts say.
    if (time == times.end() || time->second == 0 || isActive()) return 0;
    if (duration == timesDuration.end() || duration->second == 0) return 0;
    const double start = TimeUtils::MillSecondByTimeString(toText(time->second), TIME_FORMAT);
    const double now = GameMain::timerMgr->serverTime();
    // A lifetime of 60 minutes is 3600000 ms; 10 minutes after the start 600000 are gone, which
    // leaves 3000 seconds.
    return static_cast<int64_t>((static_cast<double>(duration->second * MS_A_MINUTE) - (now - start)) / 1000);
}

int FashionDressInfo::suitFlag() const {
    int bits = 0;
    for (int j = 1; j <= 3; ++j) {
        if (MyJson::GetInt(dressData, column("property", j)) != 0) bits |= 1 << (j - 1);
    }
    return bits;
}

std::map<int, std::map<std::string, std::string>> FashionDressInfo::PositionSuitProperty() const {
    std::map<int, std::map<std::string, std::string>> bonuses;
    for (int j = 1; j <= 3; ++j) {
        const int parts = j + 1;
        // All three keys are made even where the row has no bonus, so the panel can read them with
        // at(). With three active parts, entries 2 and 3 get REACHED and entry 4 gets NOT_REACHED.
        std::map<std::string, std::string>& bonus = bonuses[parts];
        bonus["name"] = PropertyUtils::property(MyJson::GetInt(dressData, column("property", j)));
        bonus["property"] = toText(MyJson::GetLong(dressData, column("param", j)));
        bonus["color"] = count() >= parts ? REACHED : NOT_REACHED;
    }
    return bonuses;
}

std::string FashionDressInfo::name() const {
    return MyJson::GetString(dressData, "name");
}

void FashionDressInfo::calcAttribute() {
    for (const auto& [k, item] : items) {
        if (!isActivePosition(k)) continue;
        addValue(PropertyUtils::PROPERTY_PHYATK, MyJson::GetLong(item, "atk"));
        addValue(PropertyUtils::PROPERTY_CRITICAL, MyJson::GetLong(item, "crit"));
        addValue(PropertyUtils::PROPERTY_LIFE, MyJson::GetLong(item, "life"));
        addValue(PropertyUtils::PROPERTY_CRITENACITY, MyJson::GetLong(item, "critenacity"));
    }
    const int n = count();
    if (n == ITEM_COUNT) {
        const int64_t magic = MyJson::GetLong(dressData, "magic");
        if (const Ref<Row> skill = magic > 0 ? SkillUtils::GetSkillRecord(static_cast<uint64_t>(magic)) : nullptr)
            addValue(PropertyUtils::PROPERTY_FIGHTPOWER_ONLY, MyJson::GetLong(skill, "fightpower"));
    }
    // n active parts reach bonuses 1 to n - 1: three parts add bonuses 1 and 2, and with none or
    // one the loop does not run.
    for (int j = 1; j <= std::min(n - 1, 3); ++j) addBonus(j);
}

void FashionDressInfo::addBonus(int j) {
    addValue(MyJson::GetInt(dressData, column("property", j)), MyJson::GetLong(dressData, column("param", j)));
}

void FashionDressAttribute::calcAttribute() {
    const Ref<FashionDressLogic> logic = FashionDressLogic::instance.get();
    if (!logic) return;
    for (const auto& [id, dress] : logic->myDress) {
        dress->ForEach([this](int type, int64_t value) { addValue(type, value); });
    }
    // Key 1 is missing until a suit is reached; [] on the returned map then yields a null Ref, and
    // the sum ends with the dresses.
    const Ref<Row> suit = logic->getDressSuit()[1];
    if (!suit) return;
    addValue(PropertyUtils::PROPERTY_PHYATK, MyJson::GetLong(suit, "atk"));
    addValue(PropertyUtils::PROPERTY_PHYDEF, MyJson::GetLong(suit, "def"));
    addValue(PropertyUtils::PROPERTY_LIFE, MyJson::GetLong(suit, "life"));
    addValue(PropertyUtils::PROPERTY_HIT, MyJson::GetLong(suit, "hit"));
    addValue(PropertyUtils::PROPERTY_DODGE, MyJson::GetLong(suit, "dodge"));
    addValue(PropertyUtils::PROPERTY_CRITICAL, MyJson::GetLong(suit, "crit"));
    addValue(PropertyUtils::PROPERTY_CRITENACITY, MyJson::GetLong(suit, "critenacity"));
}

}  // namespace jade
