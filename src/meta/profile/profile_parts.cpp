#include "meta/profile/profile_parts.h"

#include <algorithm>

#include "assets/data/my_json.h"
#include "assets/data/profession.h"
#include "assets/textures/texture_slot.h"
#include "combat/skills/skill_logic.h"
#include "combat/skills/skill_utils.h"
#include "combat/ui/skill_render.h"
#include "core/constants/game_fun_id.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "growth/god_weapons/god_weapon_attributes.h"
#include "growth/god_weapons/god_weapon_data.h"
#include "growth/god_weapons/god_weapon_logic.h"
#include "growth/god_weapons/god_weapon_skill_learn_panel.h"
#include "growth/god_weapons/god_weapon_tips.h"
#include "growth/god_weapons/god_weapon_utils.h"
#include "growth/hallows/hallows_dresser.h"
#include "growth/hallows/hallows_logic.h"
#include "growth/hallows/hallows_tips.h"
#include "growth/hallows/hallows_utils.h"
#include "growth/mounts/ride_attributes.h"
#include "growth/mounts/ride_logic.h"
#include "growth/mounts/ride_utils.h"
#include "growth/pets/pet_info.h"
#include "growth/pets/pet_logic.h"
#include "growth/pets/pet_property.h"
#include "growth/pets/pet_skill_icon_render.h"
#include "growth/pets/pet_tips.h"
#include "growth/pets/pet_utils.h"
#include "growth/pills/demon_medicine_tip.h"
#include "growth/pills/god_medicine_tip.h"
#include "growth/wings/wing_attributes.h"
#include "growth/wings/wing_logic.h"
#include "growth/wings/wing_utils.h"
#include "hud/gate/distribute_logic.h"
#include "items/logic/item_logic.h"
#include "items/model/item_info.h"
#include "items/slot/item_render.h"
#include "meta/fashion/fashion_dress_info.h"
#include "meta/fashion/fashion_dress_logic.h"
#include "meta/fashion/fashion_dress_utils.h"
#include "meta/profile/profile_logic.h"
#include "meta/profile/profile_overview_tips.h"
#include "meta/profile/profile_panel.h"
#include "meta/profile/profile_pellet_tips.h"
#include "meta/profile/profile_strings.h"
#include "social/messages/message_logic.h"
#include "ui/controls/profile_image_num_render.h"
#include "ui/controls/star_cell.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/controls/arranger.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/widget.h"
#include "world/actors/role_player.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

using namespace ProfileStrings;

/// From these on, the god and the demon pills show.
constexpr int GOD_PILL_FROM = 4, DEMON_PILL_FROM = 6;
constexpr int PELLET_GOD = 1, PELLET_DEMON = 2;
/// Up to this many stars the mount shows the row of five, above it the row of ten.
constexpr int FIVE_STAR_ROWS_UP_TO = 50;
/// Wing levels and hallows orders: below the first the star row hides, above the last every star is lit.
constexpr int FIRST_STARRED = 10, ALL_STARS_ABOVE = 38;
/// Mount skins of the overview: from this id on, but one.
constexpr int FIRST_LISTED_SKIN = 100, UNLISTED_SKIN = 106;
/// A wing skin row of a stage is the stage times this; the overview lists the first of each.
constexpr int WING_SKINS_A_STAGE = 100;
/// The wing skin rows of the overview begin above this.
constexpr auto NO_DRESS_NAME = "chuxinzhe";
/// Pets stand larger in a part panel than their rows say.
constexpr float PET_MODEL_ENLARGEMENT = 2;
/// A pet skill level on the wire carries the skill's kind above this.
constexpr int32_t PET_SKILL_LEVELS = 1000;

int64_t valueAt(const ValueList& values, size_t index) {
    return index < values.size() && values[index].isNumber() ? values[index].asInteger() : 0;
}

template <class Map, class Key>
int entryOf(const Map& map, Key key) {
    const auto found = map.find(key);
    return found != map.end() ? found->second : 0;
}

/// The first of each name: the later rows of a name leave its state as the first gave it.
void addOnce(ActivationMap& map, const std::string& name, bool isActive) {
    if (!map.contains(name)) map.emplace(name, isActive);
}

OtherAttributeInfo attributesOf(BaseAttribute& node) {
    OtherAttributeInfo info = OtherAttributeInfo::FromClient(node);
    info.fightPower = static_cast<int32_t>(node.fightPower());
    return info;
}

template <size_t N>
void bindSkills(std::array<Ref<SkillRender>, N>& cells, const Ref<Node>& part, int firstType) {
    bindSkillCells(cells, part, firstType);
}

Ref<MagicInfo> heroSkill(int type) {
    return SkillLogic::instance ? SkillLogic::instance->GetSkill(type) : nullptr;
}

void resetSkills(std::span<const Ref<SkillRender>> cells) {
    for (const Ref<SkillRender>& cell : cells) {
        if (cell) cell->Reset();
    }
}

PreviewModel::Pose poseOf(const Ref<Row>& row, float scale) {
    return {.scale = scale,
            .height = MyJson::GetFloat(row, "heightui") / 100,
            .rotation = MyJson::GetFloat(row, "rotationui")};
}

}  // namespace

std::vector<Ref<StarCell>> starsOf(const Ref<Node>& row) {
    std::vector<Ref<StarCell>> cells;
    for (const Ref<Node>& child : row->children()) cells.push_back(make<StarCell>(child));
    return cells;
}

void bindSkillCells(std::span<Ref<SkillRender>> cells, const Ref<Node>& part, int firstType) {
    for (size_t i = 0; i < cells.size() && static_cast<int>(i) < part->childCount(); ++i) {
        cells[i] = bindFields<SkillRender>(part->child(static_cast<int>(i)));
        cells[i]->magicType = firstType + static_cast<int>(i);
    }
}

void showSkill(const Ref<SkillRender>& cell, const Ref<MagicInfo>& info) {
    if (!cell) return;
    if (info) cell->magicInfo = info;
    cell->isActive = info != nullptr;
    cell->isCanUpLevel = false;
    cell->isOnlyTip = true;
    cell->Update();
}

