/*
 * Runs the wing's level-up view inside WingDialog: model, pills and skills in one part,
 * attributes, cost, stars and blessing bar in the other. run_ is given upLevel as its step, which
 * pays or buys and then asks WingLogic for the level. tweenProgress plays a result on the bar, and
 * onTweenEnd redraws from the logic and reports back to run_. Open must take the cost slot before
 * the first drawing, and Close stops the tween before giving it back. Prices and the blessing cap
 * come from the row of the level after the current one.
 */
#include "growth/wings/wing_up_stage_panel.h"

#include "assets/data/my_json.h"
#include "combat/skills/magic_info.h"
#include "combat/skills/skill_logic.h"
#include "combat/skills/skill_utils.h"
#include "combat/ui/skill_render.h"
#include "core/d.h"
#include "core/text/text.h"
#include "growth/common/growth_cells.h"
#include "growth/mounts/ride_strings.h"
#include "growth/pills/demon_medicine_tip.h"
#include "growth/pills/god_medicine_tip.h"
#include "growth/wings/wing_attributes.h"
#include "growth/wings/wing_const.h"
#include "growth/wings/wing_dialog.h"
#include "growth/wings/wing_logic.h"
#include "growth/wings/wing_strings.h"
#include "growth/wings/wing_utils.h"
#include "hud/previews/activity_preview_panel.h"
#include "items/logic/item_logic.h"
#include "items/slot/item_render.h"
#include "ui/controls/profile_image_num_render.h"
#include "ui/controls/tween_line.h"
#include "widgets/input/pointer_listener.h"

