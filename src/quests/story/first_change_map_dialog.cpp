/*
 * Covers the hero's way from the first map to the second with a black screen, a picture and a
 * caption. The end of the black fade brings up the picture, a timer writes the caption column by
 * column, and after the last column the hero walks to the transport point while the picture fades.
 * The skip button asks for a direct transfer and falls back on the same walk if that is refused.
 * Arrival on the second map closes the dialog, as do a barred way and a time limit.
 */
#include "quests/story/first_change_map_dialog.h"

#include "assets/data/my_json.h"
#include "assets/sound/sound_mgr.h"
#include "assets/textures/texture_slot.h"
#include "combat/status/status_simulator_logic.h"
#include "combat/status/status_types.h"
#include "core/events/system_event.h"
#include "core/map/map_id_const.h"
#include "core/text/text.h"
#include "hud/notices/notice_support.h"
#include "quests/story/situation_logic.h"
#include "scene/effects/effect.h"
#include "world/actors/role_player.h"
#include "world/hero/player_events.h"
#include "world/map/map_logic.h"
#include "world/map/map_utils.h"
#include "world/walk/walk_logic.h"

namespace jade {

namespace {

/// Below "uitexture/".
constexpr auto TEXTURE_ROOT_PATH = "task/{0}";
constexpr auto IMG_ART = "firstmap_change";
constexpr auto IMG_LABEL = "firstchange_label";
constexpr auto EFFECT_SITUATION_RES = "fx_juqingdonghua";
constexpr auto SOUND = "firstchangemap";

constexpr glm::u16vec2 TRANSPORT{50, 109};
/// How long the black screen may wait for the next map, once the hero has asked for it.
constexpr int TRANSPORT_LIMIT_MS = 10000;

/// One column of the caption, in the clip offsets of the two panels. The layout has those that they start with.
struct CaptionColumn {
    // Time between two moves of `CAPTION_STEP`: the smaller it is, the faster the column is
    // written.
    int tickMs;
    /// It is finished when the first panel has moved below this; the two then go to these x.
    float endY;
    // Where the first panel goes for the next column, and the second to take in the one just
    // finished.
    float panelX;
    float panel2X;
};
constexpr std::array<CaptionColumn, 4> CAPTION{
    {{20, 215, 745, 967}, {50, 215, 695, 917}, {50, 215, 645, 867}, {50, 620, 600, 800}}};
// A column that starts at 980 and ends below 215 needs 57 steps, as 56 reach 224 and 57 reach
// 210.5. At 50 ms each that is about 2.85 s. The last column ends below 620 after 27 steps, or
// 1.35 s.
constexpr float CAPTION_STEP = 13.5f;
constexpr float CAPTION_TOP = 980;

void restoreHeroLooks() {
    GameMain::evtMgr->dispatch(PlayerEvents::PLAYER_CHANGE_WEAPON);
    GameMain::evtMgr->dispatch(PlayerEvents::PLAYER_CHANGE_CLOTHES);
}

// Both `Close` and `onAbandoned` call this, so that neither way of going leaves the hero dizzy or
// the expression flag set.
void freeHero() {
    SituationLogic::IsSpecialExpression = false;
    StatusSimulatorLogic::RemoveStatus(StatusTypes::STATUS_DIZZINESS, GameMain::heroId());
}

}  // namespace

void FirstChangeMapDialog::init() {
    DialogBase::init();
    dialogType = DIALOG_TYPE::SHOW_SCENE;
    isNeedAtlas = disposesOnClose = true;
}

void FirstChangeMapDialog::onUIReady() {
    fields->btnEndSituation->onClick.connect(this, &FirstChangeMapDialog::skip);
    fields->tweenAlphaBlackBg->onFinished.connect(this, &FirstChangeMapDialog::showPicture);
    showTexture(*fields->imgArt, formatText(TEXTURE_ROOT_PATH, IMG_ART));
    showTexture(*fields->imgLabel, formatText(TEXTURE_ROOT_PATH, IMG_LABEL));
    showTexture(*fields->imgLabel2, formatText(TEXTURE_ROOT_PATH, IMG_LABEL));
}

void FirstChangeMapDialog::onOpened() {
    fields->tweenAlphaBlackBg->restart();
    listenWhileOpen(SystemEvent::MAP_CHANGED, &FirstChangeMapDialog::onMapChanged);
}

void FirstChangeMapDialog::showPicture() {
    effect_ = playEffectOver(fields->effectPos, EFFECT_SITUATION_RES);
    fields->showWidget->setActive(true);
    fields->tweenPlayerPos->restart();
    fields->tweenPlayerAlpha->restart();
    SoundMgr::instance->Play(SOUND);
    panelTimer_.setInterval({this, &FirstChangeMapDialog::writeCaption}, CAPTION.front().tickMs);
}

void FirstChangeMapDialog::writeCaption() {
    const CaptionColumn& column = CAPTION.at(line_);
    // The new offset is tested before it is applied. The step that passes `endY` is not shown; the
    // panel jumps to the top of the next column instead.
    const Vec2 offset = fields->panel->clipOffset() - Vec2(0, CAPTION_STEP);
    if (offset.y >= column.endY) return fields->panel->setClipOffset(offset);

    fields->panel->setClipOffset({column.panelX, CAPTION_TOP});
    fields->panel2->setClipOffset({column.panel2X, fields->panel2->clipOffset().y});
    // After the fourth column `line_` is 4, and the return comes before `CAPTION[4]` could be
    // read. Otherwise the interval is set anew, because columns differ in speed.
    if (++line_ == CAPTION.size()) return fadePicture();
    panelTimer_.setInterval({this, &FirstChangeMapDialog::writeCaption}, CAPTION[line_].tickMs);
}

void FirstChangeMapDialog::fadePicture() {
    // Another tick would call `CAPTION.at(4)`, which throws.
    panelTimer_.clear();
    Effect::Release(effect_);
    fields->tweenAlphaShowWidget->restart();
    fields->tweenAlphaLabel->restart();
    walkToTransport();
}

void FirstChangeMapDialog::skip() {
    GameMain::player->SwitchAction(AnimationType::STAND);
    restoreHeroLooks();
    const Ref<Row> map = MapUtils::GetMapData(MapIDConst::SANXIUCUN_MAP);
    // A granted transfer leaves the dialog open; `onMapChanged` closes it on arrival.
    if (!MapLogic::instance->RequestTransfer(MapIDConst::SANXIUCUN_MAP, MyJson::GetUShort(map, "happyflyx"),
                                             MyJson::GetUShort(map, "happyflyy"))) {
        walkToTransport();
    }
}

void FirstChangeMapDialog::walkToTransport() {
    // A refused skip and the end of the caption both lead here, and only the first of them starts
    // the walk.
    if (std::exchange(isWalking_, true)) return;
    RolePlayer& hero = *GameMain::player;
    // A hero already on the spot has no walk whose end could be waited for.
    if (hero.nodeX == TRANSPORT.x && hero.nodeY == TRANSPORT.y) return transport();
    listenWhileOpen(PlayerEvents::PLAYER_MOVE_END, &FirstChangeMapDialog::transport);
    WalkLogic::instance->runPlayerTo(TRANSPORT.x, TRANSPORT.y, false, false);
    // If the hero didn't set off, no end of a move would come to call `transport`, so the dialog
    // closes.
    if (!hero.isMoving()) closeAll();
}

/// Where the way is barred, the dialog goes rather than leave the player before a black screen.
void FirstChangeMapDialog::transport() {
    restoreHeroLooks();
    if (!WalkLogic::instance->tryTransport(TRANSPORT.x, TRANSPORT.y)) return closeAll();
    after(TRANSPORT_LIMIT_MS, &DialogBase::closeAll);
}

void FirstChangeMapDialog::onMapChanged(int64_t, int64_t pMapID, int64_t lastMapID) {
    // Only the change from the first map to the second counts; any other leaves the dialog open.
    if (pMapID == MapIDConst::SANXIUCUN_MAP && lastMapID == MapIDConst::FIRST_MAP) closeAll();
}

void FirstChangeMapDialog::Close() {
    DialogBase::Close();
    freeHero();
}

void FirstChangeMapDialog::onClosed() {
    Effect::Release(effect_);
    // The dialog can close before the narration has run out, so the sound is stopped here.
    SoundMgr::instance->StopAndDisposAllSounds();
}

void FirstChangeMapDialog::onAbandoned() {
    DialogBase::onAbandoned();
    freeHero();
}

}  // namespace jade
