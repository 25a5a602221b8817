#pragma once

#include <array>
#include <span>
#include <vector>

#include "assets/textures/texture_mgr.h"
#include "core/lua/lua_hook.h"
#include "hud/previews/preview_model.h"
#include "items/equip/worn_set.h"
#include "meta/profile/other_records.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"

namespace jade {

class HallowsDresser;
class MagicInfo;
class ItemRender;
class PetInfo;
class PetSkillIconRender;
class ProfileImageNumRender;
class RolePlayer;
class SkillRender;
class StarCell;

/// What every part panel of the profile has.
struct ProfilePartFields : Fields {
    Field<Button> btnBack{this, "btnBack"};
    Field<Button> btnOverview{this, "btnOverview"};
    Field<Node> objFightPower{this, "objFightPower"};
    Field<Node> traModelPos{this, "traModelPos"};
    Field<Node> goCloseHander{this, "goCloseHander"};
};

/// The two pill buttons of a system that takes pills.
struct ProfilePillFields : ProfilePartFields {
    Field<Button> btnGodPill{this, "btnGodPill"};
    Field<Label> txtGodPillUse{this, "txtGodPillUse"};
    Field<Button> btnDemonPill{this, "btnDemonPill"};
    Field<Label> txtDemonPillUse{this, "txtDemonPillUse"};
};

/// The frame of a part panel: the player it shows, asked for by the page; its model, fight power and back button.
/// For the hero it reads the feature's logic, for another player the record that the profile logic keeps for them,
/// which it asks for when there is none.
class ProfilePartBase : public CoreUI {
public:
    uint64_t otherPlayerID = 0;
    bool isOtherPlayer = false;
    bool isCrossServer = false;

    void onBtnBackClick();

protected:
    void init() override { disposesOnClose = true; }
    void onOpened() final;
    void onClosed() override;

    /// Binds what every member has, once its layout is there.
    void bindFrame(const ProfilePartFields& fields);
    /// The hero has no such system, or another player's record shows none.
    void refuse(size_t text);
    void showFightPower(int64_t value);
    /// Shows the soul button when the gate opens the soul at the level of the player shown.
    void showSoulButton(const Ref<Node>& button, int soulFunID);

    virtual void drawHero() = 0;
    /// Draws the record when the logic keeps one for the player, or asks for it.
    virtual void drawOther() = 0;
    virtual void onBtnOverviewClick() = 0;

