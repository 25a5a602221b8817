/*
 * Draws the hallows page: model, stars, bless bar with countdown, attributes, cost and pill
 * counts. The controls are wired once in onUIReady. Each opening then connects the logic's views,
 * draws from the state the logic holds and asks for a fresh one, and onClosed gives back what the
 * opening took. hallowStepLevel remembers the order last drawn, so updateData dresses the model
 * anew only when the order changes.
 */
#include "growth/hallows/hallows_panel.h"

#include <algorithm>

#include "assets/data/my_json.h"
#include "combat/ui/skill_render.h"
#include "core/constants/game_fun_id.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "growth/common/growth_cells.h"
#include "growth/hallows/hallows_const.h"
#include "growth/hallows/hallows_dresser.h"
#include "growth/hallows/hallows_logic.h"
#include "growth/hallows/hallows_strings.h"
#include "growth/hallows/hallows_tips.h"
#include "growth/hallows/hallows_utils.h"
#include "growth/hallows/msg_hallows.h"
#include "growth/mounts/ride_strings.h"
#include "growth/pills/god_medicine_tip.h"
#include "hud/previews/activity_preview_panel.h"
#include "items/logic/item_logic.h"
#include "items/model/item_info.h"
#include "items/slot/item_render.h"
#include "scene/entity.h"
#include "social/messages/message_logic.h"
#include "ui/boxes/message_box.h"
#include "ui/controls/attribute_cell.h"
#include "ui/controls/profile_image_num_render.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/sprite.h"

