/*
 * Builds the strip's pages and turns them. One clone per open level is laid out at once, but only
 * the newest and the selected level get a working page immediately; the rest follow when the delay
 * timer fires. Every turn, by button or by drag, sets _curPage, moves the strip to _curPage /
 * maxPage() and derives level and step from the page. The strip's value is stored after each such
 * move, so that onScrollEnd does not take it for a drag.
 */
#include "modes/god_travel/god_travel_panel.h"

#include <algorithm>

#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "core/text/text.h"
#include "items/logic/item_logic.h"
#include "modes/dungeons/duplicate_cells.h"
#include "modes/god_travel/detail/travel_panel.h"
#include "modes/god_travel/god_travel_active_panel.h"
#include "modes/god_travel/god_travel_const.h"
#include "modes/god_travel/god_travel_logic.h"
#include "modes/god_travel/god_travel_utils.h"
#include "ui/controls/profile_image_num_render.h"
#include "ui/controls/sigle_ui_animation.h"
#include "ui/framework/ui_mgr.h"
#include "world/hero/player_info.h"

namespace jade {

using namespace god_travel_panel;

namespace {

using namespace GodTravelConst;
using namespace GodTravelStrings;

}  // namespace

// The pages

int GodTravelPanel::maxPage() const {
    // The index of the last page, counted from 0. With 3 levels open, pages 0 to 2 are the levels
    // and page 3 is the locked one, so the result is 3. At the highest level there is no locked
    // page, hence one less. It is 0 when no level is open, so callers must guard their division.
    const int level = travel().level();
    return level < GODTRACEL_MAX_LEVEL ? level : level - 1;
}

GodTravelActivePanel* GodTravelPanel::page(int level) const {
    // A lookup with find adds no entry, which operator[] would do, raising pageCount and shifting
    // the level that addNewActivePart computes.
    const auto known = _DictActivePanels.find(level);
    return known == _DictActivePanels.end() ? nullptr : known->second.get();
}

/// Every page gets all three handlers, so that a page built late or added while open follows its clicks too.
Ref<GodTravelActivePanel> GodTravelPanel::buildPage(const Ref<Node>& clone, int level) {
    return make<GodTravelActivePanel>(clone, level,
                                      GodTravelActivePanel::StepClick{this, &GodTravelPanel::onGodManIconClick},
                                      GodTravelActivePanel::LevelClick{this, &GodTravelPanel::onBossStepClick}, this,
                                      GodTravelActivePanel::EnterClick{this, &GodTravelPanel::onGodManIconEnterClick});
}

void GodTravelPanel::initGodTraActivePanels() {
    fields->gridSC->setEnabled(true);
    const int level = travel().level();
    const Ref<Node> pattern = fields->activePart->node();
    if (level == 0) {
        pattern->setActive(false);
        return;
    }
    const std::string text = data.toString();
    // onOpened reads the same text again; it is needed here to know which page cannot wait for the
    // timer.
    if (!text.empty()) mSelectLevel = tryParseNumber<int>(split(text, '-')[0]).value_or(mSelectLevel);
    _DictTemp.clear();
    for (int k = 1; k <= level; ++k) {
        const Ref<Node> clone = pattern->clone(fields->gridSC->node());
        clone->setName("activePart" + toText(k));
        clone->setLocalScale(Vec3(1));
        if (k == level || k == mSelectLevel) {
            _DictActivePanels[k] = buildPage(clone, k);
        } else {
            // The null entry keeps the level counted and tells onDelayTimer that its page is still
            // to be built.
            _DictActivePanels[k] = nullptr;
            _DictTemp[k] = clone;
        }
        AddUISprites(clone);
    }
    pattern->setActive(false);
    // The clones were appended behind the locked page, so it is moved to the end again before the
    // grid lays out its children.
    fields->notActivePart->setSiblingIndex(static_cast<int>(fields->gridSC->node()->children().size()) - 1);
    fields->notActivePart->setActive(level < GODTRACEL_MAX_LEVEL);
    fields->gridSC->Reposition();
    // Dragging and stepping back could reach levels whose page is not built yet, so both stay off
    // until onDelayTimer has run.
    fields->scrollView->setEnabled(false);
    fields->btnPro->setEnabled(false);
    if (!_delayTimer.pending()) _delayTimer.setTimeout({this, &GodTravelPanel::onDelayTimer}, DELAY_BUILD);
}

void GodTravelPanel::onDelayTimer() {
    for (const auto& [level, clone] : _DictTemp) {
        // Builds only where the entry exists and is still null, so a finished page is never
        // replaced.
        if (_DictActivePanels.contains(level) && !_DictActivePanels[level]) {
            _DictActivePanels[level] = buildPage(clone, level);
        }
    }
    _DictTemp.clear();
    fields->scrollView->setEnabled(true);
    fields->btnPro->setEnabled(true);
}

// Adds a single page, for the level addCount above the number of entries: with 3 entries and
// addCount 1 it is level 4. Entries still waiting for their page count too. The new page is built
// at once, without the timer.
void GodTravelPanel::addNewActivePart(int addCount) {
    const int keys = static_cast<int>(_DictActivePanels.size());
    if (keys > GODTRAVEL_MAXCOUNT) return;
    if (keys + addCount > GODTRAVEL_MAXCOUNT) fields->notActivePart->setActive(false);
    fields->gridSC->setEnabled(true);
    const Ref<Node> pattern = fields->activePart->node();
    // The pattern has been hidden since the first pages were made, so it is shown for the cloning
    // and hidden again afterwards.
    pattern->setActive(true);
    const int level = keys + addCount;
    const Ref<Node> clone = pattern->clone(fields->gridSC->node());
    clone->setName("activePart" + toText(level));
    clone->setLocalScale(Vec3(1));
    _DictActivePanels[level] = buildPage(clone, level);
    AddUISprites(clone);
    pattern->setActive(false);
    fields->notActivePart->setSiblingIndex(static_cast<int>(fields->gridSC->node()->children().size()) - 1);
    fields->gridSC->Reposition();
}

// Paging

void GodTravelPanel::locateSCPosition(int level) {
    // -1 stands for the newest open level.
    if (level == -1) level = travel().level();
    mSelectLevel = level;
    _curPage = std::max(0, level - 1);
    const int pages = maxPage();
    // The strip takes a share from 0 to 1: level 2 with 3 levels open is page 1 of maxPage() 3, so
    // 0.333. With no further page the share is 0, which avoids dividing by zero.
    fields->scrollView->SetDragAmount(pages > 0 ? static_cast<float>(_curPage) / static_cast<float>(pages) : 0, 0);
    _lastSCValueX = fields->scrollView->valueX;
}

// Turns a finished drag into a move of at most one page, whatever its length. With maxPage() 4 and
// page 1 the strip rests at 0.25; let go at 0.4, the difference is -0.15, so page 2 is taken and
// the strip goes to 0.5. Stops closer than STILL to the stored value are ignored, among them those
// that follow the panel's own positioning.
void GodTravelPanel::onScrollEnd() {
    const float value = fields->scrollView->valueX;
    const int pages = maxPage();
    if (std::abs(_lastSCValueX - value) < STILL || pages == 0) return;
    _lastSCValueX = value;
    const float d = static_cast<float>(_curPage) / static_cast<float>(pages) - value;
    if (d < -STILL) ++_curPage;
    if (d > STILL) --_curPage;
    _curPage = std::clamp(_curPage, 0, pages);
    fields->scrollView->SetDragAmount(static_cast<float>(_curPage) / static_cast<float>(pages), 0, false);
    _lastSCValueX = fields->scrollView->valueX;
    if (isFirstOpen) {
        isFirstOpen = false;
    } else {
        setSelectStep();
    }
    // The level stays the same when a drag beyond either end is clamped back; then only the arrows
    // need refreshing.
    if (mSelectLevel == _curPage + 1) {
        refreshPreNext();
    } else {
        mSelectLevel = std::min(_curPage + 1, GODTRACEL_MAX_LEVEL);
        UpdateGodTravelPanel();
        playMoveIns(false);
    }
    fields->scrollView->disableDragIfFits = false;
    hideNotInPanelModel();
    onDynaChangeModelPos();
}

void GodTravelPanel::onBtnPreClick() {
    turnTo(std::max(0, _curPage - 1));
}

void GodTravelPanel::onBtnNextClick() {
    turnTo(std::min(maxPage(), _curPage + 1));
}

// Does for the arrow buttons what onScrollEnd does for a drag. _curPage must be set before
// setSelectStep, and level and step before the repaint. At either end the target equals the
// present page, so the page is just redrawn and the step chosen again.
void GodTravelPanel::turnTo(int target) {
    _curPage = target;
    const int pages = maxPage();
    fields->scrollView->SetDragAmount(pages > 0 ? static_cast<float>(_curPage) / static_cast<float>(pages) : 0, 0);
    _lastSCValueX = fields->scrollView->valueX;
    mSelectLevel = _curPage + 1;
    setSelectStep();
    UpdateGodTravelPanel();
    hideNotInPanelModel();
    onDynaChangeModelPos();
    playMoveIns(false);
}

// On the newest open level the first step not yet passed is chosen: with 4 steps passed, step 5.
// If all are passed, the last step stays selected. Any other page, the locked one included, starts
// at step 1.
void GodTravelPanel::setSelectStep() {
    const int level = travel().level();
    if (level != _curPage + 1) {
        mSelectStep = 1;
    } else if (level == GODTRACEL_MAX_LEVEL && travel().step() == GODTRAVEL_MAXCOUNT) {
        mSelectStep = GODTRAVEL_MAXCOUNT;
    } else {
        mSelectStep = std::min(travel().step() + 1, GODTRAVEL_MAXCOUNT);
    }
}

// Needs both the travel's progress and the hero's level, read from the first row of the level's
// table. A level without rows counts as open.
bool GodTravelPanel::IsLevelOpen(int level) {
    const RowList& rows = GodTravelUtils::GetGodTraByLevel(level);
    if (rows.empty()) return true;
    if (MyJson::GetInt(rows.front(), "type") > travel().level()) return false;
    return PlayerInfo::heroLevel() >= MyJson::GetInt(rows.front(), "level");
}

}  // namespace jade
