/*
 * Finds the gem suit step for a total gem level and sums what the suit and the inlaid gems grant.
 * Both step lookups rest on one search for the first step still out of reach. The suit's values
 * flow into the gem total, so they must not be added a second time beside it.
 */
#include "items/gems/gem_attribute.h"

#include "assets/data/my_json.h"
#include "items/gems/gem_info.h"
#include "items/gems/gem_logic.h"

namespace jade {
namespace {

/// The first step whose "lev" is above `level`, 0 when none is.
int firstStepAbove(int level, int count) {
    // Steps count from 1 and their "lev" has to rise, since the search stops at the first hit.
    // With steps at 10, 20 and 30, level 20 yields step 3, because a level equal to "lev" has
    // reached it.
    for (int step = 1; step <= count; ++step) {
        if (level < MyJson::GetInt(GemUtils::GetGemSuitData(step), "lev")) return step;
    }
    return 0;
}

}  // namespace

Ref<Row> GemSuitAttribute::GetActiveSuitData(int level) {
    const int count = GemUtils::GetGemSuitDataLength();
    if (count == 0) return nullptr;
    const int above = firstStepAbove(level, count);
    // Nothing lies above, so the top step is the active one. If step 1 is still above, no step is
    // reached and the result is null.
    if (above == 0) return GemUtils::GetGemSuitData(count);
    return above == 1 ? nullptr : GemUtils::GetGemSuitData(above - 1);
}

Ref<Row> GemSuitAttribute::GetNextSuitData(int level) {
    const int count = GemUtils::GetGemSuitDataLength();
    if (count == 0) return nullptr;
    const int above = firstStepAbove(level, count);
    return GemUtils::GetGemSuitData(above == 0 ? count : above);
}

int GemSuitAttribute::GetActiveSuitLevel(int level) {
    const Ref<Row> step = GetActiveSuitData(level);
    return step ? MyJson::GetInt(step, "lev") : 0;
}

int GemSuitAttribute::GetNextSuitLevel(int level) {
    // Without steps the search also yields 0, so an empty table needs no test of its own.
    const int above = firstStepAbove(level, GemUtils::GetGemSuitDataLength());
    return above == 0 ? 0 : MyJson::GetInt(GemUtils::GetGemSuitData(above), "lev");
}

void GemSuitAttribute::calcAttribute() {
    const GemLogic* logic = GemLogic::Instance.get();
    if (!logic) return;
    if (const Ref<Row> step = GetActiveSuitData(logic->gemAllLevel())) addPropertyByObject(step);
}

void GemAttribute::calcAttribute() {
    GemLogic* logic = GemLogic::Instance.get();
    if (!logic) return;
    addValuesOf(*logic->gemSuitAttribute);
    for (const auto& [key, gem] : logic->equipedGemsDict()) {
        const Ref<Row> row = gem->data();
        if (!row) continue;
        // A gem row holds up to two pairs, property1 with value1 and property2 with value2; type 0
        // marks an unused pair.
        for (int n = 1; n <= 2; ++n) {
            const std::string pair = std::to_string(n);
            const int type = MyJson::GetInt(row, "property" + pair);
            if (type != 0) addValue(type, MyJson::GetLong(row, "value" + pair));
        }
    }
}

}  // namespace jade
