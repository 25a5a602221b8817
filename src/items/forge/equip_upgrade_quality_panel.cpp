/*
 * Raises a worn piece to its next colour grade, with four kinds of upgrade served by one panel.
 * The opening data names the kind, kind() turns it into a table row, and that row decides the
 * layout part, buttons, requirements, second material and added property used by the other
 * methods. Selecting a slot in the picker runs SetSelectEquipPosition, which builds a preview,
 * checks the piece and fills the cells; the click then passes the chosen piece to ItemLogic, and
 * OnReceive shows the success and clears the choice. selectedFunID_ must be set before the layout
 * methods run, and changeInfo_ carries the price row from selection to later recounts.
 */
#include "items/forge/equip_upgrade_quality_panel.h"

#include "assets/data/db_utils.h"
#include "assets/data/my_json.h"
#include "combat/skills/skill_utils.h"
#include "core/constants/property_utils.h"
#include "core/constants/system_const.h"
#include "core/constants/system_strings.h"
#include "core/text/text.h"
#include "hud/menus/module_discription_tips.h"
#include "hud/notices/notice_support.h"
#include "items/equip/equip_string.h"
#include "items/equip/equip_utils.h"
#include "items/forge/equip_player_panel.h"
#include "items/forge/forge_support.h"
#include "items/logic/item_logic.h"
#include "items/model/item_events.h"
#include "items/model/item_utils.h"
#include "items/model/property.h"
#include "items/slot/item_render_fields.h"
#include "scene/effects/effect.h"
#include "social/messages/message_logic.h"
#include "social/messages/message_utils.h"
#include "ui/controls/property_render.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/texture_widget.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

using EquipString::DLG_EQUIP_FORGE_STRINGS;
using EquipString::UPGRADE_QUALITY_STRINGS;

constexpr Vec2 CORNER{1084, -110};
constexpr int EXCLUSION_MASK = 65;
constexpr auto LAYOUT = "equipUpgradeQualityPanel";
constexpr Vec2 CELL_PLACE{-50, 50};
constexpr float CELL_SCALE = 0.806f;
constexpr float EFFECT_SCALE = 1.3f;
constexpr auto ACTIVE_COLOR = "6bff1b", UN_ACTIVE_COLOR = "8f8f8f";
constexpr auto ACTIVE_NUM_COLOR = "edc790", UN_ACTIVE_NUM_COLOR = "6bff1b";
constexpr auto WORN_SET_COLOR = "6bff1b";
constexpr int GOD_SET_SKILL = 7901;
// Caps the slots listed for a set and also marks which of them is last in the line.
constexpr int SET_SLOTS = 4;
// Zero-based indexes into randomAttr: 3 is its fourth entry, 4 its fifth.
constexpr size_t FOURTH = 3, FIFTH = 4;

Ref<EquipPlayerPanel> picker() {
    return UIMgr::GetPanelByType<EquipPlayerPanel>(GameFunID::EQUIP_PLAYER);
}

// Used again whenever the kind changes, because the layout parts have frames of their own; place
// and scale are set anew after each change of parent.
void placeCell(ItemRender& cell, const Ref<Node>& frame) {
    cell.SetParent(frame);
    cell.SetPosition(CELL_PLACE.x, CELL_PLACE.y);
    cell.SetScale(CELL_SCALE);
}

}  // namespace

