#pragma once

#include <cstdint>

namespace jade {

class ByteArray;

/// A received generic action (command 1010). What the parameters mean depends on the action.
struct ActionInfo {
    int32_t action = 0;
    uint64_t userID = 0;
    int64_t param1 = 0;
    int64_t param2 = 0;
    int64_t param3 = 0;
    int64_t param4 = 0;
    int64_t param5 = 0;
    int64_t param6 = 0;

    static ActionInfo fromBytes(ByteArray& data);
};

}  // namespace jade
