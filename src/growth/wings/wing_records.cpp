/*
 * Turns the server's wing and skin records into objects and joins them with the skin table. A
 * skin's type and star form the id of its row; the row's base values plus the refined values from
 * the server give the totals. The attribute node is built on those totals and yields the fight
 * power. After a change of type, star or refined values, DataChanged has to run, or totals, name
 * and model stay those of the old row.
 */
#include "growth/wings/wing_records.h"
#include "assets/data/my_json.h"

#include <algorithm>

#include "core/d.h"
#include "growth/wings/wing_attributes.h"
#include "growth/wings/wing_const.h"
#include "growth/wings/wing_utils.h"
#include "net/byte_array.h"

namespace jade {
namespace {

/// Fields of the record that the client does not read.
constexpr int UNREAD_INTS = 4;

}  // namespace

// The reads follow the order and width of the fields in the stream. The unread integers and the
// byte still have to be consumed, or wishtime would start at the wrong place.
Ref<WingInfo> WingInfo::FromBytes(ByteArray& data) {
    const Ref<WingInfo> info = make<WingInfo>();
    info->level = data.readInt();
    info->skinType = data.readInt();
    info->wish = data.readInt();
    info->pellet1 = data.readInt();
    info->pellet2 = data.readInt();
    for (int i = 0; i < UNREAD_INTS; ++i) data.readInt();
    data.readByte();
    info->wishtime = data.readInt64();
    return info;
}

std::string WingInfo::wingrid() const {
    // The base multiple alone, with no star added, is the id of the skin's star 0 row.
    return MyJson::GetString(WingUtils::GetWingUnrealData(skinType * WingConst::WING_TYPE_BASE), "rid3d");
}

Ref<WingSkinInfo> WingSkinInfo::FromBytes(ByteArray& data) {
    const Ref<WingSkinInfo> skin = make<WingSkinInfo>();
    skin->type = data.readInt();
    skin->star = data.readInt();
    // Has to come before getSkinID, which adds the star to the id: one out of range would point to
    // a row that is not this skin's. A 7 becomes 5, a -1 becomes 0.
    if (skin->star < 0 || skin->star > WingConst::MAX_WING_STAR) {
        D::L("Error：神翼幻化星级异常,type =", skin->type, "star =", skin->star);
        skin->star = std::clamp(skin->star, 0, WingConst::MAX_WING_STAR);
    }
    const Ref<Row> row = WingUtils::GetWingUnrealData(skin->getSkinID());
    skin->name = MyJson::GetString(row, "name");
    skin->succinctatk = data.readInt();
    skin->succinctdef = data.readInt();
    skin->succinctlife = data.readInt();
    skin->succincthit = data.readInt();
    skin->succinctdodge = data.readInt();
    skin->succinctcrit = data.readInt();
    skin->succinctcritenacity = data.readInt();
    // Needs the seven refined values read above, as the totals start from them.
    skin->readTotals(row);
    skin->wingSkinAttribute = make<WingSkinAttribute>(*skin);
    skin->wingSkinAttribute->DataChanged();
    skin->fightPower = static_cast<int32_t>(skin->wingSkinAttribute->fightPower());
    skin->rid3d = MyJson::GetString(row, "rid3d");
    skin->isActive = true;
    return skin;
}

Ref<WingSkinInfo> WingSkinInfo::clone() const {
    const Ref<WingSkinInfo> copy = make<WingSkinInfo>();
    copy->name = name;
    copy->type = type;
    copy->star = star;
    copy->atk = atk, copy->def = def, copy->life = life, copy->hit = hit, copy->dodge = dodge, copy->crit = crit;
    copy->critenacity = critenacity;
    copy->succinctatk = succinctatk, copy->succinctdef = succinctdef, copy->succinctlife = succinctlife;
    copy->succincthit = succincthit, copy->succinctdodge = succinctdodge, copy->succinctcrit = succinctcrit;
    copy->succinctcritenacity = succinctcritenacity;
    copy->fightPower = fightPower;
    copy->rid3d = rid3d;
    copy->isActive = isActive;
    copy->canLevelUp = canLevelUp;
    // The node is built on the copy and not shared, so later changes to the source skin do not
    // reach it.
    copy->wingSkinAttribute = make<WingSkinAttribute>(*copy);
    copy->wingSkinAttribute->DataChanged();
    return copy;
}

int32_t WingSkinInfo::getSkinID() const {
    return type * WingConst::WING_TYPE_BASE + star;
}

bool WingSkinInfo::isSpecial() const {
    return type > WingConst::WING_SPECIAL_SKIN_BRGIN - 1;
}

bool WingSkinInfo::isFullStar() const {
    return star > WingConst::MAX_WING_STAR - 1;
}

// Assigns and does not add to the old totals, so it can run repeatedly. A refined 30 on a row
// value of 100 gives 130 each time.
void WingSkinInfo::readTotals(const Ref<Row>& row) {
    atk = succinctatk + MyJson::GetInt(row, "atk");
    def = succinctdef + MyJson::GetInt(row, "def");
    life = succinctlife + MyJson::GetInt(row, "life");
    hit = succincthit + MyJson::GetInt(row, "hit");
    dodge = succinctdodge + MyJson::GetInt(row, "dodge");
    crit = succinctcrit + MyJson::GetInt(row, "crit");
    critenacity = succinctcritenacity + MyJson::GetInt(row, "critenacity");
}

void WingSkinInfo::DataChanged() {
    const Ref<Row> row = WingUtils::GetWingUnrealData(getSkinID());
    // Without a row the last totals, name and model are kept.
    if (!row) return;
    readTotals(row);
    name = MyJson::GetString(row, "name");
    rid3d = MyJson::GetString(row, "rid3d");
    if (wingSkinAttribute) wingSkinAttribute->DataChanged();
}

bool WingSkinInfo::CanSuccinct() const {
    const Ref<Row> row = WingUtils::GetWingUnrealData(getSkinID());
    // One value under its cap is enough. The caps belong to the row of the current star, so they
    // can change when the star does.
    return succinctlife < MyJson::GetInt(row, "maxlife") || succinctatk < MyJson::GetInt(row, "maxatk") ||
           succinctdef < MyJson::GetInt(row, "maxdef") || succincthit < MyJson::GetInt(row, "maxhit") ||
           succinctdodge < MyJson::GetInt(row, "maxdodge") || succinctcrit < MyJson::GetInt(row, "maxcrit") ||
           succinctcritenacity < MyJson::GetInt(row, "maxcritenacity");
}

}  // namespace jade
