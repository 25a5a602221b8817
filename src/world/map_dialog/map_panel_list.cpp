/*
 * Fills the map panel's list and sends the hero to what is picked in it. Both tab handlers first
 * drop the old selection through showListTab, then hand their rows to showRenders, which reuses
 * the row widgets in renders_ and notes in listsMonsters_ which kind they hold. A pick arrives in
 * selectMonster, which stores it in selected_; goToHang reads both fields to choose the kind of
 * walk. setUpList has to run before the others, as it creates the tab bar and supplies the first
 * row widget.
 */
#include <algorithm>

#include "assets/data/common_tables.h"
#include "assets/data/my_json.h"
#include "core/constants/system_strings.h"
#include "core/text/text.h"
#include "quests/tasks/auto_task.h"
#include "ui/controls/tabbar.h"
#include "world/actors/monster_utils.h"
#include "world/hero/player_info.h"
#include "world/map_dialog/map_dialog.h"
#include "world/map_dialog/map_panel.h"
#include "world/map_dialog/world_map_strings.h"
#include "world/walk/auto_running_logic.h"

namespace jade {
namespace {

constexpr Vec3 FIRST_ROW{19, -40, 0};
constexpr Vec3 ROW_STEP{0, -97, 0};

/// A table may put a word there.
std::optional<int> levelOf(const Ref<Row>& row) {
    return tryParseNumber<int>(MyJson::GetString(row, "level"));
}

/// The types that these spawn rows name, weakest first.
RowList monstersOf(const RowList& spawns) {
    RowList monsters;
    for (const Ref<Row>& spawn : spawns)
        monsters.push_back(MonsterUtils::getMonsterData(MyJson::GetUInt(spawn, "monster")));
    // Stable, so that types of equal level keep the order of their spawn rows. A level that is a
    // word counts as 0: 40, a word and 12 come out as the word, 12, 40.
    std::stable_sort(monsters.begin(), monsters.end(), [](const Ref<Row>& first, const Ref<Row>& second) {
        return levelOf(first).value_or(0) < levelOf(second).value_or(0);
    });
    return monsters;
}

std::string requirement(const std::string& text, bool isMet) {
    return formatText(SystemStrings::COLOR_STRING_MODEL, isMet ? "00FF00" : "FF0000", text);
}

}  // namespace

void MapMonsterRender::SetData(const Ref<Row>& data, bool isMonster, int64_t mapID) {
    const std::string level = MyJson::GetString(data, "level");
    id = MyJson::GetInt(data, "id");
    // A monster whose level is no number shows that word in place of its name.
    txtName->setText(isMonster && !levelOf(data) ? level : MyJson::GetString(data, "name"));
    txtLevel->setText(isMonster ? formatText(SystemStrings::LEVEL_TEXT, level) : "");
    btnAutoFly->keepsInfo = true;
    btnAutoFly->info = make<AutoTransferInfo>(mapID, MyJson::GetUShort(data, "posx"), MyJson::GetUShort(data, "posy"),
                                              AutoTransferInfo::MPOS);
    // On an NPC's own node the hero would stand inside him.
    if (!isMonster) {
        const Ref<MapNode> front = AutoTask::NodeInFrontOf(data);
        btnAutoFly->info->nodeX = front->column();
        btnAutoFly->info->nodeY = front->row();
    }
}

void MonsterTipsFields::setData(int monsterID) {
    using VirtualitemUtils::FormatAmount;
    const Ref<Row> data = MonsterUtils::getHangMonsterDataByID(monsterID);
    const int level = MyJson::GetInt(data, "level");
    const int64_t fightPower = MyJson::GetLong(data, "fightpower");
    PlayerInfo& hero = *GameMain::playerInfo;
    lowestLevelNum->setText(requirement(toText(level), hero.level() >= level));
    lowestAttackNum->setText(requirement(FormatAmount(fightPower), hero.fightPower() >= fightPower));
    lowestExp->setText(formatText(WorldMapStrings::PER_HOUR, FormatAmount(MyJson::GetLong(data, "exp"))));
    lowestPearlNum->setText(formatText(WorldMapStrings::PER_HOUR, MyJson::GetLong(data, "pearl")));
}

void MapPanel::setUpList() {
    renders_.push_back(fields->monsterRender);
    allToggles_ = make<Tabbar>();
    allToggles_->selectHandler = {this, &MapPanel::selectMonster};
    fields->btnMonster->onClick.connect(this, &MapPanel::onClickMonster);
    fields->btnNPC->onClick.connect(this, &MapPanel::onClickNPC);
    fields->btnToHang->onClick.connect(this, &MapPanel::goToHang);
    fields->btnTips->onClick.connect(
        this, [tip = Ref<Node>(fields->monsterTips->node())] { tip->setActive(!tip->activeSelf()); });
}

void MapPanel::onClickMonster() {
    showListTab(true);
    RowList monsters = monstersOf(MonsterUtils::GetMonsterOrBossInMap(mapID(), false));
    if (isBossMap()) std::erase_if(monsters, &MonsterUtils::IsBoss);
    showRenders(monsters, true);
}

void MapPanel::onClickNPC() {
    showListTab(false);
    if (!isBossMap()) return showRenders(npcRows(), false);
    RowList bosses = monstersOf(MonsterUtils::GetMonsterOrBossInMap(mapID(), true));
    std::erase_if(bosses, [](const Ref<Row>& monster) { return !MonsterUtils::IsBoss(monster); });
    // Passing true keeps bosses on the monster path although they share the NPC tab: a pick shows
    // the hang button instead of setting off at once.
    showRenders(bosses, true);
}

void MapPanel::showListTab(bool isLeft) {
    fields->btnSelectMonster->setActive(isLeft);
    fields->btnSelectNPC->setActive(!isLeft);
    // selected_ is emptied before its toggle is switched off, so whatever the toggle sets off no
    // longer finds the old pick.
    if (selected_) std::exchange(selected_, nullptr)->toggle->setValue(false);
    showGoToHangBtn(false);
}

void MapPanel::showRenders(const RowList& rows, bool isMonster) {
    listsMonsters_ = isMonster;
    allToggles_->ClearTab();
    // Runs over the longer of rows and widgets: with 3 rows and 5 widgets the last 2 are hidden,
    // with 5 rows and 3 widgets renderAt adds 2. Hidden widgets are kept for the next list.
    for (size_t i = 0; i < std::max(rows.size(), renders_.size()); ++i) {
        MapMonsterRender& render = renderAt(i);
        render.node()->setActive(i < rows.size());
        if (i >= rows.size()) continue;
        render.SetData(rows[i], isMonster, mapID());
        allToggles_->AddTab(render.toggle);
    }
    fields->list->ResetPosition();

    if (!isMonster || data != Value(true)) return;
    // rows[i] and renders_[i] belong together, so the offset found in one indexes the other. Only
    // an equal level counts: among 30, 35, 35, 40 a hero of level 35 gets index 1, and one of
    // level 36 gets no preselection.
    const auto suited = std::find_if(rows.begin(), rows.end(),
                                     [](const Ref<Row>& row) { return levelOf(row) == GameMain::playerInfo->level(); });
    if (suited != rows.end()) allToggles_->SetSelectedItem(renders_[suited - rows.begin()]->toggle);
}

// Creates at most one widget per call, so new indexes have to come in ascending order without
// gaps. Index 2 lands at y = -40 - 2 * 97 = -234.
MapMonsterRender& MapPanel::renderAt(size_t index) {
    if (index == renders_.size()) {
        const Ref<Node> row = copyOf(fields->monsterRender->node());
        row->setLocalPosition(FIRST_ROW + ROW_STEP * static_cast<float>(index));
        renders_.push_back(bindFields<MapMonsterRender>(row));
    }
    return *renders_[index];
}

void MapPanel::selectMonster(const Ref<Toggle>& toggle) {
    selected_ = toggle->node()->get<MapMonsterRender>();
    // selected_ must be set by now, as showing the button reads its id to fill the tips.
    showGoToHangBtn(listsMonsters_);
    if (!listsMonsters_) goToHang();
}

void MapPanel::showGoToHangBtn(bool show) {
    fields->btnToHang->node()->setActive(show);
    fields->monsterTips->node()->setActive(false);
    if (show) fields->monsterTips->setData(selected_->id);
}

void MapPanel::goToHang() {
    if (!selected_) return;
    if (listsMonsters_) {
        AutoRunningLogic::instance->StartFindMonsterAndHook(selected_->id);
    } else {
        AutoRunningLogic::instance->GoToNPCAndHook(selected_->id);
    }
    MapDialog::CloseDialog();
}

}  // namespace jade
