/*
 * Shows the hero's team, the nearby teams and the nearby players in one tabbed dialog. The dialog
 * builds a panel for each tab once its widgets are ready, and opening a tab closes the others
 * first. Clicks go to TeamLogic as requests; results come back through its signals, which the
 * dialog hands to the panel that is showing. The team tab redraws from TeamLogic's current team
 * and gives each member a 3D figure. The two nearby tabs share one template that keeps the
 * answered pages by number and draws the page that the page turner points to.
 */
#include "social/team/team_dialog.h"

#include <algorithm>

#include "assets/data/my_json.h"
#include "assets/data/profession.h"
#include "core/constants/game_fun_id.h"
#include "core/constants/system_strings.h"
#include "core/text/text.h"
#include "hud/menus/menu_list.h"
#include "items/model/item_utils.h"
#include "meta/fashion/fashion_dress_utils.h"
#include "scene/animation_type.h"
#include "social/team/team_logic.h"
#include "social/team/team_strings.h"
#include "ui/controls/tabbar.h"
#include "ui/framework/dialog_header.h"
#include "ui/framework/dialog_utils.h"
#include "world/actors/role_player.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

/// Asked of the server for a tab of nearby teams or players.
constexpr int PAGE_COUNT = 7;
constexpr auto NO_TEAM_BACKGROUND = "teamDuplicate/team_bg";
/// The invite panel's kind for the hero's team.
constexpr int INVITE_INTO_TEAM = 1;
/// From a member's figure being ready to its standing over its place.
constexpr int MODEL_SETTLE_MS = 30;

// Dereferenced with no test, so TeamLogic's instance must exist before a panel is built and for as
// long as its buttons can be clicked.
TeamLogic& teams() {
    return *TeamLogic::instance;
}

std::string professionName(int32_t prof) {
    return MyJson::GetString(Profession::GetProfData(static_cast<uint32_t>(prof)), "name");
}

}  // namespace

// A member's place

void TeamMemberRender::ClearData() {
    // An empty place stays visible with just its invite button, while Hide takes the whole place
    // away. A memberId of 0 also makes the kick and menu clicks on this place do nothing.
    releaseModel();
    memberId = 0;
    memberName.clear();
    node()->setActive(true);
    btnInvite->node()->setActive(true);
    for (const Ref<Node>& part :
         std::array<Ref<Node>, 4>{txtName->node(), txtLevel->node(), leaderTag, btnClose->node()})
        part->setActive(false);
}

// Fills the place and rebuilds the figure only when it has to. Update calls this for every member
// on each team change, so a change of level alone must not reload a model.
void TeamMemberRender::SetData(const TeamMemberInfo& member, bool isLeader, bool heroLeads) {
    memberId = member.id;
    memberName = member.name;
    node()->setActive(true);
    txtName->setText(member.name);
    txtLevel->setText(formatText(TeamString::TEAM_MEMBER_LEVEL, member.level));
    // Only a leading hero sees the kick button, and not on the leader's own place, so the hero
    // cannot kick himself.
    btnClose->node()->setActive(heroLeads && !isLeader);
    leaderTag->setActive(isLeader);
    btnInvite->node()->setActive(false);
    txtName->node()->setActive(true);
    txtLevel->node()->setActive(true);
    const std::string suit = getClothIdBy(member.fashionType, member.cloth);
    const auto profession = static_cast<uint32_t>(member.prof);
    // True when there is no figure yet or when the look differs from the one recorded by
    // showMemberModel. A member who changes clothes gets a new figure; one who only gains a level
    // keeps the old one.
    if (!memberModel.entity() || modelProfession != profession || modelSuit != suit) showMemberModel(member, suit);
}

void TeamMemberRender::Hide() {
    // memberId stays as it was; the place cannot be clicked while hidden, and SetData or ClearData
    // sets the id again before it is shown.
    releaseModel();
    node()->setActive(false);
}

