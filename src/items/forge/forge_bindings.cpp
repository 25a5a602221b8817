/*
 * Registers the forge window, its pages, its tip windows and the fly effect with Lua, so that
 * scripts can reach them by name. A block for each class lists what scripts may use, and what it
 * leaves out is not bound here. Nothing in the blocks computes anything: a script call goes to the
 * C++ member, apart from one small lambda that reaches inside a panel. The entries name C++
 * members, so renaming a member means changing its entry here and the scripts that use it.
 */
#include "core/lua/lua_binder.h"
#include "engine/render/texture.h"
#include "items/forge/equip_bless_panel.h"
#include "items/forge/equip_dialog.h"
#include "items/forge/equip_extraction_panel.h"
#include "items/forge/equip_fly_effect.h"
#include "items/forge/equip_gather_panel.h"
#include "items/forge/equip_god_stone_tips.h"
#include "items/forge/equip_package_panel.h"
#include "items/forge/equip_player_panel.h"
#include "items/forge/equip_strengthen_panel.h"
#include "items/forge/equip_suit_tips.h"
#include "items/forge/equip_super_addition_panel.h"
#include "items/forge/equip_transfer_panel.h"
#include "items/forge/equip_upgrade_level_panel.h"
#include "items/forge/equip_upgrade_quality_panel.h"
#include "items/model/item_info.h"

