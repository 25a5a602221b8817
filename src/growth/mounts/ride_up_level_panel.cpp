#include "growth/mounts/ride_up_level_panel.h"

#include "assets/data/my_json.h"
#include "combat/skills/magic_info.h"
#include "combat/skills/skill_logic.h"
#include "combat/ui/skill_render.h"
#include "core/events/common_event.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "growth/common/growth_cells.h"
#include "growth/mounts/ride_attributes.h"
#include "growth/mounts/ride_const.h"
#include "growth/mounts/ride_logic.h"
#include "growth/mounts/ride_panel.h"
#include "growth/mounts/ride_strings.h"
#include "growth/mounts/ride_utils.h"
#include "growth/pills/demon_medicine_tip.h"
#include "growth/pills/god_medicine_tip.h"
#include "hud/previews/activity_preview_panel.h"
#include "items/logic/item_logic.h"
#include "items/model/item_info.h"
#include "items/model/item_utils.h"
#include "items/slot/item_render.h"
#include "meta/shops/consumer_guide_logic.h"
#include "quests/guides/guide_const.h"
#include "quests/guides/guide_logic.h"
#include "social/messages/message_logic.h"
#include "ui/controls/profile_image_num_render.h"
#include "ui/controls/sigle_ui_animation.h"
#include "ui/controls/tween_line.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/sprite.h"

