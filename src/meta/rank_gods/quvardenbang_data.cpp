/*
 * Reads a reply from its bytes and turns a rank level's table row into attribute values.
 */
#include "meta/rank_gods/quvardenbang_data.h"

#include "assets/data/my_json.h"
#include "meta/rank_gods/quvardenbang_utils.h"
#include "net/byte_array.h"

namespace jade {

QuvardenbangData QuvardenbangData::fromBytes(ByteArray& data) {
    QuvardenbangData record;
    // Each read moves the buffer on, so the order is the message format: a byte, then three 64-bit
    // values.
    record.act = data.readByte();
    record.data1 = data.readInt64();
    record.data2 = data.readInt64();
    record.data3 = data.readInt64();
    return record;
}

void QuvardenbangAttribute::calcAttribute() {
    const Ref<Row> row = QuvardenbangUtils::GetQuvardenData(level);
    // A level without a row adds nothing. The level has to be set before the calculation.
    if (!row) return;
    using namespace PropertyUtils;
    addValue(PROPERTY_LIFE, MyJson::GetLong(row, PROPERTY_FIELD_LIFE));
    addValue(PROPERTY_PHYATK, MyJson::GetLong(row, PROPERTY_FIELD_ATK));
    addValue(PROPERTY_PHYDEF, MyJson::GetLong(row, PROPERTY_FIELD_DEF));
    addValue(PROPERTY_HIT, MyJson::GetLong(row, PROPERTY_FIELD_HIT));
    addValue(PROPERTY_DODGE, MyJson::GetLong(row, PROPERTY_FIELD_DODGE));
}

}  // namespace jade