Ref<MagicInfo> skillOfLevel(int level) {
    if (level == 0) return nullptr;
    const Ref<MagicInfo> info = make<MagicInfo>();
    info->level = static_cast<uint16_t>(level);
    return info;
}

void refreshOrderStars(Node& row, std::span<const Ref<StarCell>> cells, int level, int stars) {
    row.setActive(level >= FIRST_STARRED);
    for (int i = 0; i < std::ssize(cells); ++i) cells[i]->SetActive(level > ALL_STARS_ABOVE || i < stars);
}

void showWingNames(TextureWidget& name, TextureWidget& level, int order) {
    if (const Ref<Row> row = WingUtils::GetWingUnrealData(order * WING_SKINS_A_STAGE)) {
        showTexture(name, "wingName/" + MyJson::GetString(row, "imgname"), TEXTURE_TYPE::RIDE);
    }
    showTexture(level, "rideLevel/" + toText(order), TEXTURE_TYPE::RIDE);
}

void showWingModel(PreviewModel& model, int typeID, const Ref<Node>& anchor) {
    model.release();
    if (!WingUtils::GetWingUnrealData(typeID * WING_SKINS_A_STAGE)) return;
    model.showWing(typeID * WING_SKINS_A_STAGE, anchor, {});
}

void showOtherSkills(std::span<const Ref<SkillRender>> cells, std::span<const uint8_t> levels) {
    for (size_t i = 0; i < cells.size(); ++i) showSkill(cells[i], skillOfLevel(i < levels.size() ? levels[i] : 0));
}

