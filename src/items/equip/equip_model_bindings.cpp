/*
 * Makes the equipment texts, table lookups, attribute node and slot levels available to Lua
 * scripts. It holds no logic of its own: each block names one C++ namespace or class and lists
 * what scripts may reach there. A member left out of its block is not bound here, and renaming a
 * listed one in C++ means changing its line too.
 */
#include "core/lua/lua_constants.h"
#include "items/equip/equip_attribute.h"
#include "items/equip/equip_part_logic.h"
#include "items/equip/equip_string.h"
#include "items/equip/equip_utils.h"

namespace jade {

// A new text in EquipString also needs its name in this list before scripts can use it through
// this binding.
LUA_NAMESPACE(EquipString) {
    LUA_CONSTANTS(EQUIP_TRANSFER, STRENGTH_COLOR_LEVEL, LACK_OF_SAVE_LEVEL_ITEM, VIPCARD_ADDITION, SELECT_ITEM_TIPS,
                  STRENGTH_COLOR, EQUIP_ENCHANT_STRINGS, EQUIP_EXTRACTION_STRINGS, EQUIP_RIDING_NO_NOTICE,
                  DLG_EQUIP_FORGE_STRINGS_NEW, DLG_EQUIP_FORGE_STRINGS, EXTRACTION_TIPS, UPGRADE_QUALITY_STRINGS,
                  EQUIP_FORGE_TAB_STRINGS, EQUIP_STRENGTH_SUIT_TIPS, EQUIP_STRENGTH_SUIT_TIPS_IN_RANK,
                  EQUIP_ADD_SUIT_TIPS, EQUIP_ADD_SUIT_TIPS_IN_RANK, EQUIP_BLESS_SUIT_TIPS,
                  EQUIP_BLESS_SUIT_TIPS_IN_RANK, GODSTONE_STRING, EQUIP_POSITION_NAME, EQUIP_PROPERTY_NAME,
                  EQUIP_TRANSFER_STRINGS, EQUIP_PACKAGE_STRINGS, ITEM_TIPS_STRING, GOD_STONE_USED_MAX_TIPS,
                  SUIT_MAX_TIPS, PACKAGE_PANEL_TAB, PACKAGE_DIALOG_TAB, LABEL_COLOR_SET, ATTR_ACTIVATION_MODEL);
}

LUA_NAMESPACE(EquipUtils) {
    LUA_MEMBER(GetEquipStrengthenData);
    LUA_MEMBER(GetEquipPropertyAddData);
    LUA_MEMBER(GetEquipBlessData);
    LUA_MEMBER(GetEquipStrengthSuitData);
    LUA_MEMBER(GetEquipAddSuitData);
    LUA_MEMBER(GetEquipBlessSuitData);
    LUA_MEMBER(GetEquipRandomSuitData);
    LUA_MEMBER(GetEquipPerfectStrengthenData);
    LUA_MEMBER(GetEquipPropertyAddthenDatas);
    LUA_MEMBER(GetEquipColorData);
    LUA_MEMBER(GetEquipUpgradeData);
    LUA_MEMBER(GetEquipDeificationData);
    LUA_MEMBER(GetEquipDeificationSuitData);
    LUA_MEMBER(GetEquipRandomData);
    LUA_MEMBER(GetEquipSuitData);
    LUA_MEMBER(GetEquipdeificationId);
    LUA_MEMBER(ReadAllEquipStrengthenDatas);
    // The single l belongs to the name in EquipUtils, and the binding has to match it, as with the
    // small d in GetEquipdeificationId.
    LUA_MEMBER(ReadAlEquipPropertyAddDatas);
    LUA_MEMBER(ReadAllEquipBlessDatas);
    LUA_MEMBER(ReadAllEquipStrengthSuitDatas);
    LUA_MEMBER(ReadAllEquipAddSuitDatas);
    LUA_MEMBER(ReadAllEquipBlessSuitDatas);
    LUA_MEMBER(ReadAllEquipRandomSuitDatas);
    LUA_MEMBER(ReadAllEquipPerfectStrengthenDatas);
    LUA_MEMBER(ReadAllEquipPropertyAddthenDatas);
    LUA_MEMBER(equipGodStoneStrengthLevel2Num);
    LUA_MEMBER(godStoneAdditionLevel2Num);
    LUA_MEMBER(equipRandomSuitDatasbyId);
    LUA_MEMBER(GetItemPropertyTypeByEquipPosition);
    LUA_MEMBER(GetItemPropertyNameByEquipPosition);
    // The function has two forms, so its name alone would be ambiguous; the parameter types tell
    // which one each line binds.
    LUA_OVERLOAD(GetEquipLevelMaxLimit, const Value&);
    LUA_OVERLOAD(GetEquipLevelMaxLimit, int, int);
}

// Scripts can reach the four suit nodes and attach further nodes with addPart. onWornChanged is
// not listed, so this block gives them no way to mark all parts changed at once.
LUA_CLASS(EquipAttribute) {
    LUA_MEMBER(equipStrengthSuitAttribute);
    LUA_MEMBER(equipAdditionSuitAttribute);
    LUA_MEMBER(equipBlessSuitAttribute);
    LUA_MEMBER(equipToGoldSuitAttribute);
    LUA_MEMBER(addPart);
}

LUA_CLASS(EquipPartInfo) {
    LUA_MEMBER(part);
    LUA_MEMBER(strength);
    LUA_MEMBER(addition);
    LUA_MEMBER(bless);
    LUA_MEMBER(togold);
    LUA_MEMBER(togoldLevel);
}

LUA_CLASS(EquipPartLogic) {
    // Read-only, so scripts can use the logic object but not put another in its place.
    LUA_READONLY(instance);
    LUA_MEMBER(equipPart);
    LUA_MEMBER(onBlessLevel);
    LUA_MEMBER(equipAddLevel);
    LUA_MEMBER(GetPartAdditionProperty);
}

}  // namespace jade
