#pragma once

#include "ui/controls/render_data.h"

namespace jade {

/// What the welfare tabs share: their reward cells.
namespace WelfareSupport {

/// A reward cell's record, for tips only: a virtual item carries its row, any other an item of that type.
RenderData rewardOf(int itemId, int amount);
/// "id*amount", or an id alone for one; none for anything else.
std::optional<RenderData> rewardOf(std::string_view entry);

}  // namespace WelfareSupport
}  // namespace jade
