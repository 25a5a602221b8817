/*
 * Draws the shared awakening of the god weapons and sends the player's attempts at it, single or
 * in an automatic run. Update reads level, star and bless from GodWeaponLogic and shows one of
 * three stages: waking, breakthrough, or the top level. Drawing a stage also stores the cost of
 * the next attempt, which onWakeOrBreach then compares with the bag before it sends, buys or
 * stops. In a run, each Update starts a short timer for the next attempt as long as the stage
 * still fits the kind of run. Item slots and the fight power number are requested when needed and
 * given back in Close, while rows, cells and listeners are made once in onUIReady.
 */
#include "growth/god_weapons/god_weapon_wake_panel.h"

#include <cmath>

#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "combat/ui/skill_render.h"
#include "core/constants/property_utils.h"
#include "core/events/common_event.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "growth/common/talent_data.h"
#include "growth/god_weapons/god_weapon_attributes.h"
#include "growth/god_weapons/god_weapon_const.h"
#include "growth/god_weapons/god_weapon_logic.h"
#include "growth/god_weapons/god_weapon_skill_learn_panel.h"
#include "growth/god_weapons/god_weapon_strings.h"
#include "growth/god_weapons/god_weapon_tips.h"
#include "growth/god_weapons/god_weapon_utils.h"
#include "growth/pills/demon_medicine_tip.h"
#include "items/logic/item_logic.h"
#include "items/model/item_events.h"
#include "items/model/item_utils.h"
#include "items/slot/item_render.h"
#include "meta/shops/consumer_guide_logic.h"
#include "meta/shops/consumer_guide_utils.h"
#include "scene/effects/effect.h"
#include "social/messages/message_logic.h"
#include "ui/controls/property_render.h"
#include "ui/controls/roll_number_panel.h"
#include "widgets/controls/arranger.h"
#include "widgets/input/pointer_listener.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

using namespace GodWeaponString;

constexpr float PANEL_X = 180;
// Subtracted from y for each further row, so the rows run downwards from the first one.
constexpr float ATTRIBUTE_ROW_STEP = 51;
constexpr float COST_SLOT_SCALE = 0.8f;
constexpr int AUTO_STEP_MS = 300;
constexpr int TALENT_CELLS = 5;
constexpr int LAYOUTS = 4;
/// In ten-thousandths.
constexpr int PROBABILITY_TO_PERCENT = 100;
constexpr int WAKE_KIND = 1, BREACH_KIND = 2;
constexpr auto WAKE_TEXTURES = "godWeapon/godWeaponWake/";

GodWeaponLogic& logic() {
    return *GodWeaponLogic::instance;
}

// An id of 0 or less counts as nothing held, and ItemLogic is not asked. This covers costItemId
// before a cost has been drawn.
uint32_t held(int item) {
    return item <= 0 ? 0 : ItemLogic::instance->CheckItemCountInPackage(item);
}

}  // namespace

// The panel

