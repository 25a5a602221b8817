#pragma once

#include <string>
#include <vector>

#include "engine/base/object.h"

namespace jade {

class RolePlayer;

/// What the creation stage shows, and so what start-up loads ahead. Each list is indexed by profession, with an empty
/// entry 0. Scripts may rewrite them, as `jade.CreateRolePanel`, from the hook "resetCreateRoleRids".
struct CreateRoleAssets {
    using Names = std::vector<std::string>;

    static std::vector<int> FASHION_DRESS_IDS;
    /// Where one is empty, the suit is the fashion dress's.
    static Names SIRT_IDS;
    static std::vector<uint32_t> WEAPON_RIDS;
    /// What the story lends the hero.
    static std::vector<uint32_t> SCENE_WEAPON_RIDS;
    static std::vector<uint32_t> WING_RIDS;
    static Names ROLE_SOUND_RIDS;
    static Names START_ANIAMTIONS;
    static Names STAND_ANIAMTIONS;
    static Names ACTION_EFFECT_RIDS;
    static Names ROLE_SCENE_EFFECT_RIDS;
    static Names TRAIL_EFFECT_RIDS;

    static std::string SELECT_ROLE_BTN_EFFECT_RID;
    static std::string CREATE_BTN_EFFECT;
    static std::string CREATE_3D_SCENE_RID;

    static void ResetRidsByLua();
    /// The suit of a fashion dress; "0" when it names none.
    static std::string getSuitIDBy(int fashionDressTypeID);
    /// A player in that profession's suit, dress, weapon and wings, not loaded yet.
    static Ref<RolePlayer> requestModel(uint32_t profession);
};

}  // namespace jade
