#pragma once

// What the part panels of the profile share among themselves.

#include <array>
#include <span>

#include "assets/data/my_json.h"
#include "combat/skills/skill_logic.h"
#include "combat/ui/skill_render.h"
#include "items/attributes/base_attribute.h"
#include "meta/profile/other_records.h"
#include "meta/profile/profile_overview_tips.h"
#include "meta/profile/profile_parts.h"

namespace jade::profile_part {

inline constexpr int PELLET_GOD = 1, PELLET_DEMON = 2;

/// Wing levels and hallows orders: below the first the star row hides, above the last every star is lit.
inline constexpr int FIRST_STARRED = 10, ALL_STARS_ABOVE = 38;

template <class Map, class Key>
int entryOf(const Map& map, Key key) {
    const auto found = map.find(key);
    return found != map.end() ? found->second : 0;
}

/// The first of each name: the later rows of a name leave its state as the first gave it.
inline void addOnce(ActivationMap& map, const std::string& name, bool isActive) {
    if (!map.contains(name)) map.emplace(name, isActive);
}

inline OtherAttributeInfo attributesOf(BaseAttribute& node) {
    OtherAttributeInfo info = OtherAttributeInfo::FromClient(node);
    info.fightPower = static_cast<int32_t>(node.fightPower());
    return info;
}

template <size_t N>
void bindSkills(std::array<Ref<SkillRender>, N>& cells, const Ref<Node>& part, int firstType) {
    bindSkillCells(cells, part, firstType);
}

inline Ref<MagicInfo> heroSkill(int type) {
    return SkillLogic::instance ? SkillLogic::instance->GetSkill(type) : nullptr;
}

inline void resetSkills(std::span<const Ref<SkillRender>> cells) {
    for (const Ref<SkillRender>& cell : cells) {
        if (cell) cell->Reset();
    }
}

inline PreviewModel::Pose poseOf(const Ref<Row>& row, float scale) {
    return {.scale = scale,
            .height = MyJson::GetFloat(row, "heightui") / 100,
            .rotation = MyJson::GetFloat(row, "rotationui")};
}

}  // namespace jade::profile_part