void openWingOverview(const OtherWing* other) {
    const std::vector<Ref<Row>> rows = WingUtils::GetAllWingUnrealData();
    if (rows.empty()) return;
    const WingLogic& wing = *WingLogic::Instance;
    ActivationMap skins;
    for (const Ref<Row>& row : rows) {
        const int id = MyJson::GetInt(row, "id");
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

void showWhenLoaded(TextureWidget& image, const std::string& id, TEXTURE_TYPE type) {
    image.node()->setActive(false);
    showTexture(image, id, type, {&image, [&image] { image.node()->setActive(true); }});
}

void showRideNames(TextureWidget& name, TextureWidget& level, int nameType, int order, bool hideName) {
    if (const std::string image = MyJson::GetString(RideUtils::GetRideTypeData(nameType), "imgname"); !image.empty()) {
        hideName ? showWhenLoaded(name, "rideName/" + image, TEXTURE_TYPE::RIDE)
                 : showTexture(name, "rideName/" + image, TEXTURE_TYPE::RIDE);
    }
    showTexture(level, "rideLevel/" + toText(order), TEXTURE_TYPE::RIDE);
}

void showRideModel(PreviewModel& model, int mountType, const Ref<Node>& anchor) {
    model.release();
    const Ref<Row> row = RideUtils::GetRideTypeData(mountType);
    if (!row) return;
    model.showMount(mountType, anchor, poseOf(row, MyJson::GetFloat(row, "scaleui")));
}

void refreshRideStars(Node& five, Node& ten, std::span<const Ref<StarCell>> cells5,
                      std::span<const Ref<StarCell>> cells10, int allStar, int star) {
    const bool isFive = allStar <= FIVE_STAR_ROWS_UP_TO;
    five.setActive(isFive);
    ten.setActive(!isFive);
    const std::span<const Ref<StarCell>> cells = isFive ? cells5 : cells10;
    for (int i = 0; i < std::ssize(cells); ++i) cells[i]->SetActive(i < star);
}

ActivationMap rideSkins(const OtherRides* other) {
    ActivationMap skins;
    const RideLogic& ride = *RideLogic::instance;
    if (!ride.mountSkins) return skins;
    for (const auto& [id, skin] : *ride.mountSkins) {
        if (id < FIRST_LISTED_SKIN || id == UNLISTED_SKIN) continue;
        addOnce(skins, skin->name, other ? std::ranges::count(other->rides, id) > 0 : skin->isActive);
    }
    return skins;
}

void openRideOverview(const OtherRides& other) {
    if (!RideLogic::instance->mountSkins) return;
    ProfileCommonOverviewTip::Instance()->Open(std::string(PROFILE_PANEL_STRINGS[RIDE_TITLE]), other.attribute,
                                               rideSkins(&other));
}

void showHallowsSkill(const Ref<SkillRender>& cell, int level) {
    if (!cell) return;
    cell->isActive = level != 0;
    if (level != 0 && !cell->magicInfo) cell->magicInfo = skillOfLevel(level);
    cell->isCanUpLevel = false;
    cell->isOnlyTip = true;
    cell->Update();
}

void showHallowsModel(PreviewModel& model, Ref<HallowsDresser>& dresser, int level, const Ref<Node>& anchor) {
    model.release();
    // The row of the level shown, not of the hero's, sizes and masks the model.
    const Ref<Row> row = HallowsUtils::GetHallowsData(level);
    const float scale = row ? MyJson::GetFloat(row, "scale") : 1;
    model.showHallows(
        anchor, {.scale = scale, .height = -MyJson::GetFloat(row, "heightui") / ProfileHallowPanel::HEIGHT_DIVISOR});
    if (!dresser) dresser = make<HallowsDresser>();
    dresser->dress(model.entity(), level);
}

std::pair<uint32_t, int> firstGodWeapon(const OtherGodWeapons& record) {
    const int32_t first = record.weapons.empty() ? 0 : record.weapons.front();
    if (first < 1) return {0, 0};
    return {static_cast<uint32_t>(GodWeaponLogic::GetGodWeaponId(first)),
            static_cast<int>(GodWeaponLogic::GetGodWeaponStar(first))};
}

void showGodWeaponName(TextureWidget& name, uint32_t weapon, bool hideName) {
    std::string image = MyJson::GetString(GodWeaponUtils::GetGodWeaponData(int64_t{weapon}), "imgname");
    if (image.empty()) image = PROFILE_PANEL_STRINGS[GOD_WEAPON_TITLE];
    hideName ? showWhenLoaded(name, "godWeaponName/" + image, TEXTURE_TYPE::GOD_WEAPON)
             : showTexture(name, "godWeaponName/" + image, TEXTURE_TYPE::GOD_WEAPON);
}

void refreshGodWeaponSkills(std::span<const Ref<SkillRender>> cells, Node& part, uint32_t weapon,
                            const std::vector<uint32_t>& active) {
    const std::vector<uint32_t> all = GodWeaponLogic::GetAllSkillIdList(weapon);
    // A talent raises a skill's level, so a learned skill is one of the same type.
    std::vector<int> learnedTypes;
    for (const uint32_t id : active) {
        if (id != 0) learnedTypes.push_back(SkillUtils::GetSkillType(id));
    }
    for (size_t i = 0; i < cells.size(); ++i) {
        const Ref<SkillRender>& cell = cells[i];
        if (i < all.size() && all[i] != 0) {
            cell->magicType = MyJson::GetInt(SkillUtils::GetSkillRecord(uint64_t{all[i]}), "type");
            cell->isActive = std::ranges::count(learnedTypes, SkillUtils::GetSkillType(all[i])) > 0;
            cell->isCanUpLevel = false;
        } else {
            cell->magicType = 0;
        }
        cell->Update();
    }
    if (const Ref<Arranger> table = part.get<Arranger>()) table->repositionNow();
}

void openGodWeaponSkillTip(std::span<const Ref<SkillRender>> cells, int32_t type) {
    for (const Ref<SkillRender>& cell : cells) {
        if (cell->magicType == type) return GodWeaponSkillTip::Instance()->Open(Value(cell));
    }
}

void openGodWeaponOverview(const OtherGodWeapons* other) {
    const GodWeaponLogic& logic = *GodWeaponLogic::instance;
    ActivationMap weapons;
    for (const Ref<Row>& row : GodWeaponUtils::GetAllGodWeaponData()) {
        const int id = MyJson::GetInt(row, "id");
        addOnce(weapons, MyJson::GetString(row, "name"),
                other ? ProfileGodWeaponPanel::checkOtherGodWeaponActive(other->weapons, id)
                      : logic.weapon(static_cast<uint32_t>(id)) != nullptr);
    }
    ProfileCommonOverviewTip::Instance()->Open(std::string(PROFILE_PANEL_STRINGS[GOD_WEAPON_TITLE]),
                                               other ? other->attribute : attributesOf(*logic.godWeaponProperty),
                                               std::move(weapons));
}

std::vector<Ref<PetSkillIconRender>> bindPetSkillIcons(const Ref<Node>& part) {
    std::vector<Ref<PetSkillIconRender>> icons;
    for (int i = 0; i < part->childCount(); ++i) {
        const Ref<Node> child = part->child(i);
        child->setName(fmt::format("PetSkillIconRender_{}", i + 1));
        icons.push_back(bindFields<PetSkillIconRender>(child));
    }
    return icons;
}

void showPetModel(PreviewModel& model, int petType, const Ref<Node>& anchor) {
    model.release();
    const Ref<Row> row = PetUtils::GetPetTypeData(petType);
    if (!row) return;
    PreviewModel::Pose pose = poseOf(row, PET_MODEL_ENLARGEMENT * MyJson::GetFloat(row, "scaleui"));
    pose.rotation = static_cast<float>(MyJson::GetInt(row, "rotationui"));
    model.showPet(petType, anchor, pose);
}

void showPetName(TextureWidget& name, int petType) {
    showTexture(name, "petName/" + MyJson::GetString(PetUtils::GetPetTypeData(petType), "imgname"),
                TEXTURE_TYPE::GOD_WEAPON);
}

void refreshPetStars(std::span<const Ref<StarCell>> cells, int current, int most) {
    for (int i = 0; i < std::ssize(cells); ++i) {
        cells[i]->displayObject()->setActive(i < most);
        if (i < most) cells[i]->SetActive(i < current);
    }
}

void showPetAwake(TextureWidget& image, int stage) {
    if (stage < 0 || stage >= std::ssize(PET_AWAKE_LEVEL_STRINGS)) return;
    showTexture(image, "petlevel/" + toText(stage), TEXTURE_TYPE::GOD_WEAPON);
}

void showOtherPetSkills(std::span<const Ref<PetSkillIconRender>> icons, int petType, const OtherPet& record) {
    const Ref<Row> row = PetUtils::GetPetTypeData(petType);
    if (!row) return;
    for (int p = 1; p <= std::ssize(icons); ++p) {
        PetSkillIconRender& icon = *icons[p - 1];
        icon.magicType = SkillUtils::GetSkillType(MyJson::GetULong(row, fmt::format("skill{}", p)));
        if (p <= std::ssize(record.petSkillLevel)) {
            const int32_t entry = record.petSkillLevel[p - 1];
            icon.curLevel = entry % PET_SKILL_LEVELS;
            icon.isActive = entry != 0;
        } else {
            icon.isActive = false;
        }
        icon.maxLevel = MyJson::GetInt(PetUtils::GetPetTalentPosiData(p), "maxlevel");
        icon.talentType = p;
        icon.Update();
    }
}

void openPetOverview(const OtherPet* other) {
    ActivationMap pets;
    for (const Ref<Row>& row : PetUtils::GetPetTypeDatas()) {
        const int id = MyJson::GetInt(row, "id");
        addOnce(pets, MyJson::GetString(row, "name"),
                other ? std::ranges::count(other->petList, id) > 0
                      : GameMain::playerInfo && GameMain::playerInfo->GetPetInfoByType(id) != nullptr);
    }
    ProfileCommonOverviewTip::Instance()->Open(std::string(PROFILE_PANEL_STRINGS[PET_TITLE]),
                                               other ? other->attribute : PetLogic::instance->GetAllAttribute(),
                                               std::move(pets));
}

// The frame

void ProfilePartBase::bindFrame(const ProfilePartFields& fields) {
    frame_ = &fields;
    const Ref<Widget> root = displayObject->get<Widget>();
    _width = root ? root->width() : 0;
    mFightPowerRender =
        make<ProfileImageNumRender>(fields.objFightPower, ProfileImageNumRender::FIGHT_POWER_PREFIX, nullptr);
    fields.btnBack->onClick.connect(this, &ProfilePartBase::onBtnBackClick);
    fields.btnOverview->onClick.connect(this, [this] { onBtnOverviewClick(); });
    PointerListener::of(fields.goCloseHander)->onClick.connect(this, &ProfilePartBase::onBtnBackClick);
}

void ProfilePartBase::onOpened() {
    if (data.isList() && data.asList().size() > 1) {
        otherPlayerID = data.at(0).as<uint64_t>();
        isCrossServer = data.at(1).asBool();
    }
    isOtherPlayer = otherPlayerID != GameMain::heroId();
    // The parts stand at the slot's origin.
    setPosition(0, 0);
    model_.release();
    isOtherPlayer ? drawOther() : drawHero();
}

void ProfilePartBase::onClosed() {
    model_.release();
    mFightPowerRender.reset();
    frame_ = nullptr;
}

void ProfilePartBase::onBtnBackClick() {
    const Ref<ProfilePanel> page = UIMgr::GetPanel(GameFunID::PROFILE).as<ProfilePanel>();
    if (page && page->isOpened) page->onBtnOtherSystemCloseHandler();
}

void ProfilePartBase::refuse(size_t text) {
    onBtnBackClick();
    MessageLogic::ShowErrorMessage(std::string(MESSAGE_TIP_STRINGS.at(text)));
}

void ProfilePartBase::showFightPower(int64_t value) {
    if (!mFightPowerRender || !frame_) return;
    mFightPowerRender->Update(value);
    const Ref<Node>& digits = frame_->objFightPower;
    const float x = static_cast<float>(_width - mFightPowerRender->FightPowerWidth()) * 0.5f;
    digits->setLocalPosition({x, digits->localPosition().y, 0});
}

void ProfilePartBase::showSoulButton(const Ref<Node>& button, int soulFunID) {
    int level = -1;
    if (isOtherPlayer) {
        const std::optional<OtherBaseInfoAction>& base = ProfileLogic::instance->OtherPlayerBaseInfo();
        level = base ? base->level : 0;
    }
    button->setActive(DistributeLogic::IsShowSoulBtn(soulFunID, level));
}

void refreshPellets(const ProfilePillFields& fields, int level, int godUseCount, int demonUseCount) {
    refreshPellets(*fields.btnGodPill, *fields.txtGodPillUse, *fields.btnDemonPill, *fields.txtDemonPillUse, level,
                   godUseCount, demonUseCount);
}

void refreshPellets(Button& godPill, Label& godUse, Button& demonPill, Label& demonUse, int level, int godUseCount,
                    int demonUseCount) {
    godPill.node()->setActive(level >= GOD_PILL_FROM);
    godUse.setText(toText(godUseCount));
    demonPill.node()->setActive(level >= DEMON_PILL_FROM);
    demonUse.setText(toText(demonUseCount));
}

// The mount

void ProfileRidePanel::onUIReady() {
    bindFrame(*fields);
    PointerListener::of(fields->btnRideSoul)->onClick.connect(this, [this] {
        DialogUtils::OpenPanel(RIDE_SOUL_PANEL, displayObject->parent(), nullptr, isOtherPlayer ? Value(1) : Value());
    });
    _ListStar5 = starsOf(fields->traStarPart5);
    _ListStar10 = starsOf(fields->traStarPart10);
    bindSkills(rideSkillRenders, fields->traSkillPart, FIRST_SKILL);
    for (int i = 0; i < std::ssize(rideEquipRenders) && i < fields->traEquipPart->childCount(); ++i) {
        const Ref<Node> place = fields->traEquipPart->child(i);
        const Ref<ItemRender> slot = rideEquipRenders[i] = ItemRender::Request();
        slot->SetParent(place->parent());
        slot->SetPosition(place->localPosition().x, place->localPosition().y);
        slot->SetScale(place->localScale().z);
        slot->data.equipPlaceIndex = FIRST_EQUIP_PLACE + i;
        slot->data.id = RenderData::STATE_NONE_DATA;
        slot->Update();
        place->setActive(false);
    }
    fields->btnGodPill->onClick.connect(
        this, [this] { GodMedicineTip::Instance()->Open(GodMedicineTip::TYPE_RIDE_GOD, true, isOtherPlayer); });
    fields->btnDemonPill->onClick.connect(this, [this] {
        DemonMedicineTip::Instance()->Open(DemonMedicineTip::TYPE_RIDE_DEMON, nullptr, true, isOtherPlayer);
    });
}

void ProfileRidePanel::onClosed() {
    ProfilePartBase::onClosed();
    clearTexture(*fields->imgRideName);
    clearTexture(*fields->imgRideLevel);
    _ListStar5.clear();
    _ListStar10.clear();
    resetSkills(rideSkillRenders);
    for (Ref<ItemRender>& slot : rideEquipRenders) {
        if (slot) ItemRender::Release(std::exchange(slot, nullptr));
    }
}

void ProfileRidePanel::drawHero() {
    const RideLogic& ride = *RideLogic::instance;
    const int level = ride.mountLevel();
    if (level < 1) return refuse(NO_RIDE);
    refreshModel(ride.unrealType);
    showNames(level, level);
    refreshPellets(*fields, level, entryOf(ride.pellets, PELLET_GOD), entryOf(ride.pellets, PELLET_DEMON));
    refreshRideStar(ride.mountAllStar(), ride.mountStar());
    refreshItemPart(&ItemLogic::instance->wornBy());
    for (int i = 0; i < std::ssize(rideSkillRenders); ++i) refreshSkill(FIRST_SKILL + i, heroSkill(FIRST_SKILL + i));
    rideSoulValues(false);
    showFightPower(ride.rideAttribute->fightPower() + valueAt(luaCalcRideSoulFightPower.results(true), 0));
    showSoulButton(fields->btnRideSoul, RideSoulFunID);
}

void ProfileRidePanel::drawOther() {
    if (const OtherRides* record = ProfileLogic::instance->GetOtherRides(otherPlayerID)) {
        UpdateOtherRidePart(record);
    } else {
        ProfileLogic::instance->RequestOtherRideInfo(otherPlayerID, isCrossServer);
    }
    showSoulButton(fields->btnRideSoul, RideSoulFunID);
}

void ProfileRidePanel::UpdateOtherRidePart(const OtherRides* info) {
    if (!info || !fields) return;
    refreshModel(info->unrealType);
    const int level = RideLogic::GetTargetMountLevel(info->allStar);
    showNames(info->unrealType, level);
    refreshPellets(*fields, level, info->gods, info->evil);
    refreshRideStar(info->allStar, RideLogic::GetTargetStar(info->allStar));
    const auto& worn = ItemLogic::instance->equipedItem;
    const auto found = worn.find(otherPlayerID);
    refreshItemPart(found != worn.end() ? &found->second : nullptr);
    showOtherSkills(rideSkillRenders, info->skillLevels);
    showFightPower(info->attribute.fightPower);
}

void ProfileRidePanel::showNames(int nameType, int level) {
    showRideNames(*fields->imgRideName, *fields->imgRideLevel, nameType, level);
}

void ProfileRidePanel::refreshModel(int mountType) {
    showRideModel(model_, mountType, fields->traModelPos);
}

void ProfileRidePanel::refreshRideStar(int allStar, int star) {
    refreshRideStars(*fields->traStarPart5, *fields->traStarPart10, _ListStar5, _ListStar10, allStar, star);
}

void ProfileRidePanel::refreshItemPart(const WornSet* worn) {
    for (int i = 0; i < std::ssize(rideEquipRenders); ++i) {
        const Ref<ItemRender>& slot = rideEquipRenders[i];
        if (!slot) continue;
        if (worn) {
            const auto found = worn->find(static_cast<uint32_t>(FIRST_EQUIP_PLACE + i));
            const Ref<ItemInfo> item = found != worn->end() ? found->second : nullptr;
            slot->data.id = item ? item->itemTypeId() : RenderData::STATE_NONE_DATA;
            slot->data.info = item;
            slot->data.isOnlyTips = item != nullptr;
        }
        slot->Update();
    }
}

void ProfileRidePanel::refreshSkill(int type, const Ref<MagicInfo>& info) {
    const int index = type - FIRST_SKILL;
    if (index < 0 || index >= std::ssize(rideSkillRenders)) return;
    showSkill(rideSkillRenders[index], info);
}

std::vector<int64_t> ProfileRidePanel::rideSoulValues(bool fightPower) {
    const ValueList values = luaCalcRideSoulFightPower.results(fightPower);
    std::vector<int64_t> numbers;
    for (size_t i = 0; i < (fightPower ? 1u : 7u); ++i) numbers.push_back(valueAt(values, i));
    return numbers;
}

void ProfileRidePanel::onBtnOverviewClick() {
    const RideLogic& ride = *RideLogic::instance;
    if (!ride.mountSkins) return;
    if (isOtherPlayer) {
        if (const OtherRides* other = ProfileLogic::instance->GetOtherRides(otherPlayerID)) openRideOverview(*other);
        return;
    }
    ActivationMap skins = rideSkins(nullptr);
    // Life, attack, defence, hit, dodge, crit and crit resistance, then the fight power.
    const std::vector<int64_t> soul = rideSoulValues(false);
    BaseAttribute& node = *ride.rideAttribute;
    OtherAttributeInfo info = attributesOf(node);
    info.life += static_cast<int32_t>(soul[0]);
    info.atk += static_cast<int32_t>(soul[1]);
    info.def += static_cast<int32_t>(soul[2]);
    info.hit += static_cast<int32_t>(soul[3]);
    info.dodge += static_cast<int32_t>(soul[4]);
    info.crit += static_cast<int32_t>(soul[5]);
    info.critenacity += static_cast<int32_t>(soul[6]);
    info.fightPower += rideSoulValues(true)[0];
    ProfileCommonOverviewTip::Instance()->Open(std::string(PROFILE_PANEL_STRINGS[RIDE_TITLE]), info, std::move(skins));
}

// The wing

void ProfileWingPanel::onUIReady() {
    bindFrame(*fields);
    _ListStar10 = starsOf(fields->traStarPart10);
    bindSkills(mSkillRenders, fields->traSkillPart, FIRST_SKILL);
    fields->btnGodPill->onClick.connect(
        this, [this] { GodMedicineTip::Instance()->Open(GodMedicineTip::TYPE_WING_GOD, true, isOtherPlayer); });
    fields->btnDemonPill->onClick.connect(this, [this] {
        DemonMedicineTip::Instance()->Open(DemonMedicineTip::TYPE_WING_DEMON, nullptr, true, isOtherPlayer);
    });
}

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
    if (order < 1) return refuse(NO_WING);
    refreshModel(wing.unrealType);
    showNames(order);
    refreshPellets(*fields, wing.currentLevel, entryOf(wing.pellets, PELLET_GOD), entryOf(wing.pellets, PELLET_DEMON));
    refreshStars(wing.currentLevel, wing.currentStar());
    for (int i = 0; i < std::ssize(mSkillRenders); ++i) refreshSkill(FIRST_SKILL + i, heroSkill(FIRST_SKILL + i));
    showFightPower(wing.wingAttribute->GetAttribute(PropertyUtils::PROPERTY_FIGHTPOWER));
}

void ProfileWingPanel::drawOther() {
    if (const OtherWing* record = ProfileLogic::instance->GetOtherWing(otherPlayerID))
        return UpdateOtherWingPart(record);
    ProfileLogic::instance->RequestOtherWingInfo(otherPlayerID, isCrossServer);
}

void ProfileWingPanel::UpdateOtherWingPart(const OtherWing* info) {
    if (!fields) return;
    if (!info || info->unrealType <= 0) return refuse(OTHER_NO_WING);
    refreshModel(info->unrealType);
    showNames(WingLogic::GetTragetOrder(info->level));
    refreshPellets(*fields, info->level, info->gods, info->evil);
    refreshStars(info->level, WingLogic::GetTargetStar(info->level));
    showOtherSkills(mSkillRenders, info->skillLevels);
    showFightPower(info->attribute.fightPower);
}

void ProfileWingPanel::showNames(int order) {
    showWingNames(*fields->imgWingName, *fields->imgWingLevel, order);
}

void ProfileWingPanel::refreshModel(int typeID) {
    showWingModel(model_, typeID, fields->traModelPos);
}

void ProfileWingPanel::refreshStars(int wingLevel, int curStar) {
    refreshOrderStars(*fields->traStarPart10, _ListStar10, wingLevel, curStar);
}

void ProfileWingPanel::refreshSkill(int magictype, const Ref<MagicInfo>& info) {
    const int index = magictype - FIRST_SKILL;
    if (index < 0 || index >= std::ssize(mSkillRenders)) return;
    showSkill(mSkillRenders[index], info);
}

void ProfileWingPanel::onBtnOverviewClick() {
    const OtherWing* other = isOtherPlayer ? ProfileLogic::instance->GetOtherWing(otherPlayerID) : nullptr;
    if (isOtherPlayer && !other) return;
    openWingOverview(other);
}

// The fashion dress

void ProfileFashionPanel::onUIReady() {
    bindFrame(*fields);
}

void ProfileFashionPanel::onClosed() {
    ProfilePartBase::onClosed();
    clearTexture(*fields->imgFashionName);
}

void ProfileFashionPanel::drawHero() {
    const FashionDressLogic& fashion = *FashionDressLogic::instance;
    refreshModel(ProfileLogic::instance->GetPlayerClothRID(GameMain::heroId()), GameMain::playerInfo->profession,
                 fashion.myEquipDressID);
    const Ref<FashionDressInfo> selected = fashion.SelectedDressInfo();
    const std::string name = selected ? MyJson::GetString(selected->dressData, "imgname") : "";
    showName(name.empty() ? NO_DRESS_NAME : name);
    showFightPower(fashion.dressAttribute->fightPower());
}

void ProfileFashionPanel::drawOther() {
    if (const OtherFashionDress* record = ProfileLogic::instance->GetOtherFashionDress(otherPlayerID)) {
        return UpdateOtherFashionPart(record);
    }
    ProfileLogic::instance->RequestOtherFashionDressInfo(otherPlayerID, isCrossServer);
}

void ProfileFashionPanel::UpdateOtherFashionPart(const OtherFashionDress* info) {
    if (!info || !fields) return;
    if (const OtherBaseInfoAction* base = ProfileLogic::instance->GetOtherPlayer(otherPlayerID)) {
        refreshModel(ProfileLogic::instance->GetPlayerClothRID(otherPlayerID), base->prof, base->fashionId);
    }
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
    player->sex = profession == 1 || profession == 2 ? 1 : 2;
    player->suit = resID;
    player->fashionDressTypeID = toText(fashionID);
    model_.show(player, fields->traModelPos, {.scale = Profession::MODEL_SCALE(profession)});
}

void ProfileFashionPanel::onBtnOverviewClick() {
    const OtherFashionDress* other =
        isOtherPlayer ? ProfileLogic::instance->GetOtherFashionDress(otherPlayerID) : nullptr;
    if (isOtherPlayer && !other) return;
    const FashionDressLogic& fashion = *FashionDressLogic::instance;
    std::vector<int> owned;
    if (other) {
        for (const std::string& text : other->dresses) owned.push_back(tryParseNumber(text).value_or(0));
    }
    ActivationMap dresses;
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
    ProfileFashionOverviewTip::Instance()->Open(title, fashion.myEquipDressID, fashion.getDressCount(),
                                                attributesOf(*fashion.dressAttribute), std::move(dresses));
}

// The god weapon

void ProfileGodWeaponPanel::onUIReady() {
    bindFrame(*fields);
    _ListStar = starsOf(fields->traStarPart10);
    for (const Ref<Node>& child : fields->traSkillPart->children()) {
        const Ref<SkillRender> cell = bindFields<SkillRender>(child);
        cell->onClickHandler = {this, &ProfileGodWeaponPanel::onSkillRenderClick};
        _ListSkillRender.push_back(cell);
    }
    PointerListener::of(fields->goBtnPill)->onClick.connect(this, [this] {
        const Ref<RankGodWeaponPelletTips> tip = RankGodWeaponPelletTips::Instance();
        const OtherGodWeapons* other = ProfileLogic::instance->GetOtherGodWeapons(otherPlayerID);
        tip->Open(isOtherPlayer, isOtherPlayer && other ? std::optional(*other) : std::nullopt);
    });
    PointerListener::of(fields->goBtnAwake)->onClick.connect(this, [this] {
        const OtherGodWeapons* other = ProfileLogic::instance->GetOtherGodWeapons(otherPlayerID);
        GodWeaponWakeTotalTips::Instance()->Open(isOtherPlayer,
                                                 isOtherPlayer && other ? std::optional(*other) : std::nullopt);
    });
}

void ProfileGodWeaponPanel::onClosed() {
    resetSkills(_ListSkillRender);
    ProfilePartBase::onClosed();
    clearTexture(*fields->imgGodWeaponName);
    _ListStar.clear();
    _ListSkillRender.clear();
}

void ProfileGodWeaponPanel::delaySetPosition() {
    setPosition(0, 0);
    model_.place();
}

void ProfileGodWeaponPanel::drawHero() {
    const GodWeaponLogic& logic = *GodWeaponLogic::instance;
    const uint32_t weapon = logic.equipedWeaponId;
    if (weapon == 0) return refuse(NO_GOD_WEAPON);
    refreshModel(weapon);
    const Ref<Row> row = GodWeaponUtils::GetGodWeaponData(int64_t{weapon});
    if (!row) return;
    showTexture(*fields->imgGodWeaponName, "godWeaponName/" + MyJson::GetString(row, "imgname"),
                TEXTURE_TYPE::GOD_WEAPON);
    refreshStars(static_cast<int>(logic.getWeaponLevel(weapon)));
    if (const Ref<GodWeaponData> record = logic.weapon(weapon)) {
        refreshSkills(weapon, {record->skillIdList.begin(), record->skillIdList.end()});
    }
    showFightPower(logic.godWeaponProperty->fightPower());
}

void ProfileGodWeaponPanel::drawOther() {
    if (const OtherGodWeapons* record = ProfileLogic::instance->GetOtherGodWeapons(otherPlayerID)) {
        return UpdateOtherGodWeaponPart(record);
    }
    ProfileLogic::instance->RequestOtherGodWeaponInfo(otherPlayerID, isCrossServer);
}

void ProfileGodWeaponPanel::UpdateOtherGodWeaponPart(const OtherGodWeapons* info) {
    if (!info || !fields) return;
    if (info->weapons.empty()) return refuse(OTHER_NO_GOD_WEAPON);
    const auto [weapon, star] = firstGodWeapon(*info);
    refreshModel(weapon);
    const Ref<Row> row = GodWeaponUtils::GetGodWeaponData(int64_t{weapon});
    if (!row) return;
    showTexture(*fields->imgGodWeaponName, "godWeaponName/" + MyJson::GetString(row, "imgname"),
                TEXTURE_TYPE::GOD_WEAPON);
    refreshStars(star);
    std::vector<uint32_t> active;
    for (const int32_t skill : info->skills) active.push_back(static_cast<uint32_t>(skill));
    refreshSkills(weapon, active);
    showFightPower(info->attribute.fightPower);
    fields->goBtnPill->setActive(true);
}

void ProfileGodWeaponPanel::refreshModel(uint32_t weapon) {
    model_.release();
    if (!GodWeaponUtils::GetGodWeaponData(int64_t{weapon})) return;
    model_.showGodWeapon(static_cast<int>(weapon), fields->traModelPos, {.scale = MODEL_SCALE});
}

void ProfileGodWeaponPanel::refreshStars(int count) {
    for (int i = 0; i < std::ssize(_ListStar); ++i) _ListStar[i]->SetActive(i < count);
}

void ProfileGodWeaponPanel::refreshSkills(uint32_t weapon, const std::vector<uint32_t>& active) {
    refreshGodWeaponSkills(_ListSkillRender, *fields->traSkillPart, weapon, active);
}

void ProfileGodWeaponPanel::onSkillRenderClick(int32_t type) {
    openGodWeaponSkillTip(_ListSkillRender, type);
}

bool ProfileGodWeaponPanel::checkOtherGodWeaponActive(const std::vector<int32_t>& weapons, int checkTypeID) {
    return std::ranges::any_of(weapons,
                               [&](int32_t key) { return GodWeaponLogic::GetGodWeaponId(key) == checkTypeID; });
}

void ProfileGodWeaponPanel::onBtnOverviewClick() {
    const OtherGodWeapons* other = isOtherPlayer ? ProfileLogic::instance->GetOtherGodWeapons(otherPlayerID) : nullptr;
    if (isOtherPlayer && !other) return;
    openGodWeaponOverview(other);
}

// The hallows

void ProfileHallowPanel::onUIReady() {
    bindFrame(*fields);
    _ListStar10 = starsOf(fields->traStarPart10);
    bindSkills(mSkillRenders, fields->traSkillPart, FIRST_SKILL);
    fields->btnGodPill->onClick.connect(
        this, [this] { GodMedicineTip::Instance()->Open(GodMedicineTip::TYPE_HALLOWS_GOD, true, isOtherPlayer); });
    fields->btnDemonPill->onClick.connect(
        this, [this] { HallowsDemonMedicineTips::Instance()->ShowOtherPlayerData(isOtherPlayer, false); });
}

void ProfileHallowPanel::onClosed() {
    if (dresser_) dresser_->undress();
    ProfilePartBase::onClosed();
    clearTexture(*fields->imgHallowLevel);
    _ListStar10.clear();
    resetSkills(mSkillRenders);
}

void ProfileHallowPanel::drawHero() {
    const HallowsLogic& hallows = *HallowsLogic::instance;
    const int order = HallowsLogic::GetTargetOrder(hallows.hallowsLevel);
    if (order == 0) return refuse(NO_HALLOWS);
    _curHallowLevel = order;
    refreshModel(hallows.hallowsLevel);
    showTexture(*fields->imgHallowLevel, "rideLevel/" + toText(order), TEXTURE_TYPE::RIDE);
    refreshStars(order, hallows.currentStar());
    refreshPellets(*fields, order, hallows.UsedGods(), hallows.UsedDemons());
    for (int i = 0; i < std::ssize(mSkillRenders); ++i) {
        const int level = i < std::ssize(hallows.hallowsSkillsData) ? hallows.hallowsSkillsData[i]->level : 0;
        refreshSkill(FIRST_SKILL + i, level);
    }
    showFightPower(hallows.hallowAttribute->fightPower());
}

void ProfileHallowPanel::drawOther() {
    if (const OtherHallows* record = ProfileLogic::instance->GetOtherHallows(otherPlayerID)) {
        return UpdateOtherHallowPart(record);
    }
    ProfileLogic::instance->RequestOtherHallowsInfo(otherPlayerID, isCrossServer);
}

void ProfileHallowPanel::UpdateOtherHallowPart(const OtherHallows* info) {
    if (!fields) return;
    if (!info || info->level == 0) return refuse(OTHER_NO_HALLOWS);
    const int order = HallowsLogic::GetTargetOrder(info->level);
    _curHallowLevel = order;
    refreshModel(info->level);
    showTexture(*fields->imgHallowLevel, "rideLevel/" + toText(order), TEXTURE_TYPE::RIDE);
    refreshStars(order, HallowsLogic::GetTargetStar(info->level));
    refreshPellets(*fields, order, info->gods, info->evil);
    for (int i = 0; i < std::ssize(mSkillRenders); ++i) {
        refreshSkill(FIRST_SKILL + i, i < std::ssize(info->skillLevels) ? info->skillLevels[i] : 0);
    }
    showFightPower(info->attribute.fightPower);
}

void ProfileHallowPanel::refreshModel(int level) {
    shownLevel_ = level;
    showHallowsModel(model_, dresser_, level, fields->traModelPos);
}

void ProfileHallowPanel::delaySetPosition() {
    setPosition(0, 0);
    model_.place();
}

void ProfileHallowPanel::refreshStars(int order, int stars) {
    fields->traStarPart10->setActive(order >= FIRST_STARRED);
    for (int i = 0; i < std::ssize(_ListStar10); ++i) _ListStar10[i]->SetActive(order > ALL_STARS_ABOVE || i < stars);
}

void ProfileHallowPanel::refreshSkill(int type, int level) {
    const int index = type - FIRST_SKILL;
    if (index < 0 || index >= std::ssize(mSkillRenders)) return;
    showHallowsSkill(mSkillRenders[index], level);
}

void ProfileHallowPanel::onBtnOverviewClick() {
    const OtherHallows* other = isOtherPlayer ? ProfileLogic::instance->GetOtherHallows(otherPlayerID) : nullptr;
    if (isOtherPlayer && !other) return;
    const std::string title(PROFILE_PANEL_STRINGS[HALLOWS_TITLE]);
    if (other) return ProfileHallowOverviewTip::Instance()->Open(title, other->attribute, *other);
    ProfileHallowOverviewTip::Instance()->Open(title, attributesOf(*HallowsLogic::instance->hallowAttribute),
                                               std::nullopt);
}

// The pet

void ProfilePetPanel::onUIReady() {
    bindFrame(*fields);
    _ListStar = starsOf(fields->traStarPart);
    _ListPetSkills = bindPetSkillIcons(fields->traSkillPart);
    // The awakening's frame and caption stand whatever the pet.
    showTexture(*fields->imgPetLevelKuang, "petlevel/juexingkuang", TEXTURE_TYPE::GOD_WEAPON);
    showTexture(*fields->imgPetLevelzi, "petlevel/juexingzi", TEXTURE_TYPE::GOD_WEAPON);
    PointerListener::of(fields->btnPetSoul)->onClick.connect(this, [] {
        DialogUtils::OpenPanel(PET_SOUL_PANEL, GameMain::GameDialogUI, nullptr, Value());
    });
    fields->btnPill->onClick.connect(this, [this] {
        const OtherPet* other = isOtherPlayer ? ProfileLogic::instance->GetOtherPet(otherPlayerID) : nullptr;
        PetAllPelletTip::Instance()->Open(isOtherPlayer, other ? std::optional(*other) : std::nullopt);
    });
}

void ProfilePetPanel::onClosed() {
    for (const Ref<PetSkillIconRender>& icon : _ListPetSkills) icon->Reset();
    ProfilePartBase::onClosed();
    clearTexture(*fields->imgPetName);
    clearTexture(*fields->imgPetLevel);
    clearTexture(*fields->imgPetLevelKuang);
    clearTexture(*fields->imgPetLevelzi);
    _ListStar.clear();
    _ListPetSkills.clear();
}

void ProfilePetPanel::delaySetPosition() {
    setPosition(0, 0);
    model_.place();
}

void ProfilePetPanel::drawHero() {
    PetLogic& pets = *PetLogic::instance;
    const int32_t type = pets.fightPetTypeID();
    if (type < 1) return refuse(NO_PET);
    showPetModel(model_, type, fields->traModelPos);
    showPetName(*fields->imgPetName, type);
    const Ref<Row> row = PetUtils::GetPetTypeData(type);
    const Ref<PetInfo> pet = GameMain::playerInfo->GetPetInfoByType(type);
    if (row && pet) refreshStar(pet->star, MyJson::GetInt(row, "maxlev"));
    if (pet) showPetAwake(*fields->imgPetLevel, pet->awakeLevel);
    refreshSkill(type, pet);
    showFightPower(pets.petProperty->fightPower() + pets.GetLuaAttribute(false).fightPower);
    showSoulButton(fields->btnPetSoul, PetSoulFunID);
}

void ProfilePetPanel::drawOther() {
    if (const OtherPet* record = ProfileLogic::instance->GetOtherPet(otherPlayerID)) {
        UpdateOtherPetPart(record);
    } else {
        ProfileLogic::instance->RequestOtherPetInfo(otherPlayerID, isCrossServer);
    }
    showSoulButton(fields->btnPetSoul, PetSoulFunID);
}

void ProfilePetPanel::UpdateOtherPetPart(const OtherPet* info) {
    if (!fields) return;
    if (!info || info->type == 0) return refuse(NO_PET);
    showPetModel(model_, info->type, fields->traModelPos);
    showPetName(*fields->imgPetName, info->type);
    if (const Ref<Row> row = PetUtils::GetPetTypeData(info->type)) {
        refreshStar(info->petStar, MyJson::GetInt(row, "maxlev"));
    }
    showPetAwake(*fields->imgPetLevel, info->petAwakeLevel);
    showOtherPetSkills(_ListPetSkills, info->type, *info);
    showFightPower(info->attribute.fightPower);
}

void ProfilePetPanel::refreshStar(int current, int most) {
    refreshPetStars(_ListStar, current, most);
    fields->traStarPart->setLocalPosition(most == 5 ? mPosStar5 : most == 4 ? mPosStar4 : mPosStar6);
}

void ProfilePetPanel::refreshSkill(int petType, const Ref<PetInfo>& pet) {
    const Ref<Row> row = PetUtils::GetPetTypeData(petType);
    if (!row) return;
    for (int p = 1; p <= std::ssize(_ListPetSkills); ++p) {
        PetSkillIconRender& icon = *_ListPetSkills[p - 1];
        const Ref<MagicInfo> learned = pet ? pet->GetMagicInfo(p) : nullptr;
        if (learned && learned->level != 0) {
            icon.isActive = true;
            icon.magicType = learned->type;
            icon.curLevel = learned->level;
        } else {
            // The position's own skill, not learned yet.
            icon.magicType = SkillUtils::GetSkillType(MyJson::GetULong(row, fmt::format("skill{}", p)));
            icon.isActive = false;
        }
        icon.maxLevel = MyJson::GetInt(PetUtils::GetPetTalentPosiData(p), "maxlevel");
        icon.talentType = p;
        icon.Update();
    }
}

void ProfilePetPanel::onBtnOverviewClick() {
    const OtherPet* other = isOtherPlayer ? ProfileLogic::instance->GetOtherPet(otherPlayerID) : nullptr;
    if (isOtherPlayer && !other) return;
    openPetOverview(other);
}

}  // namespace jade