    PreviewModel model_;
    Ref<ProfileImageNumRender> mFightPowerRender;
    int _width = 0;

private:
    const ProfilePartFields* frame_ = nullptr;
};

/// The pill buttons show from the fourth and the sixth order or level on.
void refreshPellets(const ProfilePillFields& fields, int level, int godUseCount, int demonUseCount);
void refreshPellets(Button& godPill, Label& godUse, Button& demonPill, Label& demonUse, int level, int godUseCount,
                    int demonUseCount);

// What the part panels share with the rank list's panels of the same systems.

std::vector<Ref<StarCell>> starsOf(const Ref<Node>& row);
/// One cell per child of the part, of skill types from the first on.
void bindSkillCells(std::span<Ref<SkillRender>> cells, const Ref<Node>& part, int firstType);
/// A tip-only cell of a growth skill, lit when the player has it.
void showSkill(const Ref<SkillRender>& cell, const Ref<MagicInfo>& info);
/// A skill of that level, none for level 0.
Ref<MagicInfo> skillOfLevel(int level);
/// The ten-star row of a wing level or hallows order: hidden below the tenth, all lit above the 38th.
void refreshOrderStars(Node& row, std::span<const Ref<StarCell>> cells, int level, int stars);
/// The order image, and the name image of the skin type `namedSkin`: the order's own skin, or the one worn.
void showWingNames(TextureWidget& name, TextureWidget& level, int order, int namedSkin);
/// The wing of that skin type; none when the skin has no row.
void showWingModel(PreviewModel& model, int typeID, const Ref<Node>& anchor);
/// Another player's skills of a growth system, cell by cell; a level 0 or a missing one stands grey.
void showOtherSkills(std::span<const Ref<SkillRender>> cells, std::span<const uint8_t> levels);
/// The owned wing skins, of another player's record or, without one, of the hero.
void openWingOverview(const OtherWing* other);

/// Hidden until the picture has come, so that the one before does not stand in for it meanwhile.
void showWhenLoaded(TextureWidget& image, const std::string& id, TEXTURE_TYPE type);
/// The mount's skin name and order images; the name hides while the next loads when `hideName` is set.
void showRideNames(TextureWidget& name, TextureWidget& level, int nameType, int order, bool hideName = false);
/// The mount of that skin type; none when the skin has no row.
void showRideModel(PreviewModel& model, int mountType, const Ref<Node>& anchor);
/// Up to fifty stars in all the row of five shows, above them the row of ten.
void refreshRideStars(Node& five, Node& ten, std::span<const Ref<StarCell>> cells5,
                      std::span<const Ref<StarCell>> cells10, int allStar, int star);
/// The mount skins that another player owns.
void openRideOverview(const OtherRides& other);

/// A hallows skill at that level; level 0 stands grey.
void showHallowsSkill(const Ref<SkillRender>& cell, int level);
/// The one hallows model, masked and lit by the row of that level.
void showHallowsModel(PreviewModel& model, Ref<HallowsDresser>& dresser, int level, const Ref<Node>& anchor);

/// The weapon and its star that another player's first god weapon names; 0 and 0 when it names none.
std::pair<uint32_t, int> firstGodWeapon(const OtherGodWeapons& record);
/// The name image of a god weapon; without a row, the system's own name.
void showGodWeaponName(TextureWidget& name, uint32_t weapon, bool hideName = false);
/// The weapon's skills; those whose type the player has learned stand lit, cells beyond the list hide.
void refreshGodWeaponSkills(std::span<const Ref<SkillRender>> cells, Node& part, uint32_t weapon,
                            const std::vector<uint32_t>& active);
/// The skill tip of the first cell of that type.
void openGodWeaponSkillTip(std::span<const Ref<SkillRender>> cells, int32_t type);
/// The god weapons that another player owns or, without a record, the hero.
void openGodWeaponOverview(const OtherGodWeapons* other);

/// One icon per child of the part, renamed by its position from 1.
std::vector<Ref<PetSkillIconRender>> bindPetSkillIcons(const Ref<Node>& part);
/// The pet of that type, twice as large as its row says; none without a row.
void showPetModel(PreviewModel& model, int petType, const Ref<Node>& anchor);
/// The pet's name image; an empty name without a row.
void showPetName(TextureWidget& name, int petType);
/// The stars below the pet type's most show, the current ones lit.
void refreshPetStars(std::span<const Ref<StarCell>> cells, int current, int most);
/// The awakening stage's image, for the stages that have a name.
void showPetAwake(TextureWidget& image, int stage);
/// The skills of another player's pet, a talent position an icon.
void showOtherPetSkills(std::span<const Ref<PetSkillIconRender>> icons, int petType, const OtherPet& record);
/// The pets that another player owns or, without a record, the hero.
void openPetOverview(const OtherPet* other);

// The mount

struct ProfileRidePartFields : ProfilePillFields {
    Field<TextureWidget> imgRideName{this, "imgRideName"};
    Field<TextureWidget> imgRideLevel{this, "imgRideLevel"};
    Field<Node> traStarPart5{this, "traStarPart5"};
    Field<Node> traStarPart10{this, "traStarPart10"};
    Field<Node> traEquipPart{this, "traEquipPart"};
    Field<Node> traSkillPart{this, "traSkillPart"};
    Field<Node> btnRideSoul{this, "btnRideSoul"};
};
JADE_FIELDS(ProfileRidePartFields, "ProfileRidePanel");

class ProfileRidePanel final : public PanelOf<ProfileRidePartFields, ProfilePartBase> {
public:
    static inline int RideSoulFunID = 50103;
    /// The scripts' mount souls.
    static constexpr int RIDE_SOUL_PANEL = 7070000;
    static constexpr int FIRST_SKILL = 2000, FIRST_EQUIP_PLACE = 16;

