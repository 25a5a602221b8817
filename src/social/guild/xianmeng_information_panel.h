/*
 * Declares the page where a member reads the guild's details and works on its notice, entry
 * conditions and invitations. One field struct ties the controls of the layout to C++ members, and
 * two smaller ones do the same for a member row and a leader's portrait. The panel keeps the rows
 * and portraits in maps by index. The functions in XianmengMembers take plain values or member
 * records and no widget, so the order and text rules stay apart from the controls.
 */
#pragma once

#include <map>

#include "assets/textures/texture_slot.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/controls/table.h"
#include "widgets/controls/text_input.h"
#include "widgets/controls/toggle.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"

namespace jade {

// Declared without their headers, as the types below hold them through Ref, Handle or a reference;
// a source file that reaches into them has to include the full definitions.
class Tabbar;
class XianmengMemberInfomation;

/// A row of the member list.
struct XianmengMemberItemRender : Fields {
    Field<Label> txtName{this, "txtName"};
    Field<Label> txtPost{this, "txtPost"};
    Field<Label> txtPowerFight{this, "txtPowerFight"};
    Field<Label> txtCon{this, "txtCon"};
    Field<Label> txtLoginTime{this, "txtLoginTime"};
    Field<Toggle> toggleBtn{this, "toggleBtn"};
    Field<Widget> bg{this, "bg"};
    // A Handle can have lost its target, so it has to be tested before the member is read, as the
    // join panel's row callback does with its own.
    Handle<XianmengMemberInfomation> member;

    void SetData(const Ref<XianmengMemberInfomation>& record, size_t index);
};

/// The portrait of the leader or a vice-leader.
struct XianmengLeaderHeadRender : Fields {
    Field<TextureWidget> iconHead{this, "iconHead"};
    Field<Label> txtPost{this, "txtPost"};
    Field<Label> txtName{this, "txtName"};
    std::string headRid;

    void SetData(const XianmengMemberInfomation& member);
};

// The string names the node in the layout, so a node renamed there needs its string changed here.
// The join row's OptionalField is the kind for a control that some layouts lack.
struct XianmengInformationPanelFields : Fields {
    Field<Label> txtNoticeContent{this, "txtNoticeContent"};
    Field<TextInput> inputNotice{this, "inputNotice"};
    Field<Button> btnSetNotice{this, "btnSetNotice"};
    Field<Button> btnSaveNotice{this, "btnSaveNotice"};
    Field<ScrollView> memberScrollView{this, "memberScrollView"};
    Field<Table> memberList{this, "memberList"};
    Field<Toggle> checkBoxOnlyOnline{this, "checkBoxOnlyOnline"};
    Field<Button> btnSet{this, "btnSet"};
    Field<Button> btnInvite{this, "btnInvite"};
    Field<Button> btnOut{this, "btnOut"};
    Field<Label> txtXianmengName{this, "txtXianmengName"};
    Field<Label> txtLeaderName{this, "txtLeaderName"};
    Field<Label> txtRank{this, "txtRank"};
    Field<Label> txtLevel{this, "txtLevel"};
    Field<Label> txtMemberCount{this, "txtMemberCount"};
    Field<Label> txtAllCon{this, "txtAllCon"};
    Field<Label> txtMyPost{this, "txtMyPost"};
    Field<Label> txtMyCurrentCon{this, "txtMyCurrentCon"};
    Field<Label> txtMyAllCon{this, "txtMyAllCon"};
    Field<Button> btnInform{this, "btnInform"};
    Field<Table> leaderList{this, "leaderList"};
    // The settings form and, further down, the invitation form are nodes of this same layout with
    // their own close buttons, not panels of their own.
    Field<Node> setPanel{this, "setPanel"};
    Field<Button> btnCloseSetPanel{this, "btnCloseSetPanel"};
    Field<Toggle> checkBoxAllowFreeAdd{this, "checkBoxAllowFreeAdd"};
    Field<Toggle> checkBoxSetLevelLimite{this, "checkBoxSetLevelLimite"};
    Field<Toggle> checkBoxNotAllowFreeAdd{this, "checkBoxNotAllowFreeAdd"};
    Field<Node> levelLimite{this, "levelLimite"};
    Field<TextInput> txtLevelLimite{this, "txtLevelLimite"};
    Field<Button> btnSaveSetPanel{this, "btnSaveSetPanel"};
    Field<Node> invitePlayerPanel{this, "invitePlayerPanel"};
    Field<Button> btnCloseInvitePanel{this, "btnCloseInvitePanel"};
    Field<TextInput> txtPlayerName{this, "txtPlayerName"};
    Field<Button> btnInvitePlayer{this, "btnInvitePlayer"};
};
JADE_FIELDS(XianmengInformationPanelFields, "xianmengInformationPanel");
// Row and portrait are found inside the panel's own layout, by the path given last.
JADE_FIELDS(XianmengMemberItemRender, "xianmengInformationPanel", "memberList/row");
JADE_FIELDS(XianmengLeaderHeadRender, "xianmengInformationPanel", "leaderList/head");

/// The hero's guild: its details and notice, the leaders, the members, and what the hero's post allows.
class XianmengInformationPanel final : public PanelOf<XianmengInformationPanelFields> {
public:
    static constexpr Vec3 MEMBER_LIST_TOP_POS{-9, -77, 0};
    static constexpr int CHANGE_NOTICE_NEED_OPEN_SERVER_DAY = 2;
    /// One highlighted row at a time.
    static constexpr int MEMBER_TOGGLE_GROUP = 1000;

    void UpdateXianmengInfomation();
    void UpdateMemberList();

private:
    std::string getUIResource() override;
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override { setPosition(0, 0); }

    void setNoticeEditable(bool editable);
    void checkPost(int post);
    void updateLeaders();
    void onSetNotice();
    void onSaveNotice();
    void onOpenSetPanel();
    void onSelectedCondition(const Ref<Toggle>& toggle);
    void onLevelLimiteDeselect();
    void onSaveSetPanel();
    void onInvitePlayer();
    void onOut();
    void onOpenMenu(const Ref<XianmengMemberInfomation>& member);

    Ref<Tabbar> setPanelCheckBoxs;
    std::map<size_t, Ref<XianmengMemberItemRender>> renders;
    std::map<size_t, Ref<XianmengLeaderHeadRender>> leaders;
    // Owned here through unique_ptr: a slot is destroyed with its entry or with the panel.
    std::map<size_t, std::unique_ptr<TextureSlot>> heads_;
};

/// Sorting and the texts of the member rows.
namespace XianmengMembers {
/// Online first, then by post from the leader down, then the lower level first.
bool sortMember(const XianmengMemberInfomation& a, const XianmengMemberInfomation& b);
/// "在线", or how long ago the member left, in hours, days or months.
std::string lastLogin(const XianmengMemberInfomation& member, const std::string& colour, int64_t nowMs);
/// The join value that the settings make, or none while the level is no number.
std::optional<int32_t> joinSetting(bool levelLimited, bool closed, std::string_view level);
// XianmengLogic::mayJoin reads the level back as the last three digits of the join value, so a
// level of 1000 or more would count there as a VIP requirement.
int32_t clampLevel(std::string_view typed);
}  // namespace XianmengMembers

}  // namespace jade
