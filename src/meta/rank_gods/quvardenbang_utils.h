#pragma once

#include <string>

#include "assets/data/db_helper.h"
#include "engine/base/callback.h"

namespace jade {

class Label;
class TextureWidget;

/// The rank of gods' game data and rules. Rows are kept for the life of the process; a miss is asked again.
namespace QuvardenbangUtils {

Ref<Row> GetQuvardenData(int level);
Ref<Row> GetQuvardenExpSourceData(int id);
/// Empty while the table has no rows.
const RowList& GetAllQuvardenExpSourceData();
const RowList& GetAllQuvardenWeeklyData();

/// The time range of a source to show now, "HH:mm-HH:mm": from the end of one range to the end of the next, the
/// next; otherwise the first. Empty without a row.
std::string GetLimitActivityTime(int id);
/// Whether the source opens today, by the open-server day and the weekday.
bool IsOpenDay(int id);
/// Whether the open-server days on which it opens directly are behind.
bool IsOverDirectOpenDay(int id);
/// Whether today's open-server day is one on which it stays closed; an empty list closes it.
bool IsNoOpenDay(int id);

/// 1 to 10; 0 for level 0.
int GetQuvardenJingJie(int level);
/// 1 to 10, 10 at each tenth level; 0 for level 0.
int GetQuvardenChongTian(int level);
/// The coloured title under the hero's name, for levels 1 to 100: 15 is "〔辟谷5重〕".
std::string GetQuvardenBangName(int level);

void changeTogLabelColor(Label& label, std::string_view name, bool isSelected);
/// Shows a picture of "uitexture/quvardenbang/". Only the last asked for reaches the widget; `onShown` runs once it
/// has arrived, or failed.
void LoadTexture(TextureWidget& widget, const std::string& rid, Action onShown = {});

/// Monday 1 to Sunday 7, by the server's date.
int weekdayToday();
/// Minutes since midnight of "HH:mm", or nothing for anything else.
std::optional<int> minutesOfDay(std::string_view clock);
/// The start and the end of "HH:mm-HH:mm" in minutes of the day, or nothing for anything else.
std::optional<std::pair<int, int>> rangeMinutes(std::string_view range);
/// The server's minute of the day.
int minutesNow();

}  // namespace QuvardenbangUtils
}  // namespace jade
