/*
 * Draws the limit challenge panel: three mode tabs with counts, and for the chosen mode either
 * three neighbouring levels or the notice of what unlocks it. refreshAll reads the current and
 * target level from the logic, redraws the tabs and then picks one of the two views;
 * refreshLevelRender spreads the levels over three reused cells. A tab change draws what is
 * already known and then queries the mode, whose reply leads back to refreshAll. Button taps go to
 * the logic, which makes the requests.
 */
#include "modes/challenges/limit_challenge_panel.h"

#include <algorithm>

#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "modes/challenges/limit_challenge_const.h"
#include "modes/challenges/limit_challenge_popups.h"
#include "modes/dungeons/duplicate_cells.h"
#include "ui/controls/tabbar.h"
#include "world/actors/monster_utils.h"

namespace jade {

namespace {

using namespace LimitChallengeConst;
using namespace LimitChallengeStrings;

// The logic must exist before the panel or a cell calls this, since the instance is dereferenced
// without a check.
LimitChallengeLogic& logic() {
    return *Ref<LimitChallengeLogic>(LimitChallengeLogic::instance);
}

size_t at(int index) {
    return static_cast<size_t>(index);
}

}  // namespace

// A level

void LimitChallengeLevelRender::setDisplayObject(const Ref<Node>& displayObject, int cellIndex) {
    index = cellIndex;
    iconBoss_ = displayObject->at<TextureWidget>("iconBoss");
    imgIconSelect_ = displayObject->at("imgIconSelect");
    imgIconCompletion_ = displayObject->at("imgIconCompletion");
    txtStageTitle_ = displayObject->at<Label>("titleBand/txtStageTitle");
    stateBox_ = displayObject->at("stateBox");
    imgBg1_ = stateBox_->at<Sprite>("imgBg1");
    imgBg2_ = stateBox_->at<Sprite>("imgBg2");
    txtAwardTitle_ = stateBox_->at<Label>("txtAwardTitle");
    btn_ = stateBox_->at<Button>("btn");
    txtBtnName_ = stateBox_->at<Label>("btn/txtBtnName");
    txtPower_ = stateBox_->at<Label>("txtPower");
    itemPlaces_ = stateBox_->at("itemList")->children();
    randomPlaces_ = stateBox_->at("itemRandomList")->children();
    btn_->onClick.connect(this, &LimitChallengeLevelRender::onClickBtn);
}

// Sets the state that onClickBtn later acts on, along with the completion and selection marks, of
// which at most one shows.
void LimitChallengeLevelRender::UpdateRenderTowerStatus(int state, int levelMode, int levelLayer) {
    boosStatus = state;
    mode = levelMode;
    layer = levelLayer;
    imgIconCompletion_->setActive(state == STATE_PASSED);
    imgIconSelect_->setActive(state == STATE_TARGETED);
    txtStageTitle_->setText(formatText(LEVEL_TITLE_NAME_FORMATE, levelLayer));
    const int boss = LimitChallengeLogic::GetBossId(levelLayer, levelMode);
    const Ref<Row> monster = boss > 0 ? MonsterUtils::getMonsterData(static_cast<uint32_t>(boss)) : nullptr;
    // A boss id of zero or less, or one without monster data, leaves the icon widget untouched.
    if (!monster) return;
    // The colour follows the award state at the moment the icon arrives, as the award part may change meanwhile.
    showTexture(
        *iconBoss_, MyJson::GetString(monster, "icon"), TEXTURE_TYPE::MONSTER_ICON,
        {this, [this] { iconBoss_->setGray(stateTipsType != STATE_PASSED && stateTipsType != STATE_TARGETED); }});
}

// Fills the award box. Only the selected cell gets the taller box with the button and the
// suggested power, though the awards are drawn for unselected cells too.
void LimitChallengeLevelRender::UpdateRenderAwardStatus(bool isSelectLayer, int awardType, int levelMode,
                                                        int levelLayer, int64_t power) {
    stateTipsType = awardType;
    mode = levelMode;
    updateRenderBoxStatus(isSelectLayer);
    txtPower_->setText(formatText("推荐战力：{0}", power));
    // States count from 1 and the captions from 0, so STATE_TARGETED, 2, takes caption 1. The
    // clamp keeps an unexpected state inside the three captions.
    txtBtnName_->setText(LEVEL_RENDER_BUTTON[at(std::clamp(awardType, 1, 3) - 1)]);
    txtAwardTitle_->setText(LEVEL_AWARD_BOX_AWARD_TITLE[awardType == STATE_PASSED ? 0 : 1]);
    updateAward(itemList, itemPlaces_, logic().GetAward(levelLayer, levelMode));
    updateAward(itemRandomList, randomPlaces_, LimitChallengeLogic::GetRandomAward(levelLayer, levelMode));
}

void LimitChallengeLevelRender::updateRenderBoxStatus(bool selected) {
    btn_->node()->setActive(selected);
    txtPower_->node()->setActive(selected);
    imgBg1_->setHeight(selected ? BG1_SELECTED : BG1_NORMAL);
    imgBg2_->setHeight(selected ? BG2_SELECTED : BG2_NORMAL);
}

void LimitChallengeLevelRender::updateAward(ItemSlots& slots, const std::vector<Ref<Node>>& places,
                                            const std::optional<LimitChallengeAwards>& awards) {
    if (!awards || awards->empty()) return;
    // Slots are created once per place, at the first refresh that has awards, and reused after
    // that.
    while (slots.size() < places.size()) {
        const Ref<ItemRender> slot = slots.add(places[slots.size()], {}, ITEM_SCALE);
        slot->SetPosition(0, 0);
        slot->AddBaseLayers(ITEM_LAYERS);
    }
    auto award = awards->begin();
    for (size_t i = 0; i < places.size(); ++i) {
        // With 3 awards and 5 places, places 0 to 2 are filled and 3 and 4 are hidden. Awards
        // beyond the number of places are not drawn. The iterator moves only on shown places, so
        // it is never read past the end.
        const bool shown = i < awards->size();
        places[i]->setActive(shown);
        if (!shown) continue;
        slots.at(i)->setData(ItemRender::awardOf(award->first, award->second));
        ++award;
    }
}

// Shifts the award boxes to make room for the tall one, which sits in cell 1 at the first level,
// cell 3 at the last and cell 2 in between. At t = 1 the boxes lie at y 30, -20 and -70; at t =
// max at -70, -100 and -20. Between the two only cell 2 moves, to 0. At max + 1 no box is tall and
// the three keep -70.
void LimitChallengeLevelRender::SetRenderBoxPosition(int t, int max) {
    Vec3 position = smallRenderPos;
    if (t == 1) {
        if (index == 1) position = {808, 30, 0};
        if (index == 2) position = {808, -20, 0};
    } else if (t == max) {
        if (index == 2) position = {808, -100, 0};
        if (index == 3) position = {808, -20, 0};
    } else if (t != max + 1 && index == 2) {
        position = bigRenderPos;
    }
    stateBox_->setLocalPosition(position);
}

// A targeted cell enters the challenge and a passed one sweeps; a locked cell does nothing. The
// level comes from the logic at the moment of the tap, not from the layer this cell last drew.
void LimitChallengeLevelRender::onClickBtn() {
    LimitChallengeLogic& challenge = logic();
    if (boosStatus == STATE_TARGETED) {
        // The clamp matters once the whole mode is passed, when the target can lie one above the
        // last level.
        const int target = std::clamp(challenge.GetModeCanSweepOrChallenge(mode), 0, MODE_MAX_LEVEL[at(mode)]);
        return challenge.RequestEnterChallenge(target, mode);
    }
    if (boosStatus == STATE_PASSED) {
        const int level = challenge.GetModeCanSweep(mode);
        // A negative level means there is nothing to sweep. CheckCanSweep shows its own message
        // when it refuses.
        if (level >= 0 && challenge.CheckCanSweep(level, mode)) challenge.RequestSweep(level, mode);
    }
}

void LimitChallengeLevelRender::ReleaseItemRender() {
    itemList.clear();
    itemRandomList.clear();
}

void LimitChallengeLevelRender::Reset() {
    if (iconBoss_) clearTexture(*iconBoss_);
}

// The panel

void LimitChallengePanel::init() {
    isNeedAtlas = true;
    disposesOnClose = true;
}

// The order of the toggles defines the mode numbers, as a toggle's position is used as its mode.
// Cells are numbered from 1, from the first to the third.
void LimitChallengePanel::onUIReady() {
    toggles = {fields->tabPhase1, fields->tabPhase2, fields->tabPhase3};
    tabLeft = make<Tabbar>(std::vector<Ref<Toggle>>(toggles.begin(), toggles.end()), 0);
    tabLeft->selectHandler = {this, &LimitChallengePanel::onTabChange};
    for (size_t i = 0; i < toggles.size(); ++i) {
        txtRedPointCountArray[i] = toggles[i]->node()->at<Label>("redPoint/txtRedPointCount");
    }
    int index = 1;
    for (const Ref<Node>& cell : std::array<Ref<Node>, 3>{fields->cell1, fields->cell2, fields->cell3}) {
        const Ref<LimitChallengeLevelRender> render = make<LimitChallengeLevelRender>();
        render->setDisplayObject(cell, index++);
        stageItemRenderList.push_back(render);
    }
}

void LimitChallengePanel::onOpened() {
    showTexture(*fields->bg2, BG_TEXTURE);
    showTexture(*fields->texLock, LOCK_TEXTURE);
    refreshAll();
}

void LimitChallengePanel::SelectMode(int mode) {
    // An index outside the modes is ignored. Selecting through the tab bar keeps the highlighted
    // tab and the shown mode together.
    if (mode >= 0 && mode < MODE_COUNT) tabLeft->SetSelectedItem(toggles[at(mode)]);
}

void LimitChallengePanel::onTabChange(const Ref<Toggle>& toggle) {
    const auto found = std::ranges::find(toggles, toggle);
    // A toggle that is not among the three falls back to mode 0.
    _curMode = found == toggles.end() ? 0 : static_cast<int>(found - toggles.begin());
    refreshAll();
    // Asked after the redraw, so the tab shows the values already held until the reply refreshes
    // it.
    logic().QueryModeInfo(_curMode);
}

void LimitChallengePanel::refreshAll() {
    // Refreshes can be requested before the widgets are there; then there is nothing to draw yet.
    if (!fields) return;
    LimitChallengeLogic& challenge = logic();
    _curLevel = challenge.GetModeMaxChanllenged(_curMode);
    _curTargetLevel = challenge.GetModeCanSweepOrChallenge(_curMode);
    refreshTab();
    // A negative level marks a locked mode, while 0 is open with no level passed.
    const bool open = _curLevel >= 0;
    fields->contenPanel->setActive(open);
    fields->lockPanel->setActive(!open);
    if (open) return refreshLevelRender();
    // The first mode depends on a needed level alone; the others fill their notice with the two
    // texts the logic supplies, the second one first.
    if (_curMode == 0) {
        fields->txtUnlockNotice->setText(formatText(MODE_UNLOCK_NOTICE[0], MODE_NEED_LEVEL[0]));
        return;
    }
    const std::array<std::string, 2> colors = challenge.Colors(_curMode);
    fields->txtUnlockNotice->setText(formatText(MODE_UNLOCK_NOTICE[at(_curMode)], colors[1], colors[0]));
}

// Writes the sweeps left on each tab and hides the badge at zero. isWipe carries a decision from
// one mode to the next: while it is set, a mode must have a sweepable level to show its count; the
// first that does clears it, and the modes after it show theirs without that test. A mode with no
// passed level sets it again. As a member, it also carries into the next refresh.
void LimitChallengePanel::refreshTab() {
    LimitChallengeLogic& challenge = logic();
    for (int m = 0; m < MODE_COUNT; ++m) {
        toggles[at(m)]->node()->setActive(true);
        const Ref<Label>& label = txtRedPointCountArray[at(m)];
        const Ref<Node> point = label->node()->parent();
        const int left = std::max(0, MODE_MAX_COUNT - challenge.sweepedCount(m));
        if (challenge.GetModeMaxChanllenged(m) < 1) {
            label->setText("0");
            point->setActive(false);
            isWipe = true;
        } else if (!isWipe) {
            label->setText(toText(left));
            point->setActive(left != 0);
        } else if (challenge.GetModeCanSweep(m) < 1) {
            label->setText("0");
            point->setActive(false);
        } else {
            label->setText(toText(left));
            point->setActive(left != 0);
            isWipe = false;
        }
    }
}

// Chooses three consecutive levels around the target. With a max of 10, target 1 shows 1 to 3 with
// the first selected, target 5 shows 4 to 6 with the middle one, and target 10 shows 8 to 10 with
// the last. Target 11, a finished mode, still shows 8 to 10.
void LimitChallengePanel::refreshLevelRender() {
    const int max = MODE_MAX_LEVEL[at(_curMode)];
    const int t = _curTargetLevel;
    const int m = std::min(t, max);
    int first = 0, selected = 0;
    if (m == 1) {
        first = 1, selected = 0;
    } else if (t < max) {
        first = m - 1, selected = 1;
    } else {
        first = m - 2, selected = 2;
    }
    for (int i = 0; i < static_cast<int>(stageItemRenderList.size()); ++i) {
        LimitChallengeLevelRender& cell = *stageItemRenderList[at(i)];
        const int level = first + i;
        // With _curLevel at 4, level 4 counts as passed, 5 as targeted and 6 as locked.
        const int state = level < _curLevel + 1    ? LimitChallengeLevelRender::STATE_PASSED
                          : level == _curLevel + 1 ? LimitChallengeLevelRender::STATE_TARGETED
                                                   : LimitChallengeLevelRender::STATE_LOCKED;
        // The award state first, so that an icon already loaded takes its colour from this state.
        cell.UpdateRenderAwardStatus(i == selected && t <= max, state, _curMode, level,
                                     LimitChallengeLogic::GetSuggestPower(level, _curMode));
        cell.UpdateRenderTowerStatus(state, _curMode, level);
        cell.SetRenderBoxPosition(t, max);
    }
}

// Gives back the textures, and closes a sweep result still on screen so that it does not outlast
// the panel.
void LimitChallengePanel::onClosed() {
    for (const Ref<LimitChallengeLevelRender>& cell : stageItemRenderList) cell->Reset();
    clearTexture(*fields->bg2);
    clearTexture(*fields->texLock);
    LimitChallengeSweepDonePanel::TryClosePanel();
}

// The cells let go of their item slots before the list drops the cells themselves.
void LimitChallengePanel::onDisposed() {
    for (const Ref<LimitChallengeLevelRender>& cell : stageItemRenderList) cell->ReleaseItemRender();
    stageItemRenderList.clear();
    if (tabLeft) tabLeft->Dispose();
    tabLeft = nullptr;
}

}  // namespace jade
