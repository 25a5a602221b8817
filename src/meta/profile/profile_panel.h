/*
 * Declares the profile page, its bound controls and two tips. The page uses one set of members for
 * both kinds of player: onOpened settles the id and the flags, and the other methods read them.
 * Data about another player comes in through the Refresh methods, clicks and the parts' back
 * buttons through the onBtn methods, and both meet in the private helpers for the model and the
 * package part.
 */
#pragma once

#include <optional>
#include <vector>

#include "meta/profile/other_records.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/controls/progress_bar.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/controls/toggle.h"
#include "widgets/label.h"

namespace jade {

class RolePlayer;
class Tabbar;

struct ProfilePanelFields : Fields {
    // Handed to DialogUtils::OpenPanel as the place for the package part and for the parts that
    // the buttons open.
    Field<Node> traLeftOtherSystem{this, "traLeftOtherSystem"};
    Field<Label> txtPlayerName{this, "txtPlayerName"};
    Field<Label> txtSpouseName{this, "txtSpouseName"};
    Field<Label> txtXianmeng{this, "txtXianmeng"};
    Field<Label> txtPK{this, "txtPK"};
    Field<Label> txtCamp{this, "txtCamp"};
    Field<Label> txtPLayerLevel{this, "txtPLayerLevel"};
    Field<Label> txtExpValue{this, "txtExpValue"};
    Field<Node> objPlayerLevel{this, "objPlayerLevel"};
    // Shown for the hero only, as is btnWorld; onOpened switches both.
    Field<Node> objExpPart{this, "objExpPart"};
    Field<ProgressBar> pbExp{this, "pbExp"};
    Field<Button> btnExplain{this, "btnExplain"};
    Field<Button> btnWorld{this, "btnWorld"};
    Field<Button> btnMore{this, "btnMore"};
    Field<Label> txtLifeAttrValue{this, "txtLifeAttrValue"};
    Field<Label> txtAtkAttrValue{this, "txtAtkAttrValue"};
    Field<Label> txtDefAttrValue{this, "txtDefAttrValue"};
    Field<Label> txtHitAttrValue{this, "txtHitAttrValue"};
    Field<Label> txtDodgeAttrValue{this, "txtDodgeAttrValue"};
    Field<Label> txtCritAttrValue{this, "txtCritAttrValue"};
    Field<Label> txtCritenacityAttrValue{this, "txtCritenacityAttrValue"};
    // Its own node is what moves when pages turn: the drag handlers read its position and turnTo
    // springs it.
    Field<ScrollView> scOtherSystems{this, "scOtherSystems"};
    // The children of both pages are the part buttons. Each child's name is parsed as a function
    // id, and a child of it named icon gets the matching texture.
    Field<Node> traPage1{this, "traPage1"};
    Field<Node> traPage2{this, "traPage2"};
    Field<Node> pageNumTogs{this, "pageNumTogs"};
    // Marks where the model stands; placeModel converts this position with GetCamera3DPosition.
    Field<Node> playerModelPos{this, "playerModelPos"};
};
JADE_FIELDS(ProfilePanelFields, "ProfilePanel");

/// One player's profile page: the model, the identity lines and attributes, and a two-page strip of buttons that open
/// the parts in the left slot. The hero's, in the bag; another player's, in that player's dialog, filled as the
/// server's answers arrive.
class ProfilePanel final : public PanelOf<ProfilePanelFields> {
public:
    static constexpr int PAGE_COUNT = 2;
    // The distance between two pages along x. It has to match the layout of the strip, since
    // turnTo takes its targets from it and not from the nodes.
    static constexpr float pageWidth = 800.0f;
    /// The part buttons' function ids, each once.
    static inline std::vector<int> systemPanelFunIDs;

    // Holds the hero's own id, not 0, after the page was opened for the hero.
    uint64_t otherPlayerID = 0;
    // Derived from the id in onOpened; a change of the id alone does not update it.
    bool isOtherPlayer = false;
    bool isCrossServer = false;

