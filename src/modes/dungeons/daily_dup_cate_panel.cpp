/*
 * Runs one dungeon card of the daily panel, which shows a pair of neighbouring difficulties, the
 * selected one's stars, entries and awards, and the buttons to challenge, sweep or unlock. The
 * dungeon's data is looked up in the hall's tables each time it is needed. OnUIReady prepares the
 * picture, award slots and listeners, and has to run before the first UpdateDailyDupCatePanel,
 * which picks the difficulties and draws the card. Taps on a difficulty change the selection and
 * redraw; the challenge tap goes to the hall and closes the panels once the entry is taken.
 */
#include "modes/dungeons/daily_duplicate_panel.h"

#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "combat/auto/auto_fight_logic.h"
#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "modes/dungeons/duplicate_cells.h"
#include "modes/dungeons/duplicate_const.h"
#include "modes/dungeons/duplicate_data.h"
#include "modes/dungeons/duplicate_logic.h"
#include "modes/dungeons/duplicate_strings.h"
#include "modes/dungeons/duplicate_utils.h"
#include "quests/guides/guide_const.h"
#include "quests/guides/guide_logic.h"
#include "quests/guides/hotspot_mgr.h"
#include "quests/tasks/task_logic.h"
#include "social/messages/message_logic.h"
#include "ui/controls/sigle_ui_animation.h"
#include "ui/controls/tab_animation.h"
#include "ui/framework/dialog_base.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/controls/button.h"
#include "widgets/controls/grid.h"
#include "widgets/input/hit_area.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/texture_widget.h"
#include "world/actors/monster_utils.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"

