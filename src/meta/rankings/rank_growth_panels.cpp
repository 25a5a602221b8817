/*
 * Shows another player's mount, hallows, god weapon or pet beside a ranking list, one panel class
 * for each. A query stores the player's id in shownPlayer_, blanks the panel and sends requests
 * through ProfileLogic. When the answer of the panel's own type arrives, OnOtherInfoReceived reads
 * the record back by that id and hands it to the UpdateOther method, which reveals the hidden
 * parts and fills them. Opening a panel asks for its ranking list, and closing it resets the skill
 * cells and pictures before the base class closes. The stored id must therefore be set before any
 * answer or click is handled.
 */
#include "meta/rankings/rank_growth_panels.h"

#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "combat/ui/skill_render.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "growth/god_weapons/god_weapon_tips.h"
#include "growth/god_weapons/god_weapon_utils.h"
#include "growth/hallows/hallows_dresser.h"
#include "growth/hallows/hallows_logic.h"
#include "growth/hallows/hallows_tips.h"
#include "growth/mounts/ride_logic.h"
#include "growth/pets/pet_skill_icon_render.h"
#include "growth/pets/pet_tips.h"
#include "growth/pets/pet_utils.h"
#include "growth/pills/demon_medicine_tip.h"
#include "growth/pills/god_medicine_tip.h"
#include "hud/gate/distribute_logic.h"
#include "meta/profile/profile_logic.h"
#include "meta/profile/profile_overview_tips.h"
#include "meta/profile/profile_parts.h"
#include "meta/profile/profile_pellet_tips.h"
#include "meta/profile/profile_strings.h"
#include "meta/rankings/rank_const.h"
#include "meta/rankings/rank_logic.h"
#include "net/messages/util_records.h"
#include "ui/controls/star_cell.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/controls/arranger.h"
#include "widgets/input/pointer_listener.h"