// Each step falls through when its table has no row. With fashionType 0 and cloth 5, the item row
// of 5 gives its "rid3d"; without such a row the result is the text "5".
std::string TeamMemberRender::getClothIdBy(int32_t fashionType, int32_t cloth) {
    if (fashionType > 0) {
        if (const Ref<Row> dress = FashionDressUtils::GetData(fashionType)) return MyJson::GetString(dress, "rid");
    }
    if (const Ref<Row> item = ItemUtils::GetItemData(cloth)) return MyJson::GetString(item, "rid3d");
    return toText(cloth);
}

void TeamMemberRender::showMemberModel(const TeamMemberInfo& member, const std::string& suit) {
    // Must come before the look is recorded below, because releasing also resets modelProfession
    // and modelSuit.
    releaseModel();
    const Ref<RolePlayer> model = RolePlayer::Request();
    model->id = member.id;
    model->profession = static_cast<uint32_t>(member.prof);
    model->fashionDressTypeID = toText(member.fashionType);
    model->suit = suit;
    modelProfession = model->profession;
    modelSuit = suit;
    // Stood at its place once it can stand, after the dialog has taken its own.
    model->AddListener(EntityEvent::ANIMATION_READY,
                       {this, [this] {
                            // The figure is read back from memberModel instead of being captured,
                            // so the listener holds no reference to the figure that it hangs on,
                            // and a figure released meanwhile is simply skipped.
                            if (const Ref<Entity> figure = memberModel.entity())
                                figure->PlayAction(AnimationType::STAND);
                            timerTaskId.setTimeout({this, [this] { memberModel.place(); }}, MODEL_SETTLE_MS);
                        }});
    memberModel.show(model, roleRootPosition, {.scale = Profession::MODEL_SCALE(model->profession)});
}

// Shared by ClearData, Hide, the rebuild and destruction. The timer is stopped first, or a delayed
// place() could still run after its figure is gone. Resetting the recorded look makes the next
// SetData build a new figure.
void TeamMemberRender::releaseModel() {
    timerTaskId.clear();
    memberModel.release();
    modelProfession = 0;
    modelSuit.clear();
}

// My team

TeamMyTeamPanel::TeamMyTeamPanel(Ref<TeamMyTeamPanelFields> fields) : viewData_(std::move(fields)) {
    // The cells are bound once and refilled many times, so the handlers read memberId at the
    // click, not now. They hold a Handle and test it, so a click that finds no cell does nothing.
    for (const Ref<TeamMemberRender>& cell : viewData_->memberRenders) {
        cell->ClearData();
        cell->btnInvite->onClick.connect(this, [this] { onInvite(); });
        cell->btnClose->onClick.connect(this, [cell = Handle<TeamMemberRender>(cell)] {
            if (cell && cell->memberId) teams().KickoutMember(cell->memberId);
        });
        cell->node()->get<Button>()->onClick.connect(this, [this, cell = Handle<TeamMemberRender>(cell)] {
            if (cell && cell->memberId) onShowMenuList(cell->memberId, cell->memberName);
        });
    }
    viewData_->btnCreateTeam->onClick.connect(this, [] { teams().CreateTeam(0); });
    viewData_->btnLeaveTeam->onClick.connect(this, [] {
        if (teams().myTeam()) teams().LeaveTeam();
    });
    // "Auto agree" maps to TeamLogic's autoApply and "auto join" to its autoInvite.
    // refreshCheckBox reads the same two values back and must keep this pairing.
    viewData_->checkBoxAutoAgree->onChange.connect(
        this, [](const Ref<Toggle>& toggle) { teams().setAutoApply(toggle->value()); });
    viewData_->checkBoxAutoJoin->onChange.connect(
        this, [](const Ref<Toggle>& toggle) { teams().setAutoInvite(toggle->value()); });
}

bool TeamMyTeamPanel::isOpen() const {
    return viewData_->node()->activeSelf();
}

void TeamMyTeamPanel::Open() {
    // The background is loaded at each opening because Close gives it up. It may arrive after the
    // panel is drawn; if the load yields no texture, the widget is left as it is.
    background_.load(NO_TEAM_BACKGROUND, TEXTURE_TYPE::NORMAL, {this, [this](const Ref<Texture>& texture) {
                                                                    if (texture)
                                                                        viewData_->noTeamTipBg->setMainTexture(texture);
                                                                }});
    viewData_->node()->setActive(true);
    Update();
    refreshCheckBox();
}

