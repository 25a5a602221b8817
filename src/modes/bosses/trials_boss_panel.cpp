/*
 * Runs the trials tab: pages of boss cells, each with a 3D model, that scroll sideways. The cells
 * are collected page by page into one flat list, and the bosses and models are matched to them by
 * index, so that order has to hold throughout. Opening fills the cells from ChallengeTrialsLogic
 * and then queries each boss. Drags and arrows both end in showPage, which keeps the page number,
 * the masks, the scroll position and the visible models in step.
 */
#include "modes/bosses/trials_boss_panel.h"

#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "modes/bosses/boss_pages.h"
#include "modes/bosses/challenge_boss_strings.h"
#include "modes/bosses/challenge_trials_logic.h"
#include "modes/dungeons/msg_duplicate.h"
#include "ui/boxes/message_box.h"
#include "ui/framework/dialog_base.h"
#include "ui/framework/dialog_utils.h"
#include "world/actors/monster_utils.h"
#include "world/actors/role_monster.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

using namespace ChallengeBossStrings;

/// A drag that ends this close to where the page stood turns no page.
constexpr float SAME_PLACE = 0.01f;

uint32_t heroVip() {
    // Without player info the hero counts as VIP 0, which still passes a boss that asks for level
    // 0.
    return GameMain::playerInfo ? GameMain::playerInfo->vipLevel() : 0;
}

/// The highest tier whose level the hero has reached; -1 below the first.
int tierOf(int level) {
    // Runs through the whole list and keeps the last match, so the levels are expected in rising
    // order. With levels 60, 80 and 100, a hero at 85 gets tier 1 and one at 50 gets -1.
    const auto& levels = ChallengeTrialsLogic::CHALLENGE_VIP_NEED_LEVEL;
    int tier = -1;
    for (size_t i = 0; i < levels.size(); ++i) {
        if (levels[i] <= level) tier = static_cast<int>(i);
    }
    return tier;
}

/// A boss asking for no VIP level, or one the hero has, may be challenged.
bool vipAllows(int required) {
    // The sign is tested before the cast: as an unsigned number -1 would be larger than any VIP
    // level.
    return required < 0 || heroVip() >= static_cast<uint32_t>(required);
}

}  // namespace

// A cell

void TrialsBossRender::SetDisplayObject(const Ref<Node>& cell) {
    displayObject_ = cell;
    field_ = bindFields<TrialsBossRenderField>(cell);
    itemsRender_ = {field_->item1->itemRender, field_->item2->itemRender, field_->item3->itemRender,
                    field_->item4->itemRender};
    // No boss is assigned yet, so this blanks whatever the layout shows.
    UpdateRender();
    field_->btnChallenge->onClick.connect(this, &TrialsBossRender::onChallenge);
}

void TrialsBossRender::setAllHide() {
    field_->txtVipExclusive->setText("");
    field_->txtBossLevel->setText("");
    field_->txtBtnName->setText("");
    field_->objKilled->setActive(false);
    field_->btnChallenge->node()->setActive(false);
}

// Redraws the cell from info and the hero's present level and VIP. It may run any number of times:
// everything is hidden first, and the branches below then only switch things on.
void TrialsBossRender::UpdateRender() {
    if (!field_) return;
    setAllHide();
    if (!info) return;
    const int tier = tierOf(PlayerInfo::heroLevel());
    const Ref<Row> row = info->dataVip;
    const std::string name =
        MyJson::GetString(MonsterUtils::getMonsterData(MyJson::GetInt(row, "monsterType")), "name");
    if (tier >= 0) {
        field_->txtBossLevel->setText(std::string(TRIALS_BOSS_LEVEL[static_cast<size_t>(tier)]) + name);
        // The difficulty sent with a challenge counts from 1, so tier 0 becomes 1.
        diff = tier + 1;
        // Awards are nested by separator: tiers by ',', items by '|', item and amount by '*'. From
        // "11*5|12*1,13*2", tier 0 gets two items and tier 1 gets item 13 twice.
        const std::vector<std::string> tiers = split(MyJson::GetString(row, "itemType"), ',');
        if (static_cast<size_t>(tier) < tiers.size()) setAward(split(tiers[static_cast<size_t>(tier)], '|'));
    }
    const int required = MyJson::GetInt(row, "level");
    if (required >= 0 && static_cast<size_t>(required) < TRIALS_VIP_LEVEL.size()) {
        field_->txtVipExclusive->setText(TRIALS_VIP_LEVEL[static_cast<size_t>(required)]);
    }
    const bool allowed = vipAllows(required);
    // The button also shows when the VIP level is too low, with another caption and no red mark; a
    // tap then offers the way to VIP. The killed sign is for a boss that is allowed and has been
    // beaten at least once.
    if (!allowed || info->times < 1) {
        field_->btnChallenge->node()->setActive(true);
        field_->txtBtnName->setText(TRIALS_BOSS_STRINGS[allowed ? 1 : 0]);
        field_->redNotice->setActive(allowed);
    } else {
        field_->objKilled->setActive(true);
    }
}

