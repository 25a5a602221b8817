/*
 * Reads a role from either of two record layouts, field by field in wire order; what a layout
 * lacks keeps its default.
 */
#include "startup/login/role_info.h"

#include "net/byte_array.h"

namespace jade {

RoleInfo RoleInfo::fromBytes(ByteArray& data) {
    RoleInfo role;
    role.accountName = data.readNameString();
    role.name = data.readNameString();
    role.accountID = data.readObjectId();
    role.prof = data.readByte();
    role.sex = data.readByte();
    role.id = data.readObjectId();
    role.level = data.readByte();
    return role;
}

// These reads must take DATA_LENGTH2 bytes together, because MsgLogin::onRoleList counts the roles
// by that length.
RoleInfo RoleInfo::fromBytes2(ByteArray& data) {
    RoleInfo role;
    role.id = data.readObjectId();
    role.name = data.readNameString();
    role.prof = data.readByte();
    role.sex = data.readByte();
    role.level = data.readByte();
    role.map = data.readObjectId();
    return role;
}

}  // namespace jade
