/*
 * Shows one team dungeon with its difficulty tabs, and keeps the room list beside it on the same
 * difficulty. Opening builds the item slots and the room panel, then SelectDuplicate picks the
 * tabs and the difficulty, and setDifficultyBy passes that choice to the rewards, the ticket and
 * the rooms. Clicks on a tab enter at setDifficultyBy too. The steps share selectDifficulty_,
 * currentDuplicateID_ and currentDupData_, so these must be set before the tabs are drawn. Item,
 * entry and level events refresh parts of the page while it is open.
 */
#include "social/team/team_seal_evil_panel.h"

#include <algorithm>

#include "assets/textures/texture_slot.h"
#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "items/logic/item_logic.h"
#include "items/model/item_events.h"
#include "items/model/item_info.h"
#include "modes/dungeons/duplicate_cells.h"
#include "modes/dungeons/duplicate_const.h"
#include "modes/dungeons/duplicate_data.h"
#include "modes/dungeons/duplicate_logic.h"
#include "modes/dungeons/duplicate_strings.h"
#include "modes/dungeons/duplicate_utils.h"
#include "social/team/room_logic.h"
#include "social/team/room_records.h"
#include "social/team/team_duplicate_panel.h"
#include "social/team/team_duplicate_utils.h"
#include "social/team/team_strings.h"
#include "ui/controls/tabbar.h"
#include "ui/framework/dialog_utils.h"
#include "ui/framework/ui_mgr.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

using namespace DuplicateConst;

// The placeholder takes the dungeon's ID, while the one in DEGREE_ICON takes the difficulty.
constexpr auto BACKGROUND = "teamDuplicate/team_duplicate_bg_{0}";
constexpr auto DEGREE_ICON = "icon{0}";
constexpr float SLOT_SCALE = 0.8f;
// The three reward slots stand at x = 0, 122 and 244.
constexpr float AWARD_STEP = 122;
constexpr size_t AWARD_SLOTS = 3;

/// The difficulty of the hero's room in this dungeon, 0 without one.
int roomDifficulty(int duplicateID) {
    const Ref<RoomLogic> rooms = RoomLogic::instance;
    const Ref<RoomInfoAction> room = rooms ? rooms->myRoom : nullptr;
    // A room for another dungeon, or one that is no dungeon room, counts as none.
    if (!room || !RoomInfoAction::isDungeonRoom(room->roomType) || room->actType() != duplicateID) return 0;
    return DuplicateUtils::difficultyOf(room->typeID);
}

/// Three tabs with a difficulty among them, as near the middle as the first and the last allow.
std::vector<int> tabsAround(int difficulty) {
    // A difficulty in mid-range gives itself and its two neighbours. For DIFFICULTY_EASY the start
    // is clamped up to it, and for MAX_DIFFICULTY down to MAX_DIFFICULTY - 2, so there are three
    // tabs at either end as well. The clamp needs a range of at least three difficulties.
    const int first = std::clamp(difficulty - 1, DIFFICULTY_EASY, MAX_DIFFICULTY - TeamSealEvilPanel::TAB_COUNT + 1);
    std::vector<int> tabs;
    for (int i = 0; i < TeamSealEvilPanel::TAB_COUNT; ++i) tabs.push_back(first + i);
    return tabs;
}

}  // namespace

void TeamSealEvilPanel::init() {
    isNeedAtlas = true;
}

void TeamSealEvilPanel::onUIReady() {
    initDuplicateDegreeRenders();
    // The tab bar is made by the call above, so its handler can only be set now.
    difficultyTabbar_->selectHandler = {this, &TeamSealEvilPanel::onSelectDifficulty};
}

void TeamSealEvilPanel::initDuplicateDegreeRenders() {
    difficultyTabbar_ = make<Tabbar>(std::vector<Ref<Toggle>>{}, 0);
    const Ref<Node> table = fields->duplicateDegreeList->node();
    // The first child serves as the pattern for missing tabs, so the table must hold at least one.
    const Ref<Node> prefab = table->child(0);
    for (int i = 0; i < TAB_COUNT; ++i) {
        Ref<Node> node = i < table->childCount() ? table->child(i) : Ref<Node>{};
        // Tabs already laid out in the table are reused; only the rest, up to TAB_COUNT, are
        // cloned.
        if (!node) {
            node = prefab->clone(table);
            node->setLocalScale({1, 1, 1});
            AddUISprites(node);
        }
        node->setName("degree" + toText(i + 1));
        const Ref<TeamDuplicateDegreeRender> tab = bindFields<TeamDuplicateDegreeRender>(node);
        const Ref<Toggle> toggle = node->get<Toggle>();
        difficultyTabbar_->AddTab(toggle);
        // The toggle's address is only a key for onSelectDifficulty to find the tab by.
        togRenderDic_[toggle.get()] = tab;
        duplicateDegreeRenderList_.push_back(tab);
    }
}