namespace jade {

LUA_CLASS(EquipDialog) {
    LUA_MEMBER(opened);
    // Called without an object, as showPageFire does, and that caller tests the result before
    // using it. A script likewise has to expect that there is no dialog.
    LUA_MEMBER(existing);
    LUA_MEMBER(currentType);
    LUA_MEMBER(selectEquipPosition);
    LUA_MEMBER(playerEquipPanel);
    // The spelling has to be that of the C++ member, here and for names such as OnStrengthnReceive
    // below.
    LUA_MEMBER(equipBlessPanle);
    LUA_MEMBER(equipPackagePanel);
    LUA_MEMBER(equipExtractionPanel);
    LUA_MEMBER(equipTransferPanel);
    LUA_MEMBER(equipSuperAdditionPanel);
    LUA_MEMBER(equipStrengthenPanel);
    LUA_MEMBER(SelectFirstTab);
    LUA_MEMBER(onSelectEquip);
    LUA_MEMBER(OnExtractionReceive);
    LUA_MEMBER(OnTransferReceive);
    LUA_MEMBER(updateEquipData);
    LUA_MEMBER(updateEquipSpriteCount);
    LUA_MEMBER(UpdateTabRedPoint);
    LUA_MEMBER(UpdateGodStone);
    LUA_MEMBER(OpenSuitTips);
    LUA_MEMBER(OpenGodStoneTips);
    LUA_MEMBER(PlaySuccessEffect);
    // showPageFire makes the same call from C++ with a background widget and two texture paths, so
    // a change to the parameters touches both sides.
    LUA_MEMBER(CreateMoveUVEffect);
}

LUA_CLASS(EquipPlayerPanel) {
    LUA_MEMBER(opened);
    LUA_MEMBER(onSelectEquipPositionCallBack);
    LUA_GETTER(type);
    LUA_MEMBER(SetType);
    LUA_MEMBER(Refresh);
    LUA_MEMBER(SetCurrentForgeType);
    LUA_MEMBER(SelectEquipByPosition);
    LUA_MEMBER(SetSelectState);
    LUA_MEMBER(UnselectEquip);
    LUA_MEMBER(CanUpgradeOfEquip);
    LUA_MEMBER(cellAt);
    LUA_MEMBER(SetEquipSuitAndGodStoneNum);
    LUA_MEMBER(onCheckGodStoneRedPoint);
}

LUA_CLASS(EquipStrengthenPanel) {
    // Six of the pages bind a method of this name, so a script can pass on the chosen slot in the
    // same way whichever of them is showing.
    LUA_MEMBER(SetSelectEquipPosition);
    LUA_MEMBER(OnStrengthnReceive);
    LUA_MEMBER(OpenDiscriptionTips);
}

LUA_CLASS(EquipSuperAdditionPanel) {
    LUA_MEMBER(SetSelectEquipPosition);
    LUA_MEMBER(OnAddReceive);
    LUA_MEMBER(OpenDiscriptionTips);
}

LUA_CLASS(EquipBlessPanel) {
    LUA_MEMBER(isBlessAllAtPrev);
    LUA_MEMBER(SetSelectEquipPosition);
    LUA_MEMBER(OnPlayBlessSuccessEffect);
    LUA_MEMBER(OpenDiscriptionTips);
}

LUA_CLASS(EquipPackagePanel) {
    LUA_MEMBER(SetOnSelectEquipPositionCallBack);
    LUA_MEMBER(OnExtractionSuccess);
    LUA_MEMBER(OnItemSelectState);
    LUA_MEMBER(SetEquipInfo);
    LUA_MEMBER(equipList);
    // The slots belong to the pages widget inside the panel's fields, not to the panel itself, so
    // a lambda walks there and offers them as itemRenders. It follows fields and pages without a
    // test, so the panel's layout has to be bound before a script calls it.
    type.function("itemRenders", [](EquipPackagePanel& panel) { return panel.fields->pages->slots(); });
}

LUA_CLASS(EquipExtractionPanel) {
    LUA_MEMBER(isExtraction);
    LUA_MEMBER(isNeedShowConfirmOfExtraction);
    LUA_MEMBER(isExtractionButHoldBetterEquip);
    LUA_MEMBER(essenceOf);
    LUA_MEMBER(checkMeetBatterEquip);
    LUA_MEMBER(applyMarks);
    LUA_MEMBER(OnEquipSelectStateChanged);
    LUA_MEMBER(RefreshPackageItems);
    LUA_MEMBER(onCheckBox);
    LUA_MEMBER(OpenDiscriptionTips);
}

LUA_CLASS(EquipTransferPanel) {
    LUA_MEMBER(SetSelectEquipPosition);
    LUA_MEMBER(OnTransferReceive);
    LUA_MEMBER(OnPlaySuccessEffect);
    LUA_MEMBER(OpenDiscriptionTips);
    LUA_MEMBER(getEquipList);
    LUA_MEMBER(bodyEquipItemInfo);
    LUA_MEMBER(packageEquipItemInfo);
}

LUA_CLASS(EquipTransferItemInfoRender) {
    LUA_MEMBER(root);
    LUA_MEMBER(itemRender);
    LUA_MEMBER(SetEquipInfo);
}

LUA_CLASS(EquipSuitTips) {
    LUA_MEMBER(instance);
    LUA_MEMBER(opened);
    LUA_GETTER(type);
}

LUA_CLASS(EquipGodStoneTips) {
    LUA_MEMBER(instance);
    LUA_MEMBER(opened);
    LUA_MEMBER(Show);
    LUA_MEMBER(UpdateCurrentData);
    LUA_GETTER(itemTypeId);
    LUA_GETTER(usedNum);
    LUA_GETTER(maxUsedNum);
}

LUA_CLASS(EquipGatherPanel) {
    LUA_MEMBER(instance);
    LUA_MEMBER(opened);
    LUA_MEMBER(ShowFor);
    LUA_MEMBER(slotAt);
}

LUA_CLASS(EquipUpgradeLevelPanel) {
    LUA_MEMBER(SetSelectEquipPosition);
    LUA_MEMBER(OnUpgradeLevelSuccess);
    LUA_MEMBER(OpenDiscriptionTips);
    LUA_MEMBER(SetPanelTexture);
    LUA_MEMBER(chosen);
}

LUA_CLASS(EquipUpgradeQualityPanel) {
    // Starts at 0, which is none of the four kind ids 6930100, 6930200, 6930300 and 6930400.
    LUA_GETTER(selectedFunID);
    LUA_MEMBER(chosen);
    LUA_MEMBER(preview);
    LUA_MEMBER(SetSelectEquipPosition);
    LUA_MEMBER(OnReceive);
    LUA_MEMBER(OnPlaySuccessEffect);
    LUA_MEMBER(UpdatePanel);
    // The panel's method has an empty body, so the call is accepted and changes nothing.
    LUA_MEMBER(UpdateRedPoint);
    LUA_MEMBER(OpenDiscriptionTips);
    // The panel's header only forward declares Texture and ItemInfo. The includes at the top
    // supply the full types for this entry and for chosen and preview.
    LUA_MEMBER(SetPanelTexture);
}

LUA_CLASS(EquipFlyEffect) {
    LUA_MEMBER(Play);
    LUA_MEMBER(Dispose);
    LUA_GETTER(flyPoints);
}

}  // namespace jade