// Finds the row for selectedFunID_, or null when no kind matches, which callers must test. The
// table is static, so the returned pointer stays valid.
const EquipUpgradeQualityPanel::Kind* EquipUpgradeQualityPanel::kind() const {
    using Parts = EquipUpgradeQualityPanelFields;
    // Parts and buttons are stored as member pointers and resolved against the panel's fields on
    // use, so one code path serves the four kinds. Zero as the second material or the extra
    // property means the kind has none. The two middle kinds share orangeToGoldPart but have
    // separate buttons.
    static const std::array<Kind, 4> KINDS{{
        {EQUIP_UPGRADE_QUALITY, FORGE_TYPE::UPGRADE_QUALITY, ItemConst::EQUIP_COLOR_ORANGE,
         EquipConst::EQUIP_SHENGPIN_LEVEL, &Parts::upgradeQualityPart, 0, 4, 0, 0, &Parts::btnUpgradeQuality,
         &Parts::btnDisabledUpgradeQuality},
        {EQUIP_ORANGE_TO_GOLDEN, FORGE_TYPE::ORANGE_TO_GOLDEN, ItemConst::EQUIP_COLOR_GOLDEN,
         EquipConst::EQUIP_TOGOLDEN_LEVEL, &Parts::orangeToGoldPart, EquipConst::ITEM_ORANGE_TO_GOLDEN_COST_ID, 5, 0, 0,
         &Parts::btnOrangeToGolden, &Parts::btnDisabledOrangeToGolden},
        {EQUIP_GOLDEN_TO_RED_GOLDEN, FORGE_TYPE::GOLDEN_TO_RED_GOLDEN, ItemConst::EQUIP_COLOR_JIN,
         EquipConst::EQUIP_TOREALGOLDEN_LEVEL, &Parts::orangeToGoldPart, EquipConst::ITEM_GOLDEN_TO_RED_GOLDEN_COST_ID,
         6, Property::EQUIP_REALGOLDEN_RANDOMID, FOURTH, &Parts::btnGoldenToRedGolden,
         &Parts::btnDisabledGoldenToRedGolden},
        {EQUIP_REAL_GOLDEN_TO_RED, FORGE_TYPE::REAL_GOLDEN_TO_RED, ItemConst::EQUIP_COLOR_MO,
         EquipConst::EQUIP_TOGOD_LEVEL, &Parts::realGoldenToRedPart, EquipConst::ITEM_REAL_GOLDEN_TO_RED_COST_ID, 7,
         Property::EQUIP_RED_RANDOMID, FIFTH, &Parts::btnRealGoldenToRed, &Parts::btnDisabledRealGoldenToRed},
    }};
    for (const Kind& entry : KINDS) {
        if (entry.funID == selectedFunID_) return &entry;
    }
    return nullptr;
}

void EquipUpgradeQualityPanel::init() {
    flag1 = EXCLUSION_MASK;
}

std::string EquipUpgradeQualityPanel::getUIResource() {
    const std::string renewed = fmt::format("{}_new", LAYOUT);
    return DBUtils::HasUIRes(renewed) ? renewed : LAYOUT;
}

void EquipUpgradeQualityPanel::onUIReady() {
    requestItemRender();
    // The four buttons can share one handler because it acts on chosen() and does not need to know
    // the kind.
    for (Node* enabled : {fields->btnUpgradeQuality.get(), fields->btnOrangeToGolden.get(),
                          fields->btnGoldenToRedGolden.get(), fields->btnRealGoldenToRed.get()}) {
        PointerListener::of(enabled)->onClick.connect(this, &EquipUpgradeQualityPanel::onUpgrade);
    }
}

void EquipUpgradeQualityPanel::onOpened() {
    UpdatePanel();
    // Connected here and not in UpdatePanel, so running UpdatePanel again on an open panel adds no
    // second listener.
    listenWhileOpen(ItemEvents::ITEM_COUNT_CHANGE, [this] { refreshCosts(); });
}

// Expects text of the form "kind|slot": "12|3" selects kind 12 and then worn position 3, while
// "12" selects the kind alone. Data that is not text leaves the previous kind in place.
void EquipUpgradeQualityPanel::UpdatePanel() {
    if (const Ref<EquipPlayerPanel> worn = picker()) {
        worn->onSelectEquipPositionCallBack = {this, &EquipUpgradeQualityPanel::SetSelectEquipPosition};
        // A first setting only; once the kind is known, onSelectType gives the picker that kind's
        // own type.
        worn->SetType(FORGE_TYPE::UPGRADE_LEVEL);
        worn->UnselectEquip();
    }
    if (!data.isText()) return;
    const std::vector<std::string> parts = split(data.as<std::string>(), "|");
    selectedFunID_ = parts.empty() ? 0 : tryParseNumber<int>(parts[0]).value_or(0);
    // selectedFunID_ has to be set by now, since this call and the next two look up the row
    // through kind(). The cells are requested before clearSelectEquip so that it has something to
    // reset.
    onSelectType(selectedFunID_);
    requestItemRender();
    clearSelectEquip();
    // Worn positions count from 1, so 0 stands for none.
    const uint32_t slot = parts.size() > 1 ? tryParseNumber<uint32_t>(parts[1]).value_or(0) : 0;
    const Ref<EquipPlayerPanel> worn = picker();
    if (slot == 0 || !worn) return;
    worn->SetSelectState(slot);
    // Raised around this one call. Wrong colour or level is still reported on opening, since
    // isShowError is true; only the missing next grade is kept quiet.
    opening_ = true;
    SetSelectEquipPosition(slot, true);
    opening_ = false;
}

