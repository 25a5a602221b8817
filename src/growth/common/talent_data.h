#pragma once

#include <cstdint>

#include "engine/base/object.h"

namespace jade {

/// One shared talent of a growth system, as its server reports it: a level per type, with a bless value toward the
/// next breakthrough.
class TalentData final : public Object {
public:
    int type = 0;
    int level = 0;
    int bless = 0;
    int blessStatus = 0;

    /// The row id of this talent's level: type × 1000 + level.
    int talentId() const { return type * 1000 + level; }
    /// The row id of a type's first level.
    static int getInitTalentIdByType(int type) { return type * 1000 + 1; }
};

}  // namespace jade