void GodWeaponWakePanel::onUIReady() {
    // The first row of the layout serves as the model, and the others are clones placed at fixed
    // steps below it: row 2 lies 102 under the first. Their order matters, since updateAttrib
    // pairs row k with the base property type k.
    const Ref<Node> firstRow = fields->propertyList->child(0);
    propertyRows.push_back(bindFields<PropertyRender>(firstRow));
    for (int k = 1; k < GodWeaponConst::MAX_PROPERTY; ++k) {
        const Ref<Node> copy = firstRow->clone(firstRow->parent());
        copy->setLocalPosition(firstRow->localPosition() + Vec3(0, -ATTRIBUTE_ROW_STEP * static_cast<float>(k), 0));
        copy->setLocalScale(Vec3(1));
        propertyRows.push_back(bindFields<PropertyRender>(copy));
    }
    PointerListener::of(fields->btnDan)->onClick.connect(this, &GodWeaponWakePanel::onOpenDanTips);
    PointerListener::of(fields->btnWakeLevel)->onClick.connect(this, [] {
        GodWeaponWakeAllFightPowerTips::Instance()->Open();
    });
    fields->btnWake->onClick.connect(this, [this] { onWakeOrBreach(true); });
    fields->btnAutoWake->onClick.connect(this, [this] { onAutoRun(true); });
    fields->btnBreach->onClick.connect(this, [this] { onWakeOrBreach(false); });
    fields->btnAutoBreach->onClick.connect(this, [this] { onAutoRun(false); });
    const Ref<Node> firstCell = fields->godWeaponSkillList->child(0);
    skillRenders.push_back(bindFields<SkillRender>(firstCell));
    for (int k = 1; k < TALENT_CELLS; ++k) {
        const Ref<Node> copy = firstCell->clone(fields->godWeaponSkillList);
        copy->setLocalScale(Vec3(1));
        skillRenders.push_back(bindFields<SkillRender>(copy));
    }
    // The cloned cells are not placed by hand as the attribute rows are; the arranger lays them
    // out once all of them exist.
    if (const Ref<Arranger> table = fields->godWeaponSkillList->get<Arranger>()) table->repositionNow();
    // The boxes and labels are set here from code, so the panel starts with buying off and no run
    // shown, whatever state the layout was saved in.
    ResetData();
    cancleAutoWakeOrBreach();
}

void GodWeaponWakePanel::delaySetPosition() {
    setPosition(PANEL_X, 0);
    drawWakePoints();
}

void GodWeaponWakePanel::onOpened() {
    // Close sets both slots back to null, so each opening after a close requests new ones. The
    // position of itemCostWake can be used as it is because its parent is wakePanel, which also
    // becomes the parent of the slot.
    if (!_itemRenderAwake) {
        _itemRenderAwake = ItemRender::Request();
        const Vec3 spot = fields->itemCostWake->localPosition();
        _itemRenderAwake->SetParent(fields->wakePanel);
        _itemRenderAwake->SetPosition(spot.x, spot.y);
        _itemRenderAwake->SetScale(COST_SLOT_SCALE);
    }
    if (!_itemRenderBreach) {
        const Ref<Node>& spot = fields->itemCostBreach;
        _itemRenderBreach = ItemRender::Request();
        _itemRenderBreach->SetParent(spot->parent());
        _itemRenderBreach->SetPosition(spot->localPosition().x, spot->localPosition().y);
        _itemRenderBreach->SetScale(COST_SLOT_SCALE);
        // The node only marks the place. Its position stays readable while it is hidden, so the
        // slot can be placed on it again at the next opening.
        spot->setActive(false);
    }
    showTexture(*fields->imgWakeBg, fmt::format("{}sqjx_bg1", WAKE_TEXTURES));
    showTexture(*fields->imgLock, fmt::format("{}sqjx_lock", WAKE_TEXTURES));
    showTexture(*fields->imgWakeDz, fmt::format("{}sqjx_bg2", WAKE_TEXTURES));
    // The talents and the stars are raised with the awakening's own material; a pill eaten leaves the bag after the
    // awakening has counted it, and the last one takes the pills' mark with it.
    listenWhileOpen(ItemEvents::ITEM_COUNT_CHANGE, [this] {
        refreshCost();
        showPellet();
    });
    UpdateAwakeSkill();
    // The zeros are never compared with anything: without tips, Update returns before it looks at
    // the old values.
    Update(0, 0, 0, false);
}