    void RefreshOtherPlayerInfo(const OtherBaseInfoAction& info);
    void RefreshOtherPlayerEquipsInfo(uint64_t playerID);
    // Each to its part, when that is open.
    void RefreshOtherPlayerRides(const OtherRides& info);
    void RefreshOtherPlayerWings(const OtherWing& info);
    void RefreshOtherPlayerGodWeaponsInfo(const OtherGodWeapons& info);
    void RefreshOtherPlayerHallows(const OtherHallows& info);
    void RefreshOtherPlayerFashionDress(const OtherFashionDress& info);
    void RefreshOtherPlayerPet(const OtherPet& info);

    /// The parts' back button: the equipment returns, and the model.
    void onBtnOtherSystemCloseHandler();
    void onBtnOtherSystemClick(const Ref<Node>& button);
    void onBtnMorePropClick();
    void onBtnExplainClick();
    void onBtnWorldClick();
    void updateProfilePanel();
    // Counts from 0.
    int showPage() const { return _showPage; }

private:
    void init() override { isNeedAtlas = true; }
    void onUIReady() override;
    void delaySetPosition() override;
    void onOpened() override;
    void onClosed() override;
    void onDisposed() override;

    void initListener();
    void refreshLocalPlayerInfo();
    void refreshLocalPlayerProperty();
    void showProperty(int64_t life, int64_t atk, int64_t def, int64_t hit, int64_t dodge, int64_t crit,
                      int64_t critenacity);
    void openPackagePart();
    void showModel();
    void showMyModel();
    void showOtherModel();
    void placeModel();
    void releaseModel();
    void playPlayerSound() const;
    void onDragStarted();
    void onScrollEnded();
    void onPageTogSelected();
    void turnTo(int page);
    void closeParts();

    // Empty until another player's record arrives, and again after closing. It is a copy, so the
    // model can be rebuilt from it after a part was open.
    std::optional<OtherBaseInfoAction> info;
    // Null while no model stands, as when a button has opened another part. Give it up through
    // releaseModel, which also clears the member.
    Ref<RolePlayer> rolePlayer;
    float startDragViewValue = 0;
    // Only y and z are used, when the strip springs back to the page it is on; x comes from the
    // page number.
    Vec3 origionalPostion{};
    // Changed only in turnTo, which relies on the old value to tell a turn from a spring back.
    int _showPage = 0;
    // At most PAGE_COUNT entries, each at the index of its page.
    std::vector<Ref<Toggle>> pageTogs;
    Ref<Tabbar> pageNumTabbar;
};

/// The rules of PK values.
struct ProfilePKDescriptTipFields : Fields {
    Field<Label> txtContent{this, "Panel/txtContent"};
    Field<Button> btnClose{this, "Panel/title/btnClose"};
    Field<Node> mask{this, "Panel/mask"};
};
JADE_FIELDS(ProfilePKDescriptTipFields, "ProfilePKDescriptTip");

// Shows one fixed text, set again at each opening.
class ProfilePKDescriptTip final : public PanelOf<ProfilePKDescriptTipFields>, public SingleUI<ProfilePKDescriptTip> {
    void init() override { coversModels = true; }
    void onUIReady() override;
    void delaySetPosition() override { setPosition(0, 0); }
    void onOpened() override;
};

/// The world level and the experience bonus of the hero below it.
struct ProfileWorldLevelTipFields : Fields {
    Field<Label> txtDesc{this, "Panel/txtContent/labelDesc"};
    Field<Label> txtWorldLevel{this, "Panel/txtContent/txtWorldLevel"};
    Field<Label> txtExpAdd{this, "Panel/txtContent/txtExpAdd"};
    Field<Button> btnClose{this, "Panel/title/btnClose"};
    Field<Node> mask{this, "Panel/mask"};
};
JADE_FIELDS(ProfileWorldLevelTipFields, "ProfileWorldLevelTip");

// Reads both levels when it opens, so its figures do not follow a level change while it stays
// open.
class ProfileWorldLevelTip final : public PanelOf<ProfileWorldLevelTipFields>, public SingleUI<ProfileWorldLevelTip> {
public:
    /// Per level below the world's, in percent.
    static constexpr int EXP_BONUS_PER_LEVEL = 25;

private:
    void init() override { coversModels = true; }
    void onUIReady() override;
    void delaySetPosition() override { setPosition(0, 0); }
    void onOpened() override;
};

}  // namespace jade
