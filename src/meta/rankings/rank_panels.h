#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "hud/previews/preview_model.h"
#include "meta/profile/other_records.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"

namespace jade {

class RollNumberAdvance;
class SkillRender;
class StarCell;

/// Skill cells that show no one's skill: grey, tips only.
void clearSkillCells(std::span<const Ref<SkillRender>> cells);

/// What the rank dialog asks of the panel that shows its selected player: it opens with its list's rank id, asks
/// that list, is told whom to show and when their records arrive, and gives its model back when it closes.
class RankDetailPanel : public CoreUI {
public:
    static constexpr auto numPrefix = "fp_";
    static constexpr Vec2 PANEL_POSITION{732, -94};

    /// Forgets the shown player, shows nothing and asks for the new one.
    virtual void QueryOtherPlayerInfo(uint64_t playerID) = 0;
    /// Another player's record of that kind has arrived.
    virtual void OnOtherInfoReceived(int infoType) = 0;
    void updateFightPower(int64_t fightPowerValue, float duration);
    /// What the rolling number shows, or rolls to.
    int64_t fightPowerShown() const;

protected:
    void onClosed() override;
    void delaySetPosition() override;

    /// The player that the panel shows now; records of anyone else are not drawn.
    uint64_t shownPlayer_ = 0;
    /// The base record of the shown player, when it has arrived.
    const OtherBaseInfoAction* shownBase() const;
    void setModel(const OtherBaseInfoAction& info, bool withWing);
    void setModel(const OtherBaseInfoAction& info, bool withWing, const Ref<Node>& anchor);
    /// Takes the weapon and the suit again, once the worn items have arrived.
    void refreshModel(uint64_t playerID);
    void releaseModel() { playerModel_.release(); }
    /// The panel's model, for the systems that show something other than the player.
    PreviewModel& previewModel() { return playerModel_; }

private:
    void requestRollNumber();

    Ref<RollNumberAdvance> mRollNumPanel_;
    Vec3 rollHome_;
    PreviewModel playerModel_;
};

struct RankFightPowerPanelFields : Fields {
    Field<Node> modPos{this, "modPos"};
};
JADE_FIELDS(RankFightPowerPanelFields, "RankFightPowerPanel");

/// The total fight power list and the two treasure cave lists: the player's model and whole fight power.
class RankFightPowerPanel final : public PanelOf<RankFightPowerPanelFields, RankDetailPanel> {
public:
    void QueryOtherPlayerInfo(uint64_t playerID) override;
    void OnOtherInfoReceived(int infoType) override;

private:
    void onUIReady() override;
    void onOpened() override;
};

struct RankXianmengPanelFields : Fields {
    Field<Node> modPos{this, "modPos"};
    Field<Label> txtName{this, "txtName"};
    Field<Button> btnQuery{this, "btnQuery"};
};
JADE_FIELDS(RankXianmengPanelFields, "RankXianmengPanel");

/// The guild fight power list: the guild's player, with the player menu.
class RankXianmengPanel final : public PanelOf<RankXianmengPanelFields, RankDetailPanel> {
public:
    uint64_t playerID = 0;
    std::string playerName;

    void QueryOtherPlayerInfo(uint64_t id) override;
    void OnOtherInfoReceived(int infoType) override;

private:
    void onUIReady() override;
    void onOpened() override;
    void showData(bool isShow);
    void onClickQuery();
};

}  // namespace jade

namespace jade {

class ItemRender;

/// Item cells over the template's "ItemRender" + slot places, for the worn items of the shown player.
class RankEquipCells {
public:
    void make(const Ref<Node>& root, std::span<const uint32_t> slots);
    /// Every cell empty.
    void clear();
    /// The player's worn items, in the slots that have a cell.
    void fill(uint64_t playerID);
    void release();
    bool made() const { return !cells_.empty(); }

private:
    std::map<uint32_t, Ref<ItemRender>> cells_;
};

struct RankEquipPanelFields : Fields {
    Field<Node> modPos{this, "modPos"};
    Field<Button> btnGodPill{this, "btnGodPill"};
    Field<Button> btnSuitAttribute{this, "btnSuitAttribute"};
    Field<Button> btnEnhanceAttribute{this, "btnEnhanceAttribute"};
    Field<Label> txtEnhanceAttributeCount{this, "txtEnhanceAttributeCount"};
};
JADE_FIELDS(RankEquipPanelFields, "RankEquipPanel");

/// The equipment list: twelve worn items, the number of enchantment lines and the three equipment tips. Its fight
/// power is the rank entry's, which the dialog sets.
class RankEquipPanel final : public PanelOf<RankEquipPanelFields, RankDetailPanel> {
public:
    /// The shown player's base record, kept for the tips until the next one arrives.
    std::optional<OtherBaseInfoAction> otherPlayerInfo;

