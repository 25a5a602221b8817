/*
 * Shows one god weapon skill or shared talent with its cost, and starts learning or raising it.
 * Open stores what to show, and UpdatePanelData paints it from the tables, again whenever item
 * counts change. A press on the button reads the cost afresh and either spends it or slides the
 * window aside to make room for the guide to the item's sources. From the start of that slide
 * until the window is back, isMove blocks further presses and the close buttons. A smaller tip
 * shows a skill's text and cost without a way to buy.
 */
#include "growth/god_weapons/god_weapon_skill_learn_panel.h"

#include "assets/data/my_json.h"
#include "combat/skills/skill_utils.h"
#include "combat/ui/skill_item_guide_tips.h"
#include "combat/ui/skill_render.h"
#include "core/constants/system_strings.h"
#include "core/text/text.h"
#include "growth/god_weapons/god_weapon_logic.h"
#include "growth/god_weapons/god_weapon_strings.h"
#include "growth/god_weapons/god_weapon_utils.h"
#include "hud/notices/remind_data.h"
#include "items/logic/item_logic.h"
#include "items/model/item_events.h"
#include "items/model/item_utils.h"
#include "meta/shops/consumer_guide_utils.h"
#include "social/messages/message_logic.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/tween/tween.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

using namespace GodWeaponString;
using SkillKind = GodWeaponSkillLearnPanel_SkillType;

/// While the guide to an item's sources shows, the window stands aside.
constexpr Vec3 ASIDE_OFFSET{-140, 0, 0};
constexpr float SLIDE_SECONDS = 0.5f;
constexpr Vec3 GUIDE_TIP_POSITION{155, 262, 0};
// A talent id is its type times this step plus the level: 3007 is type 3 at level 7, and 3008 is
// its next level.
constexpr int TALENT_TYPE_STEP = 1000;

// An item id of 0 or less stands for no cost and is not looked up in the bag.
uint32_t held(int64_t item) {
    return item <= 0 ? 0 : ItemLogic::instance->CheckItemCountInPackage(static_cast<int>(item));
}

// The owned count turns red when it falls short of the need and is white otherwise.
std::string costLine(int64_t item, int64_t needed) {
    const uint32_t have = held(item);
    return formatText(COST_LINE, MyJson::GetString(ItemUtils::GetItemData(static_cast<int>(item)), "name"),
                      int64_t{have} < needed ? "[ff0000]" : "[ffffff]", have, needed);
}

}  // namespace

// The three values are stored before the window opens, because onOpened paints from them.
void GodWeaponSkillLearnPanel::Open(int skill, GodWeaponSkillLearnPanel_SkillType kind, bool isLearn) {
    skillType = skill;
    type = kind;
    isLearnType = isLearn;
    CoreUI::Open();
    if (isOpened) UpdatePanelData(-1);
}

void GodWeaponSkillLearnPanel::onUIReady() {
    if (fields->btnUpLevel) {
        PointerListener::of(fields->btnUpLevel)->onClick.connect(this, &GodWeaponSkillLearnPanel::onUpSkillLevel);
    }
    // These go through onClosePanel and not straight to Close, so a click during the slide is
    // ignored.
    for (const Ref<Node>& closer :
         std::initializer_list<Ref<Node>>{fields->btnClose, fields->goCloseHandler, fields->lockScene}) {
        if (closer) PointerListener::of(closer)->onClick.connect(this, &GodWeaponSkillLearnPanel::onClosePanel);
    }
}

void GodWeaponSkillLearnPanel::onOpened() {
    // Stones picked up by the fight behind the window count at once.
    listenWhileOpen(ItemEvents::ITEM_COUNT_CHANGE, [this] { UpdatePanelData(-1); });
    UpdatePanelData(-1);
}

// Both slides are measured from this resting place, so it has to be taken while the panel stands
// there.
void GodWeaponSkillLearnPanel::delaySetPosition() {
    startPos_ = fields->goPanel->localPosition();
}