// The logic must already hold the new values when this is called, and the caller passes those from
// before the attempt. The call also drives the automatic run: it either sets the timer for the
// next step or ends the run.
void GodWeaponWakePanel::Update(int oldLevel, int oldStar, int oldBreak, bool showTips) {
    if (!fields) return;
    const GodWeaponLogic& state = logic();
    const int level = state.awakenLevel, star = state.awakenStar;
    UpdatePellet();
    fields->txtWakeLevel->setText(toText(level));
    if (level > GodWeaponLogic::GODWEAPON_WAKEMAXLEVEL - 1) {
        fields->breachPanel->setActive(false);
        fields->wakePanel->setActive(false);
        fields->breachLeftPanel->setActive(false);
        updateAwake();
        fields->wakeFullPanel->setActive(true);
        // The last breakthrough hid the constellation; the top shows it, as an opening there does.
        fields->wakePointListContainer->setActive(true);
        fields->lineContainer->setActive(true);
        drawWakePoints();
        // Nothing is left to do: a run that reached the top ends here.
        return cancleAutoWakeOrBreach();
    }
    fields->wakeFullPanel->setActive(false);
    // Once every star of the level is lit, the one step left is the breakthrough, so the two
    // stages never show together.
    const bool isBreach = star > GodWeaponLogic::AWAKE_MAX - 1;
    fields->breachPanel->setActive(isBreach);
    fields->wakePanel->setActive(!isBreach);
    fields->breachLeftPanel->setActive(isBreach);
    fields->wakePointListContainer->setActive(!isBreach);
    fields->lineContainer->setActive(!isBreach);
    if (isBreach) {
        updateBreach();
        // Shows the layout of the level to come, cycling through 1 to 4: level 0 gives 2, level 2
        // gives 4, and level 3 gives 4 % 4 + 1 = 1.
        updateGodWeaponBgModel((level + 1) % LAYOUTS + 1);
    } else {
        updateAwake();
        drawWakePoints();
    }
    // A run goes on only while the stage matches its kind. A waking run that lights the last star
    // therefore stops there and does not go on to spend material on breakthroughs.
    if (isAutoWakeOrBreachState && currentIsWake == !isBreach) {
        // Copied for the timer, because currentIsWake may be changed by another button before the
        // timer fires.
        const bool isWake = currentIsWake;
        continueTimer_.setTimeout({this,
                                   [this, isWake] {
                                       // The run may have ended, or the panel closed, meanwhile.
                                       if (isOpened && isAutoWakeOrBreachState) onWakeOrBreach(isWake);
                                   }},
                                  AUTO_STEP_MS);
    } else {
        cancleAutoWakeOrBreach();
    }
    if (!showTips) return;
    // The level is compared first, so an attempt that changes both level and star is told as a
    // breakthrough only. A breakthrough that did not succeed has an old star at the maximum and
    // gets no failure message. The bless message below is separate and can follow any of these.
    if (level != oldLevel) {
        MessageLogic::ShowErrorMessage(BREACH_SUCCEEDED);
    } else if (star != oldStar) {
        MessageLogic::ShowErrorMessage(WAKE_SUCCEEDED);
    } else if (oldStar <= GodWeaponLogic::AWAKE_MAX - 1) {
        MessageLogic::ShowErrorMessage(WAKE_FAILED);
    }
    if (state.awakenBreak != oldBreak) MessageLogic::ShowErrorMessage(BLESS_GAINED);
}

// Row ids are the level times 100 plus the star. At level 3 with 5 stars the next row is 306; with
// all stars lit it is 400, the start of level 4. At the top level there is no further row, so the
// current one is returned.
Ref<Row> GodWeaponWakePanel::nextRow() const {
    const GodWeaponLogic& state = logic();
    const int level = state.awakenLevel, star = state.awakenStar;
    if (level >= GodWeaponLogic::GODWEAPON_WAKEMAXLEVEL) return GodWeaponUtils::GetGodWeaponAwaken(level * 100 + star);
    if (star < GodWeaponLogic::AWAKE_MAX) return GodWeaponUtils::GetGodWeaponAwaken(level * 100 + star + 1);
    return GodWeaponUtils::GetGodWeaponAwaken((level + 1) * 100);
}

void GodWeaponWakePanel::showCost(const Ref<ItemRender>& cell, const Ref<Row>& row) {
    // Stored before the slot is checked, because onWakeOrBreach relies on these two numbers even
    // when there is no slot to draw.
    costItemId = MyJson::GetInt(row, "needitem");
    needCount = MyJson::GetInt(row, "needitemnum");
    if (!cell) return;
    RenderData& data = cell->data;
    data.id = costItemId;
    data.data = ItemUtils::GetItemData(costItemId);
    data.amount = static_cast<int32_t>(held(costItemId));
    data.costAmount = needCount;
    data.isOnlyTips = true;
    cell->Update();
}

