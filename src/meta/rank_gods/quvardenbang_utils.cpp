/*
 * Answers questions about the rank's tables, with no state but the cached rows. The opening rules
 * and hours read list columns of a source's row and compare them with the server's clock or its
 * opening day, never with the device's time. A level is split into a realm and a step, from which
 * the displayed name is built. The last functions set a tab's colour and load a picture for the
 * screens.
 */
#include "meta/rank_gods/quvardenbang_utils.h"

#include "assets/data/table_cache.h"
#include "assets/textures/texture_slot.h"
#include "core/constants/system_strings.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "core/time/timer_mgr.h"
#include "meta/investments/investment_utils.h"
#include "meta/rank_gods/quvardenbang_strings.h"
#include "widgets/label.h"

namespace jade::QuvardenbangUtils {
namespace {

constexpr int LEVELS_A_REALM = 10;
constexpr int MAX_REALM = 10;
constexpr int MINUTES_AN_HOUR = 60;
constexpr int SUNDAY = 7;
constexpr auto TEXTURE_FOLDER = "quvardenbang/";

TableCache quvardenData{"select * from client_zr_base_quvardenlevel where id = ?", TableCache::Misses::AskAgain};
TableCache quvardenExpSourceData{"select * from client_godexpsource where id = ?", TableCache::Misses::AskAgain};
KeyedTable allQuvardenExpSourceData{"select * from client_godexpsource"};
KeyedTable allQuvardenWeeklyData{"select * from client_weekly"};

/// The entries of a list column that are whole numbers; nothing for an entry that is not.
std::vector<std::optional<int>> entries(const Ref<Row>& row, std::string_view column) {
    std::vector<std::optional<int>> numbers;
    for (const std::string& entry : split(MyJson::GetString(row, column), ',')) {
        // An entry that is not a number keeps its place as an empty value. The checks below look
        // at the first and last entries, and dropping bad ones would make another entry the first
        // or last.
        numbers.push_back(tryParseNumber(entry));
    }
    return numbers;
}

bool anyEquals(const std::vector<std::optional<int>>& numbers, int value) {
    return std::ranges::any_of(numbers, [value](const std::optional<int>& n) { return n && *n == value; });
}

}  // namespace

Ref<Row> GetQuvardenData(int level) {
    return quvardenData.row(level);
}

Ref<Row> GetQuvardenExpSourceData(int id) {
    // The whole table is tried first; the query for a single id runs just when the id is not in
    // it.
    if (const Ref<Row> row = allQuvardenExpSourceData.row(id)) return row;
    return quvardenExpSourceData.row(id);
}

const RowList& GetAllQuvardenExpSourceData() {
    return allQuvardenExpSourceData.all();
}

const RowList& GetAllQuvardenWeeklyData() {
    return allQuvardenWeeklyData.all();
}

std::optional<int> minutesOfDay(std::string_view clock) {
    const std::vector<std::string> parts = split(clock, ':');
    if (parts.size() != 2) return std::nullopt;
    const auto hour = tryParseNumber(parts[0]);
    const auto minute = tryParseNumber(parts[1]);
    if (!hour || !minute) return std::nullopt;
    // "19:30" gives 19 * 60 + 30 = 1170. The hour is not limited to 23, so "24:00" gives 1440 and
    // can end a range at midnight.
    return *hour * MINUTES_AN_HOUR + *minute;
}

std::optional<std::pair<int, int>> rangeMinutes(std::string_view range) {
    const std::vector<std::string> ends = split(range, '-');
    if (ends.size() != 2) return std::nullopt;
    const auto start = minutesOfDay(ends[0]);
    const auto end = minutesOfDay(ends[1]);
    // One unreadable end spoils the whole range, so callers never get half of one.
    if (!start || !end) return std::nullopt;
    return std::pair(*start, *end);
}

int minutesNow() {
    const DateTime now = GameMain::timerMgr->serverDateTime();
    return now.hour() * MINUTES_AN_HOUR + now.minute();
}

int weekdayToday() {
    const int day = GameMain::timerMgr->serverDateTime().dayOfWeek();
    // The clock counts Sunday as 0, while the tables and the week names count it as 7.
    return day == 0 ? SUNDAY : day;
}

std::string GetLimitActivityTime(int id) {
    const Ref<Row> row = GetQuvardenExpSourceData(id);
    if (!row) return "";
    const std::vector<std::string> ranges = split(MyJson::GetString(row, "time"), '|');
    // A single range is returned as it stands, even when it is empty or cannot be read.
    if (ranges.size() == 1) return ranges.front();
    // Minutes of the day, so that two ranges that end in the same hour are told apart.
    const int now = minutesNow();
    for (size_t i = 0; i + 1 < ranges.size(); ++i) {
        const auto first = rangeMinutes(ranges[i]);
        const auto next = rangeMinutes(ranges[i + 1]);
        // Picks the next range once the one before it is over. With "12:00-13:00|19:00-20:00",
        // 18:00 is 1080, after 780 and not after 1200, so the second is returned. At 13:00 sharp
        // it is still the first, and after 20:00 it is the first again, as the one to come
        // tomorrow.
        if (first && next && first->second < now && now <= next->second) return ranges[i + 1];
    }
    return ranges.front();
}

bool IsOpenDay(int id) {
    const Ref<Row> row = GetQuvardenExpSourceData(id);
    if (!row) return false;
    const int openDay = InvestmentUtils::GetOpenServerDay();
    const auto directOpen = entries(row, "directopen");
    // A listed opening day counts as open whatever the weekday.
    if (anyEquals(directOpen, openDay)) return true;
    if (!directOpen.back()) return false;
    // Up to the last listed day, just the listed days count. With "1,3", opening day 2 is closed,
    // day 3 was accepted above, and from day 4 on the weekdays decide. A last entry of 0 means
    // there is no such period.
    if (*directOpen.back() != 0 && openDay <= *directOpen.back()) return false;
    const auto days = entries(row, "day");
    if (std::ranges::any_of(days,
                            [](const std::optional<int>& day) { return day && *day != 0 && *day == weekdayToday(); }))
        return true;
    if (!directOpen.front()) return false;
    // A 0 at the head of both columns means open on all days. A row with "1,3" does not get here
    // with true, so after its first days it depends on its weekdays alone.
    return *directOpen.front() == 0 && days.front() && *days.front() == 0;
}

bool IsOverDirectOpenDay(int id) {
    const Ref<Row> row = GetQuvardenExpSourceData(id);
    if (!row) return false;
    const auto last = entries(row, "directopen").back();
    // With "1,3" this is false on opening day 3 and true from day 4. A last entry of 0 counts as
    // already over.
    return last && (*last == 0 || *last < InvestmentUtils::GetOpenServerDay());
}

bool IsNoOpenDay(int id) {
    const Ref<Row> row = GetQuvardenExpSourceData(id);
    if (!row) return false;
    const int openDay = InvestmentUtils::GetOpenServerDay();
    // An entry that is not a number counts as a match here, unlike in IsOpenDay.
    return std::ranges::any_of(entries(row, "directnoopen"),
                               [openDay](const std::optional<int>& day) { return !day || *day == openDay; });
}

int GetQuvardenJingJie(int level) {
    if (level <= 0) return 0;
    // Rounds up, so that the tenth level still belongs to its realm: 1 and 10 give 1, 11 gives 2,
    // and 100 and above give 10.
    return std::min((level + LEVELS_A_REALM - 1) / LEVELS_A_REALM, MAX_REALM);
}

int GetQuvardenChongTian(int level) {
    if (level <= 0) return 0;
    // Steps run from 1 to 10, so a remainder of 0 is step 10: level 20 is realm 2, step 10, and
    // level 21 is realm 3, step 1.
    return level % LEVELS_A_REALM == 0 ? LEVELS_A_REALM : level % LEVELS_A_REALM;
}

std::string GetQuvardenBangName(int level) {
    const int realm = GetQuvardenJingJie(level);
    // Without a rank there is no name. This also keeps the index below from becoming -1.
    if (realm == 0) return "";
    // Level 23 is realm 3, step 3, which gives "〔金丹3重〕" before the colour is put around it.
    const std::string step = formatText(QuvardenbangStrings::QUVAR_DEN_STRINGS[12], GetQuvardenChongTian(level));
    const std::string inner =
        formatText("{0}{1}{2}", "〔", QuvardenbangStrings::JING_JIE_NAMES.at(realm - 1) + step, "〕");
    return formatText(SystemStrings::CHENGHAO_COLOR[1], inner);
}

void changeTogLabelColor(Label& label, std::string_view name, bool isSelected) {
    label.setText(formatText(isSelected ? "[f7fafb]{0}[-]" : "[5d6b9f]{0}[-]", name));
}

void LoadTexture(TextureWidget& widget, const std::string& rid, Action onShown) {
    // A row that names no picture leaves the widget empty rather than ask for the folder.
    if (rid.empty()) {
        clearTexture(widget);
        // The callback runs here too, so a caller that waits for the picture goes on even when
        // there is none.
        return onShown();
    }
    showTexture(widget, TEXTURE_FOLDER + rid, TEXTURE_TYPE::NORMAL, std::move(onShown));
}

}  // namespace jade::QuvardenbangUtils
