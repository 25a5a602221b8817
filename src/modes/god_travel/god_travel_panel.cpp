/*
 * Prepares, opens and tears down the god-travel panel, and draws its star boxes and page models.
 * onUIReady binds the controls, moves three parts to the start of their slides and creates pages
 * and boxes; onOpened then takes level and step from the opening data, repaints and starts the
 * slides. The selected level, step and page are shared with the paging code, which calls back into
 * hideNotInPanelModel and playMoveIns here. Star totals and opened boxes are read afresh from the
 * logic at each box refresh. Close hides the pages' models and effects before disposing, and
 * onDisposed releases timers, textures, pages and boxes.
 */
#include "modes/god_travel/god_travel_panel.h"

#include <algorithm>

#include "assets/textures/texture_slot.h"
#include "core/text/text.h"
#include "hud/notices/emoney_shortage_dialog.h"
#include "hud/panels/hud_panel.h"
#include "items/logic/item_logic.h"
#include "modes/dungeons/common_step_duplicate_logic.h"
#include "modes/dungeons/duplicate_cells.h"
#include "modes/god_travel/detail/travel_panel.h"
#include "modes/god_travel/god_travel_active_panel.h"
#include "modes/god_travel/god_travel_const.h"
#include "modes/god_travel/god_travel_logic.h"
#include "social/messages/message_logic.h"
#include "ui/boxes/message_box.h"
#include "ui/controls/profile_image_num_render.h"
#include "ui/controls/sigle_ui_animation.h"
#include "widgets/input/hit_area.h"
#include "widgets/input/pointer_listener.h"
#include "world/hero/player_info.h"