// Lets go of what the tab holds while it shows: the background and the members' figures. The
// widget is emptied along with the slot, so it does not go on pointing to the cleared texture.
void TeamMyTeamPanel::Close() {
    viewData_->node()->setActive(false);
    background_.clear();
    viewData_->noTeamTipBg->setMainTexture(nullptr);
    for (const Ref<TeamMemberRender>& cell : viewData_->memberRenders) cell->Hide();
}

void TeamMyTeamPanel::refreshCheckBox() {
    // Set silently, so that showing the stored choice does not fire onChange and write it back to
    // TeamLogic.
    viewData_->checkBoxAutoAgree->setValueSilently(teams().autoApply());
    viewData_->checkBoxAutoJoin->setValueSilently(teams().autoInvite());
}

// Without a team every place is hidden and the create button and tip show instead. With a team the
// places beyond its members turn into invite places: two members in four places give two filled
// and two empty ones.
void TeamMyTeamPanel::Update() {
    const Ref<TeamInfoAction> team = teams().myTeam();
    viewData_->memberList->node()->setActive(static_cast<bool>(team));
    viewData_->btnLeaveTeam->node()->setActive(static_cast<bool>(team));
    viewData_->btnCreateTeam->node()->setActive(!team);
    viewData_->noTeamTip->setActive(!team);
    if (!team) {
        for (const Ref<TeamMemberRender>& cell : viewData_->memberRenders) cell->Hide();
        return;
    }
    // The team logic's own list: the leader first, the others as they were.
    std::stable_partition(team->infos.begin(), team->infos.end(),
                          [&](const Ref<TeamMemberInfo>& member) { return member->id == team->leaderid; });
    const bool heroLeads = team->leaderid == GameMain::playerInfo->id;
    for (size_t i = 0; i < viewData_->memberRenders.size(); ++i) {
        const Ref<TeamMemberRender>& cell = viewData_->memberRenders[i];
        if (i < team->infos.size()) {
            cell->SetData(*team->infos[i], team->infos[i]->id == team->leaderid, heroLeads);
        } else {
            cell->ClearData();
        }
    }
    // Laid out last, once it is settled which places are active.
    viewData_->memberList->Reposition();
}

void TeamMyTeamPanel::onInvite() {
    DialogUtils::OpenPanel(GameFunID::TEAM_INVITE_FRIEND, nullptr, nullptr, INVITE_INTO_TEAM);
}

void TeamMyTeamPanel::onShowMenuList(uint64_t memberID, const std::string& name) {
    // The hero's own place opens no menu.
    if (memberID != GameMain::playerInfo->id) MenuList::Show(MENULIST_MODE_TEAM_IN, memberID, name, 0, 0);
}

// Nearby teams and players

void TeamNearTeamRender::SetData(const TeamListInfo& team) {
    id = team.id;
    txtLeaderName->setText(team.name);
    txtLevel->setText(toText(team.level));
    txtMemberCount->setText(formatText(SystemStrings::AMOUNT_STRING_MODEL, team.num, TeamConst::MAX_MEMBER_COUNT));
    txtFightPower->setText(toText(team.power));
    btnApply->node()->setActive(true);
    node()->setActive(true);
}

void TeamNearPlayerRender::SetData(const TeamUserListInfo& player) {
    id = player.id;
    txtName->setText(player.name);
    txtLevel->setText(toText(player.level));
    txtProfession->setText(professionName(player.prof));
    txtFightPower->setText(toText(player.power));
    btnInvite->node()->setActive(true);
    btnInvited->setActive(false);
    node()->setActive(true);
}

