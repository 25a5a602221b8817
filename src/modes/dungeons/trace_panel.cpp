/*
 * Lets the trace panel template close item tips without including their header.
 */
#include "modes/dungeons/trace_panel.h"

#include "items/tips/item_tips.h"

namespace jade {

void closeTheTipsOfItsSlots(const Node& panel) {
    ItemTips::CloseWithEquipTipsOf(panel);
}

}  // namespace jade
