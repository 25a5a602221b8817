/*
 * Passes what other features report on to the main screen's panels. Feeds that need a panel's
 * widgets drop the news while it is not open; the three that fill the skill buttons ask only that
 * the panel exists. OnSelfAttributeChange sorts the hero's changes by key, and a change of life
 * leads on from there to the medicine check. The flight offer is the one piece of state kept here:
 * autoTransferInfo holds it, and the centre panel is told whenever it is set or withdrawn.
 */
#include "assets/ui_resource.h"
#include "combat/skills/skill_logic.h"
#include "combat/ui/skill_use_panel.h"
#include "core/map/map_id_const.h"
#include "core/numbers.h"
#include "hud/head/role_info_panel.h"
#include "hud/main/world_logic.h"
#include "hud/panels/bottom_exp_panel.h"
#include "hud/panels/main_bottom_right_panel.h"
#include "hud/panels/main_botton_center_panel.h"
#include "hud/panels/main_enemy_select_panel.h"
#include "hud/panels/main_top_right_panel.h"
#include "net/messages/msg_action.h"
#include "widgets/atlas.h"
#include "world/actors/role_player.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"
#include "world/walk/auto_transfer_info.h"
#include "world/walk/walk_logic.h"

namespace jade {

void WorldLogic::SetSkillUsePanel(int magicType, int key, bool isNew) {
    if (skillUsePanel) skillUsePanel->SetSkillUseMagicType(magicType, key, isNew);
}

void WorldLogic::SetPetSkillUse(int magicType) {
    if (skillUsePanel) skillUsePanel->SetPetSkillUseMagicType(magicType);
}

void WorldLogic::SetGodWeaponSkillUse(int magicType) {
    if (skillUsePanel) skillUsePanel->SetGodWeaponUseMagicType(magicType);
}

// The signal coolingShown, to which init connects this, passes cbPublic as well; the bar needs
// only the id and the seconds.
void WorldLogic::OnCoolingDown(int id, int timeInSecs, int /*cbPublic*/) {
    if (isOpen(skillUsePanel)) skillUsePanel->OnCoolingDown(id, timeInSecs);
}

void WorldLogic::QueryVitCD() {
    MsgAction::QueryVitCD();
}

void WorldLogic::onQueryVitCD(const ActionInfo& action) {
    if (isOpen(skillUsePanel)) skillUsePanel->RefreshVitCD(static_cast<int32_t>(action.param1));
}

void WorldLogic::OnSelfAttributeChange(int32_t key) {
    if (SkillLogic::instance) SkillLogic::instance->onSelfAttributeChange(key);
    if (key == PlayerInfo::ATTRIB_LIFE || key == PlayerInfo::ATTRIB_MAXLIFE) updateSelfLife();
    // Only a change of life itself runs the medicine check. The ATTRIB_MAXLIFE that onHeroChanged
    // reports after a burst redraws the life and goes no further.
    if (key == PlayerInfo::ATTRIB_LIFE && Instance) Instance->checkAutoBuyDedic();
    if (key == PlayerInfo::ATTRIB_LEV && isOpen(roleInfoPanel)) roleInfoPanel->RefreshLevel();
    if (key == PlayerInfo::ATTRIB_VIT && isOpen(skillUsePanel)) skillUsePanel->OnSelfVitAttributeChange();
}

void WorldLogic::OnExpChanged(uint64_t) {
    if (isOpen(expPanel)) expPanel->UpdateAddExp();
}

void WorldLogic::updateSelfLife() {
    if (isOpen(roleInfoPanel)) roleInfoPanel->RefreshLife();
    // The panel can be refreshed without an actor, so this test comes after it.
    if (!GameMain::player) return;
    // The names mislead: serverlife() is the hero's present life and life() is the maximum, as in
    // lifeRatio.
    GameMain::player->setLife(GameMain::playerInfo->serverlife());
    GameMain::player->setMaxLife(static_cast<int>(GameMain::playerInfo->life()));
}

void WorldLogic::RefreshPKMode() {
    if (isOpen(roleInfoPanel)) roleInfoPanel->RefreshPKModel();
}

void WorldLogic::RefreshVip() {
    if (isOpen(roleInfoPanel)) roleInfoPanel->RefreshVip();
}

void WorldLogic::ChangeSpeed() {
    if (!MapLogic::instance || !WalkLogic::instance) return;
    // MapLogic is tried first, and WalkLogic plans anew only when that answers false, so the two
    // do not both handle one change.
    if (!MapLogic::instance->ChangeSpeed()) WalkLogic::instance->ChangeSpeed();
}

void WorldLogic::AddAttackEnemy(uint64_t userID) {
    if (isOpen(mainEnemySelectPanel)) mainEnemySelectPanel->AddAttackEnemy(userID);
}

void WorldLogic::RemoveAttackEnemy(uint64_t userID, bool isDelay) {
    if (isOpen(mainEnemySelectPanel)) mainEnemySelectPanel->RemoveAttackEnemy(userID, isDelay);
}

void WorldLogic::RemoveAllAttakEnemyDelay() {
    if (isOpen(mainEnemySelectPanel)) mainEnemySelectPanel->RemoveAllAttakEnemyDelay();
}

void WorldLogic::SetAutoFightState(bool isAutoFight) {
    if (isOpen(bottonCenterPanel)) bottonCenterPanel->SetAutoFightTextActive(isAutoFight);
    if (isOpen(bottomRightPanel)) bottomRightPanel->SetAutoFightBtnState(isAutoFight);
}

void WorldLogic::SetAutoTransferInfoAndActive(bool isShow, int64_t mapID, uint16_t nodeX, uint16_t nodeY) {
    if (!isOpen(bottonCenterPanel)) return;
    bottonCenterPanel->SetAutoRunTextActive(isShow);

    const Ref<AutoTransferInfo> shown = autoTransferInfo;
    // The default arguments mean no target: the mark is then shown without an offer. One
    // coordinate other than 0 is enough, so node (0, 7) counts as a target.
    if (isShow && mapID != -1 && (nodeX != 0 || nodeY != 0)) {
        // The same target keeps its reason, which whoever started the run has given it.
        const bool isSame = shown && shown->mapID == mapID && shown->nodeX == nodeX && shown->nodeY == nodeY;
        // With an offer standing for map 2, node (30, 40), showing the mark for that node again
        // changes nothing, while (31, 40) replaces the offer with one that has the reason NONE and
        // data 0.
        if (!isSame) SetAutoTransferInfo(mapID, nodeX, nodeY, AutoTransferInfo::NONE, 0);
    } else if (!isShow && shown && !shown->isTrasnfer) {
        // An offer with isTrasnfer set outlives the hiding of the mark. Any other is dropped, and
        // the panel is told so that it does not go on showing it.
        autoTransferInfo.reset();
        bottonCenterPanel->SetAutoFlyInfo(nullptr);
    }
}

void WorldLogic::SetAutoTransferInfo(int64_t mapID, uint16_t nodeX, uint16_t nodeY, int type, uint64_t data) {
    if (!isOpen(bottonCenterPanel)) return;
    // The record is made once and then rewritten in place for each new target. The panel is told
    // last, when every field has its new value.
    if (!autoTransferInfo) autoTransferInfo = make<AutoTransferInfo>();
    autoTransferInfo->mapID = mapID;
    autoTransferInfo->nodeX = nodeX;
    autoTransferInfo->nodeY = nodeY;
    autoTransferInfo->type = type;
    autoTransferInfo->data = data;
    bottonCenterPanel->SetAutoFlyInfo(autoTransferInfo);
}

void WorldLogic::ShowDuplicateExitButton(Action handler) {
    if (isOpen(topRightPanel)) topRightPanel->ShowDuplicateExitButton(std::move(handler));
}

void WorldLogic::HideDuplicateExitButton() {
    if (isOpen(topRightPanel)) topRightPanel->HideDuplicateExitButton();
}

bool WorldLogic::isSimplifyMode() {
    // Both conditions are needed: the simple screen ends as soon as a new player leaves the first
    // map, even within the first login.
    return GameMain::firstLogin && currentMapID() == MapIDConst::FIRST_MAP;
}

Ref<Node> WorldLogic::AddRedPointChild(const Ref<Node>& parent, Pivot pivot, int addDepth) {
    // The caller must pass a node; only a missing widget is answered with null, before anything
    // has been created.
    const Ref<Widget> owner = parent->get<Widget>();
    if (!owner) return nullptr;
    const Pivot corner = pivot == Pivot::TopLeft ? Pivot::TopLeft : Pivot::TopRight;

    const Ref<Node> node = Node::create("redPoint", parent);
    node->setLocalPosition({pointOf(owner->localRect(), corner), 0});
    const Ref<Sprite> point = node->add<Sprite>();
    point->setAtlas(UIResource::iconCommon());
    point->setSpriteName("redPoint");
    point->makePixelPerfect();
    // The pivot is the same corner as the position, so the point's corner meets the widget's and
    // the point lies inside it. With any other pivot it would stick out over the edge.
    point->setPivot(corner);
    // Relative to the owner: depth 10 with an addDepth of 5 gives 15, which draws the point above
    // the widget.
    point->setDepth(owner->depth() + addDepth);
    return node;
}

}  // namespace jade