namespace jade {
namespace {

using namespace HallowsConst;
using HallowsStrings::HALO_STRING;

constexpr float PANEL_X = 165, PANEL_Y = 24;
constexpr float COST_SCALE = 0.75f;
constexpr int ROTATE_MS = 30, COUNTDOWN_MS = 1000;
// One degree every 30 ms turns the model once in 10.8 seconds.
constexpr float ROTATE_DEGREES = 1;
/// "heightui" lowers the model's anchor by this many hundredths of a unit.
constexpr float HEIGHT_SCALE = 260;
/// A cost above this shows as 9999.
constexpr int64_t SHOWN_COST_CAP = 10000, SHOWN_COST_ABOVE_CAP = 9999;
// The bless countdown and the gains of the next level are shown up to this level.
constexpr int LAST_STAR_LEVEL = 38;
constexpr auto BTN_GRAY = "btn_gray", BTN_UP = "btn_02", BTN_AUTO = "btn_01";

// One entry per attribute row, in the order of the rows: "120|45" gives 120 for the first and 45
// for the second.
std::vector<std::string> values(const Ref<Row>& row) {
    return split(MyJson::GetString(row, "value"), '|');
}

}  // namespace

Ref<HallowsPanel> HallowsPanel::opened() {
    return UIMgr::GetOpenedUI<HallowsPanel>(GameFunID::GOD_ARMS);
}

void HallowsPanel::onUIReady() {
    hallowsLogic = HallowsLogic::instance.lock();
    // A new login: the next character's first opening shows no order preview, and buys nothing by itself.
    if (hallowsLogic) {
        hallowsLogic->views.reset.connect(this, [this] {
            isFirstOpen = true;
            ResetData();
        });
    }
    mSkillRenders = make<GrowthSkillCells>(fields->skills, std::span(SKILL_TYPES), this);
    for (const Ref<SkillRender>& cell : mSkillRenders->cells()) {
        cell->onClickHandler = {this, &HallowsPanel::onSkillClick};
    }
    mFightPower = make<ProfileImageNumRender>(fields->fightPower, ProfileImageNumRender::FIGHT_POWER_PREFIX, nullptr);
    // A change takes effect even during an automatic up-star, since QueryUpstar reads isAutoBuy at
    // each step.
    fields->selectedToggle->onChange.connect(this, [this](const Ref<Toggle>& toggle) {
        if (hallowsLogic) hallowsLogic->isAutoBuy = toggle->value() ? 1 : 0;
    });
    fields->txtClearBlessValue->setText("");
    const std::span names(RideStrings::STR_PROP_NAMES.data() + 1, 6);
    attrs_ = GrowthCells::makeAttributeRows(fields->lifeAttr, names);
    ListStars = make<GrowthStarRow>(fields->star10Panel, HALLOWS_STAR_LEVEL, this);
    // Until refreshSkillState reads the real levels, the skills are drawn as not learned.
    for (const int32_t type : SKILL_TYPES) updateSkill(type, 0);
    fields->btnUp->onClick.connect(this, &HallowsPanel::onBtnClickUp);
    fields->btnAuto->onClick.connect(this, &HallowsPanel::OnBtnClickAutoUp);
    fields->btnGodPill->onClick.connect(
        this, [] { GodMedicineTip::Instance()->Open(GodMedicineTip::TYPE_HALLOWS_GOD, false, false); });
    fields->btnDemonPill->onClick.connect(
        this, [] { HallowsDemonMedicineTips::Instance()->ShowOtherPlayerData(false, true); });
}

void HallowsPanel::onOpened() {
    hallowsLogic = HallowsLogic::instance.lock();
    // onClosed releases the slot, so each opening builds its own at the place of the layout's
    // ItemRender node, which is then hidden.
    if (!mCostRender) {
        const Vec3 at = fields->ItemRender->localPosition();
        mCostRender = GrowthCells::costSlot(Ref<Node>(fields->ItemRender->parent()), {at.x, at.y}, COST_SCALE);
        fields->ItemRender->setActive(false);
    }
    connectLogic();
    initHallowsModel();
    Update();
    refreshSkillState();
    CheckPillNotice();
    if (!rotateTimer.pending()) rotateTimer.setInterval({this, &HallowsPanel::rotateHallowModel}, ROTATE_MS);
    // Asked after the views are connected, so the page is there to hear of the reply; until then
    // it shows the state already held.
    hallowsLogic->queryHallows(MsgHallows::MSG_FABLE_INIT);
}

void HallowsPanel::connectLogic() {
    HallowsLogic::Views& views = hallowsLogic->views;
    views.update.connect(whileOpen(&HallowsPanel::Update));
    views.updateInfo.connect(whileOpen(&HallowsPanel::updateInfo));
    // The skills are learned and raised with the up-stage stones too.
    views.cost.connect(whileOpen([this] {
        showCost();
        refreshSkillState();
    }));
    views.autoRunning.connect(whileOpen(&HallowsPanel::UpdateAutoBtnName));
    views.upStar.connect(whileOpen(&HallowsPanel::OnUpStar));
    views.upStarMulti.connect(whileOpen(&HallowsPanel::OnUpStarMulti));
    views.skills.connect(whileOpen([this] {
        UpdateSkillPanel();
        UpdateFight();
    }));
    views.pillNotice.connect(whileOpen(&HallowsPanel::CheckPillNotice));
    views.redPointsChecked.connect(whileOpen([this] { fields->redPoint->setActive(hallowsLogic->upLevNotify); }));
    // The signal tells only of later checks, so the present state is drawn by hand.
    fields->redPoint->setActive(hallowsLogic->upLevNotify);
}

void HallowsPanel::delaySetPosition() {
    setPosition(PANEL_X, PANEL_Y);
    // Effects and model stand at places worked out from the panel's layout, so both are placed
    // again once the panel has moved.
    ListStars->placeEffects();
    changeScaleAndHeight();
}

// The model

void HallowsPanel::initHallowsModel() {
    const Ref<Row> row = HallowsUtils::GetHallowsData(hallowsLogic->hallowsLevel);
    hallowsModel.showHallows(fields->modPos, {.scale = MyJson::GetFloat(row, "scale")});
    // Both calls work on the entity, so showHallows has to come first.
    changeHallowsMaskTex();
    changeScaleAndHeight();
}

void HallowsPanel::changeHallowsMaskTex() {
    dresser_->dress(hallowsModel.entity(), hallowsLogic->hallowsLevel);
}

void HallowsPanel::changeScaleAndHeight() {
    const Ref<Row> row = HallowsUtils::GetHallowsData(hallowsLogic ? hallowsLogic->hallowsLevel : 1);
    const Ref<Entity> model = hallowsModel.entity();
    if (!model) return;
    model->setScale(MyJson::GetFloat(row, "scale"));
    Vec3 anchor = fields->modPos->position();
    // A heightui of 130 lowers the anchor by 0.5.
    anchor.y -= MyJson::GetFloat(row, "heightui") / HEIGHT_SCALE;
    model->setPosition(GetCamera3DPosition(model->position(), anchor));
}

void HallowsPanel::rotateHallowModel() {
    const Ref<Entity> model = hallowsModel.entity();
    // With the entity gone the timer ends itself; the next opening starts it again.
    if (!model) return rotateTimer.clear();
    if (const Ref<Node> mesh = model->GetMesh()) {
        // Only the mesh turns, so the scale and position set on the entity stay as they are.
        mesh->setLocalRotation(fromEuler({0, ROTATE_DEGREES, 0}) * mesh->localRotation());
    }
}

// The info part

void HallowsPanel::Update() {
    // Has to come first: updateData and showAttributes read the hallowsLevel_ that it copies from
    // the logic.
    updateInfo();
    updateData();
    UpdateFight();
}

void HallowsPanel::updateInfo() {
    if (!hallowsLogic) return;
    HallowsLogic& logic = *hallowsLogic;
    hallowsBlessValue = logic.hallowsBlessValue;
    hallowsLevel_ = logic.hallowsLevel;
    fields->btnGodPill->node()->setActive(hallowsLevel_ > HALLOWS_LEVEL_FOUR - 1);
    fields->btnDemonPill->node()->setActive(hallowsLevel_ > HALLOWS_LEVEL_SIX - 1);
    updateTime();
    fields->txtGodPillCount->setText(toText(logic.UsedGods()));
    fields->txtDemonPillCount->setText(toText(logic.UsedDemons()));
    // updateTime leaves the label alone below BLESS_LEVEL, so its text is set here.
    if (hallowsLevel_ < BLESS_LEVEL) fields->txtClearBlessValue->setText(HALO_STRING[11]);
    fields->fullLevelpart->setActive(false);
    fields->bottomDataPart->setActive(false);
    const bool isFull = hallowsLevel_ >= HALLOWS_MAX_LEVEL;
    // Below the top they work again: a second character may not have reached it.
    fields->btnUp->setInteractable(!isFull);
    fields->btnAuto->setInteractable(!isFull);
    fields->btnUp->node()->get<Sprite>()->setSpriteName(isFull ? BTN_GRAY : BTN_UP);
    fields->btnAuto->node()->get<Sprite>()->setSpriteName(isFull ? BTN_GRAY : BTN_AUTO);
    if (isFull) {
        // The top order holds all its stars, lit but without their glow.
        fields->star10Panel->setActive(true);
        ListStars->show(HALLOWS_STAR_LEVEL, false);
        ListStars->releaseEffects();
        fields->fullLevelpart->setActive(true);
        fields->txtClearBlessValue->node()->setActive(false);
        for (const Ref<AttributeCell>& row : attrs_) row->SetAddAttrValue("");
        return;
    }
    fields->bottomDataPart->setActive(true);
    if (hallowsLevel_ >= HALLOWS_LEVEL_TEN) {
        fields->star10Panel->setActive(true);
        // updateTime may have written a countdown into this label. It is hidden here, but the
        // timer goes on and still asks for new state when the time is up.
        fields->txtClearBlessValue->setText("");
        fields->txtClearBlessValue->node()->setActive(false);
        ListStars->show(logic.currentStar(), false);
    } else {
        fields->star10Panel->setActive(false);
        ListStars->releaseEffects();
        fields->txtClearBlessValue->node()->setActive(true);
    }
    const Ref<Row> next = HallowsUtils::GetHallowsData(hallowsLevel_ + 1);
    if (!next) return;
    const int64_t maxwish = MyJson::GetLong(next, "maxwish");
    fields->txtSlidervalue->setText(formatText("{0}/{1}", hallowsBlessValue, maxwish));
    // A bless of 30 out of 120 fills a quarter of the bar; a maxwish of 0 leaves it empty instead
    // of dividing by it.
    fields->progressSlider->setValue(maxwish > 0 ? static_cast<float>(hallowsBlessValue) / static_cast<float>(maxwish)
                                                 : 0);
}

void HallowsPanel::updateTime() {
    // This runs at every updateInfo, so the old timer goes first; otherwise a level outside the
    // range or an expired time would leave it ticking.
    timer.clear();
    if (hallowsLevel_ < BLESS_LEVEL || hallowsLevel_ > LAST_STAR_LEVEL) return;
    belssTime = hallowsLogic->BlessTime();
    if (belssTime <= 0) return fields->txtClearBlessValue->setText(HALO_STRING[12]);
    showBlessCountdown();
    timer.setInterval(whileOpen(&HallowsPanel::onTimer), COUNTDOWN_MS);
}

void HallowsPanel::showBlessCountdown() {
    fields->txtClearBlessValue->setText(std::string(HALO_STRING[15]) + TimeUtils::TimeMSToString(belssTime));
}

void HallowsPanel::onTimer() {
    // The time left is read from the logic at each tick, not counted down here, so the logic stays
    // its only source.
    belssTime = hallowsLogic->BlessTime();
    if (belssTime > 0) return showBlessCountdown();
    // Cleared before the query, so that it is sent once and not every second until a reply comes.
    // updateTime sets a new timer if there is time left again.
    timer.clear();
    hallowsLogic->queryHallows(MsgHallows::MSG_FABLE_INIT);
}

// The data part

void HallowsPanel::updateData() {
    const int order = HallowsUtils::OrderOf(hallowsLevel_);
    // hallowStepLevel starts at 1, so the first draw at any other order comes through here too;
    // isFirstOpen keeps that one from showing a preview.
    if (order != hallowStepLevel) {
        changeHallowsMaskTex();
        changeScaleAndHeight();
        refreshSkillState();
        if (!isFirstOpen) {
            ActivityPreviewPanel::Show(ActivityPreviewPanel::HALLOWS, hallowsLevel_,
                                       hallowsLogic->hallowAttribute->fightPower());
        }
        // Stored before the images are loaded, because the level picture is named by it: order 4
        // loads rideLevel/4.
        hallowStepLevel = order;
    }
    isFirstOpen = false;
    showTexture(*fields->imgName, "sj_zi", TEXTURE_TYPE::RIDE);
    // Hidden until the load reports back and shown only if a texture came, so no empty or outdated
    // picture appears.
    fields->imgLevel->node()->setActive(false);
    showTexture(*fields->imgLevel, "rideLevel/" + toText(hallowStepLevel), TEXTURE_TYPE::RIDE,
                {this, [this] { fields->imgLevel->node()->setActive(fields->imgLevel->mainTexture() != nullptr); }});
    showAttributes();
    refreshCost();
}

void HallowsPanel::showAttributes() {
    const Ref<Row> row = HallowsUtils::GetHallowsData(hallowsLevel_);
    const std::vector<std::string> now = values(row);
    const std::vector<std::string> next = hallowsLevel_ <= LAST_STAR_LEVEL
                                              ? values(HallowsUtils::GetHallowsData(hallowsLevel_ + 1))
                                              : std::vector<std::string>{};
    const bool hasNext = row && next.size() > 1;
    fields->imgNext->setActive(hasNext);
    for (size_t i = 0; i < attrs_.size(); ++i) {
        attrs_[i]->SetAttrValue(i < now.size() ? now[i] : "");
        const bool gains = hasNext && i < next.size() && i < now.size();
        // Shows the difference: 120 now and 150 next gives +30, an equal value +0. Text that is
        // not a number counts as 0.
        attrs_[i]->SetAddAttrValue(
            gains ? "+" + toText(tryParseNumber(next[i]).value_or(0) - tryParseNumber(now[i]).value_or(0)) : "");
    }
}

void HallowsPanel::refreshCost() {
    const std::optional<bool> enough = showCost();
    // When the stones run short during an automatic up-star with auto-buy on, this sets another
    // step, in which QueryUpstar tries to buy the missing ones.
    if (enough && !*enough && hallowsLogic->isAuto && fields->selectedToggle->value()) hallowsLogic->OnAutoQuery();
}

std::optional<bool> HallowsPanel::showCost() {
    const Ref<Row> next = HallowsUtils::GetHallowsData(hallowsLogic->hallowsLevel + 1);
    // Gives no answer, rather than false, without a next level or a slot, so that refreshCost does
    // not take it for a shortage.
    if (!next || !mCostRender) return std::nullopt;
    const int32_t item = MyJson::GetInt(next, "breach");
    const int32_t need = MyJson::GetInt(next, "breachamount");
    const int64_t held = ItemLogic::instance->CheckItemCountInPackage(item);
    const int64_t shown = held > SHOWN_COST_CAP ? SHOWN_COST_ABOVE_CAP : held;
    GrowthCells::showCost(*mCostRender, item, static_cast<int32_t>(shown), need);
    return shown >= need;
}

void HallowsPanel::UpdateFight() {
    if (!hallowsLogic) return;
    mFightPower->Update(hallowsLogic->hallowAttribute->fightPower() + hallowsLogic->luaAddFightPower);
}

// Only a page that has had its layout: one closed on its way has none of these yet.
void HallowsPanel::onClosed() {
    // Exchanged for null so that the next opening builds a new slot instead of using the released
    // one.
    if (mCostRender) ItemRender::Release(std::exchange(mCostRender, nullptr));
    // The dresser works on the model's entity, so it lets go before the entity is released.
    dresser_->undress();
    hallowsModel.release();
    timer.clear();
    rotateTimer.clear();
    ListStars->clearTimer();
    ListStars->releaseEffects();
    clearTexture(*fields->imgName);
    clearTexture(*fields->imgLevel);
    // An automatic step already timed finds isAuto cleared and ends without a request.
    if (hallowsLogic) hallowsLogic->isAuto = false;
    UpdateAutoBtnName(false);
    // The tips this page can open are closed with it; those not open come as null and are skipped.
    for (const Ref<CoreUI>& tip : std::initializer_list<Ref<CoreUI>>{HallowsSkillTip::opened().as<CoreUI>(),
                                                                     HallowsDemonMedicineTips::opened().as<CoreUI>(),
                                                                     GodMedicineTip::opened().as<CoreUI>()}) {
        if (tip) tip->Close();
    }
    mSkillRenders->reset();
}

}  // namespace jade
