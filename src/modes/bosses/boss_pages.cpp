/*
 * Holds what the tabs of the boss dialog share: filling reward slots, drawing the burst counter,
 * telling whether a loading page has been overtaken, and running the list of boss cells.
 * BossCellList takes cells from a pool in build and gives them back in release. Between the two,
 * its refresh methods copy the current records of ChallengeBossLogic::Instance into the cells and
 * have them redraw, matching by monster type and not by position.
 */
#include "modes/bosses/boss_pages.h"

#include "assets/data/common_tables.h"
#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "items/model/item_info.h"
#include "modes/bosses/challenge_boss_logic.h"
#include "modes/bosses/challenge_boss_select_render.h"
#include "modes/bosses/challenge_boss_utils.h"
#include "ui/framework/dialog_base.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "world/actors/monster_utils.h"

namespace jade {

namespace BossRewards {

void refreshItemRender(const Ref<ItemRender>& slot, int32_t itemID, int64_t amount) {
    if (!slot) return;
    // Works on a copy of the slot's present data, so settings not touched here survive the change
    // of item.
    RenderData record = slot->data;
    record.id = itemID;
    // Special ids have no ItemInfo. Only one of info and data is left set, so a slot reused for
    // the other kind of item keeps nothing of the old one.
    if (VirtualitemUtils::IsSpecialID(itemID)) {
        record.info = nullptr;
        record.data = VirtualitemUtils::GetVirtualitemData(itemID);
        record.amount = static_cast<int32_t>(amount);
    } else {
        record.data = nullptr;
        // An info already in the record is kept and given the new type and amount; one is made
        // only when there is none.
        if (!record.info) record.info = ItemInfo::FromTypeID(itemID);
        record.info->setItemTypeId(itemID);
        record.info->amount = static_cast<uint32_t>(amount);
        record.amount = static_cast<int32_t>(amount);
    }
    record.isOnlyTips = true;
    slot->setData(std::move(record));
}

void refreshBossDropItems(const std::vector<Ref<ItemRender>>& slots, const std::string& itemType) {
    const std::vector<std::string> entries = split(itemType, '|');
    for (size_t k = 0; k < slots.size(); ++k) {
        const Ref<Node> shown = slots[k]->displayObject();
        if (!shown) continue;
        // With three slots, "12*3|15*1" fills the first two and hides the third. The empty text is
        // tested separately, so that it hides all slots even if split returns one blank entry for
        // it.
        if (k >= entries.size() || itemType.empty()) {
            shown->setActive(false);
            continue;
        }
        shown->setActive(true);
        if (entries[k].empty()) continue;
        const std::vector<std::string> parts = split(entries[k], '*');
        // Exactly two parts are needed, and both must be numbers: "12*3" gives item 12 and amount
        // 3, while "12" and "12*3*1" are logged and skipped.
        const auto itemID = parts.size() == 2 ? tryParseNumber<int32_t>(parts[0]) : std::nullopt;
        const auto amount = parts.size() == 2 ? tryParseNumber<int64_t>(parts[1]) : std::nullopt;
        if (!itemID || !amount) {
            logWarning("A boss drop that is not id*amount: {}", entries[k]);
            continue;
        }
        refreshItemRender(slots[k], *itemID, *amount);
    }
}

void placeSlots(ItemSlots& slots, const Ref<Node>& parent, float scale) {
    // Cleared before the parent is checked, so a missing parent still leaves the list empty and
    // not filled with old slots.
    slots.clear();
    if (!parent) return;
    // Walks a copy of the child list, because the new slots go under the same parent and would
    // otherwise change the list during the loop.
    for (const Ref<Node>& place : std::vector(parent->children())) {
        // The scales multiply: a scale of 0.8 over a child scaled to 0.5 gives a slot of 0.4.
        const Ref<ItemRender> slot =
            slots.add(place->parent() ? Ref<Node>(place->parent()) : parent, {}, scale * place->localScale().x);
        const Vec3 at = place->localPosition();
        slot->SetPosition(at.x, at.y);
        place->setActive(false);
    }
}

std::vector<Ref<ItemRender>> listOf(const ItemSlots& slots) {
    return {slots.begin(), slots.end()};
}

void drawOutBurst(const Ref<Label>& count, const Ref<Sprite>& stage, int type) {
    const Ref<ChallengeBossLogic> hub = ChallengeBossLogic::Instance;
    if (!hub || !count || !stage) return;
    const auto& record = hub->outBurst[type];
    const auto killNum = record.find("killNum");
    count->setText(killNum == record.end() ? "" : killNum->second);
    const auto found = record.find("stage");
    // A missing or unreadable stage counts as 0, and the clamp below keeps the index inside the
    // image list: with four images, stage 9 shows the last one, index 3.
    const int at = found == record.end() ? 0 : tryParseNumber<int>(found->second).value_or(0);
    const auto& images = ChallengeBossConst::OUT_BURST_IMAGE_CONFIG;
    stage->setSpriteName(images[static_cast<size_t>(std::clamp<int>(at, 0, images.size() - 1))]);
}

}  // namespace BossRewards

bool isStaleBossTab(int tabFunID) {
    const Ref<DialogBase> dialog = UIMgr::GetDialog(GameFunID::CHALLENGE_BOSS_BASE);
    // Without any dialog the answer is false, so a page opened on its own is not turned away. With
    // one, funID names the tab chosen last.
    return dialog && (!dialog->isOpened || dialog->funID != tabFunID);
}

bool isBossDialogClosed() {
    const Ref<DialogBase> dialog = UIMgr::GetDialog(GameFunID::CHALLENGE_BOSS_BASE);
    return dialog && !dialog->isOpened;
}

void BossCellList::build(const Ref<CoreUI>& owner, const Ref<Node>& parent, const Ref<ScrollView>& scroll,
                         const std::vector<int32_t>& monsterTypes, Vec2 first, float step,
                         Callback<void(int)> onSelect) {
    // Old cells go back to the pool first, so build can be called repeatedly without leaking or
    // doubling cells.
    release();
    for (size_t i = 0; i < monsterTypes.size(); ++i) {
        const Ref<ChallengeBossSelectRender> cell = ChallengeBossSelectRender::Request(owner);
        cell->index = static_cast<int>(i);
        cell->onBossSelectHandler = onSelect;
        cell->monsterType = monsterTypes[i];
        // Lets a drag that starts on a cell scroll the list around it.
        if (const Ref<DragScroll> drag = cell->root()->getOrAdd<DragScroll>()) drag->scrollView = scroll;
        cell->SetParent(parent);
        // Places run downwards, so y falls: from -80 with a step of 100, the third cell stands at
        // -280.
        cell->SetPosition(first.x, first.y - step * static_cast<float>(i));
        cell->SetScale(1);
        cells_[static_cast<int>(i)] = cell;
    }
}

void BossCellList::release() {
    // The map is emptied first: a released cell is reset and may be handed out again at once.
    const auto cells = std::exchange(cells_, {});
    for (const auto& [index, cell] : cells) ChallengeBossSelectRender::Release(cell);
}

Ref<ChallengeBossSelectRender> BossCellList::at(int index) const {
    const auto found = cells_.find(index);
    return found == cells_.end() ? nullptr : found->second;
}

int BossCellList::indexOf(int32_t monsterType) const {
    for (const auto& [index, cell] : cells_) {
        if (cell->monsterType == monsterType) return index;
    }
    return 0;
}

void BossCellList::select(int index) {
    // Tells all cells and not just the chosen one, which is how the former selection loses its
    // mark.
    for (const auto& [key, cell] : cells_) cell->RefreshIsSelect(key == index);
}

int32_t BossCellList::choose(int index) {
    const Ref<ChallengeBossSelectRender> cell = at(index);
    // An unknown index leaves the present selection alone.
    if (!cell) return 0;
    select(index);
    return cell->monsterType;
}

void BossCellList::refreshFromHub(int32_t selectedType) {
    const Ref<ChallengeBossLogic> hub = ChallengeBossLogic::Instance;
    if (!hub) return;
    for (const auto& [index, cell] : cells_) {
        const auto info = hub->bossInfos.find(cell->monsterType);
        const Ref<Row> row = ChallengeBossUtils::GetBossDataByMonsterType(cell->monsterType);
        if (info == hub->bossInfos.end() || !row) continue;
        cell->monsterLevel = MyJson::GetInt(row, "level");
        // The level comes from the boss row but the name from the monster's own data, so the two
        // lookups are separate.
        cell->monsterName = MyJson::GetString(MonsterUtils::getMonsterData(cell->monsterType), "name");
        cell->isAlive = info->second->isAlive == 1;
        cell->isDouble = false;
        // Selection follows the monster type, so it does not depend on the cell's place in the
        // list.
        cell->isSelect = cell->monsterType == selectedType;
        cell->leftTime = info->second->dealTime;
        cell->Update();
    }
}

void BossCellList::refreshTimes() {
    const Ref<ChallengeBossLogic> hub = ChallengeBossLogic::Instance;
    if (!hub) return;
    for (const auto& [index, cell] : cells_) {
        const auto info = hub->bossInfos.find(cell->monsterType);
        // A boss the hub has no record of keeps its last countdown and state.
        if (info == hub->bossInfos.end()) continue;
        cell->leftTime = info->second->dealTime;
        cell->isAlive = info->second->isAlive == 1;
        cell->RefreshLeftTime();
    }
}

}  // namespace jade
