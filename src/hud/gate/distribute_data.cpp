/*
 * Fills an icon's record from its gate row and keeps, for each kind of reminder, the set of
 * function ids asking for it. Because it is a set, an id switched on twice is cleared by one
 * switch-off.
 */
#include "hud/gate/distribute_data.h"

#include "assets/data/my_json.h"
#include "hud/gate/distribute_utils.h"

namespace jade {
namespace {

void setMember(std::set<int>& ids, int id, bool isMember) {
    if (isMember) {
        ids.insert(id);
    } else {
        ids.erase(id);
    }
}

}  // namespace

DistributeData::DistributeData(const Ref<Row>& gateRow) : funID(MyJson::GetInt(gateRow, "id")), data(gateRow) {
    if (const auto place = DistributeUtils::iconPlace(gateRow)) {
        row = place->row;
        column = place->column;
    }
}

void DistributeData::SetRedPointRemind(int funId, bool isShow) {
    setMember(needNotifyList_, funId, isShow);
}

void DistributeData::SetEffectRemind(int funId, bool isShow) {
    setMember(needShowEffectList_, funId, isShow);
}

}  // namespace jade