void GodWeaponWakePanel::refreshCost() {
    const Ref<Row> row = nextRow();
    // Without a row the cost drawn last stays in force.
    if (!row) return;
    // The two stages have separate slots, and only the one of the current stage is redrawn.
    showCost(logic().awakenStar < GodWeaponLogic::AWAKE_MAX ? _itemRenderAwake : _itemRenderBreach, row);
}

void GodWeaponWakePanel::updateAwake() {
    const Ref<Row> row = nextRow();
    if (!row) return;
    showCost(_itemRenderAwake, row);
    // Below the top level this runs only while a star is missing, so the value can be false only
    // at the top. There the chance, the buttons, the box and the slot are hidden, and the gain
    // text stays.
    const bool isWakeStage = logic().awakenStar < GodWeaponLogic::AWAKE_MAX;
    // Both numbers are integers, so fractions of a percent are cut off: 2550 shows as 25.
    fields->txtPersent->setText(formatText(WAKE_CHANCE, MyJson::GetInt(row, "probability") / PROBABILITY_TO_PERCENT));
    fields->txtWakeGain->setText(formatText(WAKE_GAIN, PropertyUtils::property(MyJson::GetLong(row, "attribtype")),
                                            MyJson::GetLong(row, "attribvalue")));
    for (const Ref<Node>& part :
         std::initializer_list<Ref<Node>>{fields->btnWake->node(), fields->btnAutoWake->node(),
                                          fields->txtPersent->node(), fields->checkBoxWakeAutoBuy->node()}) {
        part->setActive(isWakeStage);
    }
    if (_itemRenderAwake) _itemRenderAwake->displayObject()->setActive(isWakeStage);
}

void GodWeaponWakePanel::updateBreach() {
    const int bless = logic().awakenBreak;
    fields->txtBreachProgress->setText(formatText("{0}/{1}", bless, GodWeaponLogic::BREACH_MAX_BLESS));
    // The cast makes this a float division, so the bar also moves between empty and full.
    fields->breachProgressBar->setValue(static_cast<float>(bless) / GodWeaponLogic::BREACH_MAX_BLESS);
    if (const Ref<Row> row = nextRow()) showCost(_itemRenderBreach, row);
}

void GodWeaponWakePanel::UpdatePellet() {
    if (!fields) return;
    // Each pill fed adds a share of the steps to the awakening's attributes and fight power.
    updateAttrib();
    showPellet();
}

void GodWeaponWakePanel::showPellet() {
    // Hidden before anything else, so the mark is also off when the button is inactive and the
    // method returns early.
    fields->imgDanWarningTag->setActive(false);
    if (!fields->btnDan->activeSelf()) return;
    const GodWeaponLogic& state = logic();
    fields->txtDanNum->setText(toText(state.pellet));
    const Ref<Row> now = GodWeaponUtils::GetGodWeaponAwaken(state.awakenLevel * 100 + state.awakenStar);
    // The current row holds the limit of pills for this level and star. With a limit of 5 and 4
    // fed, one pill in the bag shows the mark; after the fifth it stays off until a later row
    // allows more.
    fields->imgDanWarningTag->setActive(held(GodWeaponConst::ITEM_GOD_MEDICINE) > 0 &&
                                        state.pellet < MyJson::GetInt(now, "pellet"));
}

void GodWeaponWakePanel::updateAttrib() {
    GodWeaponWakeProperty& layer = *logic().godWeaponWakeProperty;
    // Bounded by both lists, so neither more types than rows nor more rows than types reads past
    // an end.
    for (size_t k = 0; k < PropertyUtils::PROPERTY_BASE_TYPES.size() && k < propertyRows.size(); ++k) {
        const int type = PropertyUtils::PROPERTY_BASE_TYPES[k];
        propertyRows[k]->SetAttrName(PropertyUtils::property(type));
        propertyRows[k]->SetAttrValue(toText(layer.GetAttribute(type)));
        propertyRows[k]->HideAddAttr(true);
    }
    if (!fightPowerRender) fightPowerRender = RollNumberPanel::Request(fields->fightPower, "fp_");
    fightPowerRender->Update(layer.fightPower(), 0);
}