// A magicType of -1 keeps the current skill and only repaints. Any other value is stored even
// before the window is built, and the next painting uses it.
void GodWeaponSkillLearnPanel::UpdatePanelData(int magicType) {
    if (magicType != -1) skillType = magicType;
    if (!fields) return;
    // Hidden at the start of each painting, since only a talent not yet unlocked shows it again
    // below.
    if (fields->goActivePart) fields->goActivePart->setActive(false);
    std::string name, desc;
    int level = 1;
    int64_t costItem = 0, costCount = 0;
    if (type == SkillKind::TrainSkill) {
        // A weapon's own skill is learned here, not raised, so its first level supplies both the
        // text and the price.
        const Ref<Row> record = SkillUtils::GetSkillRecord(skillType, 1);
        if (!record) return;
        name = MyJson::GetString(SkillUtils::GetSkillEffectData(MyJson::GetInt(record, "type")), "name");
        desc = MyJson::GetString(record, "desc");
        costItem = MyJson::GetLong(record, "needitemtype");
        costCount = MyJson::GetLong(record, "needitemcount");
    } else {
        const Ref<Row> talent = GodWeaponUtils::GetGodWeaponTalent(skillType);
        if (!talent) return;
        level = MyJson::GetInt(talent, "level");
        name = MyJson::GetString(talent, "name");
        desc = MyJson::GetString(talent, "desc");
        // The price belongs to the row of the level to be reached: for talent 3007 it is read from
        // 3008. Without such a row costItem stays 0, which the end of this method treats as
        // nothing left to buy.
        if (const Ref<Row> next = GodWeaponUtils::GetGodWeaponTalent(skillType + 1)) {
            costItem = MyJson::GetLong(next, "costitem");
            costCount = MyJson::GetLong(next, "costnum");
        }
        const GodWeaponLogic& logic = *GodWeaponLogic::instance;
        // The logic has no record of a talent until the server reports it. Until then the window
        // lists both requirements, active weapons and awakening level, each worded by whether it
        // is met.
        if (!logic.talent(skillType / TALENT_TYPE_STEP) && fields->goActivePart) {
            fields->goActivePart->setActive(true);
            const int weapons = logic.GetActiveCount();
            const int needWeapons = MyJson::GetInt(talent, "totalstar");
            const int needLevel = MyJson::GetInt(talent, "totallevel");
            fields->txtActiveCount->setText(
                formatText(weapons < needWeapons ? NEEDS_WEAPONS : HAS_WEAPONS, needWeapons, weapons, needWeapons));
            fields->txtAwakeLevel->setText(
                formatText(logic.awakenLevel < needLevel ? NEEDS_AWAKE_LEVEL : HAS_AWAKE_LEVEL, needLevel,
                           logic.awakenLevel, needLevel));
        }
    }
    fields->txtSkillLevel->setText(formatText(STR_GODWEAPON_SKILL_LEARN_LEVEL, level));
    fields->txtSkilltName->setText(name);
    // The tables write a line break as a backslash and the letter n, which the label needs as a
    // real one.
    fields->txtSkillGain->setText(replaceAll(desc, "\\n", "\n"));
    fields->nextSkillLevelPanel->setActive(false);
    // Opened just for reading, the window shows no cost and no button.
    if (!isLearnType) return fields->learnPanel->setActive(false);
    fields->learnPanel->setActive(true);
    if (costItem != 0) {
        if (fields->txtCostName) fields->txtCostName->setText(costLine(costItem, costCount));
        return;
    }
    // No cost item is left, so the learning part goes. For a talent the other panel takes its
    // place.
    if (type == SkillKind::WakeSkill) fields->nextSkillLevelPanel->setActive(true);
    fields->learnPanel->setActive(false);
}