namespace jade {
namespace {

using namespace PropertyUtils;
using RideStrings::RIDE_PANEL_STRINGS;

constexpr float SLOT_SCALE = 0.758f;
constexpr float GEAR_STEP = 126, GEAR_X = 8, GEAR_Y = -18;
constexpr Vec2 COST_SLOT_POSITION{209, -551};
constexpr float SKILL_SLIDE_DROP = 400, RIGHT_SLIDE_SHIFT = 840, SLIDE_SECONDS = 0.4f;
constexpr int SLIDE_DELAY_MS = 100;
/// A bag holds more than the slot can say.
constexpr uint32_t SHOWN_COUNT_LIMIT = 1000, SHOWN_COUNT_CAP = 999;
constexpr int FIRST_GEAR = 16;
/// The speed column counts hundredths of a percent.
constexpr int SPEED_SCALE = 100;
constexpr auto BTN_UP_LEVEL = "btn_02", BTN_AUTO = "btn_01", BTN_GRAY = "btn_gray";

/// The attribute rows, by the order of the life row and its copies, and their columns.
constexpr std::array<int, 7> ROW_TYPES{PROPERTY_LIFE,  PROPERTY_PHYATK,   PROPERTY_PHYDEF,     PROPERTY_HIT,
                                       PROPERTY_DODGE, PROPERTY_CRITICAL, PROPERTY_CRITENACITY};
constexpr std::array<const char*, 7> ROW_COLUMNS{"life", "atk", "def", "hit", "dodge", "crit", "critenacity"};
constexpr size_t SPEED_ROW = 7;

RideLogic& ride() {
    return *RideLogic::instance;
}

Ref<ItemRender> requestSlot(const Ref<Node>& parent, Vec2 position) {
    return GrowthCells::costSlot(parent, position, SLOT_SCALE);
}

void releaseSlot(Ref<ItemRender>& slot) {
    if (slot) ItemRender::Release(std::exchange(slot, nullptr));
}

}  // namespace

RideUpLevelPanel::RideUpLevelPanel(RidePanel& host, const Ref<Node>& leftPart, const Ref<Node>& rightPart)
    : host_(host),
      objLeftPart_(leftPart),
      objRightPart_(rightPart),
      left_(bindFields<RideUpLevelLeftFields>(leftPart)),
      right_(bindFields<RideUpLevelRightFields>(rightPart)) {
    rideSkillRenders_ = make<GrowthSkillCells>(left_->rideSkillPanel, RideConst::SKILL_TYPES, &host);
    skillpartAnim_ = GrowthCells::slideIn(left_->leftRideSkillPanel, {0, -SKILL_SLIDE_DROP, 0}, SLIDE_SECONDS);
    rightPartAnim_ = GrowthCells::slideIn(objRightPart_, {RIGHT_SLIDE_SHIFT, 0, 0}, SLIDE_SECONDS);
    rightPartAnim_->moveCompleteCallBack = {this, &RideUpLevelPanel::onRightPartMoved};
    mFightPower_ = make<ProfileImageNumRender>(right_->fightPower, ProfileImageNumRender::FIGHT_POWER_PREFIX, nullptr);
    const std::span names(RideStrings::STR_PROP_NAMES.data() + 1, RideStrings::STR_PROP_NAMES.size() - 1);
    attrs_ = GrowthCells::makeAttributeRows(right_->lifeAttr, names);
    listStar5_ = make<GrowthStarRow>(right_->goStar5, RideConst::MOUNT_LEVEL_STAR, &host);
    listStar10_ = make<GrowthStarRow>(right_->goStar10, RideConst::SUPER_MOUNT_LEVEL_STAR, &host);

    PointerListener::of(left_->btnGodPill)->onClick.connect(this, [] {
        GodMedicineTip::Instance()->Open(GodMedicineTip::TYPE_RIDE_GOD, false, false);
    });
    PointerListener::of(left_->btnDemonPill)->onClick.connect(this, [] {
        DemonMedicineTip::Instance()->Open(DemonMedicineTip::TYPE_RIDE_DEMON, nullptr, false, false);
    });
    PointerListener::of(left_->btnNextModel)->onClick.connect(this, [this] {
        showModelPart(ride().mountLevel() + 1);
        left_->btnPreModel->setActive(true);
        left_->btnNextModel->setActive(false);
        left_->objPreview->setActive(true);
    });
    PointerListener::of(left_->btnPreModel)->onClick.connect(this, [this] { showModelPart(ride().mountLevel()); });
    run_ = make<GrowthUpRun>(right_->btnUpLevel.get(), right_->btnAutoUpLevel.get(), right_->txtBtnAutoUpLevel.get(),
                             right_->cbRideAutoBuy.get(), std::array{RIDE_PANEL_STRINGS[8], RIDE_PANEL_STRINGS[9]},
                             Callback<bool(bool)>{this, &RideUpLevelPanel::upLevel},
                             "坐骑正在升阶中... _upgrading == true");
    run_->onAutoPressed = {this, [] {
                               if (GuideLogic::isRunning(GuideConst::GUIDE_TYPE_RIDE_AUTO_UPGRAND)) {
                                   GuideLogic::FinishStep(GuideConst::RIDE_BTN_AUTO_UPGRAND, true, true);
                               }
                           }};
    objLeftPart_->setActive(false);
    objRightPart_->setActive(false);
}

RideUpLevelPanel::~RideUpLevelPanel() {
    for (Ref<ItemRender>& slot : rideEquipRenders_) releaseSlot(slot);
    releaseSlot(upLevelCostRender_);
}

bool RideUpLevelPanel::isOpened() const {
    return isOpened_ && objLeftPart_->activeSelf() && objRightPart_->activeSelf();
}

void RideUpLevelPanel::Open() {
    objRightPart_->setLocalPosition(rightPartAnim_->startPos);
    left_->leftRideSkillPanel->setLocalPosition(skillpartAnim_->startPos);
    for (size_t i = 0; i < rideEquipRenders_.size(); ++i) {
        if (rideEquipRenders_[i]) continue;
        rideEquipRenders_[i] = requestSlot(left_->rideEquipPanel, {GEAR_STEP * static_cast<float>(i) + GEAR_X, GEAR_Y});
        rideEquipRenders_[i]->data.equipPlaceIndex = FIRST_GEAR + static_cast<uint32_t>(i);
    }
    if (!upLevelCostRender_) upLevelCostRender_ = requestSlot(objRightPart_, COST_SLOT_POSITION);
    objLeftPart_->setActive(true);
    objRightPart_->setActive(true);
    isOpened_ = true;
    refreshAll();
    ItemLogic::instance->bag.unequipped.connect(this, &RideUpLevelPanel::onItemUnEquip);
    listStar5_->hideAll();
    listStar10_->hideAll();
    delayShowTimer_.setTimeout({this,
                                [this] {
                                    skillpartAnim_->PlayMoveAnimation();
                                    rightPartAnim_->PlayMoveAnimation();
                                }},
                               SLIDE_DELAY_MS);
}

void RideUpLevelPanel::onRightPartMoved() {
    if (isOpened() && !checkFullLevel()) showStars(false);
}

void RideUpLevelPanel::Close() {
    objLeftPart_->setActive(false);
    objRightPart_->setActive(false);
    isOpened_ = false;
    listStar5_->releaseEffects();
    listStar10_->releaseEffects();
    for (Ref<ItemRender>& slot : rideEquipRenders_) releaseSlot(slot);
    releaseSlot(upLevelCostRender_);
    rideSkillRenders_->reset();
    listStar5_->clearTimer();
    listStar10_->clearTimer();
    levelTexture_.clear();
    nameTexture_.clear();
    clearTexture(*left_->imgLevel);
    clearTexture(*left_->imgRideName);
    ItemLogic::instance->bag.unequipped.disconnect(this, &RideUpLevelPanel::onItemUnEquip);
    if (run_) run_->stop();
    // Their ends would draw on a slot that is back in its pool.
    TweenLine::stop(tweenLine_);
    delayShowTimer_.clear();
}

void RideUpLevelPanel::DelaySetPosition() {
    listStar5_->placeEffects();
    listStar10_->placeEffects();
}

void RideUpLevelPanel::ResetData() {
    right_->cbRideAutoBuy->setValue(false);
}

void RideUpLevelPanel::refreshAll() {
    showModelPart(ride().mountLevel());
    refreshPills();
    refreshSkills();
    refreshGear();
    refreshAttributes();
    if (checkFullLevel()) return;
    showStars(false);
    RefreshCost();
    curProgressRideUpLevel_ = ride().mountProgress;
    if (const Ref<Row> next = RideUtils::GetRideLevelAttrData(ride().mountAllStar() + 1)) {
        maxProgressRideUpLevel_ = MyJson::GetInt(next, "growth");
        setProgress(curProgressRideUpLevel_);
    } else {
        maxProgressRideUpLevel_ = 0;
    }
    right_->cbRideAutoBuy->setValue(false);
}

void RideUpLevelPanel::showModelPart(int level) {
    host_.ChangeMount(level);
    const Ref<Row> type = RideUtils::GetRideTypeData(level);
    left_->imgRideName->node()->setActive(false);
    if (const std::string name = MyJson::GetString(type, "imgname"); !name.empty()) {
        showTexture(
            *left_->imgRideName, "rideName/" + name, TEXTURE_TYPE::RIDE,
            {this, [this] { left_->imgRideName->node()->setActive(left_->imgRideName->mainTexture() != nullptr); }});
    }
    left_->imgLevel->node()->setActive(false);
    showTexture(*left_->imgLevel, "rideLevel/" + std::to_string(level), TEXTURE_TYPE::RIDE,
                {this, [this] { left_->imgLevel->node()->setActive(left_->imgLevel->mainTexture() != nullptr); }});
    const auto names = RideStrings::RIDE_LEVEL_NAME;
    const auto named = names.find(host_.curShowRideID());
    left_->txtPreview->setText(formatText(RIDE_PANEL_STRINGS[7], named == names.end() ? "" : named->second));
    left_->btnPreModel->setActive(false);
    left_->btnNextModel->setActive(ride().mountLevel() < RideConst::MAX_MOUNT_LEVEL);
    left_->objPreview->setActive(false);
}

void RideUpLevelPanel::refreshPills() {
    RideLogic& logic = ride();
    GrowthCells::showPillButton(*left_->btnGodPill, *left_->txtGodPillUse, *left_->goGodRedPoint,
                                logic.mountLevel() >= RideConst::GOD_MEDICINE_OPEN_LEVEL,
                                logic.pellet(RideConst::PELLET_GOD),
                                [&logic] { return logic.CheckCanUsePill(RideConst::ITEM_GOD_MEDICINE); });
    GrowthCells::showPillButton(*left_->btnDemonPill, *left_->txtDemonPillUse, *left_->goDemonRedPoint,
                                logic.mountLevel() >= RideConst::EVIL_MEDICINE_OPEN_LEVEL,
                                logic.pellet(RideConst::PELLET_DEMON),
                                [&logic] { return logic.CheckCanUsePill(RideConst::ITEM_DEMON_MEDICINE); });
    if (const Ref<GodMedicineTip> tip = GodMedicineTip::opened()) tip->UpdateRideGodMedicineTip();
    if (const Ref<DemonMedicineTip> tip = DemonMedicineTip::opened()) tip->UpdateRideDemonMedicineTip();
}

void RideUpLevelPanel::refreshSkills() {
    for (const int32_t type : RideConst::SKILL_TYPES) RefreshSkill(type, SkillLogic::instance->GetSkill(type));
}

void RideUpLevelPanel::RefreshSkill(int32_t magictype, const Ref<MagicInfo>& info) {
    const int index = magictype - RideConst::SKILL_BEGIN;
    if (index < 0 || index >= std::ssize(RideConst::SKILL_TYPES)) return;
    rideSkillRenders_->refresh(magictype, info, ride().mountLevel(), RideConst::SKILL_NEED_LEVEL[index],
                               RideConst::MAX_SKILL_LEVEL);
}

void RideUpLevelPanel::OnRideMagicInfo(const Ref<MagicInfo>& info) {
    if (const Ref<SkillRender> cell = rideSkillRenders_->cellOf(info->type)) cell->PlayUpLevelEffect();
    refreshSkills();
    refreshAttributes();
}

void RideUpLevelPanel::refreshGear() {
    ItemLogic& items = *ItemLogic::instance;
    const auto worn = items.equipedItem.find(GameMain::heroId());
    if (worn == items.equipedItem.end()) return;
    for (size_t i = 0; i < rideEquipRenders_.size(); ++i) {
        ItemRender& slot = *rideEquipRenders_[i];
        const auto found = worn->second.find(FIRST_GEAR + static_cast<uint32_t>(i));
        const Ref<ItemInfo> item = found == worn->second.end() ? nullptr : found->second;
        slot.data.id = item ? item->itemTypeId() : RenderData::STATE_NONE_DATA;
        slot.data.info = item;
        slot.data.isOnlyTips = false;
        slot.Update();
    }
}

void RideUpLevelPanel::onItemUnEquip(const Ref<ItemInfo>& item) {
    bool gear = false;
    for (const Ref<ItemRender>& slot : rideEquipRenders_) {
        if (!slot || slot->data.equipPlaceIndex != item->position) continue;
        slot->data.id = RenderData::STATE_NONE_DATA;
        slot->data.info = nullptr;
        slot->Update();
        gear = true;
    }
    // What the piece lent has left the mount by now: the figures show the mount without it.
    if (gear) refreshAttributes();
}

void RideUpLevelPanel::refreshAttributes() {
    RideAttribute& attributes = *ride().rideAttribute;
    const ValueList soul = luaCalcRideSoulFightPower_.results(false);
    const auto soulValue = [&](size_t i) { return i < soul.size() ? soul[i].asInteger() : 0; };
    for (size_t i = 0; i < ROW_TYPES.size(); ++i) {
        attrs_[i]->SetAttrValue(toText(attributes.GetAttribute(ROW_TYPES[i]) + soulValue(i)));
    }
    attrs_[SPEED_ROW]->SetAttrValue(formatText("{0}%", attributes.speed() / SPEED_SCALE));
    const ValueList soulPower = luaCalcRideSoulFightPower_.results(true);
    mFightPower_->Update(attributes.fightPower() + (soulPower.empty() ? 0 : soulPower[0].asInteger()));
    refreshIncrements();
}

void RideUpLevelPanel::refreshIncrements() {
    const int32_t stars = ride().mountAllStar();
    const Ref<Row> now = RideUtils::GetRideLevelAttrData(stars);
    const Ref<Row> next = stars < RideConst::MOUNT_All_STAR ? RideUtils::GetRideLevelAttrData(stars + 1) : nullptr;
    const bool shown = now && next;
    right_->goImgNext->setActive(shown);
    for (size_t i = 0; i < ROW_COLUMNS.size(); ++i) {
        const int64_t gain = shown ? MyJson::GetLong(next, ROW_COLUMNS[i]) - MyJson::GetLong(now, ROW_COLUMNS[i]) : 0;
        attrs_[i]->SetAddAttrValue(shown ? formatText("+{0}", gain) : "");
    }
    const int64_t speed = shown ? MyJson::GetLong(next, "speed") - MyJson::GetLong(now, "speed") : 0;
    attrs_[SPEED_ROW]->SetAddAttrValue(speed < 1 ? "" : formatText("+{0}%", speed / SPEED_SCALE));
}

void RideUpLevelPanel::showStars(bool isSuccess) {
    const int32_t stars = ride().mountAllStar();
    const bool isFive = stars <= RideConst::MOUNT_FIVE_STAR;
    if (!isFive && !std::exchange(isReleaseListStarEffect_, true)) listStar5_->releaseEffects();
    right_->goStar5->setActive(isFive);
    right_->goStar10->setActive(!isFive);
    (isFive ? listStar5_ : listStar10_)->show(RideLogic::GetTargetStar(stars), isSuccess);
    if (isFive) listStar10_->hideAll();
}

bool RideUpLevelPanel::checkFullLevel() {
    const bool isFull = ride().mountAllStar() >= RideConst::MOUNT_All_STAR;
    if (isFull) {
        listStar5_->releaseEffects();
        listStar10_->releaseEffects();
    }
    if (isFull) {
        right_->goStar5->setActive(false);
        right_->goStar10->setActive(false);
    }
    for (const Ref<Node>& part :
         std::initializer_list<Ref<Node>>{right_->sliderUpLevel->node(), right_->goCostDesc.get(),
                                          right_->cbRideAutoBuy->node(), right_->goAutoBuyDesc.get()}) {
        part->setActive(!isFull);
    }
    if (upLevelCostRender_) upLevelCostRender_->displayObject()->setActive(!isFull);
    right_->btnUpLevel->setInteractable(!isFull);
    right_->btnAutoUpLevel->setInteractable(!isFull);
    right_->btnUpLevel->node()->get<Sprite>()->setSpriteName(isFull ? BTN_GRAY : BTN_UP_LEVEL);
    right_->btnAutoUpLevel->node()->get<Sprite>()->setSpriteName(isFull ? BTN_GRAY : BTN_AUTO);
    right_->goFullLevelPart->setActive(isFull);
    return isFull;
}

void RideUpLevelPanel::RefreshCost() {
    if (!upLevelCostRender_) return;
    const Ref<Row> row =
        RideUtils::GetRideLevelAttrData(std::min(ride().mountAllStar() + 1, RideConst::MOUNT_All_STAR));
    RenderData& data = upLevelCostRender_->data;
    if (row) {
        data.id = MyJson::GetInt(row, "needitem");
        data.data = ItemUtils::GetItemData(data.id);
        const uint32_t held = ItemLogic::instance->CheckItemCountInPackage(data.id);
        data.amount = static_cast<int32_t>(held > SHOWN_COUNT_LIMIT ? SHOWN_COUNT_CAP : held);
        data.costAmount = MyJson::GetInt(row, "needitemcount");
    } else {
        data.id = RideConst::ITEM_UPSTAR_MEDICINE;
        data.amount = 1;
    }
    data.isShowBind = false;
    data.isOnlyTips = true;
    upLevelCostRender_->Update();
}

}  // namespace jade