void TrialsBossRender::setAward(const std::vector<std::string>& entries) {
    for (size_t i = 0; i < itemsRender_.size() && i < entries.size(); ++i) {
        const std::vector<std::string> parts = split(entries[i], '*');
        const auto itemID = tryParseNumber<int32_t>(parts.front());
        const auto amount = parts.size() == 2 ? tryParseNumber<int64_t>(parts[1]) : std::nullopt;
        // An entry needs exactly an item and an amount, both numeric; otherwise its slot is left
        // untouched and the next entry still goes to its own slot.
        if (!itemID || !amount) continue;
        BossRewards::refreshItemRender(itemsRender_[i], *itemID, *amount);
    }
}

void TrialsBossRender::onChallenge() {
    const Ref<ChallengeTrialsLogic> logic = ChallengeTrialsLogic::instance;
    if (!info || !logic) return;
    // Checked afresh at the tap, since the VIP level may have changed after the cell was drawn.
    if (vipAllows(MyJson::GetInt(info->dataVip, "level"))) return logic->OnEnterDuplicate(info->id, diff);
    MessageBox4::instance()->Show(TRIALS_BOSS_STRINGS[6],
                                  {this,
                                   [](bool toVip) {
                                       if (toVip) DialogUtils::OpenDialog(GameFunID::VIP);
                                   }},
                                  TRIALS_BOSS_STRINGS[7], TRIALS_BOSS_STRINGS[8]);
}

// The tab

void TrialsBossPanel::init() {
    funID = GameFunID::CHALLENGE_BOSS_TRIALS;
}

void TrialsBossPanel::onUIReady() {
    fields->trialsRenderScrollView->isCalcValue = true;
    fields->btnNextMask->setActive(false);
    const Ref<Node> view = fields->trialsRenderScrollView->node();
    pageCount = view->childCount();
    for (const Ref<Node>& page : view->children()) {
        // Walking page by page puts the cells in reading order; hideModel later divides the index
        // by ONE_PAGE_COUNT to get the page back, so each page must hold that many cells.
        for (const Ref<Node>& cell : page->children()) {
            const Ref<TrialsBossRender> render = make<TrialsBossRender>();
            render->SetDisplayObject(cell);
            trialsBossRenders_.push_back(render);
        }
    }
    fields->trialsRenderScrollView->onStoppedMoving.connect(this, &TrialsBossPanel::onScrollEnd);
    fields->trialsRenderScrollView->onScrollViewMovingHandler.connect(this, &TrialsBossPanel::onDynaChangeModelPos);
    fields->btnNext->onClick.connect(this, &TrialsBossPanel::onClickNextPage);
    fields->btnPrev->onClick.connect(this, &TrialsBossPanel::onClickPrevPage);
    // Comes last because the models are attached to the cells collected above.
    initModels();
}

void TrialsBossPanel::initModels() {
    const Ref<ChallengeTrialsLogic> logic = ChallengeTrialsLogic::instance;
    if (!logic) return;
    const auto& bosses = logic->ChallengeVip();
    // Stops at the shortest of the three lists, since a model needs a boss to show, a holder and a
    // cell.
    for (size_t i = 0; i < bosses.size() && i < roleMonsters_.size() && i < trialsBossRenders_.size(); ++i) {
        const int32_t type = MyJson::GetInt(bosses[i]->dataVip, "monsterType");
        const Ref<Row> monster = MonsterUtils::getMonsterData(type);
        const Ref<RoleMonster> model = RoleMonster::Request();
        model->typeID = type;
        model->resourceID = MyJson::GetString(monster, "rid");
        const double scale = MyJson::GetDouble(monster, "uiscale");
        // A scale that is zero or negative falls back to 1, so the model doesn't vanish or turn
        // inside out.
        roleMonsters_[i].show(model, trialsBossRenders_[i]->field()->modPos,
                              {.scale = scale > 0 ? static_cast<float>(scale) : 1});
    }
}