template <class PanelFields, class Page>
TeamNearPanel<PanelFields, Page>::TeamNearPanel(Ref<PanelFields> fields) : viewData_(std::move(fields)) {
    for (size_t i = 0; i < viewData_->renderList.size(); ++i) {
        const auto& cell = viewData_->renderList[i];
        // Every other row has a background.
        cell->bg->setActive(i % 2 == 0);
        Ref<Button> button;
        // The two row types name their action button differently, so the page type decides at
        // compile time which one is bound.
        if constexpr (std::is_same_v<Page, TeamListAction>) {
            button = cell->btnApply;
        } else {
            button = cell->btnInvite;
        }
        using Cell = std::remove_cvref_t<decltype(*cell)>;
        // An id of 0 marks a row without data. clicked is virtual and is reached only from a
        // click, after construction, so the derived panel's version runs: joining a team or
        // inviting a player.
        button->onClick.connect(this, [this, cell = Handle<Cell>(cell)] {
            if (cell && cell->id) clicked(cell->id);
        });
        cell->node()->setActive(false);
    }
    viewData_->btnCreateTeam->onClick.connect(this, [] { teams().CreateTeam(0); });
    viewData_->btnUpdate->onClick.connect(this, [this] { UpdateList(); });
    // UpdateList takes the page number from the turner, so the turner has to have moved its page
    // before it calls these. The old rows stay on screen until a redraw.
    viewData_->pageTurnRender->onClickPrevHandler = {this, [this] { UpdateList(); }};
    viewData_->pageTurnRender->onClickNextHandler = {this, [this] { UpdateList(); }};
}

template <class PanelFields, class Page>
bool TeamNearPanel<PanelFields, Page>::isOpen() const {
    return viewData_->node()->activeSelf();
}

// Starts afresh: page 1 of 1 and nothing kept, so Update blanks all rows until the answer to the
// query arrives. Clearing after the query could throw away an answer that came at once.
template <class PanelFields, class Page>
void TeamNearPanel<PanelFields, Page>::Open() {
    viewData_->node()->setActive(true);
    viewData_->pageTurnRender->SetPageInfo(1, 1);
    teams_.clear();
    Update();
    query(1);
}

template <class PanelFields, class Page>
void TeamNearPanel<PanelFields, Page>::Close() {
    viewData_->node()->setActive(false);
}

template <class PanelFields, class Page>
void TeamNearPanel<PanelFields, Page>::UpdateList() {
    query(viewData_->pageTurnRender->currentPage());
}

// Takes one answered page. The turner is set before Update, which looks up the page by the
// turner's current number.
template <class PanelFields, class Page>
void TeamNearPanel<PanelFields, Page>::OnPage(const Page& page) {
    // An empty page of players keeps what was there; an empty page of teams is a page.
    const bool keeps = std::is_same_v<Page, TeamListAction> || page.num > 0;
    if (keeps) teams_[page.page] = page;
    // A flag of 1 or more adds one page to those kept. With pages 1 and 2 kept, an answer for page
    // 2 with flag 1 gives 3 and with flag 0 gives 2. An empty first page of players keeps nothing,
    // and the maximum below still gives 1.
    const int total = static_cast<int>(teams_.size()) + (page.flag >= 1 ? 1 : 0);
    viewData_->pageTurnRender->SetPageInfo(page.page, std::max(total, 1));
    Update();
}

// Rows without an entry get id 0 as well as being hidden, so an old id cannot be acted on. A page
// that is not kept blanks them all.
template <class PanelFields, class Page>
void TeamNearPanel<PanelFields, Page>::Update() {
    const auto found = teams_.find(viewData_->pageTurnRender->currentPage());
    for (size_t i = 0; i < viewData_->renderList.size(); ++i) {
        const auto& cell = viewData_->renderList[i];
        if (found != teams_.end() && i < found->second.infos.size()) {
            cell->SetData(found->second.infos[i]);
        } else {
            cell->id = 0;
            cell->node()->setActive(false);
        }
    }
}

// The template's bodies are in this source, so each pair of types in use is instantiated here.
// Another kind of nearby panel needs its own line, or its members will not link.
template class TeamNearPanel<TeamNearTeamPanelFields, TeamListAction>;
template class TeamNearPanel<TeamNearPlayerPanelFields, TeamUserListAction>;

void TeamNearTeamPanel::query(int page) {
    teams().QueryTeamList(page, PAGE_COUNT);
}

void TeamNearTeamPanel::clicked(uint64_t teamID) {
    teams().JoinTeam(teamID);
}

void TeamNearPlayerPanel::query(int page) {
    teams().QueryTeamUserList(page, PAGE_COUNT);
}

void TeamNearPlayerPanel::clicked(uint64_t playerID) {
    teams().Invite(playerID);
}

