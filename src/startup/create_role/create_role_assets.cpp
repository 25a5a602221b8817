/*
 * Holds the tables of looks, sounds, animations and effects for role creation, and builds a player
 * from them. The lists run in parallel: one profession number picks an entry from each, so a
 * change in length has to reach them all. `requestModel` reads them with `at`, which throws for a
 * number past the end.
 */
#include "startup/create_role/create_role_assets.h"

#include "assets/data/table_cache.h"
#include "core/lua/lua_hook.h"
#include "world/actors/role_player.h"

namespace jade {
namespace {

TableCache fashionDresses{"select * from client_zr_base_fashiondress where id = ?"};

using Names = CreateRoleAssets::Names;

}  // namespace

// A 0 marks a slot without a figure: the preload skips it when it gathers the professions to load.
std::vector<int> CreateRoleAssets::FASHION_DRESS_IDS{0, 17, 10, 11, 6};
// As set here, profession 1 has no entry and takes its suit from dress 17, while 2, 3 and 4 wear
// "90001" whatever their dress says.
Names CreateRoleAssets::SIRT_IDS{"", "", "90001", "90001", "90001"};
std::vector<uint32_t> CreateRoleAssets::WEAPON_RIDS{0, 210100, 290001, 240500, 280100};
std::vector<uint32_t> CreateRoleAssets::SCENE_WEAPON_RIDS{0, 210100, 120001, 240500, 280100};
std::vector<uint32_t> CreateRoleAssets::WING_RIDS{0, 0, 0, 30001, 0};
Names CreateRoleAssets::ROLE_SOUND_RIDS{"", "zhanshichuchang", "gongshouchuchang", "luolichuchang", "fashichuchang"};
Names CreateRoleAssets::START_ANIAMTIONS{"", "magic10", "magic10", "magic10", "magic10"};
Names CreateRoleAssets::STAND_ANIAMTIONS{"", "stand1", "stand1", "stand1", "stand1"};
Names CreateRoleAssets::ACTION_EFFECT_RIDS{"", "fx_cj_bd", "fx_cj_gs", "fx_cj_yh", "fx_cj_yf"};
Names CreateRoleAssets::ROLE_SCENE_EFFECT_RIDS{"", "fx_chuangjuehuoxing", "fx_cj_sxj2_huoxing", "fx_cj_3_shandian",
                                               "fx_chuangjuefengxue"};
Names CreateRoleAssets::TRAIL_EFFECT_RIDS{"", "fx_cj_zs_tuowei", "fx_cj_gs_tuowei", "fx_cj_yh_tuowei",
                                          "fx_cj_yf_tuowei"};
std::string CreateRoleAssets::SELECT_ROLE_BTN_EFFECT_RID = "fx_chuangjueanniu";
std::string CreateRoleAssets::CREATE_BTN_EFFECT = "fx_dengluanniu";
std::string CreateRoleAssets::CREATE_3D_SCENE_RID = "chuangjuechangjing";

// The hook object is made at the first call and kept. Values read before this call may be outdated
// after it, so run it ahead of any use of the lists.
void CreateRoleAssets::ResetRidsByLua() {
    static const LuaHook luaResetRids{"resetCreateRoleRids"};
    luaResetRids();
}

// An ID of 0 or less never reaches the table. It gives "0", just as a row with an empty "rid"
// does.
std::string CreateRoleAssets::getSuitIDBy(int fashionDressTypeID) {
    const std::string suit =
        fashionDressTypeID > 0 ? MyJson::GetString(fashionDresses.row(fashionDressTypeID), "rid") : "";
    return suit.empty() ? "0" : suit;
}

// The caller still has to call `doLoad`, and so has time to add listeners or change the look
// first.
Ref<RolePlayer> CreateRoleAssets::requestModel(uint32_t profession) {
    const int dress = FASHION_DRESS_IDS.at(profession);
    const Ref<RolePlayer> model = RolePlayer::Request();
    model->profession = profession;
    model->suit = SIRT_IDS.at(profession).empty() ? getSuitIDBy(dress) : SIRT_IDS.at(profession);
    model->fashionDressTypeID = std::to_string(dress);
    model->ChangeWeapon(WEAPON_RIDS.at(profession));
    model->ChangeWing(WING_RIDS.at(profession));
    return model;
}

}  // namespace jade
