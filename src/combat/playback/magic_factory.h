#pragma once

#include "engine/base/object.h"

namespace jade {

class MagicAttackBasic;
class MagicHurtBasic;

/// Chooses the performers of a skill type.
namespace MagicFactory {

Ref<MagicAttackBasic> CreateAttack(int32_t type);
Ref<MagicHurtBasic> CreateHurt(int32_t type);

}  // namespace MagicFactory

}  // namespace jade
