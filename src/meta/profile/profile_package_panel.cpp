/*
 * Fills a set of item slots with what one player wears and draws that player's fight power.
 * Template nodes give each slot its place; the slots are made when the panel is set up, released
 * on closing and made again at the next opening. Opening ends in the same update that the profile
 * page calls when another player's data arrives, so that update has to cope with data that is only
 * partly there.
 */
#include "meta/profile/profile_package_panel.h"

#include "items/logic/item_logic.h"
#include "items/model/item_info.h"
#include "meta/profile/profile_logic.h"
#include "ui/controls/profile_image_num_render.h"
#include "widgets/widget.h"
#include "world/hero/player_info.h"

namespace jade {

void ProfilePackagePanel::onUIReady() {
    for (const uint32_t place : ItemLogic::EQUIPPART_INDEX) {
        _DictCacheRenderGO[place] = fields->places->at(fmt::format("ItemRender{}", place));
    }
    makeSlots();
    mFightPowerRender =
        make<ProfileImageNumRender>(fields->fightPower, ProfileImageNumRender::FIGHT_POWER_PREFIX, nullptr);
    const Ref<Widget> part = fields->fightPowerPart->get<Widget>();
    _width = part ? static_cast<int>(part->width()) : 0;
}

void ProfilePackagePanel::makeSlots() {
    for (const auto& [place, go] : _DictCacheRenderGO) {
        const Ref<ItemRender> slot = ItemRender::Request();
        slot->data.equipPlaceIndex = place;
        slot->SetParent(go->parent());
        slot->SetPosition(go->localPosition().x, go->localPosition().y);
        slot->SetScale(go->localScale().x);
        slot->data.isCheckProMask = false;
        equips[place] = slot;
        // The template node is hidden, not removed, because its position and scale are read again
        // when the slots are remade.
        go->setActive(false);
    }
    isInitEquipRenders = true;
}

void ProfilePackagePanel::onOpened() {
    if (!isInitEquipRenders) makeSlots();
    // Without both values the panel keeps the player of its previous opening.
    if (data.isList() && data.asList().size() > 1) {
        otherPlayerID = data.at(0).as<uint64_t>();
        isCrossServer = data.at(1).as<bool>();
    }
    UpdatePackagePanel(otherPlayerID);
}

void ProfilePackagePanel::UpdatePackagePanel(uint64_t playerID) {
    if (!isOpened || !fields) return;
    otherPlayerID = playerID;
    isOtherPlayer = playerID != GameMain::heroId();
    const WornSet& worn = ItemLogic::instance->wornBy(playerID);
    for (const auto& [place, slot] : equips) {
        const auto found = worn.find(place);
        const Ref<ItemInfo> item = found != worn.end() ? found->second : nullptr;
        slot->data.id = item ? item->itemTypeId() : RenderData::STATE_NONE_DATA;
        slot->data.info = item;
        slot->data.isOnlyTips = item != nullptr;
        slot->Update();
    }
    const ProfileImageNumRender::CompleteHandler laidOut{this, &ProfilePackagePanel::onFightPowerLaidOut};
    if (!isOtherPlayer) return mFightPowerRender->Update(GameMain::playerInfo->fightPower(), laidOut);
    const std::optional<OtherBaseInfoAction>& base = ProfileLogic::instance->OtherPlayerBaseInfo();
    // Until base info for this same player is held, the number stays as it was;
    // ProfilePanel::RefreshOtherPlayerInfo calls this update again once the record arrives.
    if (base && base->playerID == playerID) mFightPowerRender->Update(base->playerAttrib.fightPower, laidOut);
}

void ProfilePackagePanel::onFightPowerLaidOut(const Ref<Node>& display, int width) {
    // Moves the digits left by half their width and keeps their height: a width of 120 gives x =
    // -60.
    display->setLocalPosition({-static_cast<float>(width) * 0.5f, display->localPosition().y, 0});
}

void ProfilePackagePanel::onClosed() {
    for (const auto& [place, slot] : equips) ItemRender::Release(slot);
    equips.clear();
    isInitEquipRenders = false;
}

}  // namespace jade
