/*
 * Moves status cells and actions to and from bytes. Reading and writing must keep the same field
 * order, as nothing in the data names a field. The remaining time is not sent but worked out from
 * the period and the count.
 */
#include "combat/status/status_records.h"

#include <algorithm>
#include <tuple>

#include "net/byte_array.h"

namespace jade {
namespace {

// One list of references serves both the comparison and the assignment in update. A field missing
// here would neither count as a change nor be copied.
template <class Cell>
auto wireFields(Cell& cell) {
    return std::tie(cell.type, cell.value, cell.keep, cell.times, cell.level, cell.param);
}

}  // namespace

Ref<StatusCellInfo> StatusCellInfo::fromBytes(ByteArray& data) {
    const auto cell = make<StatusCellInfo>();
    cell->type = data.readUInt();
    cell->value = data.readUInt();
    cell->keep = data.readUint64();
    cell->times = data.readUInt();
    cell->level = data.readUInt();
    cell->param = data.readUInt();
    cell->restart();
    return cell;
}

void StatusCellInfo::toBytes(ByteArray& data) const {
    data.writeUInt(type).writeUInt(value).writeUInt64(keep).writeUInt(times).writeUInt(level).writeUInt(param);
}

bool StatusCellInfo::update(const StatusCellInfo& other) {
    // Compared before the assignment, after which nothing would differ.
    const bool differs = wireFields(*this) != wireFields(other);
    wireFields(*this) = wireFields(other);
    restart();
    return differs;
}

void StatusCellInfo::restart() {
    // A period of 5000 gives 15000 for 3 times, and 5000 for 0 or 1.
    duration = keep * std::max(times, 1u);
}

StatusActionInfo StatusActionInfo::fromBytes(ByteArray& data) {
    // Initializers in braces run from left to right, so the action, the role and the count are
    // read in wire order.
    return {.id = data.readByte(),
            .roleID = data.readObjectId(),
            .infos = data.readList(data.readByte(), &StatusCellInfo::fromBytes)};
}

ByteArray& StatusActionInfo::toBytes(ByteArray& data) const {
    data.writeByte(id).writeObjectId(roleID).writeByte(statusCount());
    for (auto cell = infos.rbegin(); cell != infos.rend(); ++cell) (*cell)->toBytes(data);
    return data;
}

}  // namespace jade
