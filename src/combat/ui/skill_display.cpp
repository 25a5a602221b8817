#include "combat/ui/skill_display.h"

#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "combat/skills/skill_utils.h"

namespace jade::SkillDisplay {

void showIcon(TextureWidget& icon, int32_t type, TEXTURE_TYPE kind, Action onShown) {
    if (const Ref<Row> effect = SkillUtils::GetSkillEffectData(type)) {
        showTexture(icon, MyJson::GetString(effect, "rid"), kind, std::move(onShown));
    }
}

}  // namespace jade::SkillDisplay