    void UpdateOtherRidePart(const OtherRides* info);

private:
    void onUIReady() override;
    void onClosed() override;
    void drawHero() override;
    void drawOther() override;
    void onBtnOverviewClick() override;

    void refreshModel(int mountType);
    void refreshRideStar(int allStar, int star);
    void refreshItemPart(const WornSet* worn);
    void refreshSkill(int type, const Ref<MagicInfo>& info);
    void showNames(int nameType, int level);
    /// The scripts' mount souls: with false seven attributes, with true the fight power first.
    std::vector<int64_t> rideSoulValues(bool fightPower);

    std::vector<Ref<StarCell>> _ListStar5, _ListStar10;
    std::array<Ref<SkillRender>, 6> rideSkillRenders;
    std::array<Ref<ItemRender>, 4> rideEquipRenders;
    LuaHook luaCalcRideSoulFightPower{"rideSoulLogic.calcFightPowerCS"};
};

// The wing

struct ProfileWingPartFields : ProfilePillFields {
    Field<TextureWidget> imgWingName{this, "imgWingName"};
    Field<TextureWidget> imgWingLevel{this, "imgWingLevel"};
    Field<Node> traStarPart10{this, "traStarPart10"};
    Field<Node> traSkillPart{this, "traSkillPart"};
};
JADE_FIELDS(ProfileWingPartFields, "ProfileWingPanel");

class ProfileWingPanel final : public PanelOf<ProfileWingPartFields, ProfilePartBase> {
public:
    static constexpr int FIRST_SKILL = 5000;

    void UpdateOtherWingPart(const OtherWing* info);

private:
    void onUIReady() override;
    void onClosed() override;
    void drawHero() override;
    void drawOther() override;
    void onBtnOverviewClick() override;

    void refreshModel(int typeID);
    void showNames(int order, int namedSkin);
    void refreshStars(int wingLevel, int curStar);
    void refreshSkill(int magictype, const Ref<MagicInfo>& info);

    std::vector<Ref<StarCell>> _ListStar10;
    std::array<Ref<SkillRender>, 6> mSkillRenders;
};

// The fashion dress

struct ProfileFashionPartFields : ProfilePartFields {
    Field<TextureWidget> imgFashionName{this, "imgFashionName"};
};
JADE_FIELDS(ProfileFashionPartFields, "ProfileFashionPanel");

class ProfileFashionPanel final : public PanelOf<ProfileFashionPartFields, ProfilePartBase> {
public:
    void UpdateOtherFashionPart(const OtherFashionDress* info);

private:
    void onUIReady() override;
    void onClosed() override;
    void drawHero() override;
    void drawOther() override;
    void onBtnOverviewClick() override;

    void refreshModel(const std::string& resID, uint32_t profession, int fashionID);
    void showName(const std::string& imageName);
};

// The god weapon

struct ProfileGodWeaponFields : ProfilePartFields {
    Field<TextureWidget> imgGodWeaponName{this, "imgGodWeaponName"};
    Field<Node> traStarPart10{this, "traStarPart10"};
    Field<Node> traSkillPart{this, "traSkillPart"};
    Field<Node> goBtnPill{this, "goBtnPill"};
    Field<Label> txtPillUsed{this, "txtPillUsed"};
    Field<Node> goBtnAwake{this, "goBtnAwake"};
};
JADE_FIELDS(ProfileGodWeaponFields, "ProfileGodWeaponPanel");

class ProfileGodWeaponPanel final : public PanelOf<ProfileGodWeaponFields, ProfilePartBase> {
public:
    static constexpr float MODEL_SCALE = 0.8f;

