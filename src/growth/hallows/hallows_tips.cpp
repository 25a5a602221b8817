/*
 * Fills and drives three pop-ups: one hallows skill with its learn button, the demon pill, and the
 * warning that bless will fall. What a tip shows is set before it opens, and its refresh then
 * reads the live state from HallowsLogic, doing nothing or falling back when the logic is gone.
 * The skill tip uses isMove_ as a lock from the moment it slides aside until it is back. The bless
 * tip gives the player's answer to handlers that serve one opening and are dropped with it.
 */
#include "growth/hallows/hallows_tips.h"

#include "assets/data/my_json.h"
#include "combat/skills/skill_utils.h"
#include "combat/ui/skill_item_guide_tips.h"
#include "core/constants/system_strings.h"
#include "core/d.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "growth/hallows/hallows_const.h"
#include "growth/hallows/hallows_logic.h"
#include "growth/hallows/hallows_strings.h"
#include "growth/hallows/hallows_utils.h"
#include "growth/hallows/msg_hallows.h"
#include "growth/pills/pill_strings.h"
#include "growth/wings/wing_strings.h"
#include "hud/notices/remind_data.h"
#include "items/logic/item_logic.h"
#include "items/model/item_events.h"
#include "items/model/item_info.h"
#include "items/model/item_utils.h"
#include "meta/profile/profile_logic.h"
#include "meta/shops/consumer_guide_utils.h"
#include "social/messages/message_logic.h"
#include "social/messages/message_utils.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/tween/tween.h"

