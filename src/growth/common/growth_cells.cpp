/*
 * Building blocks that growth panels share: rows and grids of cloned cells, displays of cost and
 * progress, the decision whether to spend or buy an item, and the state of star and skill cells.
 * The grids follow one pattern, in which the first child serves as a model that is cloned and then
 * hidden. `GrowthStarRow` and `GrowthSkillCells` get their nodes that way and keep a cell object
 * for each clone. The display helpers fill in data before they call `Update`, and the logic
 * singletons supply item counts, skills and messages.
 */
#include "growth/common/growth_cells.h"

#include "widgets/controls/spring_panel.h"

#include "assets/data/my_json.h"
#include "combat/skills/magic_info.h"
#include "combat/skills/skill_logic.h"
#include "combat/skills/skill_utils.h"
#include "combat/ui/skill_render.h"
#include "core/events/common_event.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "growth/common/growth_columns.h"
#include "hud/notices/notify_logic.h"
#include "hud/notices/remind_data.h"
#include "items/attributes/fight_power_const.h"
#include "items/logic/item_logic.h"
#include "items/model/item_info.h"
#include "items/model/item_utils.h"
#include "items/slot/item_render.h"
#include "meta/shops/consumer_guide_logic.h"
#include "social/messages/message_logic.h"
#include "ui/controls/sigle_ui_animation.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/arranger.h"
#include "widgets/controls/progress_bar.h"
#include "widgets/input/hit_area.h"
#include "widgets/label.h"

