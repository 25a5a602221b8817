/*
 * Draws the wing part of the profile, either for the local hero from WingLogic or for another
 * player from the record that ProfileLogic holds. Both paths end in the same refresh helpers for
 * model, names, pellets, stars and skills, and differ in where the values come from. A missing
 * record is requested first, and UpdateOtherWingPart does the drawing once it is handed one. The
 * free functions at the top turn a skin number into its table row and need no panel.
 */
#include "meta/profile/profile_parts.h"

#include <algorithm>

#include "assets/data/my_json.h"
#include "assets/data/profession.h"
#include "assets/textures/texture_slot.h"
#include "combat/skills/skill_logic.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "growth/pills/demon_medicine_tip.h"
#include "growth/pills/god_medicine_tip.h"
#include "growth/wings/wing_attributes.h"
#include "growth/wings/wing_logic.h"
#include "growth/wings/wing_utils.h"
#include "hud/gate/distribute_logic.h"
#include "items/logic/item_logic.h"
#include "items/model/item_info.h"
#include "items/slot/item_render.h"
#include "meta/profile/detail/part_helpers.h"
#include "meta/profile/profile_logic.h"
#include "meta/profile/profile_overview_tips.h"
#include "meta/profile/profile_panel.h"
#include "meta/profile/profile_pellet_tips.h"
#include "meta/profile/profile_strings.h"
#include "social/messages/message_logic.h"
#include "ui/controls/profile_image_num_render.h"
#include "ui/controls/star_cell.h"
#include "widgets/input/pointer_listener.h"
#include "world/hero/player_info.h"

