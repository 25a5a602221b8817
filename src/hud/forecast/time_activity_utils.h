#pragma once

#include "assets/data/db_helper.h"
#include "engine/base/callback.h"

namespace jade {

class Texture;

/// One period of the day in which a source of rank-of-gods experience runs. Times are seconds since midnight.
struct ActivityTimeData {
    std::string id;
    int startTime = 0;
    int endTime = 0;
    bool isActive = false;
    /// The seconds to its end or, negative, to its start; 0 once it is over. After the day's last period, the first has
    /// the seconds to its start tomorrow.
    int leftTime = 0;
};

namespace TimeActivityStrings {
inline constexpr auto UN_ENOUGH_LEVEL = "Quvarden榜{0}级开启";
/// What follows a count-down to the start, and to the end.
inline constexpr std::array ACTIVITY_PREDICT_STATE{"开始", "结束"};
}  // namespace TimeActivityStrings

/// The tables of what happens at set times. An id is a number or its text; a lookup gives null without a row.
namespace TimeActivityUtils {

/// The sources of rank-of-gods experience that keep hours.
const RowList& readAllActivityData();
Ref<Row> GetOneActivityData(const Value& id);
Ref<Row> GetOneTimeLimitedActivityData(const Value& id);

/// The handler gets null when there is no such picture.
void LoadActivityImgTexture(int imgId, const Callback<void(int imgId, const Ref<Texture>&)>& onLoaded);

/// Of "HH:mm" or "HH:mm:ss"; nothing for any other text.
std::optional<int> secondsOfDay(std::string_view time);

}  // namespace TimeActivityUtils
}  // namespace jade
