/*
 * Shows the name of a cleared dungeon and a short list of its rewards in a result window.
 * ShowSuccessPanel stores both before it opens the panel, because onOpened reads them from the
 * members. The confirm button closes at once, whereas a background tap is held back by a timer
 * started on opening.
 */
#include "modes/dungeons/unlock_dup_over_success_panel.h"

#include "modes/dungeons/duplicate_cells.h"
#include "widgets/controls/button.h"
#include "widgets/controls/grid.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "widgets/tween/tweener.h"

namespace jade {

namespace {

constexpr int MAX_AWARDS = 5;
constexpr int DEPTH_LEAD = 5;

}  // namespace

void UnLockDupOverSuccessPanel::init() {
    parent = GameMain::GameFixedUI;
    parentLayer = GAME_UILAYER::GameFixedUI;
    disposesOnClose = isResult = true;
    isNeedAtlas = true;
}

void UnLockDupOverSuccessPanel::ShowSuccessPanel(std::string passDupName, OrderedMap<int, int> awardItems) {
    strPassDupName_ = std::move(passDupName);
    dictPassAwards_ = std::move(awardItems);
    Open();
}

void UnLockDupOverSuccessPanel::onUIReady() {
    fields->btnConfirm->onClick.connect(this, &UnLockDupOverSuccessPanel::Close);
    fields->bgScale->onFinished.connect(this, [this] { effects_.playLight(fields->transformEffect); });
    PointerListener::of(fields->goCloseHandler)->onClick.connect(this, &UnLockDupOverSuccessPanel::CloseSuccessPanel);
}

void UnLockDupOverSuccessPanel::CloseSuccessPanel() {
    // While the timer is pending the tap is dropped, not queued, so the player has to tap again.
    if (!delaySetBgMaskClickTimer_.pending()) Close();
}

void UnLockDupOverSuccessPanel::onOpened() {
    fields->panel->setDepth(fields->panel->depth() + DEPTH_LEAD);
    // A tap on the background closes it only once it has had time to be seen.
    delaySetBgMaskClickTimer_.setTimeout({this, [] {}}, CLOSE_BY_TAP_DELAY);
    fields->txtPassDupName->setText(strPassDupName_);
    refreshAwards();
}

void UnLockDupOverSuccessPanel::delaySetPosition() {
    effects_.playOpenShow(fields->transformOpenShowEffect);
}

void UnLockDupOverSuccessPanel::refreshAwards() {
    std::vector<RenderData> shown;
    for (const auto& [id, amount] : dictPassAwards_) {
        // Entries with an id below 1 are skipped and take up none of the five places: ids 0, 11,
        // 12, 13, 14, 15, 16 show 11 to 15.
        if (shown.size() == MAX_AWARDS) break;
        if (id >= 1) shown.push_back(ItemRender::awardOf(id, amount));
    }
    listAwardItem_.show(fields->passAwards->node(), shown);
    fields->passAwards->Reposition();
}

void UnLockDupOverSuccessPanel::onDisposed() {
    listAwardItem_.clear();
    effects_.release();
    delaySetBgMaskClickTimer_.clear();
}

}  // namespace jade