namespace jade {

// Gives one row more than there are names: `first` itself becomes row 0 and is made without a
// name, so `names[i]` belongs to row i + 1.
std::vector<Ref<AttributeCell>> GrowthCells::makeAttributeRows(const Ref<Node>& first,
                                                               std::span<const char* const> names, float step) {
    std::vector<Ref<AttributeCell>> rows{make<AttributeCell>(first)};
    const Vec3 origin = first->localPosition();
    for (size_t i = 0; i < names.size(); ++i) {
        const Ref<Node> copy = first->clone(Ref<Node>(first->parent()));
        copy->setLocalScale(Vec3(1));
        // Counts from i + 1 because `first` takes the top place. With a step of 30 the copies are
        // 30, 60 and 90 below it.
        copy->setLocalPosition(origin + Vec3(0, -step * static_cast<float>(i + 1), 0));
        rows.push_back(make<AttributeCell>(copy, names[i]));
    }
    return rows;
}

// The grid needs at least one child, the model. The cells returned are the clones alone, in order,
// and `host` may be null.
std::vector<Ref<Node>> GrowthCells::cloneCells(const Ref<Node>& grid, int count, CoreUI* host) {
    const Ref<Node> model = grid->child(0);
    std::vector<Ref<Node>> cells;
    for (int i = 0; i < count; ++i) {
        const Ref<Node> cell = model->clone(grid);
        cell->setLocalScale(Vec3(1));
        // The model may already be hidden, for example by an earlier call on the same grid, and a
        // clone should show regardless.
        cell->setActive(true);
        if (host) host->AddUISprites(cell);
        cells.push_back(cell);
    }
    // Hidden only after the cloning and before the arranger runs, so that the cells are laid out
    // with the model already inactive. This also happens for a count of 0.
    model->setActive(false);
    if (const Ref<Arranger> arranger = grid->get<Arranger>()) arranger->Reposition();
    return cells;
}

void GrowthCells::scrollToPlace(const Ref<Node>& grid, int cellWidth, int place, int maxShow) {
    constexpr float SPRING_STRENGTH = 8;
    // Up to `maxShow` places the grid rests at half a cell; beyond that it moves left by one cell
    // for each further place. With cells 100 wide and a `maxShow` of 5, place 3 gives 50 and place
    // 7 gives 100 * (5 - 7) + 50 = -150. The half is a whole-number division, so a width of 75
    // gives 37.
    const float x = static_cast<float>(cellWidth * (place > maxShow ? maxShow - place : 0) + cellWidth / 2);
    const Vec3 at = grid->localPosition();
    SpringPanel::Begin(grid, {x, at.y, at.z}, SPRING_STRENGTH);
}

// Adds up what the row's growth columns are worth in fight power, each value weighed by its
// attribute type. A null row counts as 0.
int64_t GrowthCells::rowFightPower(const Ref<Row>& row) {
    if (!row) return 0;
    int64_t sum = 0;
    for (const GrowthColumn& column : GROWTH_COLUMNS) {
        sum += FightPowerConst::fightPowerOf(column.type, MyJson::GetInt(row, column.name));
    }
    return sum;
}

Ref<ItemRender> GrowthCells::costSlot(const Ref<Node>& parent, Vec2 at, float scale) {
    const Ref<ItemRender> slot = ItemRender::Request();
    slot->SetParent(parent);
    slot->SetScale(scale);
    slot->SetPosition(at.x, at.y);
    return slot;
}

void GrowthCells::showCost(ItemRender& slot, int32_t type) {
    RenderData& data = slot.data;
    data.id = type;
    data.data = ItemUtils::GetItemData(type);
    data.isShowBind = false;
    data.isOnlyTips = true;
    // Has to stay last, so that the slot is refreshed with the data set above. The amounts are not
    // touched here and keep what the slot already holds.
    slot.Update();
}

void GrowthCells::showCost(ItemRender& slot, int32_t type, int32_t held, int32_t need) {
    // The amounts go in first because the other overload ends with the update.
    slot.data.amount = held;
    slot.data.costAmount = need;
    showCost(slot, type);
}

void GrowthCells::showProgress(ProgressBar& bar, Label& text, int64_t held, int64_t need) {
    // A need of 0 or less shows an empty bar instead of dividing by zero. The division is done in
    // double, since large counts would lose digits as floats. Nothing is capped here: 5 of 20
    // gives 0.25, and 30 of 20 gives 1.5.
    bar.setValue(need > 0 ? static_cast<float>(static_cast<double>(held) / static_cast<double>(need)) : 0);
    text.setText(formatText("{0}/{1}", held, need));
}

// Decides how a cost can be met but takes nothing from the package itself: on `SPEND` the caller
// goes on to pay. `bought` and `failed` are passed on only for `BUYING`; with the other two
// answers they are dropped, so the caller must not wait for them.
GrowthCells::CostAnswer GrowthCells::spendOrBuy(int item, int64_t need, bool autoBuy, int buyFunID, Action bought,
                                                Action failed, bool boundFirst) {
    const int64_t have = ItemLogic::instance->CheckItemCountInPackage(item);
    if (have >= need) return CostAnswer::SPEND;
    if (!autoBuy) {
        // Without automatic buying the player is only pointed to the item, through an event that
        // carries its type.
        GameMain::evtMgr->dispatch(CommonEvent::MSG_ITEMRESOURCE_GUIDE, item);
        return CostAnswer::SHORT;
    }
    // Buys just what is missing: with 3 held and 10 needed it asks for 7.
    ConsumerGuideLogic::AutoBuy(buyFunID, static_cast<uint64_t>(item), static_cast<int>(need - have), std::move(bought),
                                std::move(failed), boundFirst);
    return CostAnswer::BUYING;
}

void GrowthCells::showPillButton(Node& button, Label& used, Node& redPoint, bool open, int32_t count,
                                 const std::function<bool()>& usable) {
    button.setActive(open);
    // For a closed button the count and red point keep their old state, and `usable` is not
    // called.
    if (!open) return;
    used.setText(toText(count));
    redPoint.setActive(usable());
}

void GrowthCells::remindSkillBook(int funID, int32_t bookType, void (*open)()) {
    // Without the notice system the reminder is silently dropped.
    if (!NotifyLogic::instance) return;
    const Ref<RemindData> remind = make<RemindData>();
    remind->mainID = funID;
    remind->extID = funID;
    remind->item = ItemInfo::FromTypeID(bookType);
    remind->text = RemindStrings::USE_NOW;
    // The lambda holds a plain function pointer, so no object has to stay alive for the callback.
    remind->callback = unowned([open] { open(); });
    remind->isNeedCheckBox = true;
    NotifyLogic::instance->showRemind(remind);
}

// The part's present position becomes the end of the slide, so this has to be called while the
// part is at rest in its place. With the part at x = 0 and an offset of 300 it starts at 300 and
// comes back to 0.
Ref<SigleUIAnimation> GrowthCells::slideIn(const Ref<Node>& part, Vec3 offset, float seconds) {
    const Ref<SigleUIAnimation> anim = make<SigleUIAnimation>(part);
    anim->endPos = part->localPosition();
    anim->startPos = anim->endPos + offset;
    anim->duration = seconds;
    // Collected once, at this moment; hit areas added to the part later are not in the list.
    anim->boxColliders = part->getAllInChildren<HitArea>();
    return anim;
}

GrowthStarRow::GrowthStarRow(const Ref<Node>& grid, int count, CoreUI* host) {
    for (const Ref<Node>& cell : GrowthCells::cloneCells(grid, count, host)) cells_.push_back(make<StarCell>(cell));
}

// `lit` may be larger than the row, which lights all cells.
void GrowthStarRow::show(int lit, bool isSuccess) {
    lit_ = lit;
    for (int i = 0; i < size(); ++i) cells_[i]->SetActive(i < lit, true);
    // Plays on the star lit last. The range check keeps a `lit` of 0 from reading cell -1, and one
    // beyond the row from reading past its end.
    if (isSuccess && lit > 0 && lit <= size()) cells_[lit - 1]->PlayUpStarSuccessEffect();
    // A timer that is already running is left alone, so repeated calls do not push it back.
    // `resync` reads `lit_` when it fires and thus works with the latest count.
    if (!resync_.pending()) resync_.setTimeout({this, &GrowthStarRow::resync}, GrowthCells::STAR_RESYNC_MS);
}

void GrowthStarRow::hideAll() {
    // A resync that is still pending then finds no lit star and does nothing.
    lit_ = 0;
    for (const Ref<StarCell>& cell : cells_) cell->SetActive(false, true);
}

void GrowthStarRow::releaseEffects() {
    for (const Ref<StarCell>& cell : cells_) cell->ReleaseStarEffect();
}

void GrowthStarRow::placeEffects() {
    for (const Ref<StarCell>& cell : cells_) cell->ResetRegularEffectPos();
}

void GrowthStarRow::resync() {
    // `lit_` is stored as it was given and may exceed the number of cells, hence the minimum.
    for (int i = 0; i < std::min(lit_, size()); ++i) cells_[i]->ResetRegularEffectTime();
}

GrowthSkillCells::GrowthSkillCells(const Ref<Node>& grid, std::span<const int32_t> types, CoreUI* host) {
    const std::vector<Ref<Node>> nodes = GrowthCells::cloneCells(grid, static_cast<int>(types.size()), host);
    for (size_t i = 0; i < types.size(); ++i) {
        // There are as many clones as types, so `nodes[i]` belongs to `types[i]`.
        const Ref<SkillRender> cell = bindFields<SkillRender>(nodes[i]);
        cell->magicType = types[i];
        // The info stays null when there is no skill logic; `refresh` can supply it later.
        cell->magicInfo = SkillLogic::instance ? SkillLogic::instance->GetSkill(types[i]) : nullptr;
        cells_.push_back(cell);
    }
}

// Gives the first cell with this type, or null when the row has none.
Ref<SkillRender> GrowthSkillCells::cellOf(int32_t type) const {
    for (const Ref<SkillRender>& cell : cells_) {
        if (cell->magicType == type) return cell;
    }
    return nullptr;
}

void GrowthSkillCells::refresh(int32_t type, const Ref<MagicInfo>& info, int ownerLevel, int needLevel, int maxLevel) {
    const Ref<SkillRender> cell = cellOf(type);
    if (!cell) return;
    cell->magicInfo = info;
    cell->isActive = info != nullptr;
    // A skill without info counts as level 0, so the check below looks at the cost of level 1.
    const int level = info ? info->level : 0;
    bool canUp = false;
    // The record is that of the next level: at level 4 of 5 the cost of level 5 is compared with
    // the package. At the top level, or while the owner is below `needLevel`, nothing is looked up
    // and the cell shows no upgrade.
    if (level < maxLevel && ownerLevel >= needLevel) {
        const Ref<Row> row = SkillUtils::GetSkillRecord(type, level + 1);
        const int64_t need = MyJson::GetInt(row, "needitemcount");
        canUp = int64_t{ItemLogic::instance->CheckItemCountInPackage(MyJson::GetInt(row, "needitemtype"))} >= need;
    }
    cell->isCanUpLevel = canUp;
    cell->Update();
}

// `texts` has to hold four entries: for 2, 3, 5 and any other multiple. Ten has a text of its own,
// so 10 gives `tenfold` while 4 gives `texts[3]`. Zero and negative multiples say nothing.
void GrowthCells::sayStepMultiple(int multi, std::span<const char* const> texts, const char* tenfold) {
    if (multi <= 0) return;
    const char* text = multi == 2    ? texts[0]
                       : multi == 3  ? texts[1]
                       : multi == 5  ? texts[2]
                       : multi == 10 ? tenfold
                                     : texts[3];
    MessageLogic::ShowErrorMessage(formatText(text, multi));
}

void GrowthSkillCells::reset() {
    for (const Ref<SkillRender>& cell : cells_) cell->Reset();
}

}  // namespace jade