void EquipUpgradeQualityPanel::delaySetPosition() {
    setPosition(CORNER.x, CORNER.y);
}

void EquipUpgradeQualityPanel::onClosed() {
    // The five cells must go together: requestItemRender tests only selectItemRender_ before
    // requesting the whole group.
    for (Ref<ItemRender>* cell : {&selectItemRender_, &showItemRender_, &costItem1_, &costItem2_, &moneyItem_}) {
        releaseCell(*cell);
    }
    Effect::Release(effect_);
}

void EquipUpgradeQualityPanel::onSelectType(int funID) {
    // Hidden first, because the kind may change while another kind's part is showing.
    setActive({fields->upgradeQualityPart, fields->orangeToGoldPart, fields->realGoldenToRedPart}, false);
    const Kind* entry = kind();
    // kind() follows selectedFunID_, not the argument, so a caller that passes a different id gets
    // no part at all.
    if (!entry || entry->funID != funID) return;
    ((*fields).*(entry->part))->setActive(true);
    if (const Ref<EquipPlayerPanel> worn = picker()) worn->SetCurrentForgeType(entry->type, false);
    const bool god = entry->funID == EQUIP_REAL_GOLDEN_TO_RED;
    // The first three kinds have slotHint 4, 5 and 6 and so read strings 0, 1 and 2. The last has
    // 7, which would give string 3, the format of the skill title, so it gets an empty text
    // instead.
    fields->txtEquipHint->setText(god ? "" : UPGRADE_QUALITY_STRINGS[entry->slotHint - 4]);
}

// Requests the cells once and then only moves them between frames, so switching the kind reuses
// them. Does nothing until a kind is known, which is why onUIReady may call it early.
void EquipUpgradeQualityPanel::requestItemRender() {
    const Kind* entry = kind();
    if (!entry) return;
    if (!selectItemRender_) {
        selectItemRender_ = ItemRender::Request();
        showItemRender_ = ItemRender::Request();
        costItem1_ = ItemRender::Request();
        costItem2_ = ItemRender::Request();
        moneyItem_ = ItemRender::Request();
        costItem1_->setData({.id = EquipConst::ITEM_UPGRADE_QUALITY_COST_ID, .isOnlyTips = true});
        moneyItem_->setData({.id = ItemConst::SPECIAL_MONEY2, .isOnlyTips = true});
    }
    const Ref<Node> part = (*fields).*(entry->part);
    // This kind takes a single material, so its money cell stands in item3Bg; the other kinds need
    // that frame for the second material and put the money in item4Bg.
    const bool gilding = entry->funID == EQUIP_UPGRADE_QUALITY;
    placeCell(*selectItemRender_, part->at("item1Bg"));
    placeCell(*costItem1_, part->at("item2Bg"));
    placeCell(*costItem2_, part->at(gilding ? "item3Bg" : "item3Bg"));
    placeCell(*moneyItem_, part->at(gilding ? "item3Bg" : "item4Bg"));
    placeCell(*showItemRender_, part->at("showItembg"));
    // In the one-material kind this cell would share a frame with the money cell, so it is hidden.
    costItem2_->displayObject()->setActive(!gilding);
    // The hint belongs in the empty frame of the piece to choose. It takes its parent from the
    // select cell, so the cells must be placed first, and its local place and scale are reset for
    // the new parent.
    const Ref<Node> hint = fields->txtHelpHint->node();
    hint->setParent(selectItemRender_->displayObject()->parent());
    hint->setLocalPosition({0, -5, 0});
    hint->setLocalScale(Vec3(1));
}

