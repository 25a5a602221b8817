#pragma once

#include "hud/previews/preview_model.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/label.h"

namespace jade {

class RollNumberAdvance;
struct OtherBaseInfoAction;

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

protected:
    void onClosed() override;
    void delaySetPosition() override;

    /// The player that the panel shows now; records of anyone else are not drawn.
    uint64_t shownPlayer_ = 0;
    /// The base record of the shown player, when it has arrived.
    const OtherBaseInfoAction* shownBase() const;
    void setModel(const OtherBaseInfoAction& info, bool withWing);
    /// Takes the weapon and the suit again, once the worn items have arrived.
    void refreshModel(uint64_t playerID);
    void releaseModel() { playerModel_.release(); }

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