// The dialog

void TeamDialog::init() {
    DialogBase::init();
    originalFunID = GameFunID::TEAM_MY_TEAM;
    dialogType = DIALOG_TYPE::FULL_SCREEN;
    isNeedAtlas = true;
    disposesOnClose = true;
}

void TeamDialog::onUIReady() {
    useHeader(fields->dialogHeader)->SetBtnQuestionActive(false);
    // The order of the tabs sets the indexes used by onOpened, onSelectTabLeft and RefreshData: 0
    // my team, 1 nearby teams, 2 nearby players. Change them together.
    tabLeft_ = make<Tabbar>(std::vector<Ref<Toggle>>{fields->tabMyTeam, fields->tabNearTeam, fields->tabNearPlayer}, 0);
    tabLeft_->selectHandler = {this, [this](const Ref<Toggle>&) { onSelectTabLeft(); }};
    // The panels are made before the signals are connected, since the handlers below use the
    // nearby panels without testing them for null.
    myTeamPanel_ = make<TeamMyTeamPanel>(fields->myTeamPanel);
    nearTeamPanel_ = make<TeamNearTeamPanel>(fields->nearTeamPanel);
    nearPlayerPanel_ = make<TeamNearPlayerPanel>(fields->nearPlayerPanel);
    TeamLogic& logic = teams();
    logic.teamChanged.connect(this, [this] { UpdateTeamList(); });
    logic.refreshRequested.connect(this, [this] { RefreshData(); });
    // Stale lists are asked for again, but only for the tab that shows; the others ask anew when
    // they open.
    logic.nearbyStale.connect(this, [this] {
        if (!isOpened) return;
        if (nearTeamPanel_->isOpen()) nearTeamPanel_->UpdateList();
        if (nearPlayerPanel_->isOpen()) nearPlayerPanel_->UpdateList();
    });
    // An answer that arrives after the tab was left is dropped. Reopening the tab clears its pages
    // and asks again, so nothing is lost.
    logic.teamListArrived.connect(this, [this](const TeamListAction& page) {
        if (isOpened && nearTeamPanel_->isOpen()) nearTeamPanel_->OnPage(page);
    });
    logic.userListArrived.connect(this, [this](const TeamUserListAction& page) {
        if (isOpened && nearPlayerPanel_->isOpen()) nearPlayerPanel_->OnPage(page);
    });
}

void TeamDialog::onOpened() {
    // The function id that opened the dialog picks the tab; any id other than the two nearby ones
    // leads to my team.
    const int tab = funID == GameFunID::TEAM_NEAR_PLAYER ? 2 : funID == GameFunID::TEAM_NEAR_TEAM ? 1 : 0;
    tabLeft_->SetSelectedIndex(tab);
    // Called directly, so the panel opens without depending on the tab bar to report the
    // selection.
    onSelectTabLeft();
}

void TeamDialog::onClosed() {
    myTeamPanel_->Close();
    TeamLogic::instance->teamChanged.disconnectAll(this);
}

void TeamDialog::HideAllPanel() {
    myTeamPanel_->Close();
    nearTeamPanel_->Close();
    nearPlayerPanel_->Close();
}

void TeamDialog::onSelectTabLeft() {
    // Closing everything first leaves exactly one panel open. Selecting the current tab again
    // therefore reloads it from the start.
    HideAllPanel();
    switch (tabLeft_->selectedIndex) {
        case 1: return nearTeamPanel_->Open();
        case 2: return nearPlayerPanel_->Open();
        default: return myTeamPanel_->Open();
    }
}

// Redraws the tab from data already held and sends no request, unlike the nearbyStale handler. It
// is public, so it tests tabLeft_ in case it is called before the widgets are ready.
void TeamDialog::RefreshData() {
    if (!isOpened || !tabLeft_) return;
    switch (tabLeft_->selectedIndex) {
        case 1: return nearTeamPanel_->Update();
        case 2: return nearPlayerPanel_->Update();
        default: return UpdateTeamList();
    }
}

void TeamDialog::UpdateTeamList() {
    if (isOpened && myTeamPanel_ && myTeamPanel_->isOpen()) myTeamPanel_->Update();
}

}  // namespace jade