void TeamSealEvilPanel::initAwardItemRenders() {
    // Runs at each opening, so slots of an earlier one are dropped first.
    awardItemRenders_.clear();
    costItemRender_.clear();
    for (size_t i = 0; i < AWARD_SLOTS; ++i)
        awardItemRenders_.add(fields->awardList, {}, SLOT_SCALE)->SetPosition(AWARD_STEP * static_cast<float>(i), 0);
    costItemRender_.add(fields->costItemRenderObject, {}, SLOT_SCALE)->SetPosition(0, 0);
}

void TeamSealEvilPanel::onOpened() {
    // The dungeon's ID may come as a number or as text; text that is no number gives 0. With any
    // other data the ID of the last opening stays.
    if (data.isInteger()) {
        currentDuplicateID_ = static_cast<int>(data.asInteger());
    } else if (data.isText()) {
        currentDuplicateID_ = tryParseNumber<int>(data.asText()).value_or(0);
    }
    // The slots and the room panel must both exist before SelectDuplicate runs, as it fills the
    // slots and hands the room type to the panel.
    initAwardItemRenders();
    DialogUtils::OpenPanel(GameFunID::DUPLICATE_TEAM, fields->Panel, this);
    teamDuplicatePanel_ = UIMgr::GetPanelByType<TeamDuplicatePanel>(GameFunID::DUPLICATE_TEAM);
    if (currentDuplicateID_ > 0) SelectDuplicate(currentDuplicateID_);
    // A ticket bought from its sources, or picked up, comes while the page stands.
    listenWhileOpen(ItemEvents::ITEM_COUNT_CHANGE, [this] { refreshChallengeCountAndItems(); });
    // So do the day's entries that midnight gives back.
    listenWhileOpen(DuplicateStrings::DUPLICATE_COUNT_CHANGED, [this] { refreshChallengeCountAndItems(); });
    // The hero fights on behind the page: the tab of a difficulty whose level he reaches there opens, named.
    listenWhileOpen(PlayerEvents::PLAYER_ATTRIBUTE_LEVEL_CHANGE, [this] {
        // The tabs keep the difficulties they show and only their locks are worked out again, so a
        // level gained does not move the player's choice. Hidden tabs are left out because their
        // id may be from an earlier dungeon.
        std::vector<int> shown;
        for (const Ref<TeamDuplicateDegreeRender>& cell : duplicateDegreeRenderList_) {
            if (cell->node()->activeSelf()) shown.push_back(cell->id);
        }
        updateDifficultyRenderBy(shown);
    });
}

void TeamSealEvilPanel::SelectDuplicate(int duplicateID) {
    updateBackgroundBy(duplicateID);
    // Set before the tabs are drawn, because their level checks look the dungeon up by this ID.
    currentDuplicateID_ = duplicateID;
    currentDupData_ = TeamDuplicateUtils::hallDungeon(duplicateID);
    // This call may also write selectDifficulty_, so the room's difficulty below has to come after
    // it to win.
    std::vector<int> shown = getShowDifficultyDataBy(currentDupData_.get());
    // A room's own rewards and ticket, not those of the highest difficulty open. A room joined by its link or an
    // invitation may lie below the tabs that the hero's level gives; its own tab and its neighbours show then.
    const int joined = roomDifficulty(duplicateID);
    if (joined > 0 && currentDupData_ && currentDupData_->difficultyData(joined)) {
        if (std::find(shown.begin(), shown.end(), joined) == shown.end()) shown = tabsAround(joined);
        selectDifficulty_ = joined;
    }
    updateDifficultyRenderBy(shown);
    // Called directly, so rewards and rooms are brought up to date without relying on the tab bar
    // to report a selection.
    setDifficultyBy(selectDifficulty_);
}

