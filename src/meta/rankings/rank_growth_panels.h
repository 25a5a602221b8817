/*
 * Declares four ranking detail panels that share one shape, each pairing a Fields struct of named
 * layout nodes with a final class built on PanelOf and RankDetailPanel. Callers drive them through
 * the two overrides: QueryOtherPlayerInfo starts a request for a player, and OnOtherInfoReceived
 * is called with an info type when data comes in. The private UpdateOther method then draws the
 * record, with showData switching the dependent parts on. Panels keep bound cells as members for
 * reuse between players, while the player's id and the model belong to the base class.
 */
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "meta/rankings/rank_panels.h"

namespace jade {

// Only Ref members name these two types here, so forward declarations do; code that calls into
// them has to include their full headers.
class HallowsDresser;
class PetSkillIconRender;

// Each string is the name its field is bound by, separate from the member's name, so renaming a
// member here does not rename the node it refers to.
struct RankRidePanelFields : Fields {
    Field<TextureWidget> rideName{this, "rideName"};
    Field<TextureWidget> rideLevel{this, "rideLevel"};
    // Two alternative star rows; they are shown and hidden together by showData, and
    // refreshRideStars is given both.
    Field<Node> traStarPart5{this, "traStarPart5"};
    Field<Node> traStarPart10{this, "traStarPart10"};
    Field<Button> btnOverview{this, "btnOverview"};
    Field<Button> btnGodPill{this, "btnGodPill"};
    Field<Label> txtGodPillUse{this, "txtGodPillUse"};
    Field<Button> btnDemonPill{this, "btnDemonPill"};
    Field<Label> txtDemonPillUse{this, "txtDemonPillUse"};
    Field<Node> traEquipPart{this, "traEquipPart"};
    Field<Node> traSkillPart{this, "traSkillPart"};
    Field<Node> traModelPos{this, "traModelPos"};
    // Declared as a Node although it is clicked, so it has no onClick of its own and is wired
    // through a PointerListener.
    Field<Node> btnRideSoul{this, "btnRideSoul"};
};
JADE_FIELDS(RankRidePanelFields, "RankRidePanel");

/// The mount list: the shown player's mount with its order, stars, pills, six skills and four worn pieces.
class RankRidePanel final : public PanelOf<RankRidePanelFields, RankDetailPanel> {
public:
    // Passed to bindSkillCells along with the six cells. The hallows panel has its own number, so
    // the two must not be swapped.
    static constexpr int FIRST_SKILL = 2000;
    // Holds the same id as the base's shownPlayer_ and is set together with it on each query; the
    // equipment cells are filled from this one. It is 0 until the first query.
    uint64_t playerID = 0;

    // Must run before OnOtherInfoReceived can be of use, since it stores the id by which the
    // record is found.
    void QueryOtherPlayerInfo(uint64_t id) override;
    void OnOtherInfoReceived(int infoType) override;
    // Public way in to the base's updateFightPower, letting the panel's owner set the figure and
    // its roll time directly.
    void UpdateFightPower(int64_t fightPowerValue, float duration) { updateFightPower(fightPowerValue, duration); }

private:
    // Accepts null and then does nothing.
    void UpdateOtherRidePart(const OtherRides* info);
    void onUIReady() override;
    void onOpened() override;
    void onClosed() override;
    void showData(bool isShow);
    void onBtnOverviewClick();
    void onBtnRideSoulClick();

    // Filled once in onUIReady and reused for every player shown.
    std::vector<Ref<StarCell>> _ListStar5, _ListStar10;
    std::array<Ref<SkillRender>, 6> rideSkillRenders;
    // Made for the mount's four slots in onUIReady, emptied on each query and filled again when
    // the ride record is drawn.
    RankEquipCells equips_;
};

struct RankHallowsPanelFields : Fields {
    Field<TextureWidget> level{this, "level"};
    Field<Node> traStarPart10{this, "traStarPart10"};
    Field<Button> btnOverview{this, "btnOverview"};
    Field<Button> btnGodPill{this, "btnGodPill"};
    Field<Label> txtGodPillUse{this, "txtGodPillUse"};
    Field<Button> btnDemonPill{this, "btnDemonPill"};
    Field<Label> txtDemonPillUse{this, "txtDemonPillUse"};
    Field<Node> traSkillPart{this, "traSkillPart"};
    Field<Node> traModelPos{this, "traModelPos"};
};
JADE_FIELDS(RankHallowsPanelFields, "RankHallowsPanel");

/// The hallows list: the one hallows model in the shown player's order, with stars, pills and six skills.
class RankHallowsPanel final : public PanelOf<RankHallowsPanelFields, RankDetailPanel> {
public:
    static constexpr int FIRST_SKILL = 7500;