void GodWeaponWakePanel::UpdateAwakeSkill() {
    if (!fields) return;
    // A talent's level counts in the awakening's attributes and fight power.
    updateAttrib();
    const GodWeaponLogic& state = logic();
    size_t k = 0;
    for (const auto& [type, rows] : state.godWeaponTalentByType) {
        // Each talent type takes one cell, and types beyond the number of cells are not shown.
        if (k >= skillRenders.size() || rows.empty()) break;
        const Ref<SkillRender>& cell = skillRenders[k++];
        const Ref<TalentData> learned = state.talent(type);
        const Ref<Row> row =
            learned ? rows[static_cast<size_t>(std::clamp<int64_t>(learned->level, 1, std::ssize(rows))) - 1]
                    : rows.front();
        cell->resID = MyJson::GetInt(row, "icon");
        cell->isCanUpLevel = false;
        cell->magicInfo = nullptr;
        if (learned) {
            cell->isActive = true;
            cell->magicType = learned->talentId();
        } else {
            // An unlearned talent is lit as soon as both conditions are met, the count of active
            // stars and the awakening level. A lit cell therefore does not prove that the talent
            // is learned.
            cell->isActive = state.GetActiveCount() >= MyJson::GetInt(row, "totalstar") &&
                             state.awakenLevel >= MyJson::GetInt(row, "totallevel");
            cell->magicType = MyJson::GetInt(row, "id");
        }
        const bool isLearned = learned != nullptr;
        // The learned state is fixed when the cell is drawn, so the cells must be redrawn after a
        // talent is learned or the click opens the panel with the old state.
        cell->onClickHandler = {this, [isLearned](int32_t id) {
                                    GodWeaponSkillLearnPanel::Instance()->Open(
                                        id, GodWeaponSkillLearnPanel_SkillType::WakeSkill, isLearned);
                                }};
        if (cell->txtUnlockCondition) cell->txtUnlockCondition->node()->setActive(false);
        cell->Update();
    }
    // Cells without a talent are cleared, so nothing stays in them from an earlier drawing.
    for (; k < skillRenders.size(); ++k) {
        skillRenders[k]->magicType = 0;
        skillRenders[k]->Update();
    }
}

// Serves both the buttons and the steps of a run. Enough material in the bag sends the attempt at
// once. Otherwise the box decides between buying the missing part and pointing the player to the
// item, which also ends the run.
void GodWeaponWakePanel::onWakeOrBreach(bool isWake) {
    currentIsWake = isWake;
    if (int64_t{held(costItemId)} >= needCount) {
        _useItem = true;
        return sendAttempt(isWake);
    }
    const Ref<Toggle>& box = isWake ? fields->checkBoxWakeAutoBuy : fields->checkBoxBreachAutoBuy;
    // Needing 10 and holding 4 leaves 6 to buy. The value is above zero here, since the case of
    // enough material has already returned.
    const int64_t missing = needCount - int64_t{held(costItemId)};
    if (isAutoWakeOrBreachState) {
        const Ref<Row> guide = ConsumerGuideUtils::GetConsumerGuideDataByTypeId(static_cast<uint64_t>(costItemId));
        // Without a price the run could never buy: it ends here.
        if (!guide) cancleAutoWakeOrBreach();
        // Applies only to a run that has already made an attempt paid from the bag. At a price of
        // 20 with 6 missing, less than 120 emoney ends the run here, with the guide event and one
        // last attempt.
        if (guide && _useItem && int64_t{GameMain::playerInfo->emoney()} < MyJson::GetLong(guide, "emoney") * missing) {
            GameMain::evtMgr->dispatch(CommonEvent::MSG_ITEMRESOURCE_GUIDE, costItemId);
            cancleAutoWakeOrBreach();
            return sendAttempt(isWake);
        }
    }
    if (box->value()) {
        const auto bought = [this, isWake] { sendAttempt(isWake); };
        // The attempt is sent from the first callback, so it follows the purchase; the second
        // callback ends the run. The first one holds its own copy of isWake because it may run
        // after this method has returned.
        ConsumerGuideLogic::AutoBuy(GameFunID::GOD_WEAPON_WAKE_AUTO_BUY, static_cast<uint64_t>(costItemId),
                                    static_cast<int>(missing), {this, bought},
                                    {this, &GodWeaponWakePanel::cancleAutoWakeOrBreach}, false);
        return;
    }
    GameMain::evtMgr->dispatch(CommonEvent::MSG_ITEMRESOURCE_GUIDE, costItemId);
    cancleAutoWakeOrBreach();
}