void TrialsBossPanel::onOpened() {
    UpdateTrialsBossPanel();
    // Closing hid all the models, so those of the current page have to be switched on again.
    hideModel();
    // The hero fights on behind the tab: at the level of the next tier its bosses, awards and challenge are that
    // tier's.
    listenWhileOpen(PlayerEvents::PLAYER_ATTRIBUTE_LEVEL_CHANGE, [this] { RefreshCells(); });
}

void TrialsBossPanel::delaySetPosition() {
    setPosition(PAGE_PLACE.x, PAGE_PLACE.y);
    // The models are placed again once the page has moved to its final position.
    onDynaChangeModelPos();
}

void TrialsBossPanel::UpdateTrialsBossPanel() {
    // The cells take their bosses first, because the queries below read the ids from them.
    RefreshCells();
    for (const Ref<TrialsBossRender>& render : trialsBossRenders_) {
        if (render->info) MsgDuplicate::ToQueryDuplicate(render->info->id);
    }
}

void TrialsBossPanel::RefreshCells() {
    const Ref<ChallengeTrialsLogic> logic = ChallengeTrialsLogic::instance;
    if (!logic) return;
    const auto& bosses = logic->ChallengeVip();
    for (size_t i = 0; i < trialsBossRenders_.size(); ++i) {
        // Cells beyond the last boss get null, which clears one they held before and leaves them
        // blank.
        trialsBossRenders_[i]->info = i < bosses.size() ? bosses[i] : nullptr;
        trialsBossRenders_[i]->UpdateRender();
    }
}

void TrialsBossPanel::hideModel() {
    for (size_t i = 0; i < roleMonsters_.size(); ++i) {
        // With 4 cells to a page, models 0 to 3 show on page 0 and models 4 to 7 on page 1.
        roleMonsters_[i].setActive(static_cast<int>(i) / ONE_PAGE_COUNT == _page);
    }
}

void TrialsBossPanel::HideVIPBossModel(bool isHide) {
    for (const PreviewModel& model : roleMonsters_) model.setActive(!isHide);
}

// Runs on scroll movement too, so that the models keep up with their cells.
void TrialsBossPanel::onDynaChangeModelPos() {
    for (const PreviewModel& model : roleMonsters_) model.place();
    hideModel();
}

void TrialsBossPanel::showPageMasks() {
    fields->btnPrevMask->setActive(_page == 0);
    // On a single page both masks are on, as page 0 is also the last.
    fields->btnNextMask->setActive(_page == pageCount - 1);
}

// Turns at most one page per drag, in the direction of the drag. With 3 pages, page 1 stands at
// 0.5; stopping at 0.7 gives d = -0.2 and page 2, stopping at 0.3 gives page 0.
void TrialsBossPanel::onScrollEnd() {
    // A single page has nowhere to go, and the division below would be by zero.
    if (pageCount < 2) return;
    const float x = fields->trialsRenderScrollView->valueX;
    // Also ends the chain when the scroll set by showPage comes to rest: the view then stands at
    // the stored value.
    if (std::abs(lastViewValue - x) < SAME_PLACE) return;
    const double d = static_cast<double>(_page) / (pageCount - 1) - x;
    if (d < -SAME_PLACE) ++_page;
    if (d > SAME_PLACE) --_page;
    // A pull past either end would leave the range, so the page is brought back to the nearest
    // valid one.
    showPage(std::clamp(_page, 0, pageCount - 1));
}

/// The arrows scroll as a drag does: had they swapped the pages instead, a drag before them would have left the view
/// on the other page, with the models of the one turned to off the view. The next drag is weighed from where the page
/// stands: from where the last drag ended, one that ended there again after an arrow left the view between two pages.
void TrialsBossPanel::showPage(int page) {
    _page = page;
    showPageMasks();
    if (pageCount > 1) {
        // Pages are spread evenly over 0 to 1: of 3 pages they stand at 0, 0.5 and 1.
        lastViewValue = static_cast<float>(_page) / static_cast<float>(pageCount - 1);
        fields->trialsRenderScrollView->SetDragAmount(lastViewValue, 0);
    }
    onDynaChangeModelPos();
}

void TrialsBossPanel::onClickNextPage() {
    showPage(std::min(_page + 1, pageCount - 1));
}

void TrialsBossPanel::onClickPrevPage() {
    showPage(std::max(_page - 1, 0));
}

void TrialsBossPanel::onClosed() {
    // The models are just hidden here and kept for the next opening; onDisposed releases them.
    HideVIPBossModel(true);
}

void TrialsBossPanel::onDisposed() {
    for (PreviewModel& model : roleMonsters_) model.release();
    trialsBossRenders_.clear();
}

}  // namespace jade