    void QueryOtherPlayerInfo(uint64_t playerID) override;
    void OnOtherInfoReceived(int infoType) override;
    void UpdateFightPower(int64_t fightPowerValue, float duration) { updateFightPower(fightPowerValue, duration); }

private:
    // Accepts null, and treats a record of level 0 the same way: the panel stays blank.
    void UpdateOtherHallowPart(const OtherHallows* info);
    void onUIReady() override;
    void onOpened() override;
    void onClosed() override;
    void showData(bool isShow);
    void onBtnOverviewClick();

    /// The order of the record shown.
    int displayedOrder_ = 0;
    // Starts empty and is handed to showHallowsModel when a record is drawn. It outlives a single
    // player, so it is undressed on every query and on closing.
    Ref<HallowsDresser> dresser_;
    std::vector<Ref<StarCell>> _ListStar10;
    std::array<Ref<SkillRender>, 6> mSkillRenders;
};

struct RankGodWeaponPanelFields : Fields {
    Field<TextureWidget> weaponName{this, "weaponName"};
    Field<Node> traStarPart10{this, "traStarPart10"};
    Field<Button> btnOverview{this, "btnOverview"};
    Field<Button> btnPill{this, "btnPill"};
    Field<Button> btnWake{this, "btnWake"};
    Field<Node> traSkillPart{this, "traSkillPart"};
    Field<Node> traModelPos{this, "traModelPos"};
};
JADE_FIELDS(RankGodWeaponPanelFields, "RankGodWeaponPanel");

/// The god weapon list: the shown player's first god weapon with its stars and skills, and the tips of their pills,
/// awakening and owned weapons.
class RankGodWeaponPanel final : public PanelOf<RankGodWeaponPanelFields, RankDetailPanel> {
public:
    /// The last god weapon record received, which the pill and awakening tips show.
    std::optional<OtherGodWeapons> otherGodWeapon;

    void QueryOtherPlayerInfo(uint64_t playerID) override;
    void OnOtherInfoReceived(int infoType) override;
    void UpdateFightPower(int64_t fightPowerValue, float duration) { updateFightPower(fightPowerValue, duration); }

private:
    // A null record or one with no weapons leaves the panel hidden.
    void UpdateOtherGodWeaponPart(const OtherGodWeapons* info);
    void onUIReady() override;
    void onOpened() override;
    void onClosed() override;
    void showData(bool isShow);
    // Replaces the previewed model; the previous one is released even when the new weapon has no
    // data row.
    void refreshModel(uint32_t weapon);
    void onSkillRenderClick(int32_t type);
    void onBtnOverviewClick();
    void onBtnPillClick();
    void onBtnWakeClick();

    std::vector<Ref<StarCell>> _ListStar;
    // A vector, not an array of six, because its length follows the number of children in the
    // skill part.
    std::vector<Ref<SkillRender>> _ListSkillRender;
};

struct RankPetPanelFields : Fields {
    Field<Node> traStarPart{this, "traStarPart"};
    Field<Button> btnOverview{this, "btnOverview"};
    Field<Button> btnPill{this, "btnPill"};
    Field<Node> traSkillPart{this, "traSkillPart"};
    Field<TextureWidget> awakeLevel{this, "awakeLevel"};
    Field<TextureWidget> petName{this, "petName"};
    Field<Node> traModelPos{this, "traModelPos"};
    // Kept hidden by the panel, both when data is shown and when it is cleared.
    Field<Node> noticeImg{this, "noticeImg"};
    Field<Node> btnPetSoul{this, "btnPetSoul"};
};
JADE_FIELDS(RankPetPanelFields, "RankPetPanel");

/// The pet list: the shown player's fighting pet with its stars, awakening and skills. Its fight power is the rank
/// entry's, which the dialog sets.
class RankPetPanel final : public PanelOf<RankPetPanelFields, RankDetailPanel> {
public:
    void QueryOtherPlayerInfo(uint64_t playerID) override;
    void OnOtherInfoReceived(int infoType) override;
    // Matters more here than in the other panels: drawing a pet record does not set the fight
    // power, so the figure stays at 0 until this is called.
    void UpdateFightPower(int64_t fightPowerValue, float duration) { updateFightPower(fightPowerValue, duration); }

private:
    // Pet type 0 means there is no pet to show and is handled like a null record.
    void UpdateOtherPetPart(const OtherPet* info);
    void onUIReady() override;
    void onOpened() override;
    void onClosed() override;
    void showData(bool isShow);
    // Takes the pet's stars and the largest number its type can have, then lets the grid close up.
    void refreshStar(int current, int most);
    void onBtnOverviewClick();
    void onBtnPillClick();
    void onClickPetSoul();

    std::vector<Ref<StarCell>> _ListStar;
    // Pets use their own icon class instead of SkillRender, so onClosed resets these in a loop of
    // its own.
    std::vector<Ref<PetSkillIconRender>> _ListPetSkills;
};

}  // namespace jade
