/*
 * Draws the paged guild list for two panels, one that only shows guilds and one that also joins
 * and founds them. Both work on the single list held by XianmengLogic: askFirstPage requests the
 * count and the first page, the answers fill that list, and UpdateList draws the current page
 * through showPage. Turning forward draws from the list when it holds enough and otherwise asks
 * for the page; turning back draws what is held. Because the list is shared, each panel clears it
 * on opening.
 */
#include "social/guild/xianmeng_join_panel.h"

#include <algorithm>
#include <cmath>

#include "assets/data/db_utils.h"
#include "core/text/text.h"
#include "social/guild/xianmeng_const.h"
#include "social/guild/xianmeng_logic.h"
#include "social/guild/xianmeng_strings.h"
#include "social/guild/xianmeng_utils.h"
#include "social/messages/message_logic.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

/// Out of sight until the table places it.
constexpr float HIDDEN_HEIGHT = 5000;
constexpr int CAMP_XIAN = 1, CAMP_YAO = 2;
/// The guild text that refuses a name of the wrong length.
constexpr size_t NAME_LENGTH_REFUSAL = 11;

// Prefers the layout with "_new" added, such as "xianmengListPanel_new", and falls back to the
// plain name when there is none. The same field struct serves both, so both layouts need the same
// node names.
std::string newestLayout(std::string_view name) {
    const std::string newer = std::string(name) + "_new";
    return DBUtils::HasUIRes(newer) ? newer : std::string(name);
}

}  // namespace

// A null guild blanks the texts and leaves guildID and the stripe as they were.
void XianmengJoinItemRender::SetData(const XianmengInfomation* guild, size_t index) {
    if (!guild) {
        for (const Ref<Label>& label :
             std::array<Ref<Label>, 6>{txtRanking, txtName, txtLevel, txtLeaderName, txtCount, txtPowerFight}) {
            label->setText("");
        }
        return;
    }
    guildID = guild->id;
    // The index runs on across pages. Page one ends with index 6, striped, and page two starts
    // with 7, unstriped, so the pattern carries on although a page has an odd number of rows.
    bg->setAlpha(index % 2 == 0 ? 1.0f : 0.0f);
    txtRanking->setText(toText(guild->position));
    const std::string name = XianmengUtils::shownText(guild->name);
    if (guild->camp == CAMP_XIAN) {
        txtName->setText(formatText(XianmengString::XIANMENG_ZHENYING_XIAN, name));
    } else if (guild->camp == CAMP_YAO) {
        txtName->setText(formatText(XianmengString::XIANMENG_ZHENYING_YAO, name));
    } else {
        // A guild of some other camp is shown by its name alone.
        txtName->setText(name);
    }
    txtLevel->setText(toText(guild->level));
    txtLeaderName->setText(XianmengUtils::shownText(guild->bossname));
    txtCount->setText(formatText("{0}/{1}", guild->member, XianmengLogic::memberCap(guild->level)));
    txtPowerFight->setText(toText(guild->fightNumber));
}

// The pages

void XianmengGuildPages::askFirstPage() {
    XianmengLogic& guild = *XianmengLogic::instance;
    guild.OnQueryAllXianmengCount();
    // Pages are counted from 0 in the request but from 1 in currentPage, which is why turnNext
    // asks for currentPage - 1.
    guild.OnQueryAllXianmengInfomatio(0, MAXITEMRENDER, 1);
}

void XianmengGuildPages::showPage(CoreUI& panel, Table& table, PageTurnRender& pager, bool withJoin) {
    XianmengLogic& guild = *XianmengLogic::instance;
    XianmengLogic::Guilds& list = guild.xianmengList;
    // This reorders the logic's own list, not a copy, so an index below is a place in the ranking.
    // Being stable, the sort keeps guilds of equal position in the order they had.
    std::ranges::stable_sort(list, [](const auto& a, const auto& b) { return a->position < b->position; });
    // An empty list is one empty page, not "1/0".
    totalPageCount =
        std::max(1, static_cast<int>(std::ceil(guild.allXianmengCount / static_cast<double>(MAXITEMRENDER))));
    // The total comes from the separate guild count, so pages not fetched yet are counted too.
    // With 15 guilds, 15 / 7.0 is 2.14 and rounds up to 3; whole-number division would give 2 and
    // hide the last guild.
    pager.SetPageInfo(currentPage, totalPageCount);
    const Ref<Node> rows = table.node();
    // All rows are hidden first, so a short page leaves no rows of the previous one behind: with
    // 15 guilds page three shows one.
    for (const Ref<Node>& row : rows->children()) row->setActive(false);
    for (size_t k = 0; k < MAXITEMRENDER; ++k) {
        // Row 0 of page two is 1 * 7 + 0 = 7. The loop stops where the held list ends, which can
        // be before the page is full.
        const size_t index = static_cast<size_t>(currentPage - 1) * MAXITEMRENDER + k;
        if (index >= list.size()) break;
        Ref<XianmengJoinItemRender>& render = renders[k];
        if (!render) {
            Ref<Node> node;
            // Rows that the layout brings are used first and further ones are cloned from the
            // first, so the table must hold at least one row.
            if (k < rows->children().size()) {
                node = rows->children()[k];
            } else {
                node = rows->children().front()->clone(rows);
                node->setLocalScale(Vec3(1));
                node->setLocalPosition({0, HIDDEN_HEIGHT, 0});
                panel.AddUISprites(node);
            }
            render = bindFields<XianmengJoinItemRender>(node);
            if (withJoin && render->btnJoin) {
                // Connected once, when the row is first bound, while the row itself is reused for
                // every page. The handler therefore reads guildID at the click and joins the guild
                // shown at that moment. It captures a Handle, so the button's callback does not
                // keep its own row alive.
                render->btnJoin->onClick.connect(render.get(), [this, row = Handle<XianmengJoinItemRender>(render)] {
                    if (row) onJoin(row->guildID);
                });
            }
        }
        render->SetData(list[index].get(), index);
        render->node()->setActive(true);
    }
    // Comes last, once it is settled which rows are active.
    table.Reposition();
}

