/*
 * Turns one row of the achievement level table into attribute values, with the level choosing the
 * row.
 */
#include "meta/achievements/achieve_attribute.h"

#include "assets/data/my_json.h"
#include "core/text/text.h"
#include "meta/achievements/achieve_info.h"
#include "meta/achievements/achieve_logic.h"
#include "meta/achievements/achieve_utils.h"

namespace jade {

void AchieveAttribute::calcAttribute() {
    int level = level_;
    if (level < 1) level = AchieveLogic::instance ? AchieveLogic::instance->AchieveLevel() : 0;
    const Ref<Row> row = AchieveUtils::GetAchieveAttribData(level);
    if (!row) return;
    for (int i = 1; i <= AchieveConst::PROPERY_MAXCOUNT; ++i) {
        // Columns count from 1, so slot 2 reads attribtype2 and param2; a type of 0 adds nothing.
        const int type = MyJson::GetInt(row, "attribtype" + toText(i));
        if (type != 0) addValue(type, MyJson::GetLong(row, "param" + toText(i)));
    }
}

}  // namespace jade