namespace jade {
namespace {

using namespace HallowsConst;
using HallowsStrings::HALLOWS_DEMON_MEDICINE_STRING;
using HallowsStrings::HALO_STRING;

// Both DEMON_MIDICINE tables are read up to this count, so each needs at least five entries.
constexpr int SHOWN_LIMITS = 5;
// Serves as the timer's interval and as the limit under which the remaining time counts as none.
constexpr int BLESS_TICK_MS = 1000;
// The level table ends at 39, so 38 is the last level with a next row to take the bar's maximum
// from.
constexpr int LAST_BLESS_LEVEL = 38;

std::string descOf(int32_t type, int level) {
    return MessageUtils::FormatString(MyJson::GetString(SkillUtils::GetSkillRecord(type, level), "desc"));
}

}  // namespace

// The skill tip

void HallowsSkillTip::Open(const Ref<SkillRender>& cell) {
    // Stored before opening, because the refresh in onOpened reads it. It is a handle that each
    // refresh locks anew, so a cell that is gone turns the refresh into a no-op.
    cell_ = cell;
    CoreUI::Open();
}

void HallowsSkillTip::onUIReady() {
    PointerListener::of(fields->btnLearnSkill)->onClick.connect(this, &HallowsSkillTip::onLearn);
    // Both ways out go through tryClose, so the player cannot close the tip while it is aside.
    PointerListener::of(fields->btnClose)->onClick.connect(this, &HallowsSkillTip::tryClose);
    PointerListener::of(fields->goCloseHandler)->onClick.connect(this, &HallowsSkillTip::tryClose);
}

void HallowsSkillTip::RefreshDesData() {
    const Ref<SkillRender> cell = cell_.lock();
    const Ref<HallowsLogic> logic = HallowsLogic::instance.lock();
    if (!fields || !cell || !logic) return;
    const int32_t type = cell->magicType;
    // Kept as a member because onLearn acts on the skill shown last.
    hallowsData = logic->skillData(HALLOWS_SKILL_IDX(type));
    // A display-only cell brings its own level, otherwise the level comes from the hero's logic.
    // Missing data on either side counts as level 0, which is shown as not learned.
    const int level =
        cell->isOnlyTip ? (cell->magicInfo ? cell->magicInfo->level : 0) : (hallowsData ? hallowsData->level : 0);
    fields->txtSkillName->setText(MyJson::GetString(SkillUtils::GetSkillEffectData(type), "name"));
    fields->txtSkillLevel->setText(formatText(HALO_STRING[4], level));
    fields->txtSkillDesc->setText(level > 0 ? descOf(type, level) : HALO_STRING[5]);
    const bool learnable = !cell->isOnlyTip && level < MAX_SKILL_LEVEL;
    fields->btnLearnSkill->setActive(learnable);
    // There is no next level here, so its labels are blanked and the method leaves before the
    // level + 1 lookups below.
    if (level >= MAX_SKILL_LEVEL) {
        for (Label* label :
             {fields->txtLearnCondition.get(), fields->txtNextSkillLevel.get(), fields->txtNextSkillDesc.get(),
              fields->txtNeedLevel.get(), fields->txtNeedRideSkillBook.get()}) {
            label->setText("");
        }
        return;
    }
    fields->txtLearnCondition->setText(HALLOWS_DEMON_MEDICINE_STRING[7]);
    fields->txtNextSkillLevel->setText(formatText(HALO_STRING[6], level + 1));
    fields->txtNextSkillDesc->setText(descOf(type, level + 1));
    // A display-only tip still shows the next level's effect but no conditions, so the heading set
    // just above is emptied again.
    if (cell->isOnlyTip) {
        fields->txtLearnCondition->setText("");
        fields->txtNeedLevel->setText("");
        fields->txtNeedRideSkillBook->setText("");
        return;
    }
    // The table starts at the first hallows skill, so type must lie in the range that begins at
    // SKILL_BEGIN: SKILL_BEGIN + 2 reads entry 2.
    const int need = SKILL_NEED_LEVEL[type - SKILL_BEGIN];
    const Ref<Row> record = SkillUtils::GetSkillRecord(type, level + 1);
    const int item = MyJson::GetInt(record, "needitemtype");
    const int64_t count = ItemLogic::instance->CheckItemCountInPackage(item);
    const int64_t needed = MyJson::GetLong(record, "needitemcount");
    fields->txtNeedLevel->setText(formatText(HALO_STRING[logic->hallowsLevel >= need ? 7 : 8], need));
    // The next level's record names the stone and the count needed. With 3 in the bag and 5 needed
    // the red text ends in 3/5.
    fields->txtNeedRideSkillBook->setText(formatText(
        HALO_STRING[count >= needed ? 9 : 10], MyJson::GetString(ItemUtils::GetItemData(item), "name"), count, needed));
}

// Checks in turn the lock, the top level, the hallows level and the stones. Enough stones send the
// request, and missing ones slide the tip aside to show where they come from.
void HallowsSkillTip::onLearn() {
    const Ref<HallowsLogic> logic = HallowsLogic::instance.lock();
    if (isMove_ || !hallowsData || !logic) return;
    const auto& skills = logic->hallowsSkillsData;
    // Matched by id, as the position in this list is what UpMagic takes below: the third skill is
    // sent as 2.
    const auto found = std::ranges::find_if(skills, [this](const auto& skill) { return skill->id == hallowsData->id; });
    if (found == skills.end()) return;
    const HallowsData& skill = **found;
    if (skill.level > MAX_SKILL_LEVEL - 1) return;
    if (logic->hallowsLevel < skill.param0) return MessageLogic::ShowErrorMessage(HALO_STRING[16]);
    const Ref<Row> record = SkillUtils::GetSkillRecord(static_cast<uint64_t>(skill.nextRecordID()));
    needid = MyJson::GetInt(record, "needitemtype");
    if (ItemLogic::instance->CheckItemCountInPackage(needid) >= MyJson::GetLong(record, "needitemcount")) {
        return logic->UpMagic(static_cast<int>(found - skills.begin()));
    }
    // Without a known source there is nothing to show beside the tip, so it stays in place and
    // reports an error.
    if (!ConsumerGuideUtils::GetItemResourceData(needid)) {
        return MessageLogic::ShowErrorMessage(SystemStrings::ITEM_RESOURCE_NOT_OPEN);
    }
    // Set before the slide starts, so a second click during the animation can neither learn nor
    // close.
    isMove_ = true;
    Tween::move(displayObject, endPos, SLIDE_SECONDS)->onComplete({this, &HallowsSkillTip::onAside});
}

// Runs when the slide has ended. The listener is registered before the source tip appears, so its
// closing is not missed.
void HallowsSkillTip::onAside() {
    GameMain::evtMgr->listen(RemindStrings::CLOSE_SKILL_ITEM_GUIDE_TIPS, this, &HallowsSkillTip::onSourceTipClosed, 1);
    // Measured from startPos, not from where this tip now stands: -380 + 450 puts the source tip
    // at x = 70, while this one is at -565.
    SkillItemGuideTips::Show(needid, startPos + SOURCE_TIP_OFFSET);
}

void HallowsSkillTip::onSourceTipClosed() {
    // The lock is lifted when the tip is back in place, not when the slide back begins.
    Tween::move(displayObject, startPos, SLIDE_SECONDS)->onComplete({this, [this] { isMove_ = false; }});
}

void HallowsSkillTip::tryClose() {
    if (!isMove_) Close();
}

void HallowsSkillTip::Close() {
    // The flag is reset in the same step, so the next opening starts unlocked. This comes before
    // CoreUI::Close because it works on displayObject.
    if (std::exchange(isMove_, false) && displayObject) SkillItemGuideTips::CloseBeside(displayObject, startPos);
    CoreUI::Close();
}

// The demon pill tip

void HallowsDemonMedicineTips::ShowOtherPlayerData(bool isOtherPlayer, bool showBtn) {
    // Both flags must be set before opening, since onOpened branches on whose data to show. They
    // hold until Close resets them.
    counts_.isOtherPlayer = isOtherPlayer;
    isShowBtn = showBtn;
    CoreUI::Open();
}

void HallowsDemonMedicineTips::onUIReady() {
    // The lambda reads counts_ at the click, so it uses the numbers of the latest fill.
    MedicineTipFill::connectButtons(*fields, *this, {this, [this] { MedicineTipFill::usePill(counts_, false); }});
}

void HallowsDemonMedicineTips::onOpened() {
    fields->btnItemUse->node()->setActive(!counts_.isOtherPlayer);
    if (!counts_.isOtherPlayer) {
        // The fight behind the tip picks up the pills while it stands.
        listenWhileOpen(ItemEvents::ITEM_COUNT_CHANGE, [this] { UpdateHallowsDemonMedicineTip(); });
        return UpdateHallowsDemonMedicineTip();
    }
    // If no profile is held, fill is skipped and the labels stay as they were.
    if (const auto& other = ProfileLogic::instance->GetOtherHallows()) fill(other->evil, other->level);
}

void HallowsDemonMedicineTips::UpdateHallowsDemonMedicineTip() {
    const Ref<HallowsLogic> logic = HallowsLogic::instance.lock();
    if (!fields || !logic) return;
    fill(logic->UsedDemons(), logic->hallowsLevel);
    // Refines what onOpened set: the hero's own tip can also be opened without the use button,
    // through isShowBtn.
    fields->btnItemUse->node()->setActive(isShowBtn && !counts_.isOtherPlayer);
}

// Shared by the hero's and the other player's view. Besides the labels it fills counts_, which the
// use button and counts() read later, so the level's limit and the used count must be of the same
// player.
void HallowsDemonMedicineTips::fill(int used, int level) {
    counts_.hasUseCount = used;
    counts_.maxUseCount = MyJson::GetInt(HallowsUtils::GetHallowsData(level), "demondan");
    counts_.itemTypeId = HALLOWS_EVIL_ITEMID;
    const Ref<Row> item = ItemUtils::GetItemData(counts_.itemTypeId);
    const std::string name = MyJson::GetString(item, "name");
    const uint32_t color = MyJson::GetUInt(item, "color");
    fields->txtPillName->setText(formatText(PillStrings::STR_NAME_IN_COLOR, ItemUtils::colorCode(color), name));
    ItemUtils::SetTipsItemBg(fields->itemBg, static_cast<int>(color));
    ItemRender& slot = *fields->itemRender->itemRender;
    slot.data.id = counts_.itemTypeId;
    slot.data.isOnlyTips = true;
    // Built once and then reused, which holds because this tip shows one fixed item type.
    if (!slot.data.info) slot.data.info = ItemInfo::FromTypeID(counts_.itemTypeId);
    slot.Update();
    fields->txtPillUseCount->setText(formatText(HALLOWS_DEMON_MEDICINE_STRING[0], used, counts_.maxUseCount));
    // One percentage serves attack, defence and life, and the total is linear: three used pills
    // show three times the gain of one.
    for (const char* attr : {"atkAttr", "defAttr", "lifeAttr"}) {
        fields->addAttrs->at<Label>(std::string(attr) + "/txtValue")
            ->setText(formatText(PillStrings::STR_PERCENT_GAIN, MEDICINE_EVIL_FACTOR_PERCENT * used));
        fields->eachAddAttrs->at<Label>(std::string(attr) + "/txtValue")
            ->setText(formatText(PillStrings::STR_PERCENT_GAIN, MEDICINE_EVIL_FACTOR_PERCENT));
    }
    fields->txtEachPillUseTitle->setText(formatText(HALLOWS_DEMON_MEDICINE_STRING[1], name));
    fields->txtPillInPackCount->setText(
        counts_.isOtherPlayer ? ""
                              : formatText(HALLOWS_DEMON_MEDICINE_STRING[2], name,
                                           ItemLogic::instance->CheckItemCountInPackage(counts_.itemTypeId)));
    const char* system = HALLOWS_DEMON_MEDICINE_STRING[5];
    if (fields->txtPillRelationTitle) {
        fields->txtPillRelationTitle->setText(formatText(HALLOWS_DEMON_MEDICINE_STRING[3], system));
    }
    if (!fields->pillRelation) return;
    for (int k = 0; k < SHOWN_LIMITS; ++k) {
        // Rows are found by the order they stand for, so an entry of 3 looks for "txtLevel3". A
        // layout without that label just skips the row.
        const Ref<Node> row =
            fields->pillRelation->findDescendant("txtLevel" + std::to_string(DEMON_MIDICINE_NEED_LEVEL[k]));
        if (row) {
            row->get<Label>()->setText(formatText(HALLOWS_DEMON_MEDICINE_STRING[4], system,
                                                  DEMON_MIDICINE_NEED_LEVEL[k], DEMON_MIDICINE_USE_LIMIT[k]));
        }
    }
}

// Restores the defaults, so that a later plain Open shows the hero's own data with the button.
void HallowsDemonMedicineTips::Close() {
    PanelOf<HallowsDemonMedicineTipsFields>::Close();
    counts_.isOtherPlayer = false;
    isShowBtn = true;
}

// The bless tip

void HallowsNoticeBlessTip::onUIReady() {
    PointerListener::of(fields->btnClose)->onClick.connect(this, [this] { Close(); });
    PointerListener::of(fields->btnExit)->onClick.connect(this, [this] { Close(); });
    PointerListener::of(fields->btnContinue)->onClick.connect(this, &HallowsNoticeBlessTip::onContinue);
}

void HallowsNoticeBlessTip::delaySetPosition() {
    setPosition(0, 0);
}

void HallowsNoticeBlessTip::onOpened() {
    // An opener that passes no data gets the hallows' form. Any other kind leaves the bar and the
    // countdown untouched.
    type_ = data.isNull() ? HALLOW_WISH : static_cast<int>(data.asInteger());
    if (type_ == HALLOW_WISH) refreshHallowBlessData();
}

void HallowsNoticeBlessTip::refreshHallowBlessData() {
    const Ref<HallowsLogic> logic = HallowsLogic::instance.lock();
    if (!logic) return;
    if (logic->hallowsLevel > LAST_BLESS_LEVEL) {
        RefreshBlessSliderValue(1, "");
    } else {
        // The bar's maximum is in the row of the level being worked for. If that row is missing,
        // the method leaves before the timer starts.
        const Ref<Row> next = HallowsUtils::GetHallowsData(logic->hallowsLevel + 1);
        if (!next) return;
        const int64_t maxwish = MyJson::GetLong(next, "maxwish");
        RefreshBlessSliderValue(
            maxwish > 0 ? static_cast<float>(logic->hallowsBlessValue) / static_cast<float>(maxwish) : 0,
            formatText("{0}/{1}", logic->hallowsBlessValue, maxwish));
    }
    // Cleared first so that a second refresh does not leave two timers running. The direct call
    // below fills the label at once instead of a second later.
    _wishHallowClearTimer.clear();
    _wishHallowClearTimer.setInterval(whileOpen(&HallowsNoticeBlessTip::showHallowTime), BLESS_TICK_MS);
    showHallowTime();
}

void HallowsNoticeBlessTip::showHallowTime() {
    const Ref<HallowsLogic> logic = HallowsLogic::instance.lock();
    const int64_t left = logic ? logic->BlessTime() : 0;
    // Under one second, or with the logic gone, the fixed text naming 24 hours replaces the
    // countdown.
    fields->txtBlessTime->setText(left < BLESS_TICK_MS
                                      ? HALO_STRING[12]
                                      : formatText(WingStrings::PANEL_STRINGS[13], TimeUtils::TimeMSToString(left)));
}

void HallowsNoticeBlessTip::RefreshBlessSliderValue(float rate, const std::string& text) {
    fields->progressSlider->setValue(rate);
    fields->txtSlidervalue->setText(text);
}

void HallowsNoticeBlessTip::clearTimers() {
    _wishHallowClearTimer.clear();
}

// One answer drops the handlers of both, so none is left over for the next opening.
void HallowsNoticeBlessTip::clearHandlers() {
    onBtnContinueClickHandler = {};
    onBtnCloseClickHandler = {};
    luaOnBtnContinueClickHandler = nullptr;
    luaOnBtnCloseClickHandler = nullptr;
}

// The handlers are moved to locals, the members cleared, and the calls made last. A handler may
// therefore open this tip again and set new handlers without having them wiped on return.
void HallowsNoticeBlessTip::Close() {
    PanelOf<HallowsNoticeBlessTipField>::Close();
    clearTimers();
    const Action onClose = std::exchange(onBtnCloseClickHandler, {});
    const Ref<Function> luaOnClose = luaOnBtnCloseClickHandler;
    clearHandlers();
    if (onClose) onClose();
    if (luaOnClose) luaOnClose->call(tabIndex);
}

void HallowsNoticeBlessTip::onContinue() {
    // Calls the base Close on purpose: this class's own Close would run the close handlers as well
    // as the continue ones.
    PanelOf<HallowsNoticeBlessTipField>::Close();
    clearTimers();
    const Action onContinue = std::exchange(onBtnContinueClickHandler, {});
    const Ref<Function> luaOnContinue = luaOnBtnContinueClickHandler;
    clearHandlers();
    if (onContinue) onContinue();
    if (luaOnContinue) luaOnContinue->call(tabIndex);
}

}  // namespace jade