    void QueryOtherPlayerInfo(uint64_t playerID) override;
    void OnOtherInfoReceived(int infoType) override;
    void UpdateFightPower(int64_t fightPowerValue, float duration) { updateFightPower(fightPowerValue, duration); }

private:
    void onUIReady() override;
    void onOpened() override;
    void onClosed() override;
    void onBtnGodPill();
    void onBtnSuitAttribute();
    void onBtnEnhanceAttribute();

    RankEquipCells cells_;
};

struct RankGemPanelFields : Fields {
    Field<Node> modPos{this, "modPos"};
    Field<Button> btnGemSuit{this, "btnGemSuit"};
    Field<Label> txtGemTotalLevel{this, "txtGemTotalLevel"};
};
JADE_FIELDS(RankGemPanelFields, "RankGemPanel");

/// The gem list: the worn items with their gems, the total gem level with its tip, and the gem fight power.
class RankGemPanel final : public PanelOf<RankGemPanelFields, RankDetailPanel> {
public:
    std::optional<OtherBaseInfoAction> otherPlayerInfo;

    void QueryOtherPlayerInfo(uint64_t playerID) override;
    void OnOtherInfoReceived(int infoType) override;
    void UpdateFightPower(int64_t fightPowerValue, float duration) { updateFightPower(fightPowerValue, duration); }

private:
    void onUIReady() override;
    void onOpened() override;
    void onClosed() override;
    void showData(bool isShow);
    void onBtnGemSuit();

    RankEquipCells cells_;
};

struct RankFashionDressPanelFields : Fields {
    Field<Node> traModelPos{this, "traModelPos"};
    Field<TextureWidget> dressName{this, "dressName"};
    Field<Button> btnOverview{this, "btnOverview"};
};
JADE_FIELDS(RankFashionDressPanelFields, "RankFashionDressPanel");

/// The fashion list: the player in the shown fashion, with its name and the fashion fight power. Always asked on the
/// hero's own server.
class RankFashionDressPanel final : public PanelOf<RankFashionDressPanelFields, RankDetailPanel> {
public:
    void QueryOtherPlayerInfo(uint64_t playerID) override;
    void OnOtherInfoReceived(int infoType) override;

    /// The owned fashions of a record; texts that are no number are skipped.
    static std::vector<int> getAllActiveDressID(const OtherFashionDress& record);

private:
    void onUIReady() override;
    void onOpened() override;
    void onClosed() override;
    void onBtnOverviewClick();
};

struct RankWingPanelFields : Fields {
    Field<TextureWidget> wingName{this, "wingName"};
    Field<TextureWidget> wingLevel{this, "wingLevel"};
    Field<Node> traStarPart10{this, "traStarPart10"};
    Field<Button> btnOverview{this, "btnOverview"};
    Field<Button> btnGodPill{this, "btnGodPill"};
    Field<Label> txtGodPillUse{this, "txtGodPillUse"};
    Field<Button> btnDemonPill{this, "btnDemonPill"};
    Field<Label> txtDemonPillUse{this, "txtDemonPillUse"};
    Field<Node> traSkillPart{this, "traSkillPart"};
    Field<Node> traModelPos{this, "traModelPos"};
};
JADE_FIELDS(RankWingPanelFields, "RankWingPanel");

/// The wing list: the shown player's wing with its stage, stars, pills and six skills, drawn as the profile draws it.
class RankWingPanel final : public PanelOf<RankWingPanelFields, RankDetailPanel> {
public:
    static constexpr int FIRST_SKILL = 5000;

    void QueryOtherPlayerInfo(uint64_t playerID) override;
    void OnOtherInfoReceived(int infoType) override;
    void UpdateFightPower(int64_t fightPowerValue, float duration) { updateFightPower(fightPowerValue, duration); }

private:
    void UpdateOtherWingPart(const OtherWing* info);
    void onUIReady() override;
    void onOpened() override;
    void onClosed() override;
    void showData(bool isShow);
    void onBtnOverviewClick();

    std::vector<Ref<StarCell>> _ListStar10;
    std::array<Ref<SkillRender>, 6> mSkillRenders;
};

}  // namespace jade