void TeamSealEvilPanel::updateBackgroundBy(int duplicateID) {
    bgRid_ = formatText(BACKGROUND, duplicateID);
    const Ref<TextureWidget> background = fields->imgBackground;
    // Hidden until the new texture is there, so the previous dungeon's picture does not show
    // meanwhile. The callback holds a handle and tests it, since the widget may be gone by then.
    background->node()->setActive(false);
    showTexture(*background, bgRid_, TEXTURE_TYPE::NORMAL, {this, [background = Handle<TextureWidget>(background)] {
                                                                if (background && background->mainTexture())
                                                                    background->node()->setActive(true);
                                                            }});
}

int TeamSealEvilPanel::checkDupDifficultyState(const DuplicateDifficultyData& data) const {
    // The easiest difficulty is open whatever level it asks for. Elsewhere the needed level itself
    // is enough: with 50 needed, 49 is too low and 50 opens.
    if (data.difficulty() == DIFFICULTY_EASY) return STATE_DUP_DIFF_OPEN;
    return PlayerInfo::heroLevel() < data.needLevel() ? STATE_DUP_DIFF_NOT_LEVEL : STATE_DUP_DIFF_OPEN;
}

int TeamSealEvilPanel::checkDupDifficultyState(int difficulty) const {
    // Looks in the dungeon named by currentDuplicateID_, not in one passed by the caller.
    const Ref<DuplicateDifficultyData> found = getDuplicateDifficultyDataBy(currentDuplicateID_, difficulty);
    return found ? checkDupDifficultyState(*found) : STATE_DUP_DIFF_CAN_UNLOCKED;
}

// Climbs from the easiest difficulty to the point where open turns into locked, and stores the
// highest open one in selectDifficulty_. If the second, third and fourth ask for levels 40, 60 and
// 80, a hero of level 65 gets the third chosen and the second, third and fourth as tabs. A null
// dungeon gives no tabs and leaves the choice as it was.
std::vector<int> TeamSealEvilPanel::getShowDifficultyDataBy(const DuplicateData* dungeon) {
    if (!dungeon) return {};
    const auto stateOf = [&](int difficulty) {
        const Ref<DuplicateDifficultyData> found = dungeon->difficultyData(difficulty);
        return found ? checkDupDifficultyState(*found) : STATE_DUP_DIFF_CAN_UNLOCKED;
    };
    // Stops one short of MAX_DIFFICULTY because each step also looks at k + 1.
    for (int k = DIFFICULTY_EASY; k < MAX_DIFFICULTY; ++k) {
        const int state = stateOf(k), next = stateOf(k + 1);
        if (state == STATE_DUP_DIFF_NOT_LEVEL) return {k};
        // No locked difficulty is left above, so the top one is chosen and takes the last tab.
        if (state == STATE_DUP_DIFF_OPEN && next == STATE_DUP_DIFF_OPEN && k == MAX_DIFFICULTY - 1) {
            selectDifficulty_ = MAX_DIFFICULTY;
            return {k - 1, k, k + 1};
        }
        if (state == STATE_DUP_DIFF_OPEN && next == STATE_DUP_DIFF_NOT_LEVEL) {
            selectDifficulty_ = k;
            // Nothing lies below the easiest, so only two tabs show.
            if (k == DIFFICULTY_EASY) return {k, k + 1};
            return {k - 1, k, k + 1};
        }
    }
    return {};
}

void TeamSealEvilPanel::updateDifficultyRenderBy(const std::vector<int>& difficulties) {
    for (size_t i = 0; i < duplicateDegreeRenderList_.size(); ++i) {
        const Ref<TeamDuplicateDegreeRender>& cell = duplicateDegreeRenderList_[i];
        // Fewer difficulties than tabs: the spare tabs are hidden, not destroyed, for a later
        // dungeon may need them.
        if (i >= difficulties.size()) {
            cell->node()->setActive(false);
            continue;
        }
        const int difficulty = difficulties[i];
        cell->node()->setActive(true);
        // The difficulty is the index into the names, and at() throws if it lies outside them.
        cell->SetDuplicateDegreeText(
            std::string(DuplicateStrings::DAILY_DUPLICATE_STRINGS.at(static_cast<size_t>(difficulty))));
        cell->imgIcon->setSpriteName(formatText(DEGREE_ICON, difficulty));
        cell->id = difficulty;
        const bool tooLow = checkDupDifficultyState(difficulty) == STATE_DUP_DIFF_NOT_LEVEL;
        cell->isOpend = !tooLow;
        cell->unlockObject->setActive(!tooLow);
        cell->txtUnlockLevel->node()->setActive(tooLow);
        if (tooLow) {
            const Ref<DuplicateDifficultyData> level = getDuplicateDifficultyDataBy(currentDuplicateID_, difficulty);
            cell->txtUnlockLevel->setText(
                formatText(TeamString::TEAM_DUPLICATE_UNLOCK_LEVEL, level ? level->needLevel() : 0));
        } else if (difficulty == selectDifficulty_) {
            // Reached only for a tab that is not locked by level, so drawing never selects a
            // locked one.
            difficultyTabbar_->SetSelectedItem(cell->node()->get<Toggle>());
        }
    }
    // Lays the row out again now that tabs may have been shown or hidden.
    fields->duplicateDegreeList->repositionNow();
}

