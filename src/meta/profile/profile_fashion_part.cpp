/*
 * Draws the fashion part of a profile: the model in its dress, the picture of the dress name, the
 * fight power and the overview of dresses. The hero's data comes straight from FashionDressLogic.
 * Another player's comes from the record kept by ProfileLogic, which is requested when it isn't
 * there yet and drawn through UpdateOtherFashionPart.
 */
#include "meta/profile/profile_parts.h"

#include <algorithm>

#include "assets/data/my_json.h"
#include "assets/data/profession.h"
#include "assets/textures/texture_slot.h"
#include "combat/skills/skill_logic.h"
#include "combat/ui/skill_render.h"
#include "core/constants/game_fun_id.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "hud/gate/distribute_logic.h"
#include "items/logic/item_logic.h"
#include "items/model/item_info.h"
#include "items/slot/item_render.h"
#include "meta/fashion/fashion_dress_info.h"
#include "meta/fashion/fashion_dress_logic.h"
#include "meta/fashion/fashion_dress_utils.h"
#include "meta/profile/detail/part_helpers.h"
#include "meta/profile/profile_logic.h"
#include "meta/profile/profile_overview_tips.h"
#include "meta/profile/profile_panel.h"
#include "meta/profile/profile_pellet_tips.h"
#include "meta/profile/profile_strings.h"
#include "social/messages/message_logic.h"
#include "widgets/input/pointer_listener.h"
#include "world/actors/role_player.h"
#include "world/hero/player_info.h"

namespace jade {

using namespace profile_part;

namespace {

using namespace ProfileStrings;

/// The wing skin rows of the overview begin above this.
constexpr auto NO_DRESS_NAME = "chuxinzhe";

}  // namespace

// The fashion dress

void ProfileFashionPanel::onUIReady() {
    bindFrame(*fields);
}

void ProfileFashionPanel::onClosed() {
    ProfilePartBase::onClosed();
    // Lets go of the name picture that showName put on this slot.
    clearTexture(*fields->imgFashionName);
}

void ProfileFashionPanel::drawHero() {
    const FashionDressLogic& fashion = *FashionDressLogic::instance;
    // The model wears the equipped dress, while the name below belongs to the selected one, so the
    // two can differ.
    refreshModel(ProfileLogic::instance->GetPlayerClothRID(GameMain::heroId()), GameMain::playerInfo->profession,
                 fashion.myEquipDressID);
    const Ref<FashionDressInfo> selected = fashion.SelectedDressInfo();
    const std::string name = selected ? MyJson::GetString(selected->dressData, "imgname") : "";
    // Covers both no selection and a dress whose row gives no image name.
    showName(name.empty() ? NO_DRESS_NAME : name);
    showFightPower(fashion.dressAttribute->fightPower());
}

// Draws at once from a stored record. Otherwise it only sends the request, and the part is filled
// when UpdateOtherFashionPart is called with the answer.
void ProfileFashionPanel::drawOther() {
    if (const OtherFashionDress* record = ProfileLogic::instance->GetOtherFashionDress(otherPlayerID)) {
        return UpdateOtherFashionPart(record);
    }
    ProfileLogic::instance->RequestOtherFashionDressInfo(otherPlayerID, isCrossServer);
}

void ProfileFashionPanel::UpdateOtherFashionPart(const OtherFashionDress* info) {
    // An update may come while the panel has no fields to draw on, and drawOther shares this entry
    // point.
    if (!info || !fields) return;
    // The model needs the profession and fashion id from the base record, which is separate from
    // the fashion one. Without it the model is left alone, but the name and fight power are still
    // drawn.
    if (const OtherBaseInfoAction* base = ProfileLogic::instance->GetOtherPlayer(otherPlayerID)) {
        refreshModel(ProfileLogic::instance->GetPlayerClothRID(otherPlayerID), base->prof, base->fashionId);
    }
    // With dressId 0 and rankShowId 7, the name of dress 7 is shown; with dressId 3, rankShowId is
    // ignored.
    const int dress = info->dressId >= 1 ? info->dressId : info->rankShowId;
    const Ref<Row> row = FashionDressUtils::GetData(dress);
    const std::string name = MyJson::GetString(row, "imgname");
    showName(name.empty() ? std::string(PROFILE_PANEL_STRINGS[FASHION_TITLE]) : name);
    showFightPower(info->attribute.fightPower);
}

void ProfileFashionPanel::showName(const std::string& imageName) {
    showTexture(*fields->imgFashionName, "dressName/" + imageName, TEXTURE_TYPE::FASHION_DRESS);
}

void ProfileFashionPanel::refreshModel(const std::string& resID, uint32_t profession, int fashionID) {
    const Ref<RolePlayer> player = RolePlayer::Request();
    player->profession = profession;
    // Professions 1 and 2 give 1, and every other value gives 2.
    player->sex = profession == 1 || profession == 2 ? 1 : 2;
    player->suit = resID;
    player->fashionDressTypeID = toText(fashionID);
    model_.show(player, fields->traModelPos, {.scale = Profession::MODEL_SCALE(profession)});
}

void ProfileFashionPanel::onBtnOverviewClick() {
    const OtherFashionDress* other =
        isOtherPlayer ? ProfileLogic::instance->GetOtherFashionDress(otherPlayerID) : nullptr;
    // Until the other player's record has arrived, a click does nothing; the hero's own overview
    // doesn't wait for one.
    if (isOtherPlayer && !other) return;
    const FashionDressLogic& fashion = *FashionDressLogic::instance;
    std::vector<int> owned;
    if (other) {
        // Text that isn't a number becomes 0 instead of stopping the loop: "12" gives 12 and "x"
        // gives 0.
        for (const std::string& text : other->dresses) owned.push_back(tryParseNumber(text).value_or(0));
    }
    ActivationMap dresses;
    // Goes through the whole catalogue, not just the owned dresses, so the overview can list
    // inactive ones too. Whether a dress is active comes from the parsed ids for another player
    // and from FashionDressLogic for the hero.
    for (const Ref<Row>& row : FashionDressUtils::GetAllActivityFashionData()) {
        const int id = MyJson::GetInt(row, "id");
        addOnce(dresses, MyJson::GetString(row, "name"),
                other ? std::ranges::count(owned, id) > 0 : fashion.getIsActiveById(id));
    }
    const std::string title(PROFILE_PANEL_STRINGS[FASHION_TITLE]);
    if (other) {
        return ProfileFashionOverviewTip::Instance()->Open(title, other->dressId, other->dressCount, other->attribute,
                                                           std::move(dresses));
    }
    // The hero has no such record, so attributesOf turns the live attributes into the form the tip
    // takes.
    ProfileFashionOverviewTip::Instance()->Open(title, fashion.myEquipDressID, fashion.getDressCount(),
                                                attributesOf(*fashion.dressAttribute), std::move(dresses));
}

}  // namespace jade
