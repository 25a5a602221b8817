/*
 * Reads the recovery table through one shared KeyedTable, either whole or by activity id, and
 * finds which of a row's level brackets a level falls in.
 */
#include "meta/recovery/resource_recover_utils.h"

#include "assets/data/table_cache.h"
#include "core/text/text.h"
#include "engine/base/log.h"

namespace jade::ResourceRecoverUtils {
namespace {

KeyedTable recoveries{SQL_BY_RECOVER};

}  // namespace

const RowList& GetRecoverInfo() {
    return recoveries.all();
}

Ref<Row> GetRecoverRow(int32_t activityId) {
    return recoveries.row(activityId);
}

std::optional<size_t> bracketOf(const Ref<Row>& row, int32_t level) {
    const std::vector<std::string> thresholds = split(MyJson::GetString(row, "level"), '|');
    // Starts past the end for a level that reaches the last threshold. With "30|50|70", level 90
    // gives 2, level 55 stops at i = 2 and gives 1, and level 20 stops at 0 and gives none.
    size_t above = thresholds.size();
    for (size_t i = 0; i < thresholds.size(); ++i) {
        const std::optional<int64_t> threshold = tryParseNumber<int64_t>(thresholds[i]);
        if (!threshold) {
            logWarning("A recovery's level threshold is no number: {}", thresholds[i]);
            return std::nullopt;
        }
        if (*threshold > level) {
            above = i;
            break;
        }
    }
    if (above == 0) return std::nullopt;
    return above - 1;
}

}  // namespace jade::ResourceRecoverUtils
