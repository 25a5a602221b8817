/*
 * Shows a pop-up for one finished stage, with its name, condition, points and reward, two nodes
 * that slide apart and an effect that starts a little later. The layout positions are recorded
 * once when the UI is ready. An opening with a stage record and a newer stage both go through
 * Refresh, which rewinds the slide, restarts the countdown and fills the texts. A one-second timer
 * then lowers closeTime until Close stops it and releases the effect.
 */
#include "meta/achievements/achieve_notice_tip.h"

#include "assets/data/my_json.h"
#include "core/events/common_event.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "hud/notices/notice_support.h"
#include "items/model/item_const.h"
#include "items/slot/item_render.h"
#include "items/tips/item_tips.h"
#include "meta/achievements/achieve_strings.h"
#include "meta/achievements/achieve_utils.h"
#include "scene/effects/effect.h"
#include "ui/controls/render_data.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/tween/tween.h"

namespace jade {
namespace {

constexpr float SLIDE_DISTANCE = 300;
constexpr float SLIDE_SECONDS = 1.2f;
constexpr int EFFECT_DELAY_MS = 300;
constexpr int SECOND_MS = 1000;
constexpr float EFFECT_SCALE = 1.45f;
constexpr auto EFFECT_ID = "fx_chengjiudacheng";

}  // namespace

void AchieveNoticeTip::onUIReady() {
    displayObject->setParent(GameMain::GameDialogUI);
    itemRender = make<ItemRender>();
    itemRender->setDisplayObject(fields->itemRenderObj);
    // The start positions come from the layout before any slide has moved the nodes. The reward
    // ends 300 units lower on x, the icon 300 higher.
    itemRenderStartPos = fields->itemRenderObj->localPosition();
    itemRenderEndPos = itemRenderStartPos - Vec3(SLIDE_DISTANCE, 0, 0);
    iconStartPos = fields->iconObj->localPosition();
    iconEndPos = iconStartPos + Vec3(SLIDE_DISTANCE, 0, 0);
    PointerListener::of(fields->closeBg)->onClick.connect(this, &AchieveNoticeTip::Close);
}

void AchieveNoticeTip::onOpened() {
    // A window opened over it would hide it, yet its hiding of the figures would stay until it closed.
    listenWhileOpen(CommonEvent::DIALOG_ONE_OPENED, [this] { Close(); });
    if (const AchieveInfo* stage = data.recordIf<AchieveInfo>()) {
        achieveInfo = *stage;
        Refresh(achieveInfo);
    }
}

void AchieveNoticeTip::Refresh(const AchieveInfo& stage) {
    achieveInfo = stage;
    // A second stage can arrive in the middle of a slide. The old tweens stop before the nodes are
    // put back, or they would go on moving them.
    Tween::stopAll(fields->itemRenderObj);
    Tween::stopAll(fields->iconObj);
    fields->itemRenderObj->setLocalPosition(itemRenderStartPos);
    fields->iconObj->setLocalPosition(iconStartPos);
    // The countdown is set up before the row lookup, so that a stage without a table row still
    // closes by itself.
    closeTime = AchieveConst::ACHIEVE_NOTICE_TIPS_CLOSE_TIME;
    closeTimer.setInterval(whileOpen(&AchieveNoticeTip::showCloseTime), SECOND_MS);
    const Ref<Row> row = AchieveUtils::GetAchieveData(stage.type, stage.level);
    if (!row) return;
    fields->txtAchieveName->setText(MyJson::GetString(row, "name"));
    fields->txtCondition->setText(MyJson::GetString(row, "condition"));
    fields->txtPoint->setText(formatText(AchieveStrings::ACHIEVE_STRING[7], MyJson::GetInt(row, "achieve")));
    fields->txtCloseTime->node()->setActive(true);
    fields->txtCloseTime->setText(formatText(AchieveStrings::ACHIEVE_STRING[6], closeTime));
    // A reward to read about: its tip offers no 丢弃, which would drop nothing.
    itemRender->setData(ItemRender::awardOf(ItemConst::SPECIAL_EMONEY2, MyJson::GetInt(row, "emoney2")));
    after(EFFECT_DELAY_MS, &AchieveNoticeTip::playEffect);
    Tween::move(fields->itemRenderObj, itemRenderEndPos, SLIDE_SECONDS);
    Tween::move(fields->iconObj, iconEndPos, SLIDE_SECONDS);
}

void AchieveNoticeTip::showCloseTime() {
    // From 3, the first two ticks show 2 and 1; the third reaches 0 and closes the tip.
    if (--closeTime <= 0) {
        fields->txtCloseTime->node()->setActive(false);
        fields->txtCloseTime->setText("");
        return Close();
    }
    fields->txtCloseTime->setText(formatText(AchieveStrings::ACHIEVE_STRING[6], closeTime));
}

void AchieveNoticeTip::playEffect() {
    Effect::Release(effect);
    effect = playEffectOver(fields->effectPos, EFFECT_ID, Vec3(EFFECT_SCALE));
}

void AchieveNoticeTip::Close() {
    // Its reward's tip goes with it: the countdown closes it while the player may be reading the tip.
    if (displayObject) ItemTips::CloseWithEquipTipsOf(*displayObject);
    PanelOf::Close();
    closeTimer.clear();
    Effect::Release(effect);
    // Emptied so that the next playEffect does not release the same effect again.
    effect = nullptr;
}

}  // namespace jade