namespace jade {

using namespace god_travel_panel;

namespace {

using namespace GodTravelConst;
using namespace GodTravelStrings;

constexpr auto TEX_BG = "qv_bg";
constexpr auto TEX_LOCK = "qvsl_step_notactive_lock";
// These offsets are added to a part's laid-out position to get the point where its slide begins,
// so the layout itself decides where the slide ends.
constexpr Vec3 HEADER_FROM{0, 100, 0};
constexpr Vec3 BOX_PART_FROM{0, -200, 0};
constexpr Vec3 RIGHT_PART_FROM{600, 0, 0};
constexpr float HEADER_SECONDS = 0.45f, PART_SECONDS = 0.4f;

// Prepares a slide without playing it. The part's present position becomes the end, so this must
// run once per part while it still stands where the layout put it; a second call would take the
// shifted start as the new end. The part is moved to the start at once and waits there until
// PlayMoveAnimation.
Ref<SigleUIAnimation> moveIn(const Ref<Node>& part, Vec3 from, float seconds) {
    const Ref<SigleUIAnimation> animation = make<SigleUIAnimation>(part);
    animation->endPos = part->localPosition();
    animation->startPos = animation->endPos + from;
    animation->duration = seconds;
    animation->boxColliders = part->getAllInChildren<HitArea>();
    part->setLocalPosition(animation->startPos);
    return animation;
}

}  // namespace

void GodTravelPanel::init() {
    isNeedAtlas = true;
}

void GodTravelPanel::onUIReady() {
    mScrollCellWidth = fields->activePart->size().x;
    btnNextRedPoint = fields->btnNext->node()->at("btnNextRedPoint");
    btnPreRedPoint = fields->btnPro->node()->at("btnPreRedPoint");
    mFightPowerRender =
        make<ProfileImageNumRender>(fields->objFightPower, ProfileImageNumRender::FIGHT_POWER_PREFIX, nullptr);
    showTexture(*fields->texBG, TEX_BG, TEXTURE_TYPE::DUPLICATE_CHALLENGE);
    showTexture(*fields->texNotActivePartLock, TEX_LOCK, TEXTURE_TYPE::DUPLICATE_CHALLENGE);
    fields->btnBack->onClick.connect(this, [](const Ref<Node>&) {});
    fields->btnClose->onClick.connect(this, &GodTravelPanel::onDialogCloseAll);
    fields->btnPro->onClick.connect(this, &GodTravelPanel::onBtnPreClick);
    fields->btnNext->onClick.connect(this, &GodTravelPanel::onBtnNextClick);
    fields->btnChallenge->onClick.connect(this, &GodTravelPanel::onBtnFightClick);
    fields->btnSweep->onClick.connect(this, &GodTravelPanel::onBtnSweepClick);
    onTap(fields->btnAdd, {this, &GodTravelPanel::onBtnAddClick});
    mTStarRender = make<DuplicateTStarRender>(fields->threeStar);
    ScrollView& view = *fields->scrollView;
    view.onScrollViewMovingHandler.connect(this, &GodTravelPanel::onDynaChangeModelPos);
    // onScrollEnd resets this flag once a drag has really moved the strip.
    view.onDragStarted.connect(this, [this] { fields->scrollView->disableDragIfFits = true; });
    view.onStoppedMoving.connect(this, &GodTravelPanel::onScrollEnd);
    view.isCalcValue = true;
    dialogHeaderAnim = moveIn(fields->dialogHeaderPart, HEADER_FROM, HEADER_SECONDS);
    awardBoxPartAnim = moveIn(fields->awardBoxPart, BOX_PART_FROM, PART_SECONDS);
    rightPanelPartAnim = moveIn(fields->rightPanelPart, RIGHT_PART_FROM, PART_SECONDS);
    // This already reads the opening data, because the page of the requested level is built now
    // and not with the delayed rest.
    initGodTraActivePanels();
    initBoxs();
    requestItemRenders();
}

void GodTravelPanel::onOpened() {
    const std::string text = data.toString();
    if (text.empty()) {
        // The strip is located first because setSelectStep compares the logic's level with
        // _curPage, which locateSCPosition sets.
        locateSCPosition(-1);
        setSelectStep();
    } else {
        // The text is "level-step": "3-5" selects step 5 of level 3, while "3" alone changes the
        // level and leaves the step as it was. A part that is not a number also keeps the old
        // value.
        const std::vector<std::string> parts = split(text, '-');
        mSelectLevel = tryParseNumber<int>(parts[0]).value_or(mSelectLevel);
        if (parts.size() > 1) mSelectStep = tryParseNumber<int>(parts[1]).value_or(mSelectStep);
        locateSCPosition(mSelectLevel);
    }
    UpdateGodTravelPanel();
    hideNotInPanelModel();
    dialogHeaderAnim->PlayMoveAnimation();
    // The header has just been started, hence false: only the box row and the right part follow
    // after the delay.
    delayShowOtherPartTimer.setTimeout({this, [this] { playMoveIns(false); }}, DELAY_SHOW_OTHER_PART);
}

// The selection effect is placed again a little after the panel has moved to its origin. The page
// is looked up when the timer fires, so it is the one selected by then, and nothing happens if it
// is not built.
void GodTravelPanel::delaySetPosition() {
    setPosition(0, 0);
    updatePosTimer.setTimeout({this,
                               [this] {
                                   if (GodTravelActivePanel* shown = page(mSelectLevel))
                                       shown->refreshSelectEffectPos();
                               }},
                              DELAY_SELECT_EFFECT);
}

// Models and effects are hidden while the pages still exist, since onDisposed disposes the pages
// and empties the map. Null entries are levels whose page has not been built yet.
void GodTravelPanel::Close() {
    _ListAwardItem.clear();
    for (const auto& [level, built] : _DictActivePanels) {
        if (!built) continue;
        built->HideModel();
        built->HideRoleEffect();
        built->HideSelectEffect();
    }
    isFirstOpen = true;
    PanelOf::Close();
    Dispose();
}

// The timers are cleared with the rest because their callbacks use the pages and animations
// released here. Released members are set to null or emptied, so the null checks elsewhere, as in
// playMoveIns, then skip them.
void GodTravelPanel::onDisposed() {
    _delayTimer.clear();
    _DictTemp.clear();
    updatePosTimer.clear();
    delayShowOtherPartTimer.clear();
    for (const Ref<SigleUIAnimation>& animation : {dialogHeaderAnim, awardBoxPartAnim, rightPanelPartAnim}) {
        if (animation) animation->Dispose();
    }
    dialogHeaderAnim = awardBoxPartAnim = rightPanelPartAnim = nullptr;
    clearTexture(*fields->texBG);
    clearTexture(*fields->texNotActivePartLock);
    for (const auto& [level, built] : _DictActivePanels) {
        if (built) built->Dispose();
    }
    _DictActivePanels.clear();
    for (Ref<DuplicateBoxRender>& box : boxRenders) {
        if (box) box->Dispose();
        box = nullptr;
    }
    if (mTStarRender) mTStarRender->Dispose();
    mTStarRender = nullptr;
    _ListAwardItem.clear();
    mFightPowerRender = nullptr;
}

// Boxes

void GodTravelPanel::initBoxs() {
    // The node "box1" serves both as the first box and as the pattern for the others. The nodes
    // "box2" and up only mark positions: each gives its place to a clone and is then hidden.
    const Ref<Node> first = fields->boxPanel->at("box1");
    const Callback<void(int, int)> handler{this, &GodTravelPanel::onCanOpenBoxClick};
    boxRenders[0] = make<DuplicateBoxRender>(first, 1, handler);
    for (int index = 2; index <= BOX_MAXCOUNT; ++index) {
        const Ref<Node> place = fields->boxPanel->at("box" + toText(index));
        const Ref<Node> clone = first->clone(fields->boxPanel);
        clone->setName("boxCell" + toText(index));
        clone->setLocalPosition(place->localPosition());
        clone->setLocalScale(Vec3(1));
        place->setActive(false);
        // Renderers are numbered from 1 but stored from 0, so box 2 lies in slot 1.
        boxRenders[static_cast<size_t>(index - 1)] = make<DuplicateBoxRender>(clone, index, handler);
    }
}

void GodTravelPanel::refreshBoxs() {
    // The boxes are drawn only while the panel is open; onOpened repaints after the level has been
    // chosen.
    if (!isOpened) return;
    const int total = travel().GetLevelTotalStar(mSelectLevel);
    fields->txtTotalStar->setText("X" + toText(total));
    fields->starProgress->setValue(getStarProgressValue(total));
    for (int k = 1; k <= BOX_MAXCOUNT; ++k) {
        DuplicateBoxRender& box = *boxRenders[static_cast<size_t>(k - 1)];
        const int need = BOX_STAR_NUM[static_cast<size_t>(k - 1)];
        // The star test comes first, so a box short of stars is locked whatever the opened-box
        // record says. The logic counts boxes from 0, hence k - 1.
        box.boxState = total < need                                   ? DuplicateBoxRender::BoxState::Lock
                       : travel().CheckBoxIsOpen(mSelectLevel, k - 1) ? DuplicateBoxRender::BoxState::HasOpen
                                                                      : DuplicateBoxRender::BoxState::CanOpen;
        box.star = need;
        box.virtualID = BoxItem(mSelectLevel, k - 1);
        box.Update(formatText(BOX_TEXT, need));
    }
}

// Maps stars to a bar whose four boxes stand at equal quarters although their star steps differ.
// Within a quarter the fill is linear: with bounds of 12, 18 and 24, 15 stars give 0.25 + 0.25 * 3
// / 6 = 0.375, and 27 give exactly 1. The literals must change together with BOX_STAR_NUM, or the
// bar jumps at the bounds.
float GodTravelPanel::getStarProgressValue(int total) {
    const auto stars = static_cast<float>(total);
    if (total <= BOX_STAR_NUM[0]) return 0.25f * stars / 12;
    if (total < BOX_STAR_NUM[1]) return 0.25f + 0.25f * (stars - 12) / 6;
    if (total < BOX_STAR_NUM[2]) return 0.5f + 0.25f * (stars - 18) / 6;
    return std::min(1.0f, 0.75f + 0.25f * (stars - 24) / 3);
}

// Only sends the request; the box keeps its drawn state until refreshBoxs runs again.
void GodTravelPanel::onCanOpenBoxClick(int index, int virtualID) {
    travel().GodTravelOpenBox(mSelectLevel, index, virtualID);
}

// Models

void GodTravelPanel::hideNotInPanelModel() {
    for (const auto& [level, built] : _DictActivePanels) {
        if (!built) continue;
        if (level == mSelectLevel) {
            // The model is shown only if it is missing, so calling this again for the same level
            // does not show it twice.
            if (!built->hasModel()) built->ShowModel();
            built->refreshSelectEffectPos();
        } else {
            built->HideModel();
            built->HideRoleEffect();
            built->HideSelectEffect();
        }
    }
}

// Runs while the strip moves and after each page turn, to keep the selection effect and the boss
// in line with the shifted page. The locked page has no entry in the map, so nothing is placed for
// it.
void GodTravelPanel::onDynaChangeModelPos() {
    if (GodTravelActivePanel* shown = page(mSelectLevel)) {
        shown->refreshSelectEffectPos();
        shown->placeBoss();
    }
}

void GodTravelPanel::playMoveIns(bool header) {
    if (header && dialogHeaderAnim) dialogHeaderAnim->PlayMoveAnimation();
    if (awardBoxPartAnim) awardBoxPartAnim->PlayMoveAnimation();
    if (rightPanelPartAnim) rightPanelPartAnim->PlayMoveAnimation();
}

}  // namespace jade
