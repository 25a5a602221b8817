#pragma once

#include <map>

#include "ui/controls/page_turn_render.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/controls/table.h"
#include "widgets/controls/text_input.h"
#include "widgets/controls/toggle.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace jade {

class XianmengInfomation;

/// One guild of a page.
struct XianmengJoinItemRender : Fields {
    Field<Label> txtRanking{this, "txtRanking"};
    Field<Label> txtName{this, "txtName"};
    Field<Label> txtLevel{this, "txtLevel"};
    Field<Label> txtLeaderName{this, "txtLeaderName"};
    Field<Label> txtCount{this, "txtCount"};
    Field<Label> txtPowerFight{this, "txtPowerFight"};
    Field<Widget> bg{this, "bg"};
    /// Only the join panel's rows have it.
    OptionalField<Button> btnJoin{this, "btnJoin"};
    int64_t guildID = 0;

    /// The index in the whole list, which decides the stripe.
    void SetData(const XianmengInfomation* guild, size_t index);
};

struct XianmengListPanelFields : Fields {
    Field<Table> list{this, "list"};
    Field<PageTurnRender> pageTurnRender{this, "pageTurn"};
};
JADE_FIELDS(XianmengListPanelFields, "xianmengListPanel");

struct XianmengJoinPanelFields : Fields {
    Field<Table> list{this, "list"};
    Field<Toggle> checkBoxAutoJoinList{this, "checkBoxAutoJoinList"};
    Field<Button> btnOpenCreate{this, "btnOpenCreate"};
    Field<Button> btnAutoJoin{this, "btnAutoJoin"};
    Field<Node> createPanel{this, "createPanel"};
    Field<Button> btnCloseCreate{this, "btnCloseCreate"};
    Field<TextInput> inputTxtName{this, "inputTxtName"};
    Field<Label> txtCost{this, "txtCost"};
    Field<Node> txtTipsOfCreateForFree{this, "txtTipsOfCreateForFree"};
    Field<Button> btnCreate{this, "btnCreate"};
    Field<PageTurnRender> pageTurnRender{this, "pageTurn"};
};
JADE_FIELDS(XianmengJoinPanelFields, "xianmengJoinPanel");
JADE_FIELDS(XianmengJoinItemRender, "xianmengJoinPanel", "list/row");

/// What the two pagers share: seven guilds a page of the guild logic's list, which the server fills page by page.
class XianmengGuildPages {
protected:
    static constexpr int MAXITEMRENDER = 7;

    void showPage(CoreUI& panel, Table& table, PageTurnRender& pager, bool withJoin);
    void askFirstPage();
    /// Whether the next page was drawn from what is held; otherwise it has been asked for.
    void turnNext(CoreUI& panel, Table& table, PageTurnRender& pager, bool withJoin);
    void turnPrevious(CoreUI& panel, Table& table, PageTurnRender& pager, bool withJoin);
    virtual void onJoin(int64_t /*guildID*/) {}

    int currentPage = 1;
    int totalPageCount = 1;
    std::map<size_t, Ref<XianmengJoinItemRender>> renders;

public:
    virtual ~XianmengGuildPages() = default;
};

/// The guilds of all camps, for a member.
class XianmengListPanel final : public PanelOf<XianmengListPanelFields>, XianmengGuildPages {
public:
    void UpdateList();

private:
    std::string getUIResource() override;
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override { setPosition(0, 0); }
};

/// The guilds of the hero's camp, with joining and founding, for a hero without a guild.
class XianmengJoinPanel final : public PanelOf<XianmengJoinPanelFields>, XianmengGuildPages {
public:
    void UpdateList();

private:
    std::string getUIResource() override;
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override { setPosition(0, 0); }
    void onJoin(int64_t guildID) override;
    void onAutoJoin();
    void onOpenCreatePanel();
    /// The price that founding asks now, which a page of guilds may change while the form is open.
    void showCreateCost();
    void onCreate();

    uint32_t playerCountry = 0;
};

}  // namespace jade