// On the last page only the pager is refreshed. Otherwise currentPage is raised before the test:
// going to page two needs more than 14 guilds held, so 15 are drawn at once and 14 lead to a
// request. After a request the rows and the pager stay unchanged until UpdateList runs.
void XianmengGuildPages::turnNext(CoreUI& panel, Table& table, PageTurnRender& pager, bool withJoin) {
    if (currentPage >= totalPageCount) return pager.SetPageInfo(currentPage, totalPageCount);
    ++currentPage;
    if (XianmengLogic::instance->xianmengList.size() > static_cast<size_t>(currentPage) * MAXITEMRENDER) {
        return showPage(panel, table, pager, withJoin);
    }
    XianmengLogic::instance->OnQueryAllXianmengInfomatio(currentPage - 1, MAXITEMRENDER, 1);
}

void XianmengGuildPages::turnPrevious(CoreUI& panel, Table& table, PageTurnRender& pager, bool withJoin) {
    if (currentPage <= 1) return pager.SetPageInfo(currentPage, totalPageCount);
    --currentPage;
    showPage(panel, table, pager, withJoin);
}

// The list of a member

std::string XianmengListPanel::getUIResource() {
    return newestLayout("xianmengListPanel");
}

void XianmengListPanel::onUIReady() {
    fields->pageTurnRender->onClickPrevHandler = {
        this, [this] { turnPrevious(*this, *fields->list, *fields->pageTurnRender, false); }};
    fields->pageTurnRender->onClickNextHandler = {
        this, [this] { turnNext(*this, *fields->list, *fields->pageTurnRender, false); }};
}

void XianmengListPanel::onOpened() {
    currentPage = 1;
    // Emptied before asking, because the join panel removes the guilds of other camps from this
    // same list.
    XianmengLogic::instance->ClearXianmengList();
    askFirstPage();
    UpdateList();
}

void XianmengListPanel::UpdateList() {
    // A call can come before the layout is loaded, when there are no fields to draw into.
    if (fields) showPage(*this, *fields->list, *fields->pageTurnRender, false);
}

// Joining and founding

std::string XianmengJoinPanel::getUIResource() {
    return newestLayout("xianmengJoinPanel");
}

void XianmengJoinPanel::onUIReady() {
    playerCountry = GameMain::playerInfo->country;
    fields->pageTurnRender->onClickPrevHandler = {
        this, [this] { turnPrevious(*this, *fields->list, *fields->pageTurnRender, true); }};
    fields->pageTurnRender->onClickNextHandler = {
        this, [this] { turnNext(*this, *fields->list, *fields->pageTurnRender, true); }};
    fields->btnAutoJoin->onClick.connect(this, [this] { onAutoJoin(); });
    fields->btnOpenCreate->onClick.connect(this, [this] { onOpenCreatePanel(); });
    fields->btnCloseCreate->onClick.connect(this, [this] { fields->createPanel->setActive(false); });
    fields->btnCreate->onClick.connect(this, [this] { onCreate(); });
    // Turns markup off, so that tags typed into the name appear as plain characters.
    fields->inputTxtName->label()->setMarkup(false);
}

void XianmengJoinPanel::onOpened() {
    playerCountry = GameMain::playerInfo->country;
    fields->createPanel->setActive(false);
    currentPage = 1;
    // The guilds still held are drawn before the data is cleared, so the page has something to
    // show until the answer comes. The clearing also drops the member records, which the list
    // panel leaves alone.
    UpdateList();
    askFirstPage();
    XianmengLogic::instance->ClearXianmengData();
}

void XianmengJoinPanel::UpdateList() {
    if (!fields) return;
    // Only the guilds of the hero's own camp may be joined.
    std::erase_if(XianmengLogic::instance->xianmengList,
                  [this](const Ref<XianmengInfomation>& guild) { return guild->camp != playerCountry; });
    showPage(*this, *fields->list, *fields->pageTurnRender, true);
    showCreateCost();
}

void XianmengJoinPanel::onJoin(int64_t guildID) {
    XianmengLogic::instance->JoinXianmeng(guildID);
}

void XianmengJoinPanel::onAutoJoin() {
    XianmengLogic::instance->autoJoinXianmeng();
}

void XianmengJoinPanel::onOpenCreatePanel() {
    // The limit is inclusive: with exactly FREE_GUILDS guilds the tip still appears.
    if (XianmengLogic::instance->allXianmengCount <= static_cast<int32_t>(XianmengConst::FREE_GUILDS)) {
        fields->txtTipsOfCreateForFree->setActive(true);
    }
    showCreateCost();
    fields->createPanel->setActive(true);
}

void XianmengJoinPanel::showCreateCost() {
    fields->txtCost->setText(formatText(XianmengString::XIANMENG_CREATE_COST, XianmengLogic::instance->createCost()));
}

void XianmengJoinPanel::onCreate() {
    const std::string name = fields->inputTxtName->value();
    // The founding passes over an empty name in silence; a player who taps with none is told what a name needs, as
    // for one of blanks.
    if (name.empty()) {
        return MessageLogic::ShowErrorMessage(std::string(XianmengString::XIANMENG_STRINGS[NAME_LENGTH_REFUSAL]));
    }
    XianmengLogic::instance->CreatXianmeng(XianmengConst::CREAT_XIANMENG_TYPE_MONEY, name);
}

}  // namespace jade
