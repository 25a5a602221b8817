#pragma once

#include "core/value.h"

namespace jade {

class ItemInfo;

/// Which of the six life pills suits the hero.
namespace Medicine {

/// The type of the strongest that the hero's level allows.
uint32_t bestType();
/// The strongest in the bag that the hero's level allows; null when there is none.
Ref<ItemInfo> bestInBag();

/// What the shop asks for one; never 0.
int priceOf(const Ref<Row>& pill);
/// How many the hero's copper buys, up to a sensible stock.
uint32_t affordable(const Ref<Row>& pill);

}  // namespace Medicine
}  // namespace jade