namespace jade {

// Child nodes of the card, bound by path from its root. The path strings have to match the node
// names in the layout, odd spellings included.
struct DailyDupCatePanelFields : Fields {
    Field<Label> txtDupName{this, "txtDupName"};
    Field<TextureWidget> imgIcon{this, "imgIcon"};
    Field<Node> objTStar{this, "objTStar"};
    Field<Node> objChallengeCount{this, "objChallengeCount"};
    Field<Label> txtChallengeCount{this, "objChallengeCount/txtChallengeCount"};
    Field<Node> objLock{this, "objLock"};
    Field<Label> txtAwardTitle{this, "txtAwardTitle"};
    Field<Node> awardItems{this, "awardItems"};
    Field<Grid> itemGrid{this, "awardItems/itemGrid"};
    Field<Button> btnCurDifficulty{this, "btnCurDifficulty"};
    Field<Node> imgCurDiffSelect{this, "btnCurDifficulty/imgCurDiffSelect"};
    Field<Label> txtCurDifficulty{this, "btnCurDifficulty/txtCurDifficulty"};
    Field<Button> btnNextDifficulty{this, "btnNextDifficulty"};
    Field<Node> imgNextDiffSelect{this, "btnNextDifficulty/imgNextDiffSelect"};
    Field<Label> txtNextDifficulty{this, "btnNextDifficulty/txtNextDifficulty"};
    Field<Label> txtNextNeedLevel{this, "btnNextDifficulty/txtNextNeedLevel"};
    Field<Node> canBeUnlock{this, "btnNextDifficulty/canBeUnlock"};
    Field<Button> btnChanllenge{this, "btnChanllenge"};
    Field<Button> btnSweep{this, "btnSweep"};
    Field<Button> btnUnlock{this, "btnUnlock"};
    Field<Node> objOpenCondition{this, "objOpenCondition"};
    Field<Label> txtCondition{this, "objOpenCondition/txtCondition"};
};
JADE_FIELDS(DailyDupCatePanelFields, "DailyDuplicatePanel", "cards/traDailyDuplicate/dailyDupCatePanel");

namespace {

using namespace DuplicateConst;

constexpr float AWARD_SCALE = 0.8f;
constexpr int AWARD_SLOTS = 3;
constexpr Vec3 CUR_DIFFICULTY_POS{154, 115, 0}, NEXT_DIFFICULTY_POS{331, 115, 0};

constexpr auto PICTURE = "duplicatechallenge/rcfb_icon";
constexpr auto BUTTON_USABLE = "btn_02", BUTTON_GRAY = "btn_gray";

bool onDuplicateMap() {
    return MapLogic::instance && MapLogic::instance->IsDuplicate(0);
}

/// The guides of the first dungeon end with a tap on its challenge button.
bool isGuidedToChallenge(int duplicateID) {
    using namespace GuideConst;
    const int type = MyJson::GetInt(GuideLogic::curGuide(), "type");
    return duplicateID == XIANDAO_DUPLICATE_ID &&
           (type == GUIDE_TYPE_DAILYDUPLICATE || type == GUIDE_TYPE_BRANCH_TASK_FAIRY_ISLAND);
}

/// The tap on the first dungeon's challenge that its guide asked for was taken.
void reportGuidedChallenge() {
    using namespace GuideConst;
    const int type = MyJson::GetInt(GuideLogic::curGuide(), "type");
    if (type == GUIDE_TYPE_DAILYDUPLICATE) GuideLogic::FinishStep(QUVARDEN_BTN_CHALLENGE_DAILYDUPLICATE, true, true);
    if (type == GUIDE_TYPE_BRANCH_TASK_FAIRY_ISLAND) {
        GuideLogic::FinishStep(FAIRY_ISLAND_CHALLENGE_BUTTON, true, true);
        GuideLogic::Finished(GuideLogic::curGuide(), true, true);
    }
}

void stopAutoPlay() {
    if (TaskLogic::instance) TaskLogic::instance->StopAutoTask();
    AutoFightLogic::Stop();
}

}  // namespace

// A card

DailyDupCatePanel::DailyDupCatePanel(const Ref<Node>& displayObject, int duplicateID)
    : displayObject_(displayObject),
      fields_(bindFields<DailyDupCatePanelFields>(displayObject)),
      duplicateID_(duplicateID),
      mTStarRender_(make<DuplicateTStarRender>(fields_->objTStar)) {
    displayObject->setName(displayObject->name() + "-" + toText(duplicateID));
}

// Null when there is no hall or the hall does not list this dungeon, so callers have to test the
// result.
Ref<DuplicateData> DailyDupCatePanel::data() const {
    const Ref<DuplicateLogic> hall = DuplicateLogic::instance;
    if (!hall) return nullptr;
    const auto known = hall->duplicateDatas().find(duplicateID_);
    return known == hall->duplicateDatas().end() ? nullptr : known->second;
}

Ref<DuplicateDifficultyData> DailyDupCatePanel::getDuplicateDifficultyDataBy(int difficulty) const {
    const Ref<DuplicateData> dungeon = data();
    return dungeon ? dungeon->difficultyData(difficulty) : nullptr;
}

void DailyDupCatePanel::OnUIReady() {
    showTexture(*fields_->imgIcon, PICTURE + toText(duplicateID_));
    initAwardItems();
    initBtnListen();
    if (duplicateID_ == XIANDAO_DUPLICATE_ID) registerHotspots();
}

// Empties the award slots as well, so OnUIReady has to run again before the card is drawn anew.
void DailyDupCatePanel::Reset() {
    clearTexture(*fields_->imgIcon);
    listDropItem_.clear();
    mTStarRender_->Dispose();
}

void DailyDupCatePanel::initAwardItems() {
    for (int i = 0; i < AWARD_SLOTS; ++i) listDropItem_.add(fields_->itemGrid->node(), {}, AWARD_SCALE);
}

void DailyDupCatePanel::initBtnListen() {
    fields_->btnCurDifficulty->onClick.connect(this, &DailyDupCatePanel::onBtnCurDifficultyClick);
    fields_->btnNextDifficulty->onClick.connect(this, &DailyDupCatePanel::onBtnNextDifficultyClick);
    fields_->btnChanllenge->onClick.connect(this, &DailyDupCatePanel::onBtnChallengeClick);
    fields_->btnSweep->onClick.connect(this, &DailyDupCatePanel::onBtnSweepClick);
    // Shares the challenge handler, which works out from the difficulty's state whether to enter
    // the dungeon itself or the one that unlocks it.
    fields_->btnUnlock->onClick.connect(this, &DailyDupCatePanel::onBtnChallengeClick);
}

void DailyDupCatePanel::registerHotspots() {
    using namespace GuideConst;
    HotspotMgr& hotspots = HotspotMgr::Instance();
    hotspots.RegisterHotspot(QUVARDEN_BTN_CHALLENGE_DAILYDUPLICATE, GuideStrings::QUVARDEN_DAILYDUPLICATE_STEP_3,
                             nullptr, POS_CLG_DAILY_DUP_BTN, LAYER_TYPE_DIALOG, DIR_TYPE_BOTTOM_R, true, false);
    const Ref<Row> guide = GuideLogic::curGuide();
    if (MyJson::GetInt(guide, "type") != GUIDE_TYPE_BRANCH_TASK_FAIRY_ISLAND) return;
    // Being here means that the guide's earlier button has done its work, so its step is finished,
    // unless already recorded, before the next hotspot is offered.
    if (!hotspots.IsHotspotCompleted(BRANCH_TASK_FAIRY_ISLAND_BUTTON)) {
        GuideLogic::FinishStep(BRANCH_TASK_FAIRY_ISLAND_BUTTON, false, true);
    }
    hotspots.RegisterHotspot(FAIRY_ISLAND_CHALLENGE_BUTTON, GuideStrings::BRANCH_TASK_FAIRY_ISLANG_STEP_2, nullptr,
                             POS_CLG_DAILY_DUP_BTN, LAYER_TYPE_DIALOG, DIR_TYPE_BOTTOM_R, true, false);
}

// The order of the tests decides. Easy is open whatever the hero's level; above that a level that
// is too low comes first, and only then the unlock. With needLevel 40, a hero of 39 gets
// NOT_LEVEL; at 40 an unLockTime of 0 gives CAN_UNLOCKED if the dungeon has an unlock dungeon,
// otherwise OPEN.
int DailyDupCatePanel::checkDupDifficultyState(const DuplicateDifficultyData& data) const {
    if (data.difficulty() == DIFFICULTY_EASY) return STATE_DUP_DIFF_OPEN;
    if (PlayerInfo::heroLevel() < data.needLevel()) return STATE_DUP_DIFF_NOT_LEVEL;
    return data.unLockTime == 0 && hasUnlockDungeon() ? STATE_DUP_DIFF_CAN_UNLOCKED : STATE_DUP_DIFF_OPEN;
}

bool DailyDupCatePanel::hasUnlockDungeon() const {
    // Only an unlock dungeon's clearing unlocks a difficulty; a dungeon without one opens them by level alone.
    const Ref<DuplicateData> dungeon = data();
    return dungeon && dungeon->lockDuplicateID() >= 1;
}

// A difficulty without data counts as not open, so resetCurAndNextDifficulty does not select it as
// the next one.
int DailyDupCatePanel::checkDupDifficultyState(int difficulty) const {
    const Ref<DuplicateDifficultyData> found = getDuplicateDifficultyDataBy(difficulty);
    return found ? checkDupDifficultyState(*found) : STATE_DUP_DIFF_CAN_UNLOCKED;
}

void DailyDupCatePanel::onBtnCurDifficultyClick() {
    mSelectDifficulty_ = mCurDifficulty_;
    refreshDupStar();
    refreshChallengeCountAndItems();
    refreshCurAndNextDifficulty();
}

// The next difficulty can be selected while it is still locked: the card then shows what unlocks
// it and what unlocking gives.
void DailyDupCatePanel::onBtnNextDifficultyClick() {
    mSelectDifficulty_ = mNextDifficulty_;
    refreshDupStar();
    refreshChallengeCountAndItems();
    refreshCurAndNextDifficulty();
}

void DailyDupCatePanel::UpdateDailyDupCatePanel() {
    const Ref<DuplicateData> dungeon = data();
    if (!dungeon) return;
    fields_->txtDupName->setText(dungeon->duplicateName());
    dungeon->isActive() ? updateActivePanel() : updateNotActivePanel(dungeon->openLevel());
}

// resetCurAndNextDifficulty comes first, since it picks the selection that the refreshes below
// draw. refreshCurAndNextDifficulty comes last and has the final word on the stars, the lock and
// the grey picture, so the values set here hold only if the selected difficulty is open.
void DailyDupCatePanel::updateActivePanel() {
    resetCurAndNextDifficulty();
    displayObject_->setActive(true);
    fields_->objTStar->setActive(true);
    fields_->objChallengeCount->setActive(true);
    fields_->objLock->setActive(false);
    setPictureGray(false);
    refreshDupStar();
    refreshChallengeCountAndItems();
    fields_->objOpenCondition->setActive(false);
    refreshCurAndNextDifficulty();
}

// Draws a dungeon that is not open yet: the awards of the easy difficulty serve as a preview, the
// buttons are hidden and the opening level is shown. Below viewLevel the whole card is hidden.
void DailyDupCatePanel::updateNotActivePanel(int openLevel) {
    fields_->objTStar->setActive(false);
    fields_->objChallengeCount->setActive(false);
    fields_->objLock->setActive(true);
    if (const Ref<DuplicateData> dungeon = data()) {
        if (const Ref<DuplicateDifficultyData> first = dungeon->difficultyData(DIFFICULTY_EASY)) {
            refreshAwardItems(first->items());
        }
        displayObject_->setActive(PlayerInfo::heroLevel() >= dungeon->viewLevel());
    }
    for (const Ref<Node> button :
         {fields_->btnCurDifficulty->node(), fields_->btnNextDifficulty->node(), fields_->btnChanllenge->node(),
          fields_->btnSweep->node(), fields_->btnUnlock->node()}) {
        button->setActive(false);
    }
    fields_->objOpenCondition->setActive(true);
    fields_->txtCondition->setText(formatText(DuplicateStrings::OPEN_CONDITION, openLevel));
}

// Walks up the pairs of neighbouring difficulties until the upper one is not open. If easy and the
// second are open and the third is not, the first round selects the second and goes on; the next
// round makes the second current and the third next, keeps the second selected and stops. If all
// are open, the last round leaves the highest as both next and selected.
void DailyDupCatePanel::resetCurAndNextDifficulty() {
    for (int k = DIFFICULTY_EASY; k < MAX_DIFFICULTY; ++k) {
        const int state = checkDupDifficultyState(k), next = checkDupDifficultyState(k + 1);
        if (state != STATE_DUP_DIFF_OPEN) continue;
        mCurDifficulty_ = k, mNextDifficulty_ = k + 1;
        if (next == STATE_DUP_DIFF_OPEN) {
            mSelectDifficulty_ = k + 1;
            fields_->canBeUnlock->setActive(false);
            continue;
        }
        mSelectDifficulty_ = k;
        // A next difficulty that fails on level gets no unlock hint; refreshCurAndNextDifficulty
        // shows its needed level instead.
        fields_->canBeUnlock->setActive(next == STATE_DUP_DIFF_CAN_UNLOCKED);
        return;
    }
}

void DailyDupCatePanel::refreshDupStar() {
    const Ref<DuplicateDifficultyData> selected = getDuplicateDifficultyDataBy(mSelectDifficulty_);
    if (!selected) return;
    // The earned stars are drawn only for a difficulty that is easy, has an unlock time or needs
    // no unlocking; otherwise the card shows 0. The hero's level plays no part in this.
    const bool counts = selected->difficulty() == DIFFICULTY_EASY || selected->unLockTime != 0 || !hasUnlockDungeon();
    mTStarRender_->Update(counts ? selected->star : 0, false);
}

// An open difficulty shows the entries left and its normal awards. Any other state shows the
// monster to beat and the unlock awards, and that includes a level that is too low.
void DailyDupCatePanel::refreshChallengeCountAndItems() {
    const Ref<DuplicateData> dungeon = data();
    const Ref<DuplicateDifficultyData> selected = getDuplicateDifficultyDataBy(mSelectDifficulty_);
    if (!dungeon || !selected) return;
    const int state = checkDupDifficultyState(*selected);
    if (state == STATE_DUP_DIFF_OPEN) {
        // The difficulties share one entry count: with 3 allowed and 2 used, 1 is left, and at 0
        // or below a fixed text replaces the number.
        const int left = dungeon->enterTimes() - dungeon->usedTimes();
        fields_->txtChallengeCount->setText(left < 1 ? DuplicateStrings::DAILY_DUPLICATE_STRINGS[8]
                                                     : formatText(DuplicateStrings::DAILY_DUPLICATE_STRINGS[7], left));
        fields_->txtAwardTitle->setText(DuplicateStrings::DAILY_DUPLICATE_STRINGS[10]);
        return refreshAwardItems(selected->items());
    }
    // The monster's name comes from the first step of the unlock dungeon at the selected
    // difficulty, by the first monster type in that row.
    const Ref<Row> lockStep = DuplicateUtils::GetDuplicateByType(
        DuplicateUtils::GetConfigID(dungeon->lockDuplicateID(), mSelectDifficulty_, 1));
    const Ref<Row> monster = MonsterUtils::getMonsterData(MyJson::GetUInt(lockStep, "monstertype1"));
    fields_->txtChallengeCount->setText(
        formatText(DuplicateStrings::DAILY_DUPLICATE_STRINGS[9], MyJson::GetString(monster, "name")));
    fields_->txtAwardTitle->setText(DuplicateStrings::DAILY_DUPLICATE_STRINGS[11]);
    refreshAwardItems(selected->unLockItems());
}

void DailyDupCatePanel::refreshAwardItems(const std::vector<std::string>& items) {
    DuplicateAwards::fill(listDropItem_, items);
    fields_->itemGrid->Reposition();
}

// Draws both difficulty buttons and then, from the state of the selected one, the action buttons.
// The pair and the selection must have been set before, by resetCurAndNextDifficulty or a tap.
void DailyDupCatePanel::refreshCurAndNextDifficulty() {
    fields_->imgCurDiffSelect->setActive(mSelectDifficulty_ == mCurDifficulty_);
    fields_->imgNextDiffSelect->setActive(mSelectDifficulty_ != mCurDifficulty_);
    fields_->btnCurDifficulty->node()->setLocalPosition(CUR_DIFFICULTY_POS);
    fields_->btnNextDifficulty->node()->setLocalPosition(NEXT_DIFFICULTY_POS);
    fields_->btnCurDifficulty->node()->setActive(true);
    // The low indexes of this table hold the difficulty names, so the difficulty number serves
    // directly as the index.
    fields_->txtCurDifficulty->setText(DuplicateStrings::DAILY_DUPLICATE_STRINGS.at(mCurDifficulty_));

    const bool nextTooLow = checkDupDifficultyState(mNextDifficulty_) == STATE_DUP_DIFF_NOT_LEVEL;
    fields_->btnNextDifficulty->node()->setActive(true);
    fields_->txtNextNeedLevel->node()->setActive(nextTooLow);
    fields_->txtNextDifficulty->node()->setActive(!nextTooLow);
    if (nextTooLow) {
        if (const Ref<DuplicateDifficultyData> next = getDuplicateDifficultyDataBy(mNextDifficulty_)) {
            fields_->txtNextNeedLevel->setText(
                formatText(DuplicateStrings::DAILY_DUPLICATE_STRINGS[12], next->needLevel()));
        }
    } else {
        fields_->txtNextDifficulty->setText(DuplicateStrings::DAILY_DUPLICATE_STRINGS.at(mNextDifficulty_));
    }

    // Locked covers a level that is too low as well as a missing unlock. In both cases the unlock
    // button takes the place of challenge and sweep, and the checks on entries below are skipped.
    const bool locked = checkDupDifficultyState(mSelectDifficulty_) != STATE_DUP_DIFF_OPEN;
    fields_->btnChanllenge->node()->setActive(!locked);
    fields_->btnSweep->node()->setActive(!locked);
    fields_->btnUnlock->node()->setActive(locked);
    fields_->objTStar->setActive(!locked);
    fields_->objLock->setActive(locked);
    setPictureGray(locked);
    if (locked) return;
    const Ref<DuplicateData> dungeon = data();
    const Ref<DuplicateDifficultyData> selected = getDuplicateDifficultyDataBy(mSelectDifficulty_);
    if (!dungeon || !selected) return;
    const bool hasEntries = dungeon->enterTimes() - dungeon->usedTimes() >= 1;
    setButton(fields_->btnChanllenge->node(), hasEntries);
    // A sweep needs an entry left and also enough stars at this very difficulty.
    setButton(fields_->btnSweep->node(), hasEntries && selected->star >= QUICKFIGHT_NEED_STAR);
    // On a day without runs a guide's finger may still stand on the challenge: the button stays grey but takes the
    // tap that the guide asks for, which ends the guide and says that the runs are used.
    if (!hasEntries && isGuidedToChallenge(duplicateID_)) {
        if (const Ref<HitArea> collider = fields_->btnChanllenge->node()->get<HitArea>()) collider->setEnabled(true);
    }
}

// The collider decides whether taps arrive and the sprite is only the look, which lets
// refreshCurAndNextDifficulty enable one without the other.
void DailyDupCatePanel::setButton(const Ref<Node>& button, bool usable) {
    if (const Ref<HitArea> collider = button->get<HitArea>()) collider->setEnabled(usable);
    if (const Ref<Sprite> face = button->get<Sprite>()) face->setSpriteName(usable ? BUTTON_USABLE : BUTTON_GRAY);
}

void DailyDupCatePanel::setPictureGray(bool gray) {
    fields_->imgIcon->setGray(gray);
}

// Serves both the challenge and the unlock button. Refusals for the map, missing data and the
// level come before the hall is asked; the hall's answer then decides whether the panels close
// and, with the entries left, whether the guide step is reported.
void DailyDupCatePanel::onBtnChallengeClick() {
    // A guided tap stops the auto play at once, so that a fight that refuses the entry can end before the next tap;
    // the step is reported only once the way in is taken, or where no run is left today, and a refusal keeps the
    // finger on the button.
    const bool guided = isGuidedToChallenge(duplicateID_);
    if (guided) stopAutoPlay();
    if (onDuplicateMap()) return MessageLogic::ShowErrorMessage(DuplicateStrings::DAILY_DUPLICATE_MSG_STRINGS[2]);
    const Ref<DuplicateData> dungeon = data();
    const Ref<DuplicateDifficultyData> selected = getDuplicateDifficultyDataBy(mSelectDifficulty_);
    if (!dungeon || !selected) return;
    // Needed even though the state covers the level too: easy is reported open whatever the level,
    // and this is where the player is told which level is needed.
    if (PlayerInfo::heroLevel() < selected->needLevel()) {
        return MessageLogic::ShowErrorMessage(
            formatText(DuplicateStrings::DAILY_DUPLICATE_MSG_STRINGS[3], selected->needLevel()));
    }
    const bool hasEntries = dungeon->enterTimes() - dungeon->usedTimes() >= 1;
    const Ref<DuplicateLogic> hall = DuplicateLogic::instance;
    bool entered = false;
    // An open difficulty enters this dungeon; one still to be unlocked enters its unlock dungeon
    // at the same difficulty, with true as the last argument.
    switch (checkDupDifficultyState(*selected)) {
        case STATE_DUP_DIFF_OPEN: entered = hall->ToEnterFromDialog(duplicateID_, mSelectDifficulty_, false); break;
        case STATE_DUP_DIFF_CAN_UNLOCKED:
            entered = hall->ToEnterFromDialog(dungeon->lockDuplicateID(), mSelectDifficulty_, true);
            break;
        default: return;
    }
    if (guided && (entered || !hasEntries)) reportGuidedChallenge();
    if (!entered) return;
    // The card goes with its panel: keep what is needed here.
    const Ref<DailyDupCatePanel> self = this;
    if (const Ref<CoreUI> panel = UIMgr::GetOpenedUI<CoreUI>(GameFunID::DUPLICATE_SELF_DAILY)) {
        DialogUtils::ClosePanel(panel);
        panel->Dispose();
    }
    if (const Ref<DialogBase> dialog = UIMgr::GetOpenedDialog<DialogBase>(GameFunID::DUPLICATE_BASE)) {
        DialogUtils::CloseDialog(dialog);
    }
}

void DailyDupCatePanel::onBtnSweepClick() {
    if (onDuplicateMap()) return MessageLogic::ShowErrorMessage(DuplicateStrings::DAILY_DUPLICATE_MSG_STRINGS[2]);
    // data() is non-null only while the hall exists, so the instance is used here without a test
    // of its own. Entries and stars are not tested again; refreshCurAndNextDifficulty disables the
    // button when they fall short.
    if (data()) DuplicateLogic::instance->ToQuickFight(duplicateID_, mSelectDifficulty_);
}

}  // namespace jade
