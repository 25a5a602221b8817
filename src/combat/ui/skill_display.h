#pragma once

#include <string>

#include "assets/textures/texture_mgr.h"

namespace jade {

class TextureWidget;

/// A skill's icon and name, as every screen shows them.
namespace SkillDisplay {

/// Does nothing for a type without a row. `onShown` runs when the load has ended.
void showIcon(TextureWidget& icon, int32_t type, TEXTURE_TYPE kind = TEXTURE_TYPE::PERSON_SKILL_PANEL_ICON,
              Action onShown = {});

}  // namespace SkillDisplay
}  // namespace jade
