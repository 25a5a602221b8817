/*
 * Runs the rank dialog: a column of tabs, a list shown through three page nodes that are used in
 * turn, and a detail panel for the chosen player. Choosing a tab empties the list and opens the
 * panel; the entries then arrive in parts through UpdateRankData and are drawn once enough are
 * there. A click on a row comes back through rankChoiceRenderCallBack, which marks the row and
 * asks the panel for its player. Drags and turnPageTo change currentPage and move the page nodes.
 * What is drawn follows from rankID, choiceType, currentPage, rankInfos and selectedRank together.
 */
#include "meta/rankings/rank_dialog.h"

#include "core/constants/game_fun_id.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "hud/menus/menu_list.h"
#include "meta/rankings/rank_const.h"
#include "meta/rankings/rank_logic.h"
#include "meta/rankings/rank_panels.h"
#include "meta/rankings/rank_strings.h"
#include "modes/treasure_cave/treasure_cave_logic.h"
#include "ui/controls/tabbar.h"
#include "ui/framework/dialog_header.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/controls/spring_panel.h"
#include "widgets/input/pointer_listener.h"

namespace jade {
namespace {

using RankStrings::RANK_STRINGS;

constexpr float SPRING_STRENGTH = 8;
/// A drag shorter than this keeps the page.
constexpr float LEAST_DRAG = 10;
constexpr float PAGE_SELECT_DURATION = 0.3f;
// Positions in pages_, not fixed nodes: turning a page changes which node is in which position.
constexpr int TOP = 0, MIDDLE = 1, BOTTOM = 2;
constexpr std::array PAGE_NAMES{"rankPage", "rankPage1", "rankPage2"};
/// The tabs below the column's first view, and how many tabs each scrolls it.
constexpr std::array<std::pair<int, int>, 4> LOWER_TABS{{{GameFunID::RANK_XIANMENG, 1},
                                                         {GameFunID::RANK_GEM, 2},
                                                         {GameFunID::RANK_EXP_TREASURECAVE, 3},
                                                         {GameFunID::RANK_MONEY_TREASURECAVE, 4}}};

// These two lists have no panel of their own and use the one of the fight power list.
bool isTreasureCave(int listID) {
    return listID == RankConst::RANK_EXP_TREASURECAVE || listID == RankConst::RANK_MONEY_TREASURECAVE;
}

}  // namespace

void RankDialog::init() {
    DialogBase::init();
    dialogType = DIALOG_TYPE::FULL_SCREEN;
    isNeedAtlas = true;
}

// Must keep the order of RankConst::TABS, since a position found in one is used in the other:
// togGem at index 9 stands for the gem list at index 9.
std::vector<Ref<Toggle>> RankDialog::togglesLeft() const {
    return {fields->togFightPower, fields->togEquip, fields->togGodWeapon,       fields->togPet,
            fields->togRide,       fields->togWing,  fields->togHallows,         fields->togFashionDress,
            fields->togXianmeng,   fields->togGem,   fields->togExpTreasureCave, fields->togMoneyTreasure};
}

void RankDialog::onUIReady() {
    tabLeft_ = make<Tabbar>(togglesLeft(), 0);
    useHeader(fields->dialogHeader)->SetBtnQuestionActive(false);
    // The resting places of the tab column and, below, of the middle page are noted before
    // anything moves them; later resets start from them.
    togScPos_ = fields->togScrollView->node()->localPosition();
    tabLeft_->selectHandler = {this, &RankDialog::onSelectTabLeft};
    for (size_t k = 0; k < pages_.size(); ++k) pages_[k] = fields->scrollView->node()->at(PAGE_NAMES[k]);
    pageHome_ = pages_[MIDDLE]->localPosition();
    ScrollView& list = *fields->scrollView;
    // The dialog springs to a whole page itself after a drag, so the view's own momentum and
    // clamping are turned off.
    list.momentum = false;
    list.restrictWithinPanel = false;
    list.onDragStarted.connect(this, &RankDialog::onDragStarted);
    list.onDragFinished.connect(this, &RankDialog::onDragFinished);
}

void RankDialog::onOpened() {
    // The list sizes are kept for one opening only and asked again at the next.
    rankItemCount_.clear();
    const std::vector<Ref<Toggle>> toggles = togglesLeft();
    // Stays -1 when funID belongs to no tab, and the tab selected before is then kept.
    int wanted = -1;
    if (funID == GameFunID::RANK_BASE) wanted = 0;
    for (size_t k = 0; k < RankConst::TABS.size(); ++k) {
        if (RankConst::TABS[k].funID == funID) wanted = static_cast<int>(k);
    }
    fields->scrollView->stop();
    fields->togScrollView->stop();
    fields->togScrollView->node()->setLocalPosition(togScPos_);
    // Scrolls the column so that a lower tab comes into view: the gem tab moves it by two units
    // from its resting place.
    for (const auto& [lowerFunID, tabs] : LOWER_TABS) {
        if (lowerFunID == funID) fields->togScrollView->node()->setLocalPosition(togScPos_ + unitPos * float(tabs));
    }
    const Ref<Toggle> chosen = wanted >= 0 ? toggles[static_cast<size_t>(wanted)] : tabLeft_->selectedItem;
    // The bar reports only a change, so the tab that is on already is chosen here.
    if (!chosen || chosen->value()) {
        onSelectTabLeft(chosen ? chosen : toggles.front());
    } else {
        tabLeft_->SetSelectedItem(chosen);
    }
}

void RankDialog::onSelectTabLeft(const Ref<Toggle>& toggle) {
    const std::vector<Ref<Toggle>> toggles = togglesLeft();
    const auto found = std::ranges::find(toggles, toggle);
    if (found == toggles.end()) return;
    const RankConst::Tab& tab = RankConst::TABS[static_cast<size_t>(found - toggles.begin())];
    for (size_t k = 0; k < toggles.size(); ++k) {
        const bool isChosen = toggles[k] == toggle;
        toggles[k]->node()->at<Label>("TxtName")->setText(
            formatText(RankConst::nameColor[isChosen ? 0 : 1], RankConst::TABS[k].name));
    }
    rankID = tab.rankID;
    funID = tab.funID;
    RankLogic& logic = *RankLogic::instance;
    // Three lists share the fight power panel, so changing between them may find it open already.
    const bool sharesFightPower = tab.rankID == RankConst::RANK_FIGHT_POWER_ID || isTreasureCave(tab.rankID);
    const int panelID = sharesFightPower ? GameFunID::RANK_FIGHT_POWER : tab.funID;
    // Looked up before OpenPanel below, because what counts is whether the panel was open until
    // now.
    const Ref<CoreUI> shown = UIMgr::GetPanel(panelID);
    if (sharesFightPower && shown && shown->isOpened) {
        // An open panel asks nothing, so the new list is asked here.
        if (tab.rankID == RankConst::RANK_EXP_TREASURECAVE) {
            TreasureCaveLogic::Instance->QueryTreasureCaveExpRank();
        } else if (tab.rankID == RankConst::RANK_MONEY_TREASURECAVE) {
            TreasureCaveLogic::Instance->QueryTreasureCaveMoneyRank();
        }
        logic.QueryMyRank(rankID, logic.CrossServerAct);
        if (!isTreasureCave(tab.rankID)) logic.QueryRankDialogData(rankID);
    }
    DialogUtils::OpenPanel(panelID, fields->frontPanel, this, Value(int32_t{rankID}));
    const int position = toggle->node()->parent() ? toggle->node()->siblingIndex() : -1;
    if (getChoiceTypeByTab_) choiceType = getChoiceTypeByTab_.ask<int32_t>(choiceType, position);
    setTotalPageNum(lastPageOf(getRankItemCount(choiceType)));
    // The old entries go before the pages are filled, so the rows show empty places until the new
    // list arrives.
    rankInfos.clear();
    resetFirstPage();
    fillPages();
}

// Asks the callback once for a key and answers from the map after that, even when the size was 0.
int RankDialog::getRankItemCount(int key) {
    if (const auto known = rankItemCount_.find(key); known != rankItemCount_.end()) return known->second;
    const int size = getRankCount_.ask<int32_t>(0, key);
    rankItemCount_[key] = size;
    return size;
}

void RankDialog::resetFirstPage() {
    currentPage = 0;
    ScrollView& list = *fields->scrollView;
    list.stop();
    // The spring's target and the position set below are the same place, so the spring has no
    // distance left to cover.
    SpringPanel::Begin(list.node(), {list.home(), list.node()->localPosition().z}, SPRING_STRENGTH);
    list.node()->setLocalPosition({list.home(), list.node()->localPosition().z});
    // Finds the nodes by name again, which undoes the rotation that page turns have left in
    // pages_.
    pages_ = {list.node()->at(PAGE_NAMES[TOP]), list.node()->at(PAGE_NAMES[MIDDLE]),
              list.node()->at(PAGE_NAMES[BOTTOM])};
    pages_[TOP]->setLocalPosition(pageHome_ + Vec3(0, pageHeight, 0));
    pages_[TOP]->setActive(false);
    pages_[MIDDLE]->setLocalPosition(pageHome_);
    pages_[BOTTOM]->setLocalPosition(pageHome_ - Vec3(0, pageHeight, 0));
    pages_[MIDDLE]->setActive(true);
    pages_[BOTTOM]->setActive(true);
    selectedRender_ = nullptr;
    // 0 means that no place is chosen, and lets fillPage choose the first entry once the list is
    // there.
    selectedRank = 0;
}

void RankDialog::fillPages() {
    fillPage(pages_[TOP], currentPage - 1);
    fillPage(pages_[MIDDLE], currentPage);
    fillPage(pages_[BOTTOM], currentPage + 1);
}

// Pages count from 0 and TotalPageNum is the last one, so both neighbours of the current page may
// fall outside and are then hidden. The rows get new renders at each filling, and the chosen one
// is found again by its place number.
void RankDialog::fillPage(const Ref<Node>& page, int p) {
    if (p < 0 || p > TotalPageNum()) {
        page->setActive(false);
        return;
    }
    page->setActive(true);
    const RankChoiceRender::Handler handler{this, &RankDialog::rankChoiceRenderCallBack};
    std::vector<Ref<RankChoiceRender>>& rows = renders_[page.get()];
    rows.clear();
    const int size = getRankItemCount(choiceType);
    for (int i = 0; i < page->childCount() && i < onePageDataNum; ++i) {
        const Ref<Node> row = page->child(i);
        const Ref<RankChoiceRender> render = rows.emplace_back(make<RankChoiceRender>());
        render->InitFields(row);
        // The index in the whole list. Were a page 5 rows long, row 3 of page 2 would be entry 13,
        // which is place 14. An index below the received entries shows an entry, one below the
        // list size an empty place, and a higher one hides the row.
        const int n = p * onePageDataNum + i;
        if (n < static_cast<int>(rankInfos.size())) {
            row->setActive(true);
            const RankInfo& entry = rankInfos[static_cast<size_t>(n)];
            render->SetData(entry, handler, rankID);
            render->setHighlight(false);
            // Chooses the first place by itself as if it were clicked. The highlight has to be
            // cleared before this, since a row marked as clicked ignores the call.
            if (n == 0 && selectedRank == 0) render->OnClickQueryPlayerInfo();
            if (selectedRank == entry.rankNo) selectRender(render, entry.rankNo);
        } else if (n < size) {
            row->setActive(true);
            // The place number is passed as the list id too. Places stay below the tabs' ids,
            // which start at 101, and that is how the callback recognises an empty place.
            render->SetNullData(n + 1, handler, n + 1);
            render->setHighlight(false);
            if (render->getRankID() == selectedRank) selectRender(render, n + 1);
        } else {
            row->setActive(false);
        }
    }
}

// Keeps one row lit: the row lit before is cleared first, so choosing the same row again still
// leaves it lit.
void RankDialog::selectRender(const Ref<RankChoiceRender>& render, int rank) {
    if (selectedRender_) selectedRender_->setHighlight(false);
    render->setHighlight(true);
    selectedRender_ = render;
    selectedRank = rank;
}

void RankDialog::onDragStarted() {
    hasResetPosition_ = true;
    dragStartPosY_ = fields->scrollView->node()->localPosition().y;
}

void RankDialog::onDragFinished() {
    if (!hasResetPosition_) return;
    hasResetPosition_ = false;
    const float endY = fields->scrollView->node()->localPosition().y;
    int page = currentPage;
    // The list moves up to reach later pages: a start at 0 and an end at 25 go to the next page,
    // while an end at 6 stays and springs back. The first and last pages limit the result.
    if (std::abs(endY - dragStartPosY_) >= LEAST_DRAG) {
        page = dragStartPosY_ > endY ? std::max(currentPage - 1, 0) : std::min(currentPage + 1, TotalPageNum());
    }
    const int old = currentPage;
    currentPage = page;
    springTo(page, page - old);
}

void RankDialog::turnPageTo(int page) {
    const int old = currentPage;
    currentPage = page;
    springTo(page, page - old);
}

// Page 0 rests at the list's home, and each further page is one page height higher, so page 2 is
// at home plus two heights. currentPage must be set already, because moveContainers fills the
// nodes from it.
void RankDialog::springTo(int page, int step) {
    ScrollView& list = *fields->scrollView;
    list.stop();
    const Vec3 target{list.home() + Vec2(0, pageHeight * static_cast<float>(page)), list.node()->localPosition().z};
    const Ref<SpringPanel> spring = SpringPanel::Begin(list.node(), target, SPRING_STRENGTH);
    spring->onFinished.connect(this, [this] { hasResetPosition_ = true; });
    moveContainers(step);
}

void RankDialog::moveContainers(int step) {
    // Moves an outer node past the other two. With a height of 100 the nodes are at 100, 0 and
    // -100; a step forward takes the top one to -200, just below the bottom one, and the roles in
    // pages_ shift to match.
    const Vec3 wrap{0, 3 * pageHeight, 0};
    if (step == -1) {
        const Ref<Node> moved = pages_[BOTTOM];
        moved->setLocalPosition(moved->localPosition() + wrap);
        pages_ = {moved, pages_[TOP], pages_[MIDDLE]};
        moved->setActive(currentPage != 0);
    } else if (step == 1) {
        const Ref<Node> moved = pages_[TOP];
        moved->setLocalPosition(moved->localPosition() - wrap);
        pages_ = {pages_[MIDDLE], pages_[BOTTOM], moved};
        moved->setActive(currentPage != TotalPageNum());
    } else if (step == 0) {
        return;
    }
    fillPages();
}

void RankDialog::UpdateRankData(int type, const std::vector<RankInfo>& data, int totalNum) {
    // A page of a list that is no longer shown would mix two lists.
    if (type != rankID) return;
    // Every asking starts at the first place, and the pages come in the order asked: one from there begins the list
    // again, so that the late pages of an earlier asking of this list do not stay ahead of the places asked anew.
    if (!data.empty() && data.front().rankNo == 1) rankInfos.clear();
    totalNums = totalNum;
    choiceType = type;
    rankInfos.insert(rankInfos.end(), data.begin(), data.end());
    const int size = getRankItemCount(type);
    const int received = static_cast<int>(rankInfos.size());
    // Waits for the whole list. With a size of 50, a total of 23 is drawn when 23 entries are in,
    // and a total of 80 when 50 are in. An empty list with a total of 0 is drawn at once, as empty
    // places.
    if (received != totalNums && received != size) return;
    setTotalPageNum(lastPageOf(size));
    fillPages();
}

// A rank of 0 is shown as not ranked and a score of 0 as no data. The caption is fight power
// unless the type is a treasure cave or guild fight power list.
void RankDialog::UpdateMyRank(int64_t type, int64_t rank, int64_t score) {
    fields->txtMyRank->setText(rank != 0 ? formatText(RANK_STRINGS[RankStrings::RANK_NUMBER], rank)
                                         : std::string(RANK_STRINGS[RankStrings::NOT_RANKED]));
    size_t caption = RankStrings::MY_FIGHT_POWER;
    if (isTreasureCave(static_cast<int>(type))) caption = RankStrings::MY_FLOORS;
    if (type == RankLogic::RANK_TYPE_GANG_FIGHTPOWER) caption = RankStrings::MY_GUILD_FIGHT_POWER;
    fields->txtMyFightPower->setText(RANK_STRINGS[caption]);
    fields->txtMyFightPowerValue->setText(score != 0 ? std::to_string(score)
                                                     : std::string(RANK_STRINGS[RankStrings::NO_DATA]));
}

// Takes the hero's own place from the entries received rather than from an answer of its own, so
// it is right only after the list has come. A hero who is not in the list is shown as not ranked.
void RankDialog::updtaeMyTreasureCaveRank() {
    const uint64_t hero = GameMain::heroId();
    const auto mine = std::ranges::find_if(rankInfos, [hero](const RankInfo& info) { return info.idKey == hero; });
    if (mine != rankInfos.end()) {
        UpdateMyRank(rankID, mine->rankNo, mine->dwData1);
    } else {
        UpdateMyRank(rankID, 0, 0);
    }
}

// Null when no tab offers the list or when its panel is not open, so callers have to test the
// result.
Ref<RankDetailPanel> RankDialog::openDetailPanel(int listID) const {
    const int panelID = listID == RankConst::RANK_FIGHT_POWER_ID || isTreasureCave(listID)
                            ? GameFunID::RANK_FIGHT_POWER
                            : (RankConst::tabOf(listID) ? RankConst::tabOf(listID)->funID : 0);
    if (panelID == 0) return nullptr;
    const Ref<CoreUI> panel = UIMgr::GetPanel(panelID);
    if (!panel || !panel->isOpened) return nullptr;
    return panel.as<RankDetailPanel>();
}

void RankDialog::rankChoiceRenderCallBack(const Ref<RankChoiceRender>& render, int idx, int listID, uint64_t playerID) {
    selectRender(render, idx);
    // A list id that no tab has comes from an empty place.
    if (!RankConst::tabOf(listID)) {
        if (rankChoiceCallBack_) rankChoiceCallBack_(static_cast<int32_t>(listID), playerID);
        // An empty place is no one's: the panel stops showing the player chosen before it.
        if (const Ref<RankDetailPanel> panel = playerID == 0 ? openDetailPanel(rankID) : nullptr) {
            panel->QueryOtherPlayerInfo(0);
        }
        return;
    }
    const Ref<RankDetailPanel> panel = openDetailPanel(listID);
    if (!panel) return;
    panel->QueryOtherPlayerInfo(playerID);
    if (listID == RankConst::RANK_PET_ID || listID == RankConst::RANK_EQUIP_ID) {
        // Entry idx - 1 is the chosen place only because rankInfos starts at place 1 and has no
        // gaps. The range test covers a place whose entry has not arrived, which counts as 0.
        const bool known = idx >= 1 && idx <= static_cast<int>(rankInfos.size());
        panel->updateFightPower(known ? rankInfos[static_cast<size_t>(idx - 1)].dwData1 : 0, PAGE_SELECT_DURATION);
    }
}

void RankDialog::OnOtherInfoReceived(int infoType) {
    // An answer that comes after an empty place was chosen was asked for the player chosen before it.
    if (selectedRender_ && selectedRender_->playerID == 0) return;
    if (const Ref<RankDetailPanel> panel = openDetailPanel(rankID)) panel->OnOtherInfoReceived(infoType);
}

void RankDialog::onClosed() {
    for (const RankConst::Tab& tab : RankConst::TABS) {
        // The treasure cave lists are skipped because the panel they use is closed with the fight
        // power tab.
        if (isTreasureCave(tab.rankID)) continue;
        if (const Ref<CoreUI> panel = UIMgr::GetPanel(tab.funID)) panel->CloseAndDispose();
    }
    // Drops the rows of every page node, so the next opening starts without a lit row.
    renders_.clear();
    selectedRender_ = nullptr;
    if (const Ref<MenuList> menu = MenuList::opened()) menu->Close();
}

void RankDialog::delaySetPosition() {
    setPosition(-static_cast<float>(width) / 2, static_cast<float>(height) / 2);
}

}  // namespace jade