void EquipUpgradeQualityPanel::clearSelectEquip() {
    if (const Ref<EquipPlayerPanel> worn = picker()) worn->UnselectEquip();
    currentPlacePosition_ = 0;
    showUnselectedView();
}

// Clears the buttons and info parts of all kinds, not just the current one, then shows the current
// kind's disabled button. changeInfo_ is left alone, so a row there does not mean a piece is
// chosen.
void EquipUpgradeQualityPanel::showUnselectedView() {
    setActive({fields->btnUpgradeQuality, fields->btnDisabledUpgradeQuality, fields->btnOrangeToGolden,
               fields->btnDisabledOrangeToGolden, fields->btnGoldenToRedGolden, fields->btnDisabledGoldenToRedGolden,
               fields->btnRealGoldenToRed, fields->btnDisabledRealGoldenToRed, fields->addAttrPart,
               fields->suitInfoPart, fields->goldToRedSuitInfoPart, fields->goldToRedSkillInfoPart},
              false);
    const Kind* entry = kind();
    // Before a kind is set there may be no cells, and hiding the shared parts above is all that
    // can be done.
    if (!selectItemRender_ || !entry) return;
    selectItemRender_->displayObject()->setActive(false);
    showItemRender_->displayObject()->setActive(false);
    moneyItem_->fields()->txtAmount->setText("");
    costItem1_->fields()->txtAmount->node()->setActive(false);
    costItem2_->fields()->txtAmount->node()->setActive(false);
    button(*entry, false)->setActive(true);
    if (entry->funID == EQUIP_UPGRADE_QUALITY) {
        fields->txtBaseAttr->setText("");
        fields->txtAddAttr->setText("");
    } else {
        // This cell gets no item when it is requested, so the kind's material is put in here to be
        // seen before a piece is chosen. The amount is hidden afterwards, as there is no price
        // yet.
        showCost(*costItem2_, entry->secondMaterial, nullptr, 0, 0);
        costItem2_->fields()->txtAmount->node()->setActive(false);
    }
}

Ref<Node> EquipUpgradeQualityPanel::button(const Kind& entry, bool enabled) const {
    return (*fields).*(enabled ? entry.enabled : entry.disabled);
}

// A visible select cell is what marks a choice. The hidden cell may still hold the last piece, so
// reading its data directly could return one that was already dropped.
Ref<ItemInfo> EquipUpgradeQualityPanel::chosen() const {
    return selectItemRender_ && selectItemRender_->displayObject()->activeSelf() ? selectItemRender_->data.info
                                                                                 : nullptr;
}

Ref<ItemInfo> EquipUpgradeQualityPanel::preview() const {
    return showItemRender_ && showItemRender_->displayObject()->activeSelf() ? showItemRender_->data.info : nullptr;
}

