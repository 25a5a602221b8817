/*
 * Draws one level page of the god travel: a figure for each step, the pipes between them, and the
 * boss with its model and pedestal effect. The page's Update reads the level's rows and the
 * player's records, fills each figure's fields and then has it redraw. Clicks travel the other
 * way, from a figure to the page, which moves the selection and passes the click to the handlers
 * it was built with. Effects and the model are placed by hand from node positions, so they need
 * placing again when the page moves. Dispose ends all of this for good.
 */
#include "modes/god_travel/god_travel_active_panel.h"

#include "assets/data/my_json.h"
#include "core/text/text.h"
#include "modes/dungeons/duplicate_cells.h"
#include "modes/dungeons/duplicate_utils.h"
#include "modes/god_travel/god_travel_const.h"
#include "modes/god_travel/god_travel_logic.h"
#include "modes/god_travel/god_travel_panel.h"
#include "modes/god_travel/god_travel_utils.h"
#include "scene/effects/effect.h"
#include "ui/framework/core_ui.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/texture_widget.h"
#include "world/actors/monster_utils.h"
#include "world/actors/role_monster.h"

namespace jade {

namespace {

using namespace GodTravelConst;

/// Of the model's pose: thousandths of the page's height above the anchor.
constexpr float HEIGHT_UNIT = 1000;
constexpr float HEIGHT_BASE = 0.3f;

// A step's row names its dungeon by type; the id looked up here is the key under which the
// player's records are kept.
int dungeonOf(const Ref<Row>& step) {
    return MyJson::GetInt(DuplicateUtils::GetDuplicateByType(MyJson::GetLong(step, "duplicate")), "duplicateid");
}

// Null when the service is absent or the dungeon has no record. Callers take the mere presence of
// a record as passed.
Ref<GodTravelInfo> recordOf(int dungeonID) {
    const Ref<GodTravelLogic> travel = GodTravelLogic::Instance;
    if (!travel) return nullptr;
    const auto known = travel->chapterInfoDict().find(dungeonID);
    return known == travel->chapterInfoDict().end() ? nullptr : known->second;
}

}  // namespace

// The figures

GodTravelFigure::GodTravelFigure(const Ref<Node>& displayObject, int step, IconClick onIconClick, EnterClick onEnter,
                                 float effectScale)
    : step(step),
      displayObject_(displayObject),
      mTStarRender(make<DuplicateTStarRender>(displayObject->at("threeStar"))),
      selected(displayObject->at("selected")),
      onGodManIconClick(std::move(onIconClick)),
      onEnterClick(std::move(onEnter)),
      effectScale_(effectScale) {
    // The handler holds a bare pointer to this figure, so Dispose has to disconnect it from the
    // node.
    PointerListener::of(displayObject)->onClick.connect(this, [this](const Ref<Node>&) { onSelfClick(); });
}

void GodTravelFigure::onSelfClick() {
    if (isDispose) return;
    // Tested before the icon handler runs, since that handler changes the selection. The first
    // click on a figure therefore just selects it, and a click on the selected one also enters.
    if (onEnterClick && isSelected) onEnterClick(true);
    if (onGodManIconClick && duplicateID != 0) onGodManIconClick(step, duplicateID);
}

// Draws what both kinds of figure share. It returns false for a figure without a dungeon (id 0),
// whose stars, frame and effect are cleared, so that the caller can skip its own drawing.
bool GodTravelFigure::updateCommon() {
    if (duplicateID == 0) {
        mTStarRender->Update(0, false);
        HideSelectEffect();
        selected->setActive(false);
        return false;
    }
    selected->setActive(isSelected);
    // An effect that is already there is kept, so repeated updates of a selected figure do not
    // restart it.
    if (isSelected && !selectEffect) ShowSelectEffect();
    if (!isSelected) HideSelectEffect();
    mTStarRender->Update(isActive ? star : 0, false);
    return true;
}

// Any earlier effect is released first, so a figure holds one at most. Scale and position are set
// before loading starts.
void GodTravelFigure::ShowSelectEffect() {
    HideSelectEffect();
    const Ref<Effect> effect = Effect::Request(SELECT_EFFECT, true, false);
    effect->isUI = true;
    if (effectScale_ != 1) effect->setScalev(Vec3(effectScale_));
    selectEffect = effect;
    placeSelectEffect();
    effect->doLoad();
}

void GodTravelFigure::placeSelectEffect() {
    if (!selectEffect || !displayObject_) return;
    const Ref<Effect> effect = selectEffect;
    effect->setPosition(CoreUI::GetCamera3DPosition(effect->position(), displayObject_->position()));
}

bool GodTravelFigure::hasSelectEffect() const {
    return static_cast<bool>(selectEffect);
}

void GodTravelFigure::HideSelectEffect() {
    Effect::Release(selectEffect);
    selectEffect.reset();
}

// Dropping the callbacks also cuts the link back to the page. The flag then turns later clicks and
// updates of this figure into no-ops.
void GodTravelFigure::Dispose() {
    HideSelectEffect();
    if (displayObject_) PointerListener::of(displayObject_)->onClick.disconnectAll(this);
    if (mTStarRender) mTStarRender->Dispose();
    onGodManIconClick = nullptr;
    onEnterClick = nullptr;
    isDispose = true;
}

GodManRender::GodManRender(const Ref<Node>& displayObject, int step, IconClick onIconClick, EnterClick onEnter)
    : GodTravelFigure(displayObject, step, std::move(onIconClick), std::move(onEnter), EFFECT_SCALE),
      imgIcon(displayObject->at<TextureWidget>("imgIcon")),
      imgLock(displayObject->at("lock")) {}

void GodManRender::Update() {
    if (isDispose) return;
    if (!updateCommon()) {
        imgIcon->node()->setActive(false);
        imgLock->setActive(true);
        return;
    }
    const std::string icon = MyJson::GetString(MonsterUtils::getMonsterData(static_cast<uint32_t>(monsterID)), "icon");
    // The texture is requested again just when the name changes. A monster without an icon name
    // leaves the earlier picture in place.
    if (!icon.empty() && icon != shownIcon_) {
        shownIcon_ = icon;
        showTexture(*imgIcon, icon, TEXTURE_TYPE::MONSTER_ICON);
    }
    imgIcon->node()->setActive(true);
    imgLock->setActive(!isActive);
}

void GodManRender::Dispose() {
    if (imgIcon) clearTexture(*imgIcon);
    GodTravelFigure::Dispose();
}

GodSmallManRender::GodSmallManRender(const Ref<Node>& displayObject, int step, IconClick onIconClick,
                                     EnterClick onEnter)
    : GodTravelFigure(displayObject, step, std::move(onIconClick), std::move(onEnter), 1),
      bg(displayObject->at<Sprite>("bg")) {}

// A figure without a dungeon keeps the background it had, as updateCommon has already cleared the
// rest.
void GodSmallManRender::Update() {
    if (isDispose || !updateCommon()) return;
    bg->setSpriteName(isActive ? SPRITE_ACTIVE : SPRITE_INACTIVE);
}

// The page

GodTravelActivePanel::GodTravelActivePanel(const Ref<Node>& page, int level, StepClick onStepClick,
                                           LevelClick onBossClick, const Ref<GodTravelPanel>& panel, EnterClick onEnter)
    : level(level),
      displayObject_(page),
      txtLevel(page->at<Label>("txtLevel")),
      bossStepIcon(page->at<TextureWidget>("boss/bossStepIcon")),
      modelPos(page->at("boss/modelPos")),
      pedestalPos(page->at("boss/pedestalPos")),
      clickView(page->at("boss/clickView")),
      mTStarRender(make<DuplicateTStarRender>(page->at("boss/threeStar"))),
      onGodManRenderClick(std::move(onStepClick)),
      onBossStepClickHandler(std::move(onBossClick)),
      onGodManRenderEnterClick(std::move(onEnter)),
      mGodTravelPanel(panel) {
    txtLevel->setText(formatText(GodTravelStrings::GODTRAVEAL_STRINGS[16], level));
    PointerListener::of(clickView)->onClick.connect(this, [this](const Ref<Node>&) { onBossStepClick(); });
    initGodManRenders();
}

// Clones a figure under each step's anchor, with no offset and unit scale, so the anchor alone
// decides where it stands. The two templates are hidden once all clones are made.
void GodTravelActivePanel::initGodManRenders() {
    const Ref<Node> big = displayObject_->at("godManRender"), small = displayObject_->at("godSmallManRender");
    const Ref<GodTravelPanel> panel = mGodTravelPanel;
    for (int step = 1; step <= GODMAN_MAXCOUNT; ++step) {
        const Ref<Node> anchor = displayObject_->at("stepPos" + toText(step));
        // Steps 3, 6, 9 and so on get the large figure with the monster's picture; the steps
        // between get the small one.
        const bool isBig = step % 3 == 0;
        const Ref<Node> clone = (isBig ? big : small)->clone(anchor);
        clone->setName("figure" + toText(step));
        clone->setLocalPosition({0, 0, 0});
        clone->setLocalScale(Vec3(1));
        clone->setActive(true);
        const GodTravelFigure::IconClick onIcon{this, &GodTravelActivePanel::onGodManIconClick};
        const GodTravelFigure::EnterClick onEnter{this, &GodTravelActivePanel::onEnterClick};
        if (isBig) {
            figures_[step] = make<GodManRender>(clone, step, onIcon, onEnter);
        } else {
            figures_[step] = make<GodSmallManRender>(clone, step, onIcon, onEnter);
        }
        if (panel) panel->AddUISprites(clone);
        // The pipe is filed under the step it leaves: step 3 owns "pipe3-4", which lights up when
        // step 3 is passed.
        const std::string pipe = formatText("pipe{0}-{1}", step, step + 1);
        _DictPipeActives[step] = displayObject_->at<Sprite>(pipe + "/light");
    }
    big->setActive(false);
    small->setActive(false);
}

GodTravelFigure* GodTravelActivePanel::figure(int step) const {
    const auto known = figures_.find(step);
    return known == figures_.end() ? nullptr : known->second.get();
}

// Redraws the whole page with selectStep marked; 0 marks no figure. The check for disposal comes
// first because Dispose empties the maps that are indexed below.
void GodTravelActivePanel::Update(int selectStep) {
    if (isDispose) return;
    const RowList& rows = GodTravelUtils::GetGodTraByLevel(level);
    const Ref<GodTravelLogic> travel = GodTravelLogic::Instance;
    const int passed = travel ? travel->godTravelLevel() : 0;
    for (int step = 1; step <= GODMAN_MAXCOUNT; ++step) {
        GodTravelFigure& figure = *figures_.at(step);
        // The level has fewer rows than the page has figures: id 0 makes the figure draw itself as
        // empty.
        if (static_cast<size_t>(step) > rows.size()) {
            figure.duplicateID = 0;
            figure.Update();
            continue;
        }
        const Ref<Row>& row = rows[static_cast<size_t>(step - 1)];
        figure.name = MyJson::GetString(row, "name");
        figure.monsterID = MyJson::GetInt(row, "monster");
        figure.isSelected = step == selectStep;
        figure.duplicateID = dungeonOf(row);
        const Ref<GodTravelInfo> record = recordOf(figure.duplicateID);
        figure.isPass = static_cast<bool>(record);
        figure.star = record ? record->star : 0;
        _DictPipeActives.at(step)->node()->setActive(figure.isPass);
        // Steps are compared by their running number across levels. With 4 passed, numbers up to 5
        // are active, so the next step to fight is open and those after it are locked.
        figure.isActive = GodTravelLogic::GetGodTraLevelByLevStep(level, step) <= passed + 1;
        figure.Update();
    }
    refreshBossView(rows.size() > BOSS_INDEX ? rows[BOSS_INDEX] : nullptr);
}

// Without a boss row the boss part stays as it was. Otherwise the model and the pedestal effect
// are requested anew at every page update.
void GodTravelActivePanel::refreshBossView(const Ref<Row>& boss) {
    if (!boss) return;
    ShowModel();
    ShowRoleEffect();
    showTexture(*bossStepIcon, BOSS_NAME + toText(level), TEXTURE_TYPE::DUPLICATE_CHALLENGE);
    const Ref<GodTravelInfo> record = recordOf(dungeonOf(boss));
    mTStarRender->Update(record ? record->star : 0, false);
    _isPassBossStep = static_cast<bool>(record);
    placeBoss();
}

// Looks the boss row up itself and checks the bounds again, so it does not rely on refreshBossView
// having done so.
void GodTravelActivePanel::ShowModel() {
    const RowList& rows = GodTravelUtils::GetGodTraByLevel(level);
    if (level == 0 || rows.size() <= BOSS_INDEX) return;
    const Ref<Row>& boss = rows[BOSS_INDEX];
    const auto type = static_cast<uint32_t>(MyJson::GetInt(boss, "monster"));
    const Ref<Row> monster = MonsterUtils::getMonsterData(type);
    const std::string rid = MyJson::GetString(monster, "rid");
    refreshBubbleTips(rid);
    // A monster without a resource also takes away the model shown before, so that no earlier boss
    // is left standing.
    if (rid.empty()) return roleMonster.release();
    const Ref<RoleMonster> model = RoleMonster::Request();
    model->typeID = type;
    model->resourceID = rid;
    // A heightui of 500 gives 500 / 1000 - 0.3 = 0.2 of the page's height above the anchor; values
    // under 300 put the model below it.
    const float height = static_cast<float>(MyJson::GetDouble(boss, "heightui")) / HEIGHT_UNIT - HEIGHT_BASE;
    roleMonster.show(model, modelPos,
                     {.scale = static_cast<float>(MyJson::GetDouble(boss, "scaleui")),
                      .height = height,
                      .rotation = CoreUI::UI_ROTATION.y});
}

// The new effect starts switched off and stays so until the boss is clicked, so a page update also
// turns a lit pedestal off.
void GodTravelActivePanel::ShowRoleEffect() {
    HideRoleEffect();
    const Ref<Effect> effect = Effect::Request(PEDESTAL_EFFECT, true, false);
    effect->isUI = true;
    effect->setActive(false);
    roleEffect = effect;
    placeBoss();
    effect->doLoad();
}

// Works with whatever exists at the moment, as ShowRoleEffect calls it before the effect has
// loaded.
void GodTravelActivePanel::placeBoss() {
    if (isDispose || !modelPos) return;
    roleMonster.place();
    if (roleEffect) {
        const Ref<Effect> effect = roleEffect;
        effect->setPosition(CoreUI::GetCamera3DPosition(effect->position(), pedestalPos->position()));
    }
}

bool GodTravelActivePanel::isPedestalOn() const {
    return roleEffect && Ref<Effect>(roleEffect)->Active();
}

void GodTravelActivePanel::HideModel() {
    roleMonster.release();
}

void GodTravelActivePanel::HideRoleEffect() {
    // A click on a figure may have switched the effect off; it is switched on again before it is
    // handed back.
    if (roleEffect) Ref<Effect>(roleEffect)->setActive(true);
    Effect::Release(roleEffect);
    roleEffect.reset();
}

void GodTravelActivePanel::HideSelectEffect() {
    for (const auto& [step, figure] : figures_) figure->HideSelectEffect();
}

void GodTravelActivePanel::refreshSelectEffectPos() {
    for (const auto& [step, figure] : figures_) figure->placeSelectEffect();
}

Ref<Node> GodTravelActivePanel::traModelPos() const {
    return isDispose ? nullptr : modelPos;
}

// Redraws the figures but not the page, so the boss model and the pedestal effect are left alone.
void GodTravelActivePanel::selectOnly(int step) {
    for (const auto& [each, figure] : figures_) {
        figure->isSelected = each == step;
        figure->Update();
    }
}

void GodTravelActivePanel::onGodManIconClick(int step, int /*duplicateID*/) {
    // The selection is moved before the outer handler is told, so that handler already finds the
    // new state on the page.
    selectOnly(step);
    if (roleEffect) Ref<Effect>(roleEffect)->setActive(false);
    if (onGodManRenderClick) onGodManRenderClick(step);
}

void GodTravelActivePanel::onBossStepClick() {
    // Figures are numbered from 1, so 0 deselects them all while the boss is chosen.
    selectOnly(0);
    if (roleEffect) Ref<Effect>(roleEffect)->setActive(true);
    if (onBossStepClickHandler && level != 0) onBossStepClickHandler(level);
}

void GodTravelActivePanel::onEnterClick(bool flag) {
    if (onGodManRenderEnterClick) onGodManRenderEnterClick(flag);
}

// May be called more than once. The click handler is disconnected and the figures are disposed
// before the maps are emptied, because both still refer to this page. The model and the effect are
// given back last, and the flag then stops any later Update or placeBoss.
void GodTravelActivePanel::Dispose() {
    if (isDispose) return;
    if (bossStepIcon) clearTexture(*bossStepIcon);
    if (clickView) PointerListener::of(clickView)->onClick.disconnectAll(this);
    if (mTStarRender) mTStarRender->Dispose();
    for (const auto& [step, figure] : figures_) figure->Dispose();
    figures_.clear();
    _DictPipeActives.clear();
    onGodManRenderClick = nullptr;
    onBossStepClickHandler = nullptr;
    onGodManRenderEnterClick = nullptr;
    HideModel();
    HideRoleEffect();
    isDispose = true;
}

}  // namespace jade
