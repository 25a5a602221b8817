#pragma once

#include "growth/pills/medicine_tip_fields.h"

namespace jade::MedicineTipFill {

/// The mount's god or demon pills: how many are used, and how many its star row allows, for the hero or for the
/// player looked at (`counts.isOtherPlayer`); and the pill's item type.
void countRidePills(Counts& counts, bool god);
/// The same for the wings, by the row of their level.
void countWingPills(Counts& counts, bool god);

}  // namespace jade::MedicineTipFill