namespace jade {
namespace {

using namespace PropertyUtils;
using WingConst::MAX_WING_LEVEL;

constexpr float SLOT_SCALE = 0.75f;
constexpr Vec2 COST_SLOT_POSITION{209, -551};
// Place of goClearBless while the level is too low for stars.
constexpr Vec3 CENTER_POS{407, -440, 0};
// FILL_SECONDS runs the bar to its old cap on a level-up; GROW_SECONDS runs it to the final value
// in either case.
constexpr float FILL_SECONDS = 0.15f, GROW_SECONDS = 0.08f;
/// A bag holds more than the slot can say.
constexpr uint32_t SHOWN_COUNT_LIMIT = 1000, SHOWN_COUNT_CAP = 999;
/// Levels from here on are stars of an order.
constexpr int FIRST_STAR_LEVEL = 10;

/// The attribute rows, by the order of the life row and its copies, and their columns.
constexpr std::array<int, 7> ROW_TYPES{PROPERTY_LIFE,  PROPERTY_PHYATK,   PROPERTY_PHYDEF,     PROPERTY_HIT,
                                       PROPERTY_DODGE, PROPERTY_CRITICAL, PROPERTY_CRITENACITY};
// Index i must mean the same attribute here, in ROW_TYPES and in attrs_, since refreshAttributes
// pairs them by index.
constexpr std::array<const char*, 7> ROW_COLUMNS{"life", "atk", "def", "hit", "dodge", "crit", "critenacity"};

// WingLogic must exist whenever this panel draws or steps; the reference does not keep it alive.
WingLogic& wing() {
    return *WingLogic::Instance.lock();
}

}  // namespace

// Binds the fields to nodes the dialog passes in and keeps a reference to the dialog, which must
// therefore outlive this object. Both parts end up hidden until Open.
WingUpStagePanel::WingUpStagePanel(WingDialog& wingDialog, const Ref<Node>& leftPart, const Ref<Node>& rightPart)
    : _wingDialog(wingDialog),
      objLeftPart(leftPart),
      objRightPart(rightPart),
      left_(bindFields<WingUpStageLeftFields>(leftPart)),
      right_(bindFields<WingUpStageRightFields>(rightPart)) {
    mSkillRenders = make<GrowthSkillCells>(left_->skills, WingConst::SKILL_TYPES, &wingDialog);
    mFightPower = make<ProfileImageNumRender>(right_->fightPower, ProfileImageNumRender::FIGHT_POWER_PREFIX, nullptr);
    // Seven attributes need six names: the life row stands already, so the names start at index 1.
    const std::span names(RideStrings::STR_PROP_NAMES.data() + 1, ROW_TYPES.size() - 1);
    attrs_ = GrowthCells::makeAttributeRows(right_->lifeAttr, names);
    _ListStars = make<GrowthStarRow>(right_->goStar10, WingConst::MAX_WING_STAR_LEVEL, &wingDialog);
    right_->txtClearBlessValue->setText("");
    right_->togAutoBuy->setValue(false);

    PointerListener::of(left_->btnGodPill)->onClick.connect(this, [] {
        GodMedicineTip::Instance()->Open(GodMedicineTip::TYPE_WING_GOD, false, false);
    });
    PointerListener::of(left_->btnDemonPill)->onClick.connect(this, [] {
        DemonMedicineTip::Instance()->Open(DemonMedicineTip::TYPE_WING_DEMON, nullptr, false, false);
    });
    PointerListener::of(left_->btnNextModel)->onClick.connect(this, [this] {
        // At the highest order the preview stays on that order instead of going past
        // MAX_WING_UP_LEVEL.
        showModelPart(std::min(wing().currentOrder() + 1, WingConst::MAX_WING_UP_LEVEL));
        // The buttons are set after showModelPart, which has just put both back to their state for
        // the current order.
        left_->btnPreModel->setActive(true);
        left_->btnNextModel->setActive(false);
    });
    PointerListener::of(left_->btnPreModel)->onClick.connect(this, [this] {
        showModelPart(wing().currentOrder());
        left_->btnPreModel->setActive(false);
        left_->btnNextModel->setActive(true);
    });
    run_ = make<GrowthUpRun>(
        right_->btnUpLevel.get(), right_->btnAutoUpLevel.get(), right_->txtAutoUpLevel.get(), right_->togAutoBuy.get(),
        std::array{WingStrings::PANEL_STRINGS[1], WingStrings::PANEL_STRINGS[2]},
        Callback<bool(bool)>{this, &WingUpStagePanel::upLevel}, "神翼正在升阶中... _upgrading == true");
    objLeftPart->setActive(false);
    objRightPart->setActive(false);
}

// Covers an object destroyed without Close. After Close the slot is null, so it is not given back
// twice.
WingUpStagePanel::~WingUpStagePanel() {
    if (mCostRender) ItemRender::Release(std::exchange(mCostRender, nullptr));
}

// The flag alone does not decide: a part hidden from outside counts as closed too.
bool WingUpStagePanel::isOpened() const {
    return isOpened_ && objLeftPart->activeSelf() && objRightPart->activeSelf();
}

void WingUpStagePanel::Open() {
    // Taken first because RefreshCost does nothing without a slot. A second Open keeps the slot it
    // finds.
    if (!mCostRender) mCostRender = GrowthCells::costSlot(objRightPart, COST_SLOT_POSITION, SLOT_SCALE);
    objLeftPart->setActive(true);
    objRightPart->setActive(true);
    isOpened_ = true;
    UpdateUpStagePanel();
}

void WingUpStagePanel::Close() {
    // Its end would draw on a slot that is back in its pool.
    TweenLine::stop(tweenLine);
    if (mCostRender) ItemRender::Release(std::exchange(mCostRender, nullptr));
    objLeftPart->setActive(false);
    objRightPart->setActive(false);
    isOpened_ = false;
    mSkillRenders->reset();
    _ListStars->releaseEffects();
    _ListStars->clearTimer();
    clearTexture(*left_->imgName);
    if (run_) run_->stop();
}

void WingUpStagePanel::UpdateUpStagePanel() {
    showModelPart(wing().currentOrder());
    refreshPills();
    refreshSkills();
    refreshRightPart(false);
}

// Ends the run and draws the new state at once with the star effect, without the bar's tween.
void WingUpStagePanel::OnUpStar() {
    if (run_) run_->stop();
    refreshRightPart(true);
}

void WingUpStagePanel::ResetData() {
    right_->togAutoBuy->setValue(false);
}

void WingUpStagePanel::DelaySetPosition() {
    _ListStars->placeEffects();
}

// Draws the wing of an order, which may be a preview of the one after the current. The order
// doubles as a skin type, so the name picture comes from a star 0 row: order 4 reads row 4 *
// WING_TYPE_BASE.
void WingUpStagePanel::showModelPart(int order) {
    _wingDialog.ChangeWing(order);
    left_->imgStepName->setSpriteName(formatText("step_{0}", order));
    const Ref<Row> skin = WingUtils::GetWingUnrealData(int64_t{order} * WingConst::WING_TYPE_BASE);
    if (skin) {
        // Hidden until the new picture arrives, so that the old name does not stand beside the new
        // model. It stays hidden if no texture came.
        left_->imgName->node()->setActive(false);
        showTexture(*left_->imgName, "wingName/" + MyJson::GetString(skin, "imgname"), TEXTURE_TYPE::RIDE,
                    {this, [this] { left_->imgName->node()->setActive(left_->imgName->mainTexture() != nullptr); }});
    }
    left_->btnPreModel->setActive(false);
    left_->btnNextModel->setActive(wing().currentOrder() < WingConst::MAX_WING_UP_LEVEL);
}

void WingUpStagePanel::refreshPills() {
    WingLogic& logic = wing();
    GrowthCells::showPillButton(*left_->btnGodPill, *left_->txtGodPillUse, *left_->goGodRedPoint,
                                logic.currentLevel >= WingConst::WING_GOD_MEDICINE_OPENLEV,
                                logic.pellet(WingConst::PELLET_GOD),
                                [&logic] { return logic.CheckCanUsePill(WingConst::WING_GOD_MEDICINE); });
    GrowthCells::showPillButton(*left_->btnDemonPill, *left_->txtDemonPillUse, *left_->goDemonRedPoint,
                                logic.currentLevel >= WingConst::WING_DEMON_MEDICINE_OPENLEV,
                                logic.pellet(WingConst::PELLET_DEMON),
                                [&logic] { return logic.CheckCanUsePill(WingConst::WING_DEMON_MEDICINE); });
    // The tips behind the two pill buttons are brought up to date as well, if they are open.
    if (const Ref<GodMedicineTip> tip = GodMedicineTip::opened()) tip->UpdateWingGodMedicineTip();
    if (const Ref<DemonMedicineTip> tip = DemonMedicineTip::opened()) tip->UpdateWingDemonMedicineTip();
}

void WingUpStagePanel::refreshSkills() {
    // SKILL_TYPES and SKILL_NEED_LEVEL are parallel: index i gives a skill and the wing level it
    // needs.
    for (size_t i = 0; i < WingConst::SKILL_TYPES.size(); ++i) {
        const int32_t type = WingConst::SKILL_TYPES[i];
        mSkillRenders->refresh(type, SkillLogic::instance->GetSkill(type), wing().currentLevel,
                               WingConst::SKILL_NEED_LEVEL[i], WingConst::MAX_SKILL_LEVEL);
    }
}

// A gain needs the rows of the current and the next level, so level 0 and the top level show none.
// With 120 now and 150 on the next row, the text is +30.
void WingUpStagePanel::refreshAttributes() {
    WingAttribute& attributes = *wing().wingAttribute;
    for (size_t i = 0; i < ROW_TYPES.size(); ++i) {
        attrs_[i]->SetAttrValue(toText(attributes.GetAttribute(ROW_TYPES[i])));
    }
    mFightPower->Update(attributes.fightPower());
    const int32_t level = wing().currentLevel;
    const Ref<Row> now = level >= 1 && level < MAX_WING_LEVEL ? WingUtils::GetWingData(level) : nullptr;
    const Ref<Row> next = now ? WingUtils::GetWingData(level + 1) : nullptr;
    right_->goImgNext->setActive(next != nullptr);
    for (size_t i = 0; i < ROW_COLUMNS.size(); ++i) {
        const int64_t gain = next ? MyJson::GetLong(next, ROW_COLUMNS[i]) - MyJson::GetLong(now, ROW_COLUMNS[i]) : 0;
        attrs_[i]->SetAddAttrValue(next ? formatText("+{0}", gain) : "");
    }
}

// The order matters: below the top level checkFullLevel switches both goClearBless and goStar10
// on, and showStars then leaves only one. The cap must also be set before setBless divides by it.
void WingUpStagePanel::refreshRightPart(bool isShowEffect) {
    refreshAttributes();
    if (checkFullLevel()) return;
    RefreshCost();
    showStars(isShowEffect);
    mMaxBlessValue = MyJson::GetInt(WingUtils::GetWingData(wing().currentLevel + 1), "maxwish");
    setBless(wing().currentWishValue);
}

// Switches the level-up parts and the full-level part against each other, and returns true at the
// top level so that refreshRightPart stops before it asks for a next row. The cost slot is tested
// because it is null while closed.
bool WingUpStagePanel::checkFullLevel() {
    const bool isFull = wing().currentLevel >= MAX_WING_LEVEL;
    for (const Ref<Node>& part : std::initializer_list<Ref<Node>>{
             right_->goClearBless.get(), right_->goStar10.get(), right_->sliderBlessValue->node(),
             right_->goCostDesc.get(), right_->togAutoBuy->node(), right_->goAutoBuyDesc.get(),
             right_->btnUpLevel->node(), right_->btnAutoUpLevel->node()}) {
        part->setActive(!isFull);
    }
    if (mCostRender) mCostRender->displayObject()->setActive(!isFull);
    if (isFull) _ListStars->releaseEffects();
    right_->goFullLevelPart->setActive(isFull);
    return isFull;
}

// Below level 10 goClearBless takes the place of the stars; from 10 on GetTargetStar turns the
// level into the star to show.
void WingUpStagePanel::showStars(bool isShowEffect) {
    const int32_t level = wing().currentLevel;
    const bool hasStars = level >= FIRST_STAR_LEVEL;
    right_->goClearBless->setActive(!hasStars);
    right_->goStar10->setActive(hasStars);
    if (!hasStars) {
        right_->goClearBless->setLocalPosition(CENTER_POS);
        _ListStars->releaseEffects();
        return;
    }
    _ListStars->show(WingLogic::GetTargetStar(level), isShowEffect);
}

void WingUpStagePanel::RefreshCost() {
    const int32_t level = wing().currentLevel;
    if (!mCostRender || level >= MAX_WING_LEVEL) return;
    // The price is on the row of the level to be reached: at level 12, row 13.
    const Ref<Row> row = WingUtils::GetWingData(level + 1);
    if (!row) return;
    const int32_t item = MyJson::GetInt(row, "material");
    const uint32_t held = ItemLogic::instance->CheckItemCountInPackage(item);
    // Only the shown count is capped: 5000 held reads as 999. upLevel takes its price from the row
    // and does not use this figure.
    GrowthCells::showCost(*mCostRender, item, static_cast<int32_t>(held > SHOWN_COUNT_LIMIT ? SHOWN_COUNT_CAP : held),
                          MyJson::GetInt(row, "materialcount"));
}

// With a cap of 200, a value of 50 fills a quarter of the bar and reads 50/200. A cap of 0 gives
// an empty bar instead of a division by zero. Fractions met during a tween are cut off in the
// text.
void WingUpStagePanel::setBless(double value) {
    const double most = mMaxBlessValue;
    right_->sliderBlessValue->setValue(most > 0 ? static_cast<float>(value / most) : 0);
    right_->txtBlessValue->setText(formatText("{0}/{1}", static_cast<int64_t>(value), mMaxBlessValue));
}

// The reverse of setBless, from which the tween reads its current value: 0.25 of a cap of 200 is
// 50. The same bar gives another value once mMaxBlessValue changes.
double WingUpStagePanel::shownBless() const {
    return right_->sliderBlessValue->value() * mMaxBlessValue;
}

// Returns true when a step is under way, either asked of the logic or waiting for a purchase. It
// is false when there is no next level or spendOrBuy gives any other answer.
bool WingUpStagePanel::upLevel(bool isAutoBuy) {
    const Ref<Row> next = WingUtils::GetWingData(wing().currentLevel + 1);
    if (!next) return false;
    // Follows a purchase: it resumes the run and sends the request that upLevel left out when it
    // returned on BUYING.
    const auto bought = [this] {
        run_->resumed();
        wing().WingUpLevel(true);
    };
    const GrowthCells::CostAnswer cost = GrowthCells::spendOrBuy(
        MyJson::GetInt(next, "material"), MyJson::GetInt(next, "materialcount"), isAutoBuy,
        GameFunID::WING_PANEL_UPSTAR_AUTO_BUY, {this, bought}, {run_.get(), &GrowthUpRun::stop});
    if (cost != GrowthCells::CostAnswer::SPEND) return cost == GrowthCells::CostAnswer::BUYING;
    run_->resumed();
    wing().WingUpLevel(isAutoBuy);
    return true;
}

// progress is the blessing to end on. A level-up adds two tweens: from 80 of 100 the bar fills to
// 100, drops to 0 under a new cap of, say, 200, and then grows to progress.
void WingUpStagePanel::tweenProgress(bool isLevelUp, int progress) {
    // At the top level a plain gain has no bar to move, but the level-up that led there is still
    // played.
    if (!isLevelUp && wing().currentLevel > MAX_WING_LEVEL - 1) return;
    // Two lines at once would both write the same bar.
    TweenLine::stop(tweenLine);
    const Ref<TweenLine> line = TweenLine::Request({this, [this] { tweenLine.reset(); }}, this);
    tweenLine = line;
    const Callback<double()> get{this, &WingUpStagePanel::shownBless};
    const Callback<void(double)> set{this, &WingUpStagePanel::setBless};
    if (isLevelUp) {
        line->AddValueTween(get, set, mMaxBlessValue, FILL_SECONDS,
                            {this, [this] {
                                 right_->sliderBlessValue->setValue(0);
                                 // Counts on the logic standing at the new level already, so that
                                 // level + 1 gives the cap of the bar now starting.
                                 const Ref<Row> next = WingUtils::GetWingData(wing().currentLevel + 1);
                                 mMaxBlessValue = MyJson::GetInt(next, "maxwish");
                                 if (next) setBless(0);
                             }});
    }
    line->AddValueTween(get, set, progress, GROW_SECONDS, {this, [this, isLevelUp] { onTweenEnd(isLevelUp); }});
    line->start();
}

// Runs after the last tween, so the model, pills, skills and stars of a new level appear only when
// the bar has come to rest.
void WingUpStagePanel::onTweenEnd(bool isLevelUp) {
    refreshAttributes();
    RefreshCost();
    WingLogic& logic = wing();
    if (isLevelUp) {
        showModelPart(logic.currentOrder());
        refreshPills();
        refreshSkills();
        showStars(false);
        ActivityPreviewPanel::Show(ActivityPreviewPanel::WING, logic.currentOrder(), logic.wingAttribute->fightPower());
        if (logic.currentLevel >= MAX_WING_LEVEL) {
            // At the top there is no next cap to measure against, so the bar is set full and its
            // numbers are emptied.
            right_->sliderBlessValue->setValue(1);
            right_->txtBlessValue->setText("");
            checkFullLevel();
        }
    }
    // Comes last, so that the run hears of the result only once the panel shows it.
    run_->answered(isLevelUp);
}

void WingUpStagePanel::OnWingMagicInfo(const Ref<MagicInfo>& skill) {
    if (!skill) return;
    // A skill without a cell here plays no effect, yet skills and attributes are still redrawn.
    if (const Ref<SkillRender> cell = mSkillRenders->cellOf(skill->type)) cell->PlayUpLevelEffect();
    refreshSkills();
    refreshAttributes();
}

void WingUpStagePanel::OnUpStarMulti(int multi) {
    const auto& texts = RideStrings::RIDE_UP_LEVEL_STRINGS;
    GrowthCells::sayStepMultiple(multi, texts, texts[5]);
}

// Leaves cost, stars and bar untouched, so a running tween is not disturbed.
void WingUpStagePanel::OnRefreshPellets() {
    refreshPills();
    refreshAttributes();
}

}  // namespace jade