// Works in three steps: reset the view, look for a refusal, then fill in the preview and the
// price. The enabled button comes last, so any return on the way leaves the disabled one showing.
void EquipUpgradeQualityPanel::SetSelectEquipPosition(uint32_t slot, bool isShowError) {
    if (!isOpened) return;
    currentPlacePosition_ = slot;
    showUnselectedView();
    const Ref<ItemInfo> piece = ItemLogic::instance->wornAt(slot);
    const Kind* entry = kind();
    if (!piece || !entry) return;
    // Built before the checks because the last of them looks up the item row of the upgraded type.
    const Ref<ItemInfo> upgraded = ItemInfo::FromTypeID(piece->itemTypeId());
    upgraded->copy(*piece);
    upgraded->setItemTypeId(ItemLogic::GetEquipColorChangeId(piece->itemTypeId()));
    // Two kinds add a fixed property to the preview, at index 3 or 4 of randomAttr, replacing what
    // stood there. resolveProperty runs after the write so that it works from the new entry.
    if (entry->extraProperty) {
        upgraded->randomAttr[entry->extraIndex] = static_cast<uint32_t>(entry->extraProperty);
        upgraded->resolveProperty();
    }
    const uint32_t c = piece->color(), l = piece->reqLevel();
    // Set before the checks, so a refused piece leaves the hint on screen; a successful choice
    // empties it further down.
    fields->txtHelpHint->setText(UPGRADE_QUALITY_STRINGS[entry->slotHint]);
    std::string refusal;
    // The colour must match exactly, so a piece already above the kind's grade is refused too,
    // while the level is a minimum: with a required level of 60, 59 fails and 60 passes. Colour is
    // tested first, so a piece wrong in both gets the colour message. The first kind uses one
    // message for both.
    switch (entry->funID) {
        case EQUIP_UPGRADE_QUALITY:
            if (c != entry->color || l < entry->level) refusal = DLG_EQUIP_FORGE_STRINGS[35];
            break;
        case EQUIP_ORANGE_TO_GOLDEN:
            if (c != entry->color)
                refusal = DLG_EQUIP_FORGE_STRINGS[13];
            else if (l < entry->level)
                refusal = formatText(DLG_EQUIP_FORGE_STRINGS[14], entry->level);
            break;
        case EQUIP_GOLDEN_TO_RED_GOLDEN:
            if (c != entry->color)
                refusal = DLG_EQUIP_FORGE_STRINGS[18];
            else if (l < entry->level)
                refusal = formatText(DLG_EQUIP_FORGE_STRINGS[19], entry->level);
            break;
        // Only the last kind reaches this, since kind() returned one of the four rows.
        default: {
            if (c != entry->color)
                refusal = DLG_EQUIP_FORGE_STRINGS[37];
            else if (l < entry->level)
                refusal = formatText(DLG_EQUIP_FORGE_STRINGS[21], entry->level);
            // Counts the worn pieces of that colour against the number of equipment parts, and
            // does so for a refused piece as well. With 3 of 10 the title takes
            // UN_ACTIVE_NUM_COLOR; at 10 of 10 it takes ACTIVE_NUM_COLOR.
            const int gods = ItemLogic::instance->GetEquipedCountByColor(ItemConst::EQUIP_COLOR_RED);
            const int all = static_cast<int>(ItemLogic::EQUIPPART_INDEX.size());
            fields->txtSkillTitle->setText(
                formatText(UPGRADE_QUALITY_STRINGS[3], gods < all ? UN_ACTIVE_NUM_COLOR : ACTIVE_NUM_COLOR, gods, all));
            if (!refusal.empty()) fields->txtEquipHint->setText(UPGRADE_QUALITY_STRINGS[8]);
        }
    }
    // Asked only when nothing was refused so far, so an earlier and more exact message is not
    // overwritten.
    if (refusal.empty() && !ItemUtils::GetItemData(upgraded->itemTypeId())) {
        // A piece with no next grade is said only when the player taps it, not when the tab opens on it.
        isShowError = isShowError && !opening_;
        refusal = DLG_EQUIP_FORGE_STRINGS[15];
    }
    if (!refusal.empty()) {
        if (const Ref<EquipPlayerPanel> worn = picker()) worn->UnselectEquip();
        if (isShowError) MessageLogic::ShowErrorMessage(refusal);
        return;
    }
    // Keyed by the worn piece's colour and level, not the preview's. Without a row both item cells
    // stay hidden, so chosen() is null and nothing can be sent.
    changeInfo_ = EquipUtils::GetEquipColorData(ItemLogic::GetChangeColorId(c, l));
    if (!changeInfo_) return;
    // The select cell must be filled before refreshCosts runs, which otherwise finds no choice and
    // shows no amounts.
    showCost(*selectItemRender_, piece->itemTypeId(), piece, 0, 0);
    showCost(*showItemRender_, upgraded->itemTypeId(), upgraded, 0, 0);
    updateCostMoneyCount();
    switch (entry->funID) {
        case EQUIP_UPGRADE_QUALITY:
            fields->addAttrPart->setActive(true);
            // The left value is the worn piece's base property with its name, the right one the
            // preview's bare number: bases of 100 and 130 read "name：100" and "130".
            fields->txtBaseAttr->setText(
                formatText("{0}：{1}", PropertyUtils::property(piece->basePropertyType()), piece->GetPropertyBase()));
            fields->txtAddAttr->setText(toText(upgraded->GetPropertyBase()));
            break;
        case EQUIP_REAL_GOLDEN_TO_RED:
            fields->goldToRedSuitInfoPart->setActive(true);
            fields->goldToRedSkillInfoPart->setActive(true);
            setSuitInfo(fields->goldToRedSuitInfoPart->at("suitAttr"), *upgraded);
            setSuitSkill(fields->goldToRedSkillInfoPart, *upgraded);
            fields->txtEquipHint->setText("");
            break;
        // The two middle kinds end here and show the set of the upgraded piece without a skill.
        default: fields->suitInfoPart->setActive(true); setSuitInfo(fields->suitInfoPart->at("suitAttr"), *upgraded);
    }
    fields->txtHelpHint->setText("");
    refreshCosts();
    button(*entry, false)->setActive(false);
    button(*entry, true)->setActive(true);
}