void TeamSealEvilPanel::onSelectDifficulty(const Ref<Toggle>& toggle) {
    // The tab's id is read at the click, because the same tab stands for different difficulties
    // from one dungeon to another. An unknown toggle is ignored.
    if (const auto tab = togRenderDic_.find(toggle.get()); tab != togRenderDic_.end()) setDifficultyBy(tab->second->id);
}

void TeamSealEvilPanel::setDifficultyBy(int difficulty) {
    selectDifficulty_ = difficulty;
    // 0 means that nothing is chosen. The value is stored even when there is nothing to refresh.
    if (difficulty == 0 || !currentDupData_) return;
    refreshChallengeCountAndItems();
    const Ref<TeamDuplicatePanel> rooms = teamDuplicatePanel_;
    const Ref<DuplicateDifficultyData> chosen = currentDupData_->difficultyData(difficulty);
    if (!rooms || !chosen) return;
    // Set before the update so that the list is built for the new room type. If the room panel is
    // not open, the type is only stored in it.
    rooms->duplicateID = RoomInfoAction::getTeamTypeIDByDuplicateID(chosen->configID(), RoomInfoAction::TYPE_DUPLICATE);
    if (rooms->isOpened) rooms->UpdateTeamInfo();
}

void TeamSealEvilPanel::refreshChallengeCountAndItems() {
    const Ref<DuplicateDifficultyData> chosen =
        currentDupData_ ? currentDupData_->difficultyData(selectDifficulty_) : nullptr;
    if (!chosen) return;
    // Entries are counted for the whole dungeon, not by difficulty. Three allowed and four used
    // gives -1, which shows as 0.
    const int left = currentDupData_->enterTimes() - currentDupData_->usedTimes();
    fields->txtChallengeNum->setText(left < 1 ? "0" : toText(left));
    DuplicateAwards::fill(awardItemRenders_, chosen->items());
    const bool needsTicket = chosen->needTicket() != 0;
    fields->costPanel->setActive(needsTicket);
    // The slot exists only between opening and closing, and at(0) below relies on it.
    if (!needsTicket || costItemRender_.size() == 0) return;
    const int held =
        ItemLogic::instance ? static_cast<int>(ItemLogic::instance->CheckItemCountInPackage(chosen->needTicket())) : 0;
    RenderData ticket = ItemRender::awardOf(chosen->needTicket(), held);
    // The cost is added only when the ticket's item data was found.
    if (ticket.info) ticket.costAmount = chosen->needAmount();
    const Ref<ItemRender>& slot = costItemRender_.at(0);
    slot->setData(std::move(ticket));
    slot->Update();
}

Ref<DuplicateDifficultyData> TeamSealEvilPanel::getDuplicateDifficultyDataBy(int duplicateID, int difficulty) const {
    const Ref<DuplicateData> dungeon = TeamDuplicateUtils::hallDungeon(duplicateID);
    return dungeon ? dungeon->difficultyData(difficulty) : nullptr;
}

void TeamSealEvilPanel::onClosed() {
    clearTexture(*fields->imgBackground);
    fields->imgBackground->node()->setActive(false);
    awardItemRenders_.clear();
    costItemRender_.clear();
    // The room panel may have closed on its own already, so it is closed only if it still exists
    // and is open. currentDuplicateID_ survives for an opening without data.
    if (const Ref<TeamDuplicatePanel> rooms = teamDuplicatePanel_; rooms && rooms->isOpened)
        DialogUtils::ClosePanel(rooms);
    teamDuplicatePanel_ = nullptr;
}

}  // namespace jade
