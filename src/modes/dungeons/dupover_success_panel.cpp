#include "modes/dungeons/dupover_success_panel.h"

#include "assets/sound/sound_mgr.h"
#include "core/text/text.h"
#include "items/tips/item_tips.h"
#include "modes/dungeons/duplicate_cells.h"
#include "modes/dungeons/duplicate_strings.h"
#include "widgets/controls/button.h"
#include "widgets/controls/grid.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "widgets/tween/tweener.h"

namespace jade {

namespace {

/// How much higher the description, the awards' title and the awards stand without the star row.
constexpr std::array<float, 3> RAISE_WITHOUT_STARS{85, 49, 24};
/// Keeps it over the trace and the main screen's parts.
constexpr int DEPTH_LEAD = 5;

}  // namespace

void DupoverSuccessPanel::init() {
    parent = GameMain::GameFixedUI;
    parentLayer = GAME_UILAYER::GameFixedUI;
    disposesOnClose = isResult = true;
    isNeedAtlas = true;
}

void DupoverSuccessPanel::ShowSuccessPanel(std::string passDupName, int star, int64_t usedTime,
                                           OrderedMap<int, int> awardItems, Action onConfirmClick) {
    strPassDupName_ = std::move(passDupName);
    mStar_ = star;
    mUsedTime_ = usedTime;
    dictPassAwards_ = std::move(awardItems);
    onConfirmClickHandler_ = std::move(onConfirmClick);
    Open();
}

void DupoverSuccessPanel::onUIReady() {
    mThreeStarRender_ = make<DuplicateTStarRender>(fields->threeStar);
    const std::array<Ref<Node>, 3> parts{fields->txtDescPart, fields->labelAwardDesc, fields->awardPart};
    for (size_t i = 0; i < parts.size(); ++i) {
        pos1Infos_[i] = pos2Infos_[i] = parts[i]->localPosition();
        pos2Infos_[i].y += RAISE_WITHOUT_STARS[i];
    }
    fields->btnConfirm->onClick.connect(this, &DupoverSuccessPanel::onBtnConfirmClick);
    fields->bgScale->onFinished.connect(this, [this] { effects_.playLight(fields->transformEffect); });
}

void DupoverSuccessPanel::onOpened() {
    fields->panel->setDepth(fields->panel->depth() + DEPTH_LEAD);
    if (SoundMgr::instance) SoundMgr::instance->Play(SOUND);
    fields->threeStar->setActive(mStar_ != 0);
    mThreeStarRender_->Update(mStar_, true);
    fields->txtPassDupName->setText(strPassDupName_);
    fields->txtUsedTime->setText(formatText(DuplicateStrings::DUPOVER_SUCCESS_STRINGS[2], mUsedTime_));
    refreshPassAwards();
    const std::array<Ref<Node>, 3> parts{fields->txtDescPart, fields->labelAwardDesc, fields->awardPart};
    for (size_t i = 0; i < parts.size(); ++i) parts[i]->setLocalPosition(mStar_ != 0 ? pos1Infos_[i] : pos2Infos_[i]);
}

void DupoverSuccessPanel::delaySetPosition() {
    effects_.playOpenShow(fields->transformOpenShowEffect);
}

void DupoverSuccessPanel::refreshPassAwards() {
    std::vector<RenderData> shown;
    for (const auto& [id, amount] : dictPassAwards_) {
        if (shown.size() == MAX_AWARDS) break;
        shown.push_back(ItemRender::awardOf(id, amount));
    }
    fields->goTxtPassAward->setActive(!shown.empty());
    awards_.show(fields->passAwards->node(), shown);
    fields->passAwards->Reposition();
}

void DupoverSuccessPanel::onBtnConfirmClick() {
    // The handler may be the service's, which outlives the panel; take it before closing disposes the panel.
    const Action handler = std::exchange(onConfirmClickHandler_, {});
    handler();
    Close();
}

void DupoverSuccessPanel::onDisposed() {
    effects_.release();
    awards_.clear();
    // An award's tip goes with it: the hero leaves the dungeon by himself while the player may be reading one.
    ItemTips::CloseWithEquipTips();
    if (mThreeStarRender_) mThreeStarRender_->Dispose();
    dictPassAwards_.clear();
    onConfirmClickHandler_ = {};
}

}  // namespace jade