/// Counts the materials again: auto fight goes on behind the window and picks them up.
void EquipUpgradeQualityPanel::refreshCosts() {
    const Kind* entry = kind();
    // The count event can arrive with no piece chosen, and changeInfo_ may then still hold the row
    // of an earlier choice, so chosen() is asked as well.
    if (!changeInfo_ || !entry || !chosen()) return;
    const ItemLogic& items = *ItemLogic::instance;
    const int first = MyJson::GetInt(changeInfo_, "constItem1");
    // Passes the number in the bag and then the number needed: with 3 held and num1 at 5, the cell
    // gets 3 and 5.
    showCost(*costItem1_, first, nullptr, items.CheckItemCountInPackage(first), MyJson::GetInt(changeInfo_, "num1"));
    if (entry->funID != EQUIP_UPGRADE_QUALITY) {
        const int second = MyJson::GetInt(changeInfo_, "constItem2");
        showCost(*costItem2_, second, nullptr, items.CheckItemCountInPackage(second),
                 MyJson::GetInt(changeInfo_, "num2"));
    }
}

void EquipUpgradeQualityPanel::updateCostMoneyCount() {
    if (!changeInfo_) return;
    // The price text is written after showCost, so the label ends with the formatted cost and not
    // with the zero counts passed here.
    showCost(*moneyItem_, ItemConst::SPECIAL_MONEY2, nullptr, 0, 0);
    moneyItem_->fields()->txtAmount->setText(moneyCost(MyJson::GetLong(changeInfo_, "costMoney")));
}