// Reads the cost again from the tables and the bag, so it does not depend on what was last
// painted.
void GodWeaponSkillLearnPanel::onUpSkillLevel() {
    if (isMove) return;
    int64_t needed = 0;
    if (type == SkillKind::TrainSkill) {
        const Ref<Row> record = SkillUtils::GetSkillRecord(skillType, 1);
        if (!record) return;
        // Kept in a member because slideToGuide needs it after the slide, when this call has long
        // returned.
        itemTypeId = MyJson::GetUInt(record, "needitemtype");
        needed = MyJson::GetLong(record, "needitemcount");
        if (needed < 0 || int64_t{held(itemTypeId)} >= needed) {
            // A weapon's skill is learned by using its item from the bag, whereas a talent is
            // raised by a request to the server.
            const Ref<ItemInfo> book = ItemLogic::instance->GetItemByType(itemTypeId);
            if (book) ItemLogic::instance->UseItem(book, GameMain::heroId(), static_cast<int>(needed));
            return;
        }
    } else {
        const Ref<Row> next = GodWeaponUtils::GetGodWeaponTalent(skillType + 1);
        if (!next) return;
        itemTypeId = MyJson::GetUInt(next, "costitem");
        needed = MyJson::GetLong(next, "costnum");
        if (needed < 0 || int64_t{held(itemTypeId)} >= needed) {
            return GodWeaponLogic::instance->upTalentLevel(MyJson::GetInt(next, "type"));
        }
    }
    // Without an entry for the item there is no guide to show, so the window stays in place and a
    // message says so.
    if (!ConsumerGuideUtils::GetItemResourceData(static_cast<int>(itemTypeId))) {
        return MessageLogic::ShowErrorMessage(SystemStrings::ITEM_RESOURCE_NOT_OPEN);
    }
    // Set before the slide starts, so a second press can't start another one.
    isMove = true;
    Tween::move(fields->goPanel, startPos_ + ASIDE_OFFSET, SLIDE_SECONDS)
        ->onComplete({this, &GodWeaponSkillLearnPanel::slideToGuide});
}

// Listens before the guide is shown, so that its closing is not missed.
void GodWeaponSkillLearnPanel::slideToGuide() {
    GameMain::evtMgr->listen(RemindStrings::CLOSE_SKILL_ITEM_GUIDE_TIPS, this,
                             &GodWeaponSkillLearnPanel::onCloseSKillItemGuideTips, 1);
    SkillItemGuideTips::Show(static_cast<int>(itemTypeId), GUIDE_TIP_POSITION);
}

void GodWeaponSkillLearnPanel::onCloseSKillItemGuideTips() {
    // The flag falls only when the window is back in place; until then presses and close buttons
    // stay blocked.
    Tween::move(fields->goPanel, startPos_, SLIDE_SECONDS)->onComplete({this, [this] { isMove = false; }});
}

void GodWeaponSkillLearnPanel::onClosePanel() {
    if (!isMove) Close();
}

void GodWeaponSkillLearnPanel::Close() {
    // A direct call may come while the window stands aside. The exchange clears the flag and tells
    // whether that was so, in which case the guide's closing is handed the panel and its resting
    // place.
    if (std::exchange(isMove, false) && fields) SkillItemGuideTips::CloseBeside(fields->goPanel, startPos_);
    CoreUI::Close();
}

// The tip

void GodWeaponSkillTip::onUIReady() {
    fields->learnPanel->setActive(false);
    for (const Ref<Node>& closer : std::initializer_list<Ref<Node>>{fields->btnClose, fields->goCloseHandler}) {
        PointerListener::of(closer)->onClick.connect(this, &GodWeaponSkillTip::Close);
    }
}

void GodWeaponSkillTip::onOpened() {
    // Nothing is painted unless the tip was opened with a skill cell. The level shown is always
    // the first.
    const Ref<SkillRender> cell = data.objectIf<SkillRender>();
    if (cell) updateSkillTip(cell->isActive, cell->magicType, 1);
}

void GodWeaponSkillTip::updateSkillTip(bool isActive, int magicType, int magicLevel) {
    const Ref<Row> record = SkillUtils::GetSkillRecord(magicType, magicLevel);
    const Ref<Row> effect = SkillUtils::GetSkillEffectData(magicType);
    // If either row is missing, the labels keep their previous text.
    if (!record || !effect) return;
    fields->txtSkilltName->setText(MyJson::GetString(effect, "name"));
    fields->txtSkillGain->setText(MyJson::GetString(record, "desc"));
    const int64_t item = MyJson::GetLong(record, "needitemtype");
    // An active skill, or one without a cost item, has nothing left to buy, so the top level text
    // takes the place of the price.
    if (item == 0 || isActive) {
        fields->txtNextLevel->setText(NEXT_LEVEL);
        fields->txtNextLevelDesc->setText(TOP_LEVEL);
        return;
    }
    fields->txtNextLevel->setText(ACTIVATION_COST);
    fields->txtNextLevelDesc->setText(costLine(item, MyJson::GetLong(record, "needitemcount")));
}

}  // namespace jade
