#pragma once

#include <string>

#include "assets/textures/texture_mgr.h"

namespace jade {

class TextureWidget;

/// A skill's icon and texts, as every screen shows them. A text is empty where its row is missing.
namespace SkillDisplay {

/// Does nothing for a type without a row. `onShown` runs when the load has ended.
void showIcon(TextureWidget& icon, int32_t type, TEXTURE_TYPE kind = TEXTURE_TYPE::PERSON_SKILL_PANEL_ICON,
              Action onShown = {});

/// 0 for a skill that the hero lacks.
int32_t learnedLevel(int32_t type);
/// The level that is described: the learned one, or else the first.
int32_t shownLevel(int32_t type);
/// Whether it is the first phase of a profession's normal attack.
bool isNormalAttack(int32_t type);

std::string name(int32_t type);
/// `pattern` with the learned level and the highest; or that the skill is not learned.
std::string levelText(int32_t type, const char* pattern);
std::string description(int32_t type, int32_t level);
std::string distance(int32_t type, int32_t level);

}  // namespace SkillDisplay
}  // namespace jade