/// The preview's set: its four slots, green where the hero wears a piece of it, and its three bonuses.
void EquipUpgradeQualityPanel::setSuitInfo(const Ref<Node>& target, const ItemInfo& preview) {
    // A preview whose type belongs to no set hides the whole block.
    const Ref<Row> set = EquipUtils::GetEquipSuitData(preview.suitTypeID());
    target->setActive(bool(set));
    if (!set) return;
    const ItemLogic& items = *ItemLogic::instance;
    const uint64_t hero = GameMain::heroId();
    const std::vector<std::string> positions = split(MyJson::GetString(set, "equipposition"), "|");
    // Gates both colourings below: when this is false, slots and bonuses are grey however many
    // pieces the hero wears.
    const bool worn = items.IsEquipPosition(hero, static_cast<int>(preview.position));
    // Counts what is worn now; the previewed piece is not added in.
    const uint32_t count = items.GetEquipSuitCount(hero, preview.suitTypeID());
    std::string slots;
    for (int i = 0; i < SET_SLOTS && i < std::ssize(positions); ++i) {
        const uint32_t slot = tryParseNumber<uint32_t>(positions[i]).value_or(0);
        const char* color =
            worn && items.GetEquipSuitId(hero, slot) == preview.suitTypeID() ? WORN_SET_COLOR : UN_ACTIVE_COLOR;
        const std::string name = colored(color, EquipString::positionName(slot));
        // The first three names go through a format string and the fourth is appended as it is. A
        // set listing only two positions therefore has both formatted.
        slots += i == SET_SLOTS - 1 ? name : formatText(EquipString::ITEM_TIPS_STRING[76], color, name);
    }
    const auto lines = target->at("suitPropertyList")->children();
    // Bonus i needs i + 1 pieces, so the lines stand for 2, 3 and 4. With 3 pieces worn the first
    // two are lit and the third is grey. The loop also stops at the number of lines the layout
    // has.
    for (int i = 1; i <= 3 && i <= std::ssize(lines); ++i) {
        const char* color = worn && count >= static_cast<uint32_t>(i + 1) ? ACTIVE_COLOR : UN_ACTIVE_COLOR;
        const int attribute = MyJson::GetInt(set, formatText("property{0}", i));
        std::string name = PropertyUtils::property(attribute);
        // A property without a name shows its number, so the line is never left without a label.
        if (name.empty()) name = toText(attribute);
        const Ref<PropertyRender> line = bindFields<PropertyRender>(lines[i - 1]);
        line->SetAttrName(formatText(EquipString::ITEM_TIPS_STRING[51], color, i + 1));
        line->SetAttrValue(formatText(EquipString::ITEM_TIPS_STRING[77], color, name,
                                      MyJson::GetString(set, formatText("power{0}", i))));
        line->HideAddAttr(true);
    }
    target->at<Label>("txtSuitName")
        ->setText(formatText("{0}({1})", colored(SystemConst::SYSTEM_COLOR_STRING[7], MyJson::GetString(set, "name")),
                             slots));
}

void EquipUpgradeQualityPanel::setSuitSkill(const Ref<Node>& target, const ItemInfo& preview) {
    const Ref<Row> record = SkillUtils::GetSkillRecord(GOD_SET_SKILL, 1);
    const Ref<Row> type = SkillUtils::GetSkillEffectData(GOD_SET_SKILL);
    // Needs both skill rows and a preview graded above EQUIP_COLOR_MO, the colour this kind starts
    // from, so a preview that did not rise in grade shows no skill.
    const bool shown = record && type && preview.color() > ItemConst::EQUIP_COLOR_MO;
    target->setActive(shown);
    if (!shown) return;
    target->at<Label>("txtSuitSkillDiscription")
        ->setText(formatText("{0}：{1}", MyJson::GetString(type, "name"),
                             MessageUtils::FormatString(MyJson::GetString(record, "desc"), 0)));
}

void EquipUpgradeQualityPanel::onUpgrade() {
    // Without a choice the click does nothing. The false tells this change apart from the level
    // panel's, which makes the same call with true.
    if (const Ref<ItemInfo> piece = chosen()) ItemLogic::instance->DoChange(piece, false);
}

// The choice is cleared before the picker is refreshed, because the cells still show the piece as
// it was before the change.
void EquipUpgradeQualityPanel::OnReceive() {
    OnPlaySuccessEffect();
    clearSelectEquip();
    if (const Ref<EquipPlayerPanel> worn = picker()) {
        worn->Refresh();
        worn->UnselectEquip();
    }
}

void EquipUpgradeQualityPanel::OnPlaySuccessEffect() {
    // Releasing first keeps two quick successes from leaving an effect that no handle refers to.
    Effect::Release(effect_);
    effect_ = playEffectOver(fields->effectPos, SUCCESS_EFFECT, Vec3(EFFECT_SCALE));
}

void EquipUpgradeQualityPanel::OpenDiscriptionTips() {
    ModuleDiscriptionTips::Show(EquipString::DLG_EQUIP_FORGE_STRINGS_NEW[44], SystemStrings::TITLE_TIPS);
}

void EquipUpgradeQualityPanel::SetPanelTexture(const std::string& name, const Ref<Texture>& texture) {
    // Each widget with the given texture name is set, so a picture used in several parts changes
    // in all of them; an unknown name changes nothing.
    for (const Ref<TextureWidget>& widget : displayObject->getAllInChildren<TextureWidget>()) {
        if (widget->textureName == name) widget->setMainTexture(texture);
    }
}

}  // namespace jade
