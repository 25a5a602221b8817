// The fight palace with the guild skills and the god animal.

#include <algorithm>

#include "assets/data/db_utils.h"
#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "combat/skills/magic_events.h"
#include "combat/skills/magic_info.h"
#include "combat/skills/skill_logic.h"
#include "combat/skills/skill_utils.h"
#include "core/constants/property_utils.h"
#include "core/events/common_event.h"
#include "core/text/text.h"
#include "hud/menus/module_discription_tips.h"
#include "items/logic/item_logic.h"
#include "items/model/item_events.h"
#include "items/model/item_info.h"
#include "social/guild/xianmeng_buildings.h"
#include "social/guild/xianmeng_const.h"
#include "social/guild/xianmeng_logic.h"
#include "social/guild/xianmeng_strings.h"
#include "social/guild/xianmeng_utils.h"
#include "social/messages/message_logic.h"
#include "ui/controls/tabbar.h"
#include "widgets/input/pointer_listener.h"
#include "world/hero/player_info.h"

namespace jade {

using namespace XianmengConst;

namespace {

// Milliseconds between opening the skill page and choosing its first skill.
constexpr int SELECT_FIRST_MS = 200;
constexpr float GOD_ANIMAL_SCALE = 0.8f;
constexpr auto GOD_ANIMAL_RID = "xianmengshenlong";
// Colours as bare hex digits, without a leading sign, because they are filled into
// SKILL_COLOR_LEVEL as text.
constexpr auto MET_COLOUR = "6bff1b", UNMET_COLOUR = "fff22a";
constexpr auto NONE_NAME = "无";

/// The bonus of a skill level: the name of its attribute and "+value"; none without its row.
std::optional<std::pair<std::string, std::string>> bonusOf(const Ref<Row>& record) {
    // Two steps: the skill row's "power" is the key of an attribute row, and that row holds the
    // type and the value. Only the first attribute of the row is read.
    const Ref<Row> bonus = DBUtils::GetOtherAttribData(MyJson::GetInt(record, "power"));
    if (!bonus) return std::nullopt;
    return std::pair{PropertyUtils::property(MyJson::GetInt(bonus, "attrib1type")),
                     formatText(XianmengString::SKILL_ADD_VALUE, MyJson::GetInt(bonus, "attrib1value"))};
}

// Null stands for a skill not learnt, and also for a time when SkillLogic has no instance. Callers
// treat both as level 0.
Ref<MagicInfo> learned(int32_t type) {
    return SkillLogic::instance ? SkillLogic::instance->GetSkill(type) : nullptr;
}

}  // namespace

// A skill cell

void XianmengSkillRender::SetData(int32_t id) {
    // Kept because the cell is later found by its toggle: selection, upgrade and the level-up
    // marks read the id back from here.
    skillId = id;
    showTexture(*skillIcon, MyJson::GetString(SkillUtils::GetSkillEffectData(id), "rid"),
                TEXTURE_TYPE::PERSON_SKILL_PANEL_ICON);
    // Cells are reused, so level 0 and a bonus of 0 are written first. A cell that showed level 5
    // and now gets an unlearnt skill would otherwise keep the 5. If a learnt skill has no bonus
    // row, its real level stands beside the 0.
    txtSkillLevel->setText(formatText(XianmengString::SKILL_LEVEL, 0));
    propertyRender->SetAttrValue(formatText(XianmengString::SKILL_ADD_VALUE, 0));
    int32_t type = id;
    if (const Ref<MagicInfo> skill = learned(id)) {
        type = skill->type;
        txtSkillLevel->setText(formatText(XianmengString::SKILL_LEVEL, skill->level));
        if (const auto bonus = bonusOf(SkillUtils::GetSkillRecord(skill->type, skill->level))) {
            propertyRender->SetAttrValue(bonus->second);
        }
    }
    propertyRender->SetAttrName(MyJson::GetString(SkillUtils::GetSkillEffectData(type), "name"));
}

// The skills

XianmengSkillPanel::XianmengSkillPanel(const Ref<XianmengSkillPanelFields>& fields) : viewData(fields) {
    skillListTabbar = make<Tabbar>();
    skillListTabbar->selectHandler = {this, &XianmengSkillPanel::onSelectSkill};
    viewData->costItem->itemRender->data = RenderData{};
    viewData->costItem->itemRender->data.isOnlyTips = true;
    viewData->btnUpgrade->onClick.connect(this, [this] { onUpgradeLevel(); });
}

void XianmengSkillPanel::Open() {
    // Both listeners are paired with the cancels in Close, which also stops the timer.
    GameMain::evtMgr->listen(MagicEvents::MAGIC_UPDATE, this, &XianmengSkillPanel::onUpdateMagicInfo);
    GameMain::evtMgr->listen(ItemEvents::ITEM_COUNT_CHANGE, this, &XianmengSkillPanel::onItemCountChange);
    viewData->node()->setActive(true);
    updateSkillList();
    // The list must be filled before this runs, since selectFirst reads renders. The choice waits
    // 200 ms after the cells are laid out.
    selectTimer_.setTimeout({this, &XianmengSkillPanel::selectFirst}, SELECT_FIRST_MS);
}

void XianmengSkillPanel::selectFirst() {
    if (renders.empty()) return;
    renders.front()->toggle->setValue(true);
    // Called directly, so the details are filled even if setting the toggle did not reach the
    // select handler. When the tab bar has no selection yet, the first cell's toggle stands in.
    onSelectSkill(skillListTabbar->selectedItem ? skillListTabbar->selectedItem : renders.front()->toggle);
}

void XianmengSkillPanel::Close() {
    clearTexture(*viewData->iconSkill);
    GameMain::evtMgr->cancel(MagicEvents::MAGIC_UPDATE, this, &XianmengSkillPanel::onUpdateMagicInfo);
    GameMain::evtMgr->cancel(ItemEvents::ITEM_COUNT_CHANGE, this, &XianmengSkillPanel::onItemCountChange);
    selectTimer_.clear();
    viewData->node()->setActive(false);
}

bool XianmengSkillPanel::isOpen() const {
    // True only while the parents are active too, so a skill page left on inside a hidden palace
    // counts as closed.
    return viewData->node()->activeInHierarchy();
}

// Rebuilds the cells over the nodes already in the grid. All are hidden first, so surplus ones
// stay hidden when the list shrinks. With four nodes and six skills, indexes 0 to 3 reuse nodes
// and 4 and 5 clone the first, so the grid must hold at least one child as a template.
void XianmengSkillPanel::updateSkillList() {
    const Ref<Node> grid = viewData->skillList->node();
    for (const Ref<Node>& child : grid->children()) child->setActive(false);
    // Tabs and renders are emptied and filled together. Their indexes must agree, because
    // onUpdateMagicInfo uses the tab bar's selectedIndex to pick a cell from renders.
    skillListTabbar->ClearTab();
    renders.clear();
    const std::vector<int32_t>& skills = XianmengLogic::instance->skills;
    for (size_t i = 0; i < skills.size(); ++i) {
        const Ref<Node> node =
            i < grid->children().size() ? grid->children()[i] : grid->children().front()->clone(grid);
        node->setLocalScale(Vec3(1));
        const Ref<XianmengSkillRender> cell = bindFields<XianmengSkillRender>(node);
        cell->SetData(skills[i]);
        skillListTabbar->AddTab(cell->toggle);
        renders.push_back(cell);
        node->setActive(true);
    }
    viewData->skillList->Reposition();
    if (const Ref<ScrollView> scroll = grid->getInParents<ScrollView>()) scroll->ResetPosition();
    refreshMarks();
}

/// The guild's level, risen or fallen behind the page, decides which next levels may be taken.
void XianmengSkillPanel::Update() {
    onSelectSkill(skillListTabbar->selectedItem);
    // Not redundant: onSelectSkill returns before its own refreshMarks when nothing is selected or
    // the skill has no next level.
    refreshMarks();
}

void XianmengSkillPanel::refreshMarks() {
    for (const Ref<XianmengSkillRender>& cell : renders) {
        cell->canLevelUp->setActive(XianmengLogic::instance->CheckSkillCanLevelUp(cell->skillId));
    }
}

// Fills the detail side for the cell that owns the toggle. Defaults are written first and then
// overwritten by what the tables give, so an early return or a missing row leaves no text of the
// skill shown before.
void XianmengSkillPanel::onSelectSkill(const Ref<Toggle>& toggle) {
    if (!toggle) return;
    int32_t id = 0;
    for (const Ref<XianmengSkillRender>& cell : renders) {
        if (cell->toggle == toggle) id = cell->skillId;
    }
    XianmengSkillPanelFields& view = *viewData;
    view.txtSkillLevel->setText(formatText(XianmengString::SKILL_LEVEL, 0));
    for (const Ref<PropertyRender>& row : std::array<Ref<PropertyRender>, 2>{view.currentProperty, view.nextProperty}) {
        row->SetAttrName(NONE_NAME);
        row->SetAttrValue("");
    }
    view.requestProperty->SetAttrValue("");
    // Both buttons start hidden. A skill with no next level shows the disabled one, a guild level
    // that is high enough shows the active one, and one that is too low leaves neither.
    view.btnUpgrade->node()->setActive(false);
    view.btnUpgradeDisable->setActive(false);
    view.costItemPanel->setActive(false);
    showTexture(*view.iconSkill, MyJson::GetString(SkillUtils::GetSkillEffectData(id), "rid"),
                TEXTURE_TYPE::PERSON_SKILL_PANEL_ICON);
    Ref<Row> effect, next;
    if (const Ref<MagicInfo> skill = learned(id)) {
        effect = SkillUtils::GetSkillEffectData(skill->type);
        view.txtSkillLevel->setText(formatText(XianmengString::SKILL_LEVEL, skill->level));
        if (const auto bonus = bonusOf(SkillUtils::GetSkillRecord(skill->type, skill->level))) {
            view.currentProperty->SetAttrName(bonus->first);
            view.currentProperty->SetAttrValue(bonus->second);
        }
        // A learnt skill at level 3 asks for row 4; an unlearnt one asks for row 1 below. A null
        // row means that there is nothing further to learn.
        next = SkillUtils::GetSkillRecord(skill->type, skill->level + 1);
    } else {
        next = SkillUtils::GetSkillRecord(id, 1);
        effect = SkillUtils::GetSkillEffectData(id);
    }
    view.txtAttriName->setText(MyJson::GetString(effect, "name"));
    view.requestProperty->node()->setActive(true);
    view.txtXinFaManji->setActive(false);
    // The cost slot shows nothing of an earlier skill.
    ItemRender& cost = *view.costItem->itemRender;
    // Both item handlers go by this slot's id, so it has to be emptied together with
    // costItemCount. A skill without a cost would otherwise be measured against the previous
    // skill's item.
    cost.data = RenderData{};
    cost.data.isOnlyTips = true;
    costItemCount = 0;
    cost.Update();
    // The top level: the requirement gives way to the "full" node, and the next bonus keeps
    // NONE_NAME from the defaults.
    if (!next) {
        view.requestProperty->node()->setActive(false);
        view.txtXinFaManji->setActive(true);
        view.btnUpgradeDisable->setActive(true);
        return;
    }
    const int needed = MyJson::GetInt(next, "needlevel");
    if (const auto bonus = bonusOf(next)) {
        view.nextProperty->SetAttrName(bonus->first);
        view.nextProperty->SetAttrValue(bonus->second);
    }
    const XianmengLogic& guild = *XianmengLogic::instance;
    // The checks run from left to right, so the level is read only once there is a guild and its
    // information. The bound is inclusive: a need of 3 is met at guild level 3.
    const bool met = guild.hasXianmeng() && guild.mySelfXianmengInfomation && guild.xianmengLevel() >= needed;
    view.btnUpgrade->node()->setActive(met);
    view.requestProperty->SetAttrValue(
        formatText(XianmengString::SKILL_COLOR_LEVEL, met ? MET_COLOUR : UNMET_COLOUR, needed));
    const int itemType = MyJson::GetInt(next, "needitemtype");
    // A type below 1 means that the level costs no item: the cost panel stays hidden and
    // costItemCount stays 0.
    if (itemType >= 1) {
        view.costItemPanel->setActive(true);
        costItemCount = MyJson::GetInt(next, "needitemcount");
        cost.data.id = itemType;
        cost.data.info = ItemInfo::FromTypeID(itemType);
        cost.data.amount = static_cast<int32_t>(ItemLogic::instance->CheckItemCountInPackage(itemType));
        // The amount held is stored twice, in the render data and in the item info, and both must
        // change together. onItemCountChange repeats the same pair.
        cost.data.info->amount = static_cast<uint32_t>(cost.data.amount);
        cost.data.costAmount = costItemCount;
        cost.Update();
    }
    refreshMarks();
}

/// The skills' tokens may come while the page stands: picked up, or bought.
void XianmengSkillPanel::onItemCountChange(const Ref<ItemInfo>&) {
    // The changed item is ignored: whatever the slot shows is counted again in the package. The
    // marks are refreshed even with an empty slot, since other skills in the list may depend on
    // the item.
    ItemRender& cost = *viewData->costItem->itemRender;
    if (cost.data.id > 0 && cost.data.info) {
        cost.data.amount = static_cast<int32_t>(ItemLogic::instance->CheckItemCountInPackage(cost.data.id));
        cost.data.info->amount = static_cast<uint32_t>(cost.data.amount);
        cost.Update();
    }
    refreshMarks();
}

void XianmengSkillPanel::onUpgradeLevel() {
    const Ref<Toggle> selected = skillListTabbar->selectedItem;
    if (!selected) return;
    const ItemRender& cost = *viewData->costItem->itemRender;
    // The package is counted afresh at the click. With 5 needed and 4 held, the resource guide
    // opens and no request goes out; with 5 held, the request is sent.
    if (cost.data.id > 0 &&
        ItemLogic::instance->CheckItemCountInPackage(cost.data.id) < static_cast<uint32_t>(costItemCount)) {
        GameMain::evtMgr->dispatch(CommonEvent::MSG_ITEMRESOURCE_GUIDE, cost.data.id);
        return;
    }
    for (const Ref<XianmengSkillRender>& cell : renders) {
        if (cell->toggle != selected) continue;
        SkillLogic::LearnSkill(static_cast<uint16_t>(cell->skillId), 0);
        // Remembers the one skill whose answer is awaited; onUpdateMagicInfo ignores updates for
        // others. An upgrade of another skill before the answer replaces it.
        upgrading_ = cell->skillId;
    }
}

void XianmengSkillPanel::onUpdateMagicInfo(const Ref<MagicInfo>& skill) {
    // Only the answer about the skill that was asked for.
    if (upgrading_ == 0 || !skill || skill->type != upgrading_) return;
    // Cleared at once, so a later update of the same skill is not announced as another upgrade.
    upgrading_ = 0;
    XianmengLogic::instance->CheckWarning();
    MessageLogic::ShowErrorMessage(formatText(XianmengString::SKILL_LEVEL_UP,
                                              MyJson::GetString(SkillUtils::GetSkillEffectData(skill->type), "name"),
                                              skill->level));
    const Ref<Toggle> selected = skillListTabbar->selectedItem;
    // Read before updateSkillList, which clears the tabs and the selection with them. A negative
    // index, meaning no selection, becomes 0.
    const size_t index = static_cast<size_t>(std::max(skillListTabbar->selectedIndex, 0));
    updateSkillList();
    // The cells are new objects after the rebuild, so the selection is restored by position and
    // not by the old toggle.
    if (index < renders.size()) {
        renders[index]->toggle->setValue(true);
        onSelectSkill(renders[index]->toggle);
    } else if (selected) {
        onSelectSkill(skillListTabbar->selectedItem);
    }
}

// The god animal

XianmengGodAnimalPanel::XianmengGodAnimalPanel(const Ref<XianmengGodAnimalPanelFields>& fields) : viewData(fields) {
    // Loaded once for the life of the panel; Open and Close merely show and hide it.
    godAnimalModel.load(XIANMENG_BOSS_MODEL_TYPEID, GOD_ANIMAL_RID, GOD_ANIMAL_SCALE);
    godAnimalModel.place(viewData->roleRoot);
}

void XianmengGodAnimalPanel::Open() {
    viewData->node()->setActive(true);
    godAnimalModel.setShown(true);
    godAnimalModel.place(viewData->roleRoot);
    Update();
}

void XianmengGodAnimalPanel::Close() {
    godAnimalModel.setShown(false);
    viewData->node()->setActive(false);
}

bool XianmengGodAnimalPanel::isOpen() const {
    return viewData->node()->activeInHierarchy();
}

void XianmengGodAnimalPanel::Update() {
    const int level = XianmengLogic::instance->xianmengLevel();
    viewData->txtLevel->setText(formatText(XianmengString::XIANMENG_STRINGS[39], level));
    const Ref<Row> totem = XianmengUtils::GetXianmengTotemData(level);
    // The level is already written by now. Without a totem row the bonus lines keep their earlier
    // text.
    if (!totem) return;
    // One line of the fighting bonuses. The name is passed twice because the format takes name,
    // level, value and name again, in that order.
    const auto line = [&](int type, std::string_view column) {
        const std::string name = PropertyUtils::property(type);
        return formatText(XianmengString::GOD_ANIMAL_ATTRIBUTE, name, level, MyJson::GetInt(totem, column), name);
    };
    viewData->txtAtkAttri->setText(line(PropertyUtils::PROPERTY_PHYATK, "atk"));
    viewData->txtDefAttri->setText(line(PropertyUtils::PROPERTY_PHYDEF, "def"));
    viewData->txtLifeAttri->setText(line(PropertyUtils::PROPERTY_LIFE, "life"));
    viewData->txtExpAttri->setText(formatText(XianmengString::GOD_ANIMAL_EXP, level, MyJson::GetInt(totem, "exp")));
    viewData->txtMoneyAttri->setText(
        formatText(XianmengString::GOD_ANIMAL_MONEY, level, MyJson::GetInt(totem, "money")));
}

// The fight palace

XianmengFightPalacePanel::XianmengFightPalacePanel(const Ref<XianmengFightPalacePanelFields>& fields)
    : viewData(fields) {
    // Index 0 makes the skill tab the initial one, matching the tab that Open selects.
    tabLeft = make<Tabbar>(std::vector<Ref<Toggle>>{viewData->tabSkill, viewData->tabGodAnimal}, 0);
    tabLeft->selectHandler = {this, &XianmengFightPalacePanel::onSelectTab};
    skillPanel = make<XianmengSkillPanel>(viewData->skillPanel);
    godAnimalPanel = make<XianmengGodAnimalPanel>(viewData->godAnimalPanel);
    viewData->btnClose->onClick.connect(this, [this] { Close(); });
    viewData->lockScreen->node()->getOrAdd<PointerListener>()->onClick.connect(this, [this] { Close(); });
}

void XianmengFightPalacePanel::Open() {
    viewData->node()->setActive(true);
    // The palace opens on the skills whichever tab was left, so the god animal is put away first.
    godAnimalPanel->Close();
    tabLeft->SetSelectedItem(viewData->tabSkill);
    XianmengViews::colourTabs(viewData->tabSkill, {viewData->tabSkill, viewData->tabGodAnimal});
    skillPanel->Open();
    UpdateRedPoint();
}

void XianmengFightPalacePanel::Close() {
    // The pages are closed before the palace is hidden: hiding alone would leave the skill page's
    // listeners and timer running.
    godAnimalPanel->Close();
    skillPanel->Close();
    viewData->node()->setActive(false);
}

bool XianmengFightPalacePanel::isOpen() const {
    // Looks at the palace's own switch, unlike the two pages inside it, so it stays true while a
    // parent is hidden.
    return viewData->node()->activeSelf();
}

void XianmengFightPalacePanel::onSelectTab(const Ref<Toggle>& toggle) {
    // Both pages close before one opens, so the skill page drops its listeners before it listens
    // again. A toggle that is neither tab leaves both closed.
    skillPanel->Close();
    godAnimalPanel->Close();
    if (toggle != viewData->tabSkill && toggle != viewData->tabGodAnimal) return;
    XianmengViews::colourTabs(toggle, {viewData->tabSkill, viewData->tabGodAnimal});
    if (toggle == viewData->tabSkill) return skillPanel->Open();
    godAnimalPanel->Open();
}

void XianmengFightPalacePanel::UpdateRedPoint() {
    viewData->btnSkillRedPoint->setActive(XianmengLogic::instance->CheckSkillLevelUpRedPoint());
}

}  // namespace jade