namespace jade {
namespace {

// Goes with every fight power change made in this code, both the drop to 0 on a new query and the
// climb to the received value.
constexpr float ROLL_DURATION = 0.3f;
/// The mount's worn pieces.
constexpr std::array<uint32_t, 4> RIDE_EQUIP_SLOTS{16, 17, 18, 19};
/// The soul panel is told that it shows another player's mount.
constexpr int32_t OTHER_PLAYERS_RIDE = 1;

// Reduces the act number to a flag: 0 means the own server, anything else counts as cross-server.
// It is read anew for each request, so a request follows the mode in force when it is sent.
bool crossServer() {
    return RankLogic::instance->CrossServerAct != 0;
}

// Asks for the player's own rank and the list entries, but only when the panel was opened with
// exactly this list's id as its data. Missing, non-integer or foreign data sends nothing. The type
// test stands first so that asInteger is called on integers only. The rank query takes the raw act
// number, not the flag from crossServer().
void askOwnList(const Value& data, int listID) {
    if (data.isInteger() && data.asInteger() == listID) {
        RankLogic& logic = *RankLogic::instance;
        logic.QueryMyRank(listID, logic.CrossServerAct);
        logic.QueryRankDialogData(listID);
    }
}

// Takes a span so that the fixed arrays of the mount and hallows panels and the god weapon's
// vector can share it. Empty references are skipped, which lets a panel close even if some cells
// were never bound.
void resetSkills(std::span<const Ref<SkillRender>> cells) {
    for (const Ref<SkillRender>& cell : cells) {
        if (cell) cell->Reset();
    }
}

}  // namespace

// The mount

void RankRidePanel::onUIReady() {
    // Both star rows are bound here because refreshRideStars is later given the two of them
    // together with the star total.
    _ListStar5 = starsOf(fields->traStarPart5);
    _ListStar10 = starsOf(fields->traStarPart10);
    bindSkillCells(rideSkillRenders, fields->traSkillPart, FIRST_SKILL);
    equips_.make(fields->traEquipPart, RIDE_EQUIP_SLOTS);
    // No record exists yet, so the parts that depend on one start hidden; UpdateOtherRidePart
    // reveals them.
    showData(false);
    fields->btnOverview->onClick.connect(this, &RankRidePanel::onBtnOverviewClick);
    // The two pill tips are opened with a type and flags but no record, whereas the overview
    // handler looks the record up itself.
    fields->btnGodPill->onClick.connect(
        this, [] { GodMedicineTip::Instance()->Open(GodMedicineTip::TYPE_RIDE_GOD, true, true); });
    fields->btnDemonPill->onClick.connect(
        this, [] { DemonMedicineTip::Instance()->Open(DemonMedicineTip::TYPE_RIDE_DEMON, nullptr, true, true); });
    // The soul button is a plain Node, not a Button, so its click has to come through a
    // PointerListener.
    PointerListener::of(fields->btnRideSoul)->onClick.connect(this, &RankRidePanel::onBtnRideSoulClick);
}

void RankRidePanel::onOpened() {
    askOwnList(data, RankConst::RANK_RIDE_ID);
}

void RankRidePanel::onClosed() {
    resetSkills(rideSkillRenders);
    clearTexture(*fields->rideLevel);
    clearTexture(*fields->rideName);
    RankDetailPanel::onClosed();
}

// Switches the parts that make sense only with a record. The soul button is left out because its
// visibility depends on the player's level and is set in OnOtherInfoReceived.
void RankRidePanel::showData(bool isShow) {
    fields->traStarPart5->setActive(isShow);
    fields->traStarPart10->setActive(isShow);
    fields->btnOverview->node()->setActive(isShow);
    fields->btnGodPill->node()->setActive(isShow);
    fields->btnDemonPill->node()->setActive(isShow);
    fields->traSkillPart->setActive(isShow);
    fields->traEquipPart->setActive(isShow);
}

// Switches the panel to another player. The ids are stored and the old content is cleared before
// any request goes out, so the clearing cannot wipe an answer and the former player's mount is not
// left on view while waiting.
void RankRidePanel::QueryOtherPlayerInfo(uint64_t id) {
    playerID = shownPlayer_ = id;
    releaseModel();
    updateFightPower(0, ROLL_DURATION);
    clearSkillCells(rideSkillRenders);
    equips_.clear();
    showData(false);
    ProfileLogic& profiles = *ProfileLogic::instance;
    // The ride answer is the one that triggers the drawing, but the drawing also uses the player's
    // level and worn pieces, so base info and equipment are requested ahead of it.
    profiles.RequestOtherPlayerInfo(id, crossServer());
    profiles.RequestOtherAllEquipInfo(id, 0, crossServer());
    profiles.RequestOtherRideInfo(id, crossServer());
}

// Reacts to the ride answer alone; other info types return at once. Without a record for the shown
// player the panel stays as the query left it, blank.
void RankRidePanel::OnOtherInfoReceived(int infoType) {
    if (infoType != OtherAction::QUERYOTHER_RIDE) return;
    const OtherRides* record = ProfileLogic::instance->GetOtherRides(shownPlayer_);
    if (!record) return;
    const OtherBaseInfoAction* base = shownBase();
    // If the base info is absent, level 0 is used for the decision.
    fields->btnRideSoul->setActive(
        DistributeLogic::IsShowSoulBtn(ProfileRidePanel::RideSoulFunID, base ? base->level : 0));
    UpdateOtherRidePart(record);
}

// Draws a ride record. The mount's order and its star are both derived from the single total
// allStar, so they cannot disagree with each other.
void RankRidePanel::UpdateOtherRidePart(const OtherRides* info) {
    if (!info) return;
    showRideModel(previewModel(), info->unrealType, fields->traModelPos);
    showData(true);
    const int order = RideLogic::GetTargetMountLevel(info->allStar);
    // The level image is held by the texture manager; the name waits hidden for its picture.
    showRideNames(*fields->rideName, *fields->rideLevel, info->unrealType, order, true);
    // The pills get the order as well as the used amounts, so this has to follow the order's
    // calculation.
    refreshPellets(*fields->btnGodPill, *fields->txtGodPillUse, *fields->btnDemonPill, *fields->txtDemonPillUse, order,
                   info->gods, info->evil);
    refreshRideStars(*fields->traStarPart5, *fields->traStarPart10, _ListStar5, _ListStar10, info->allStar,
                     RideLogic::GetTargetStar(info->allStar));
    // Uses playerID, which QueryOtherPlayerInfo sets to the same value as shownPlayer_; changing
    // one without the other would mix two players' data.
    equips_.fill(playerID);
    showOtherSkills(rideSkillRenders, info->skillLevels);
    updateFightPower(info->attribute.fightPower, ROLL_DURATION);
}

// Fetches the record at click time instead of keeping a pointer to it, and opens nothing when
// there is none.
void RankRidePanel::onBtnOverviewClick() {
    if (const OtherRides* record = ProfileLogic::instance->GetOtherRides(shownPlayer_)) openRideOverview(*record);
}

// Opens the soul panel under this panel's own parent node. The integer passed as data is what
// marks the mount as another player's.
void RankRidePanel::onBtnRideSoulClick() {
    DialogUtils::OpenPanel(ProfileRidePanel::RIDE_SOUL_PANEL, displayObject->parent(), nullptr,
                           Value(OTHER_PLAYERS_RIDE));
}

// The hallows

void RankHallowsPanel::onUIReady() {
    _ListStar10 = starsOf(fields->traStarPart10);
    bindSkillCells(mSkillRenders, fields->traSkillPart, FIRST_SKILL);
    showData(false);
    updateFightPower(0, ROLL_DURATION);
    fields->btnOverview->onClick.connect(this, &RankHallowsPanel::onBtnOverviewClick);
    fields->btnGodPill->onClick.connect(
        this, [] { GodMedicineTip::Instance()->Open(GodMedicineTip::TYPE_HALLOWS_GOD, true, true); });
    fields->btnDemonPill->onClick.connect(
        this, [] { HallowsDemonMedicineTips::Instance()->ShowOtherPlayerData(true, true); });
}

void RankHallowsPanel::onOpened() {
    askOwnList(data, RankConst::RANK_HALLOWS_ID);
}

// The dresser may still be empty if no hallows were shown, hence the test before undressing.
void RankHallowsPanel::onClosed() {
    resetSkills(mSkillRenders);
    clearTexture(*fields->level);
    if (dresser_) dresser_->undress();
    RankDetailPanel::onClosed();
}

void RankHallowsPanel::showData(bool isShow) {
    fields->traStarPart10->setActive(isShow);
    fields->btnOverview->node()->setActive(isShow);
    fields->btnGodPill->node()->setActive(isShow);
    fields->btnDemonPill->node()->setActive(isShow);
    fields->traSkillPart->setActive(isShow);
}

// Same cycle as the mount panel, with one more step: the dresser is undressed before the model is
// released, so the order of these two lines matters when editing.
void RankHallowsPanel::QueryOtherPlayerInfo(uint64_t playerID) {
    shownPlayer_ = playerID;
    if (dresser_) dresser_->undress();
    releaseModel();
    showData(false);
    updateFightPower(0, ROLL_DURATION);
    clearSkillCells(mSkillRenders);
    ProfileLogic::instance->RequestOtherPlayerInfo(playerID, crossServer());
    ProfileLogic::instance->RequestOtherHallowsInfo(playerID, crossServer());
}

// The record is passed on without a test because UpdateOtherHallowPart itself turns away a null
// pointer and level 0.
void RankHallowsPanel::OnOtherInfoReceived(int infoType) {
    if (infoType == OtherAction::QUERYOTHER_HALLOWS)
        UpdateOtherHallowPart(ProfileLogic::instance->GetOtherHallows(shownPlayer_));
}

void RankHallowsPanel::UpdateOtherHallowPart(const OtherHallows* info) {
    // A player without hallows keeps the panel empty.
    if (!info || info->level == 0) return;
    showData(true);
    // Order and star both come from the one level number. The order is kept in a member and then
    // used for the picture, the stars and the pills.
    displayedOrder_ = HallowsLogic::GetTargetOrder(info->level);
    showHallowsModel(previewModel(), dresser_, info->level, fields->traModelPos);
    // Hallows borrow the mount's level pictures: order 3 loads "rideLevel/3" with the RIDE texture
    // type.
    showTexture(*fields->level, "rideLevel/" + toText(displayedOrder_), TEXTURE_TYPE::RIDE);
    refreshOrderStars(*fields->traStarPart10, _ListStar10, displayedOrder_, HallowsLogic::GetTargetStar(info->level));
    refreshPellets(*fields->btnGodPill, *fields->txtGodPillUse, *fields->btnDemonPill, *fields->txtDemonPillUse,
                   displayedOrder_, info->gods, info->evil);
    // Walks the cells, not the received levels, so all six are refreshed. With four levels
    // received, cells 4 and 5 get level 0; levels beyond the sixth are ignored.
    for (size_t i = 0; i < mSkillRenders.size(); ++i) {
        showHallowsSkill(mSkillRenders[i], i < info->skillLevels.size() ? info->skillLevels[i] : 0);
    }
    updateFightPower(info->attribute.fightPower, ROLL_DURATION);
}

// The tip receives the attributes separately as well as the whole record, both taken from the same
// lookup, so a missing record must return first.
void RankHallowsPanel::onBtnOverviewClick() {
    const OtherHallows* record = ProfileLogic::instance->GetOtherHallows(shownPlayer_);
    if (!record) return;
    ProfileHallowOverviewTip::Instance()->Open(
        std::string(ProfileStrings::PROFILE_PANEL_STRINGS[ProfileStrings::HALLOWS_TITLE]), record->attribute, *record);
}

// The god weapon

void RankGodWeaponPanel::onUIReady() {
    updateFightPower(0, ROLL_DURATION);
    _ListStar = starsOf(fields->traStarPart10);
    // The layout decides how many skill cells there are: one for each child of traSkillPart, in
    // child order. Each cell also gets the click handler here, which the mount and hallows panels
    // do not set themselves.
    for (const Ref<Node>& child : fields->traSkillPart->children()) {
        const Ref<SkillRender> cell = bindFields<SkillRender>(child);
        cell->onClickHandler = {this, &RankGodWeaponPanel::onSkillRenderClick};
        _ListSkillRender.push_back(cell);
    }
    showData(false);
    fields->btnOverview->onClick.connect(this, &RankGodWeaponPanel::onBtnOverviewClick);
    fields->btnPill->onClick.connect(this, &RankGodWeaponPanel::onBtnPillClick);
    fields->btnWake->onClick.connect(this, &RankGodWeaponPanel::onBtnWakeClick);
}

void RankGodWeaponPanel::onOpened() {
    askOwnList(data, RankConst::RANK_GOD_WEAPON_ID);
}

void RankGodWeaponPanel::onClosed() {
    resetSkills(_ListSkillRender);
    clearTexture(*fields->weaponName);
    RankDetailPanel::onClosed();
}

void RankGodWeaponPanel::showData(bool isShow) {
    fields->traStarPart10->setActive(isShow);
    fields->btnOverview->node()->setActive(isShow);
    fields->traSkillPart->setActive(isShow);
    fields->btnPill->node()->setActive(isShow);
    fields->btnWake->node()->setActive(isShow);
}

// Blanks first and requests afterwards, like the other panels. The skill cells are not cleared one
// by one; their whole part is hidden until refreshGodWeaponSkills fills them.
void RankGodWeaponPanel::QueryOtherPlayerInfo(uint64_t playerID) {
    shownPlayer_ = playerID;
    releaseModel();
    updateFightPower(0, ROLL_DURATION);
    showData(false);
    ProfileLogic::instance->RequestOtherPlayerInfo(playerID, crossServer());
    ProfileLogic::instance->RequestOtherGodWeaponInfo(playerID, crossServer());
}

// Keeps its own copy of the record for the pill and awakening tips. A missing record empties that
// copy, while a record with no weapons is still kept even though the panel then shows nothing.
void RankGodWeaponPanel::OnOtherInfoReceived(int infoType) {
    if (infoType != OtherAction::QUERYOTHER_GODWEAPON) return;
    const OtherGodWeapons* record = ProfileLogic::instance->GetOtherGodWeapons(shownPlayer_);
    otherGodWeapon = record ? std::optional(*record) : std::nullopt;
    if (record) UpdateOtherGodWeaponPart(record);
}

void RankGodWeaponPanel::UpdateOtherGodWeaponPart(const OtherGodWeapons* info) {
    // A player without a god weapon keeps the panel empty.
    if (!info || info->weapons.empty()) return;
    showData(true);
    // Only one weapon is drawn; its id and star count arrive together and feed the model, name,
    // stars and skills below.
    const auto [weapon, star] = firstGodWeapon(*info);
    refreshModel(weapon);
    showGodWeaponName(*fields->weaponName, weapon, true);
    // Lights the first cells and hides the rest: with star 3, cells 0 to 2 are active. A count
    // above the number of cells simply lights them all. The signed size keeps the comparison with
    // star signed.
    for (int i = 0; i < std::ssize(_ListStar); ++i) _ListStar[i]->SetActive(i < star);
    // The record holds signed skill ids, while the list built for refreshGodWeaponSkills is
    // unsigned, so each id is converted.
    std::vector<uint32_t> active;
    for (const int32_t skill : info->skills) active.push_back(static_cast<uint32_t>(skill));
    refreshGodWeaponSkills(_ListSkillRender, *fields->traSkillPart, weapon, active);
    updateFightPower(info->attribute.fightPower, ROLL_DURATION);
}

// Releases the old model before looking up the weapon's row, so a weapon without a row leaves the
// view empty instead of showing the previous one. Scale and height come from that row.
void RankGodWeaponPanel::refreshModel(uint32_t weapon) {
    releaseModel();
    const Ref<Row> row = GodWeaponUtils::GetGodWeaponData(int64_t{weapon});
    if (!row) return;
    // The row's height offset is in the units of the model view already.
    previewModel().showGodWeapon(
        static_cast<int>(weapon), fields->traModelPos,
        {.scale = MyJson::GetFloat(row, "scaleui"), .height = MyJson::GetFloat(row, "heightoffset")});
}

// The cell reports only its type, so the whole cell list goes along for the tip to work with.
void RankGodWeaponPanel::onSkillRenderClick(int32_t type) {
    openGodWeaponSkillTip(_ListSkillRender, type);
}

// Reads the current record from ProfileLogic, unlike the pill and awakening buttons, which use the
// copy in otherGodWeapon.
void RankGodWeaponPanel::onBtnOverviewClick() {
    if (const OtherGodWeapons* record = ProfileLogic::instance->GetOtherGodWeapons(shownPlayer_)) {
        openGodWeaponOverview(record);
    }
}

// The copy is an optional and is passed on as it is, even when empty.
void RankGodWeaponPanel::onBtnPillClick() {
    const Ref<RankGodWeaponPelletTips> tip = RankGodWeaponPelletTips::Instance();
    tip->Open(true, otherGodWeapon);
}

void RankGodWeaponPanel::onBtnWakeClick() {
    GodWeaponWakeTotalTips::Instance()->Open(true, otherGodWeapon);
}

// The pet

void RankPetPanel::onUIReady() {
    _ListStar = starsOf(fields->traStarPart);
    _ListPetSkills = bindPetSkillIcons(fields->traSkillPart);
    fields->btnOverview->onClick.connect(this, &RankPetPanel::onBtnOverviewClick);
    fields->btnPill->onClick.connect(this, &RankPetPanel::onBtnPillClick);
    // The soul button is a Node here too, so it needs a PointerListener.
    PointerListener::of(fields->btnPetSoul)->onClick.connect(this, &RankPetPanel::onClickPetSoul);
    updateFightPower(0, ROLL_DURATION);
    showData(false);
}

void RankPetPanel::onOpened() {
    askOwnList(data, RankConst::RANK_PET_ID);
}

void RankPetPanel::onClosed() {
    for (const Ref<PetSkillIconRender>& icon : _ListPetSkills) icon->Reset();
    clearTexture(*fields->petName);
    clearTexture(*fields->awakeLevel);
    RankDetailPanel::onClosed();
}

// The notice image is switched off for either value of isShow; the other parts follow the flag.
void RankPetPanel::showData(bool isShow) {
    fields->btnOverview->node()->setActive(isShow);
    fields->btnPill->node()->setActive(isShow);
    fields->traStarPart->setActive(isShow);
    fields->traSkillPart->setActive(isShow);
    fields->noticeImg->setActive(false);
}

void RankPetPanel::QueryOtherPlayerInfo(uint64_t playerID) {
    shownPlayer_ = playerID;
    releaseModel();
    updateFightPower(0, ROLL_DURATION);
    showData(false);
    ProfileLogic::instance->RequestOtherPlayerInfo(playerID, crossServer());
    ProfileLogic::instance->RequestOtherPetInfo(playerID, crossServer());
}

// The soul button is decided before the pet record is looked at, so it is updated even for a
// player without a pet. The null test for the record is left to UpdateOtherPetPart.
void RankPetPanel::OnOtherInfoReceived(int infoType) {
    if (infoType != OtherAction::QUERYOTHER_PET) return;
    const OtherBaseInfoAction* base = shownBase();
    fields->btnPetSoul->setActive(
        DistributeLogic::IsShowSoulBtn(ProfilePetPanel::PetSoulFunID, base ? base->level : 0));
    UpdateOtherPetPart(ProfileLogic::instance->GetOtherPet(shownPlayer_));
}

// Fills everything except the fight power, which the query has set to 0 and which arrives through
// UpdateFightPower instead.
void RankPetPanel::UpdateOtherPetPart(const OtherPet* info) {
    fields->noticeImg->setActive(false);
    // A player without a fighting pet keeps the panel empty.
    if (!info || info->type == 0) return;
    showData(true);
    showPetModel(previewModel(), info->type, fields->traModelPos);
    const Ref<Row> row = PetUtils::GetPetTypeData(info->type);
    showWhenLoaded(*fields->petName, "petName/" + MyJson::GetString(row, "imgname"), TEXTURE_TYPE::GOD_WEAPON);
    // The row's maxlev is the upper bound of the star row, so the stars can be laid out only when
    // the pet type has a row.
    if (row) refreshStar(info->petStar, MyJson::GetInt(row, "maxlev"));
    // The awakening level picks the picture: level 2 loads "petlevel/2".
    showWhenLoaded(*fields->awakeLevel, "petlevel/" + toText(int{info->petAwakeLevel}), TEXTURE_TYPE::GOD_WEAPON);
    showOtherPetSkills(_ListPetSkills, info->type, *info);
}

// The grid is rearranged after the refresh, because the refresh may change which stars are
// visible. A star part without an Arranger is left as laid out.
void RankPetPanel::refreshStar(int current, int most) {
    refreshPetStars(_ListStar, current, most);
    // The row keeps its place whatever the pet's most stars; the grid closes up around the stars shown.
    if (const Ref<Arranger> grid = fields->traStarPart->get<Arranger>()) grid->repositionNow();
}

void RankPetPanel::onBtnOverviewClick() {
    if (const OtherPet* record = ProfileLogic::instance->GetOtherPet(shownPlayer_)) openPetOverview(record);
}

// The tip takes the record by dereferencing the pointer, so nothing opens until one has arrived.
void RankPetPanel::onBtnPillClick() {
    if (const OtherPet* record = ProfileLogic::instance->GetOtherPet(shownPlayer_)) {
        PetAllPelletTip::Instance()->Open(true, *record);
    }
}

// Hands the pet record itself to the soul panel and opens it under the game's dialog root, where
// the mount's version uses the panel's parent and a plain number.
void RankPetPanel::onClickPetSoul() {
    const OtherPet* record = ProfileLogic::instance->GetOtherPet(shownPlayer_);
    if (!record) return;
    DialogUtils::OpenPanel(ProfilePetPanel::PET_SOUL_PANEL, GameMain::GameDialogUI, nullptr, Value::record(*record));
}

}  // namespace jade
