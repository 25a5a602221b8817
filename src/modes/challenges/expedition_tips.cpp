/*
 * Runs three expedition panels: the trace shown during a fight, the tip after a won stage and the
 * small preview of a box's awards. The first two start from a stage id, whose last three digits
 * are the level, look up its table row and fill their award slots from it. The win tip then counts
 * down on a timer and goes on by itself, while the preview stores its items and the touch before
 * opening and is placed a moment later. Slots and timers are released when a panel closes or is
 * disposed of.
 */
#include "modes/challenges/expedition_tips.h"

#include "assets/data/my_json.h"
#include "assets/sound/sound_mgr.h"
#include "core/game_config.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "hud/panels/hud_panel.h"
#include "items/tips/equip_tips.h"
#include "items/tips/item_tips.h"
#include "modes/challenges/expedition_const.h"
#include "modes/dungeons/duplicate_cells.h"
#include "modes/dungeons/duplicate_strings.h"
#include "social/messages/message_logic.h"
#include "startup/loading/load_scene_panel.h"
#include "ui/controls/profile_image_num_render.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"

namespace jade {

namespace {

using ExpeditionStrings::EXPEDITION_STRINGS;

// May be null, so callers test it before they use it.
ExpeditionLogic* expedition() {
    return ExpeditionLogic::instance.get();
}

/// The row's awards, "item*count" joined by "|".
std::vector<std::string> stageAwards(const Ref<Row>& row) {
    return split(MyJson::GetString(row, "param1"), '|');
}

}  // namespace

// The trace

void ExpeditionTracePanel::onUIReady() {
    mFightPower =
        make<ProfileImageNumRender>(fields->fightPowerObj, ProfileImageNumRender::FIGHT_POWER_PREFIX, nullptr);
    DuplicateAwards::placeSlots(itemRenders, fields->awardItems, ITEM_SCALE);
    slidesAway(fields->goTracePart, fields->btnOpen->node(), fields->btnClose->node(), HIDE_OFFSET);
}

void ExpeditionTracePanel::onDisposed() {
    itemRenders.clear();
    mFightPower = nullptr;
}

// The id splits into mode and level: 2015 gives mode 2 and level 15, and the name format is then
// string 8, since the mode names start at index 7. The clamp keeps the index inside those names
// even for id 0. Without a table row the name still changes, but the awards and the power stay as
// they were.
void ExpeditionTracePanel::RefreshData() {
    if (!fields || !expedition()) return;
    // Emptied so that the time of an earlier stage is not shown until UpdateTime() writes the new
    // one.
    fields->txtLeftTime->setText("");
    const int id = expedition()->atkExpedition();
    const int mode = std::clamp(id / 1000, 1, ExpeditionConst::MODE_COUNT);
    fields->txtDuplicateName->setText(formatText(EXPEDITION_STRINGS[static_cast<size_t>(mode + 6)], id % 1000));
    const Ref<Row> row = ExpeditionUtils::GetExpeditionDataByID(id);
    if (!row) return;
    DuplicateAwards::fill(itemRenders, stageAwards(row));
    mFightPower->Update(MyJson::GetLong(row, "power"));
}

void ExpeditionTracePanel::UpdateTime() {
    if (!fields || !expedition()) return;
    fields->txtLeftTime->setText(
        formatText(DuplicateStrings::TRACE_LEFT_TIME, TimeUtils::FormatTimeSec(expedition()->leftTime())));
}

// The win tip

void ExpeditionWinTip::init() {
    parent = GameMain::GameFixedUI;
    parentLayer = GAME_UILAYER::GameFixedUI;
    // onUIReady() alone makes the award slots and onClosed() drops them, so the tip relies on
    // being disposed of at each close and built again for the next win.
    disposesOnClose = isResult = true;
    isNeedAtlas = true;
}

void ExpeditionWinTip::onUIReady() {
    for (int k = 0; k < ExpeditionConst::PASS_AWARD_ITEM_COUNT; ++k) {
        itemRenders.add(fields->passAwardsContainer, {}, AWARD_SCALE);
    }
    fields->btnClose->onClick.connect(this, &ExpeditionWinTip::onBtnClose);
    fields->btnChallenge->onClick.connect(this, &ExpeditionWinTip::onChallenge);
    // The light waits for the background's scale tween to end.
    fields->bgScale->onFinished.connect(this, [this] { effects_.playLight(fields->transformEffect); });
}

void ExpeditionWinTip::onOpened() {
    if (SoundMgr::instance) SoundMgr::instance->Play(SOUND);
    challengeID = data.isNumber() ? static_cast<int>(data.asInteger()) : 0;
    refresh();
    // True from MAX_LEVEL upwards: there is no further stage, so the grey button replaces the live
    // one and no countdown starts.
    const bool last = challengeID % 1000 > ExpeditionConst::MAX_LEVEL - 1;
    fields->btnChallenge->node()->setActive(!last);
    fields->txtCloseTime->node()->setActive(!last);
    fields->btnChallengeGray->setActive(last);
    if (last) return;
    closeTime = ExpeditionConst::EXPEDITION_WAIT_TIME;
    fields->txtCloseTime->setText(formatText(EXPEDITION_STRINGS[6], closeTime));
    _Timer.setInterval({this, &ExpeditionWinTip::showCloseTime}, TICK);
}

void ExpeditionWinTip::refresh() {
    fields->txtChallengeLevel->setText(formatText(EXPEDITION_STRINGS[2], challengeID % 1000));
    const Ref<Row> row = ExpeditionUtils::GetExpeditionDataByID(challengeID);
    if (!row) return;
    fields->txtNeedFightPower->setText(formatText(EXPEDITION_STRINGS[3], MyJson::GetString(row, "power")));
    const int64_t power = GameMain::playerInfo ? GameMain::playerInfo->fightPower() : 0;
    fields->txtCurFightPower->setText(formatText(EXPEDITION_STRINGS[4], power));
    DuplicateAwards::fill(itemRenders, stageAwards(row));
    fields->mGrid->Reposition();
}

// Runs once per tick. With a wait of 10 the label goes from 10 down to 0, and the tick after the 0
// continues, so the zero stays visible for one tick.
void ExpeditionWinTip::showCloseTime() {
    const Ref<MapLogic> map = MapLogic::instance;
    // Once the hero is off the expedition maps the tip just closes, with neither a challenge nor a
    // quit request.
    if (!map || !ExpeditionLogic::isExpeditionMapID(map->pMapID())) {
        _Timer.clear();
        return Close();
    }
    if (--closeTime < 0) {
        closeTime = 0;
        _Timer.clear();
        return onChallenge();
    }
    fields->txtCloseTime->setText(formatText(EXPEDITION_STRINGS[6], closeTime));
}

void ExpeditionWinTip::onChallenge() {
    // Copied before Close(), because closing disposes of the panel and nothing after it should
    // read the members.
    const int id = challengeID;
    Close();
    const Ref<ExpeditionLogic> logic = ExpeditionLogic::instance;
    if (!logic) return;
    logic->isContinue = true;
    if (id % 1000 > ExpeditionConst::MAX_LEVEL - 1) {
        return MessageLogic::ShowErrorMessage(std::string(EXPEDITION_STRINGS[1]));
    }
    LoadScenePanel::Instance->IsShowWaterWaveNoScreenShot = true;
    LoadScenePanel::Instance->Show(LOAD_SHOWTYPE::ChangeMapByWaterWave);
    logic->queryChallenge(id);
}

void ExpeditionWinTip::onBtnClose() {
    Close();
    if (const Ref<ExpeditionLogic> logic = ExpeditionLogic::instance) logic->QueryQuit();
}

void ExpeditionWinTip::onClosed() {
    _Timer.clear();
    effects_.release();
    itemRenders.clear();
    // An award's tip goes with it: the countdown goes on to the next stage while the player may be reading one.
    ItemTips::CloseWithEquipTips();
}

// The award preview

void ExpeditionAwardItemTip::init() {
    parentLayer = GAME_UILAYER::GameMessageUI;
}

// Items and touch are stored first because onOpened() reads them. A tip that is already open is
// refilled and moved in place instead of being opened again.
void ExpeditionAwardItemTip::Show(std::vector<ExpeditionItem> items) {
    itemDatas = std::move(items);
    const Vec2 touch = Input::pointerPosition();
    touch_ = GameMain::uiCamera->screenToWorld({touch.x, touch.y, 0});
    if (isOpened) return onOpened();
    Open();
}

void ExpeditionAwardItemTip::onUIReady() {
    onTap(fields->clickBg, {this, [this] { OnClickBg(); }});
}

void ExpeditionAwardItemTip::onOpened() {
    // Show() can come here repeatedly on an open tip, so the old slots go first or they would pile
    // up.
    itemRenders.clear();
    for (int k = 0; k < SLOT_COUNT; ++k) {
        const Ref<ItemRender> slot = itemRenders.add(fields->items->node(), {}, 1);
        slot->SetPosition(0, 0);
    }
    for (size_t k = 0; k < itemRenders.size(); ++k) {
        const Ref<ItemRender>& slot = itemRenders.at(k);
        // With two items, slots 0 and 1 are filled and slot 2 is hidden; items past the last slot
        // are not shown.
        slot->displayObject()->setActive(k < itemDatas.size());
        if (k < itemDatas.size()) {
            slot->setData(ItemRender::awardOf(static_cast<int32_t>(itemDatas[k].item),
                                              static_cast<int32_t>(itemDatas[k].amount)));
        }
    }
    fields->items->Reposition();
    delaySetPosition();
}

// Puts the tip at the touch in world space, keeping its own depth, and hides it until
// setPosition() has corrected the place, so the player does not see it jump.
void ExpeditionAwardItemTip::delaySetPosition() {
    const Ref<Node>& tip = fields->tip;
    tip->setPosition({touch_.x, touch_.y, tip->position().z});
    tip->setActive(false);
    timerId.setTimeout({this, &ExpeditionAwardItemTip::setPosition}, PLACE_DELAY);
}

void ExpeditionAwardItemTip::setPosition() {
    // Beside the touch, inside the screen: to the right of a touch near the left edge, below one in the upper half.
    const Ref<Node>& tip = fields->tip;
    const Ref<Widget> frame = tip->get<Widget>();
    // Without a widget the size counts as 0 and both shifts below change nothing.
    const float width = frame ? static_cast<float>(frame->size().x) : 0;
    const float height = frame ? static_cast<float>(frame->size().y) : 0;
    Vec3 at = tip->localPosition();
    // The tip is taken to reach leftwards from its position. For a design width of 1280 and a tip
    // 300 wide, x = -500 would reach -800, past the edge at -640, so x becomes -200.
    if (at.x - width < -GameConfig::PIXEL_DESIGN_WIDTH * 0.5f) at.x += width;
    if (at.y > 0) at.y -= height;
    tip->setLocalPosition(at);
    tip->setActive(true);
}

void ExpeditionAwardItemTip::onClosed() {
    itemRenders.clear();
    // Stops a placement still waiting, which would otherwise switch the tip on again after it
    // closed.
    timerId.clear();
}

}  // namespace jade