    void UpdateOtherGodWeaponPart(const OtherGodWeapons* info);
    /// Whether one of the star ids names this weapon.
    static bool checkOtherGodWeaponActive(const std::vector<int32_t>& weapons, int checkTypeID);

private:
    void onUIReady() override;
    void onClosed() override;
    void drawHero() override;
    void drawOther() override;
    void onBtnOverviewClick() override;
    void delaySetPosition() override;

    void refreshModel(uint32_t weapon);
    void refreshStars(int count);
    /// The weapon's skills; those whose type the player has learned stand lit.
    void refreshSkills(uint32_t weapon, const std::vector<uint32_t>& active);
    void onSkillRenderClick(int32_t type);

    std::vector<Ref<StarCell>> _ListStar;
    std::vector<Ref<SkillRender>> _ListSkillRender;
};

// The hallows

struct ProfileHallowPartFields : ProfilePillFields {
    Field<TextureWidget> imgHallowLevel{this, "imgHallowLevel"};
    Field<Node> traStarPart10{this, "traStarPart10"};
    Field<Node> traSkillPart{this, "traSkillPart"};
};
JADE_FIELDS(ProfileHallowPartFields, "ProfileHallowPanel");

class ProfileHallowPanel final : public PanelOf<ProfileHallowPartFields, ProfilePartBase> {
public:
    static constexpr int FIRST_SKILL = 7500;
    /// The model stands lower by its row's "heightui" over this.
    static constexpr float HEIGHT_DIVISOR = 260;

    void UpdateOtherHallowPart(const OtherHallows* info);

private:
    void onUIReady() override;
    void onClosed() override;
    void drawHero() override;
    void drawOther() override;
    void onBtnOverviewClick() override;
    void delaySetPosition() override;

    /// The model, masked by the row of the hallows level shown.
    void refreshModel(int level);
    void refreshStars(int order, int stars);
    void refreshSkill(int type, int level);

    int _curHallowLevel = 0;
    /// The level of the player shown, whose row sizes and masks the model.
    int shownLevel_ = 0;
    Ref<HallowsDresser> dresser_;
    std::vector<Ref<StarCell>> _ListStar10;
    std::array<Ref<SkillRender>, 6> mSkillRenders;
};

// The pet

struct ProfilePetPartFields : ProfilePartFields {
    Field<TextureWidget> imgPetName{this, "imgPetName"};
    Field<TextureWidget> imgPetLevel{this, "imgPetLevel"};
    Field<TextureWidget> imgPetLevelKuang{this, "imgPetLevelKuang"};
    Field<TextureWidget> imgPetLevelzi{this, "imgPetLevelzi"};
    Field<Node> traStarPart{this, "traStarPart"};
    Field<Node> traSkillPart{this, "traSkillPart"};
    Field<Button> btnPill{this, "btnPill"};
    Field<Node> btnPetSoul{this, "btnPetSoul"};
};
JADE_FIELDS(ProfilePetPartFields, "ProfilePetPanel");

class ProfilePetPanel final : public PanelOf<ProfilePetPartFields, ProfilePartBase> {
public:
    static inline int PetSoulFunID = 30600;
    /// The scripts' pet souls.
    static constexpr int PET_SOUL_PANEL = 6650000;
    // Where the star row stands for a pet of four, five and any other number of stars.
    static constexpr Vec3 mPosStar4{320, -60, 0}, mPosStar5{278, -60, 0}, mPosStar6{240, -60, 0};

    void UpdateOtherPetPart(const OtherPet* info);

private:
    void onUIReady() override;
    void onClosed() override;
    void drawHero() override;
    void drawOther() override;
    void onBtnOverviewClick() override;
    void delaySetPosition() override;

    void refreshStar(int current, int most);
    /// The hero's pet of that type: the learned skills lit, the others of the type's row grey.
    void refreshSkill(int petType, const Ref<PetInfo>& pet);

    std::vector<Ref<StarCell>> _ListStar;
    std::vector<Ref<PetSkillIconRender>> _ListPetSkills;
};

}  // namespace jade
