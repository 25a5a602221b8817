/*
 * Runs a paged strip of challenge icons and keeps their open state, notice mark and error text up
 * to date. onUIReady builds one renderer per entry of SELF_DISTRIBUTE_ID, and
 * UpdateSelfChallengePanel refills them at each opening and whenever the open functions change
 * while the panel is shown. Paging moves the whole strip sideways by PAGE_STEP, so curPage_ and
 * the strip's position must change together. A click comes back from the renderer as a feature id
 * and opens that feature's dialog.
 */
#include "modes/dungeons/self_challenge_panel.h"

#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "hud/gate/distribute_logic.h"
#include "hud/gate/distribute_utils.h"
#include "modes/challenges/expedition_logic.h"
#include "modes/challenges/limit_challenge_logic.h"
#include "modes/dungeons/common_step_duplicate_logic.h"
#include "modes/dungeons/duplicate_cells.h"
#include "modes/dungeons/duplicate_strings.h"
#include "modes/god_travel/god_travel_logic.h"
#include "modes/treasure_cave/treasure_cave_logic.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/controls/button.h"

namespace jade {

namespace {

using SelfChallengeConst::SELF_DISTRIBUTE_ID;

/// A feature is shown from this level unless its gate row says otherwise.
constexpr int DEFAULT_VIEW_LEVEL = 35;

// Asks the service behind the icon whether it has something to show. A service that does not exist
// yet counts as no notice, and so does an id without a case.
bool hasNotice(int id) {
    const Ref<CommonStepDuplicateLogic> steps = CommonStepDuplicateLogic::Instance;
    switch (id) {
        case GameFunID::DUPLICATE_SELF_DAILY: return steps && steps->IsShowDailyDupNotify();
        case GameFunID::DUPLICATE_SELF_TREASURE:
            return TreasureCaveLogic::Instance &&
                   Ref<TreasureCaveLogic>(TreasureCaveLogic::Instance)->IsShowTreasureCaveNitofy();
        case GameFunID::DUPLICATE_SELF_GOD_TRAVEL:
            return GodTravelLogic::Instance && Ref<GodTravelLogic>(GodTravelLogic::Instance)->IsShowGodTravelNotify();
        case GameFunID::DUPLICATE_SELF_LIMITCHALLENGE:
            return LimitChallengeLogic::instance &&
                   Ref<LimitChallengeLogic>(LimitChallengeLogic::instance)->IsShowLimitChallengeNotify();
        case GameFunID::DUPLICATE_EXPEDITION:
            return ExpeditionLogic::instance &&
                   Ref<ExpeditionLogic>(ExpeditionLogic::instance)->IsShowExpeditionNotify();
        default: return false;
    }
}

}  // namespace

void SelfChallengePanel::onUIReady() {
    fields->btnLeft->onClick.connect(this, &SelfChallengePanel::onClickTurnPage);
    fields->btnRight->onClick.connect(this, &SelfChallengePanel::onClickTurnPage);
    // Four icons a page.
    page_ = static_cast<int>(SELF_DISTRIBUTE_ID.size()) / 4 + 1;
    // Set here and not in onOpened: the strip's position is not reset on opening either, so the
    // two stay in step.
    curPage_ = 1;
    for (size_t i = 0; i < SELF_DISTRIBUTE_ID.size(); ++i) {
        const int id = SELF_DISTRIBUTE_ID[i];
        // The icon names run parallel to the ids, so both lists need the same order when an icon
        // is added or moved.
        icons_[id] = make<DuplicateIconRender>(fields->duplicateIcons->at(DuplicateStrings::SELF_ICON_NAMES[i]), id,
                                               Callback<void(int)>{this, &SelfChallengePanel::onIconClick});
    }
}

void SelfChallengePanel::onOpened() {
    // The hero fights on behind the hall: a card opens with its function, at the level reached there.
    listenWhileOpen(CommonEvent::DISTRIBUTE_CHANGE_OPEN_ALL, [this] { UpdateSelfChallengePanel(); });
    UpdateSelfChallengePanel();
    refreshPageButtons();
    for (const auto& [id, icon] : icons_) icon->LoadTextureBg();
}

void SelfChallengePanel::UpdateSelfChallengePanel() {
    for (const auto& [id, icon] : icons_) {
        // The state is filled in before Update is called on the icon, so that one call sees all
        // three values fresh.
        icon->isOpen = DistributeLogic::IsOpen(id);
        icon->error = MyJson::GetString(DistributeUtils::GetDistributeData(id), "error");
        icon->isNotice = hasNotice(id);
        icon->Update();
    }
}

// A row with viewtype 1 and viewlevel 50 gives 50; with any other viewtype its viewlevel is
// ignored and the result is 35.
int SelfChallengePanel::getOpenLevel(int id) {
    const Ref<Row> row = DistributeUtils::GetDistributeData(id);
    return MyJson::GetInt(row, "viewtype") == 1 ? MyJson::GetInt(row, "viewlevel") : DEFAULT_VIEW_LEVEL;
}

void SelfChallengePanel::refreshPageButtons() {
    fields->btnLeft->setInteractable(curPage_ != 1);
    fields->btnRight->setInteractable(curPage_ != page_);
}

// Both buttons are enabled first, then the one that has reached its end is disabled. With five
// icons there are 5 / 4 + 1 = 2 pages: a click to the right on page 1 moves the strip by -1616,
// makes curPage_ 2 and disables the right button.
void SelfChallengePanel::onClickTurnPage(const Ref<Node>& button) {
    Vec3 position = fields->duplicateIcons->localPosition();
    fields->btnLeft->setInteractable(true);
    fields->btnRight->setInteractable(true);
    if (button == fields->btnRight->node()) {
        if (curPage_ + 1 > page_) return;
        position.x -= PAGE_STEP;
        if (++curPage_ >= page_) fields->btnRight->setInteractable(false);
    } else {
        if (curPage_ < 2) return;
        position.x += PAGE_STEP;
        if (--curPage_ == 1) fields->btnLeft->setInteractable(false);
    }
    fields->duplicateIcons->setLocalPosition(position);
}

void SelfChallengePanel::onIconClick(int id) {
    // The treasure icon opens the experience cave, which shares its id.
    if (std::ranges::find(SELF_DISTRIBUTE_ID, id) != SELF_DISTRIBUTE_ID.end()) DialogUtils::OpenDialog(id);
}

void SelfChallengePanel::onClosed() {
    // The renderers stay in the map until onDisposed, as onOpened goes through the same ones to
    // load their backgrounds.
    for (const auto& [id, icon] : icons_) icon->Dispose();
}

void SelfChallengePanel::onDisposed() {
    icons_.clear();
}

}  // namespace jade
