#pragma once

#include "core/logic/logic_base.h"

namespace jade {

class MagicInfo;
class MapItem;

/// What the player's settings let auto fight use and pick up.
class HookLogic final : public LogicBase {
public:
    /// How many nodes the hero strays from its position, and how far it looks for an enemy.
    static constexpr int hookRang = 30;
    /// The pickup range that stands for the whole map.
    static constexpr int AUTO_PICK_FULL_SCENE_RANGE = 0;

    static inline Handle<HookLogic> instance;

    static int PickRang();
    /// Without `autoPick`, the main switch does not count.
    static bool CheckMapItem(const Ref<MapItem>& mapItem, bool autoPick);

    /// The first profession skill, in the order of release, that can be used now; or null.
    static Ref<MagicInfo> FindSkill();
    /// Null unless it is learned and switched on.
    static Ref<MagicInfo> FindHallowSkill();
    /// Whether the hero has a fighting pet and auto fight may cast its big skill.
    static bool FindPetSkill();
    /// The equipped god weapon's first skill, when auto fight may cast it.
    static Ref<MagicInfo> FindGodWeaponSkill();

private:
    void init() override { instance = this; }
};

}  // namespace jade