namespace jade {

using namespace profile_part;

namespace {

using namespace ProfileStrings;

/// A wing skin row of a stage is the stage times this; the overview lists the first of each.
constexpr int WING_SKINS_A_STAGE = 100;

}  // namespace

// Skin 3 is looked up as row 300. Without such a row the name image is left as it is, while the
// level image is set from the order in either case.
void showWingNames(TextureWidget& name, TextureWidget& level, int order, int namedSkin) {
    if (const Ref<Row> row = WingUtils::GetWingUnrealData(namedSkin * WING_SKINS_A_STAGE)) {
        showTexture(name, "wingName/" + MyJson::GetString(row, "imgname"), TEXTURE_TYPE::RIDE);
    }
    showTexture(level, "rideLevel/" + toText(order), TEXTURE_TYPE::RIDE);
}

void showWingModel(PreviewModel& model, int typeID, const Ref<Node>& anchor) {
    // Released before the lookup, so a skin without a row leaves the place empty instead of
    // showing the previous wing.
    model.release();
    if (!WingUtils::GetWingUnrealData(typeID * WING_SKINS_A_STAGE)) return;
    model.showWing(typeID * WING_SKINS_A_STAGE, anchor, {});
}

// A null `other` means the local hero: ownership and attributes then come from WingLogic instead
// of the record.
void openWingOverview(const OtherWing* other) {
    const std::vector<Ref<Row>> rows = WingUtils::GetAllWingUnrealData();
    if (rows.empty()) return;
    const WingLogic& wing = *WingLogic::Instance;
    ActivationMap skins;
    for (const Ref<Row>& row : rows) {
        const int id = MyJson::GetInt(row, "id");
        // Keeps one row for each skin: id 300 passes as skin 3, while 301 is skipped.
        if (id % WING_SKINS_A_STAGE != 0) continue;
        const int skin = id / WING_SKINS_A_STAGE;
        // The server sends the owned skins in no settled order: look for each one.
        const bool has = other ? std::ranges::count(other->wings, toText(skin)) > 0 : wing.wingSkinsHas.contains(skin);
        addOnce(skins, MyJson::GetString(row, "name"), has);
    }
    ProfileCommonOverviewTip::Instance()->Open(std::string(PROFILE_PANEL_STRINGS[WING_TITLE]),
                                               other ? other->attribute : attributesOf(*wing.wingAttribute),
                                               std::move(skins));
}

// The wing

void ProfileWingPanel::onUIReady() {
    bindFrame(*fields);
    _ListStar10 = starsOf(fields->traStarPart10);
    bindSkills(mSkillRenders, fields->traSkillPart, FIRST_SKILL);
    // Both pill buttons read isOtherPlayer through `this` at the click, not at binding, so they
    // follow the player shown by then.
    fields->btnGodPill->onClick.connect(
        this, [this] { GodMedicineTip::Instance()->Open(GodMedicineTip::TYPE_WING_GOD, true, isOtherPlayer); });
    fields->btnDemonPill->onClick.connect(this, [this] {
        DemonMedicineTip::Instance()->Open(DemonMedicineTip::TYPE_WING_DEMON, nullptr, true, isOtherPlayer);
    });
}

// Lets go of what onUIReady and the drawing set up: the two images, the star list and the skill
// renders. onUIReady fills the list and the renders again.
void ProfileWingPanel::onClosed() {
    ProfilePartBase::onClosed();
    clearTexture(*fields->imgWingName);
    clearTexture(*fields->imgWingLevel);
    _ListStar10.clear();
    resetSkills(mSkillRenders);
}

void ProfileWingPanel::drawHero() {
    const WingLogic& wing = *WingLogic::Instance;
    const int order = wing.currentOrder();
    // An order below 1 means that the hero has no wing yet, so the part is refused before anything
    // is drawn.
    if (order < 1) return refuse(NO_WING);
    refreshModel(wing.unrealType);
    // The hero's wing is named by its order, not by the skin worn. With order 4 and skin 2 the
    // name comes from row 400 while the model comes from row 200.
    showNames(order, order);
    refreshPellets(*fields, wing.currentLevel, entryOf(wing.pellets, PELLET_GOD), entryOf(wing.pellets, PELLET_DEMON));
    refreshStars(wing.currentLevel, wing.currentStar());
    // Slot i shows skill FIRST_SKILL + i; refreshSkill subtracts FIRST_SKILL again to find the
    // slot.
    for (int i = 0; i < std::ssize(mSkillRenders); ++i) refreshSkill(FIRST_SKILL + i, heroSkill(FIRST_SKILL + i));
    showFightPower(wing.wingAttribute->GetAttribute(PropertyUtils::PROPERTY_FIGHTPOWER));
}

// Draws at once when the record is already there. Otherwise it only sends the request, and this
// call draws nothing.
void ProfileWingPanel::drawOther() {
    if (const OtherWing* record = ProfileLogic::instance->GetOtherWing(otherPlayerID))
        return UpdateOtherWingPart(record);
    ProfileLogic::instance->RequestOtherWingInfo(otherPlayerID, isCrossServer);
}

void ProfileWingPanel::UpdateOtherWingPart(const OtherWing* info) {
    // A record may be handed over while no widgets are bound; it is then ignored, as every step
    // below writes to them.
    if (!fields) return;
    if (!info || info->unrealType <= 0) return refuse(OTHER_NO_WING);
    refreshModel(info->unrealType);
    // His wing is named by the skin he wears, over its model; the level image tells the order.
    showNames(WingLogic::GetTragetOrder(info->level), info->unrealType);
    refreshPellets(*fields, info->level, info->gods, info->evil);
    refreshStars(info->level, WingLogic::GetTargetStar(info->level));
    showOtherSkills(mSkillRenders, info->skillLevels);
    showFightPower(info->attribute.fightPower);
}

void ProfileWingPanel::showNames(int order, int namedSkin) {
    showWingNames(*fields->imgWingName, *fields->imgWingLevel, order, namedSkin);
}

void ProfileWingPanel::refreshModel(int typeID) {
    showWingModel(model_, typeID, fields->traModelPos);
}

void ProfileWingPanel::refreshStars(int wingLevel, int curStar) {
    refreshOrderStars(*fields->traStarPart10, _ListStar10, wingLevel, curStar);
}

void ProfileWingPanel::refreshSkill(int magictype, const Ref<MagicInfo>& info) {
    const int index = magictype - FIRST_SKILL;
    // A skill type outside the bound slots is ignored. std::ssize is signed, so the comparison
    // with a signed index holds for negative values too.
    if (index < 0 || index >= std::ssize(mSkillRenders)) return;
    showSkill(mSkillRenders[index], info);
}

void ProfileWingPanel::onBtnOverviewClick() {
    const OtherWing* other = isOtherPlayer ? ProfileLogic::instance->GetOtherWing(otherPlayerID) : nullptr;
    // Stops here because openWingOverview takes null for the local hero and would list the hero's
    // own skins under another player.
    if (isOtherPlayer && !other) return;
    openWingOverview(other);
}

}  // namespace jade