void GodWeaponWakePanel::sendAttempt(bool isWake) {
    const Ref<Toggle>& box = isWake ? fields->checkBoxWakeAutoBuy : fields->checkBoxBreachAutoBuy;
    // The box is read anew for each attempt, so a change during a run counts from the next step
    // on.
    logic().SendAwaken(isWake ? WAKE_KIND : BREACH_KIND, box->value());
}

void GodWeaponWakePanel::onAutoRun(bool isWake) {
    const Ref<Node>& start = isWake ? fields->labelAutoWake : fields->labelAutoBreach;
    const Ref<Node>& cancel = isWake ? fields->labelCancelAutoWake : fields->labelCancelAutoBreach;
    start->setActive(false);
    cancel->setActive(false);
    // Each press starts afresh, so material used by earlier attempts does not count for the new
    // run.
    _useItem = false;
    if (isAutoWakeOrBreachState) {
        start->setActive(true);
        return cancleAutoWakeOrBreach();
    }
    // The label and the flag are set before the first attempt, because that attempt may end the
    // run at once. In the reverse order the cancel label would stay on with no run behind it.
    cancel->setActive(true);
    isAutoWakeOrBreachState = true;
    onWakeOrBreach(isWake);
}

// Works whether or not a run is going, and resets the labels of both kinds. It uses fields without
// a check, so the panel must be built. Clearing the timer keeps a step already planned from
// firing.
void GodWeaponWakePanel::cancleAutoWakeOrBreach() {
    fields->labelAutoWake->setActive(true);
    fields->labelAutoBreach->setActive(true);
    fields->labelCancelAutoWake->setActive(false);
    fields->labelCancelAutoBreach->setActive(false);
    isAutoWakeOrBreachState = false;
    continueTimer_.clear();
}

void GodWeaponWakePanel::onOpenDanTips() {
    DemonMedicineTip::Instance()->Open(DemonMedicineTip::TYPE_GODWEAPON_WAKE_DEMON, nullptr, false, false);
}

void GodWeaponWakePanel::ResetData() {
    if (!fields) return;
    fields->checkBoxWakeAutoBuy->setValue(false);
    fields->checkBoxBreachAutoBuy->setValue(false);
}

void GodWeaponWakePanel::Close() {
    // Without a built panel there is nothing to give back, and only the base class closes.
    if (fields) {
        // The exchange empties the member before the release, so no pointer to a returned slot is
        // left and onOpened knows to request a new one.
        if (_itemRenderAwake) ItemRender::Release(std::exchange(_itemRenderAwake, nullptr));
        if (_itemRenderBreach) ItemRender::Release(std::exchange(_itemRenderBreach, nullptr));
        wakeUiId = 0;
        for (const Ref<TextureWidget>& picture : std::initializer_list<Ref<TextureWidget>>{
                 fields->imgWakeBg, fields->imgLock, fields->imgWakeDz, fields->imgGodWeaponBG}) {
            clearTexture(*picture);
        }
        if (fightPowerRender) RollNumberPanel::Release(std::exchange(fightPowerRender, nullptr));
        if (const Ref<DemonMedicineTip> tip = DemonMedicineTip::opened()) tip->Close();
        cancleAutoWakeOrBreach();
        // The cells are only reset, not dropped, because onUIReady builds them once and the next
        // opening fills them again.
        for (const Ref<SkillRender>& cell : skillRenders) cell->Reset();
        Effect::Release(nodeWakeEffect.lock());
    }
    PanelOf<GodWeaponWakePanelField>::Close();
}

}  // namespace jade
