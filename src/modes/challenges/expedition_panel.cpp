/*
 * Draws the expedition tab and passes its taps on to ExpeditionLogic, which holds the progress
 * shown here. Refresh only calls the scripts' hook; the drawing itself is split into public steps.
 * These build on each other: calcCurrentMode sets the difficulty, updateBossState derives the
 * stage on offer from it, and updateBoxAward uses both the difficulty and the isOver flag left by
 * updateBossState. The cells must have been built by initRenders and last until onClosed drops
 * them.
 */
#include "modes/challenges/expedition_panel.h"

#include <algorithm>

#include "assets/data/db_utils.h"
#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "hud/panels/hud_panel.h"
#include "items/logic/item_logic.h"
#include "modes/challenges/expedition_const.h"
#include "modes/challenges/expedition_logic.h"
#include "modes/challenges/expedition_tips.h"
#include "modes/dungeons/duplicate_cells.h"
#include "modes/dungeons/duplicate_strings.h"
#include "social/messages/message_logic.h"
#include "ui/controls/profile_image_num_render.h"
#include "world/actors/monster_utils.h"
#include "world/map/map_logic.h"

namespace jade {

namespace {

using namespace ExpeditionConst;
using namespace ExpeditionStrings;

constexpr auto BOX_GLOW = "kaifang_guang";
constexpr auto NEW_LAYOUT = "ExpeditionPanel_new";

// Needs a living ExpeditionLogic, as the handle is dereferenced untested. The reference does not
// keep the object alive, so use it at once and do not store it.
ExpeditionLogic& logic() {
    return *Ref<ExpeditionLogic>(ExpeditionLogic::instance);
}

/// Whether box `index` of the shown difficulty is reached today.
bool boxReached(int mode, int index) {
    // The mode counts from zero, the stored stage from one. For mode 1 and a stage of 2007, level
    // 7 is held against the box's level and 2 against 1 + 1. With no progress the value is 0, and
    // the difficulty test fails.
    const int today = logic().curExpedition(mode);
    return today % 1000 >= BOX_AWARD_LEVEL[static_cast<size_t>(index)] && today / 1000 == mode + 1;
}

}  // namespace

// A boss

void ExpeditionBossRender::InitFields(const Ref<Node>& root) {
    root_ = root;
    imgBoss_ = root->at<TextureWidget>("bg/Texture");
    txtBossLevel_ = root->at<Label>("band/txtBossLevel");
}

void ExpeditionBossRender::SetData(int level, int monster) {
    bossLevel = level;
    monsterID = monster;
    update();
}

// Everything is hidden first, so each early return leaves a proper state: a level outside the
// range hides the whole cell, while a missing monster leaves the name without a picture.
void ExpeditionBossRender::update() {
    root_->setActive(false);
    imgBoss_->node()->setActive(false);
    txtBossLevel_->setText("");
    if (bossLevel < 1 || bossLevel > MAX_LEVEL) return;
    root_->setActive(true);
    txtBossLevel_->setText(EXPEDITION_BOSS_LEVEL[static_cast<size_t>(bossLevel - 1)]);
    if (monsterID == -1) return;
    const Ref<Row> monster = MonsterUtils::getMonsterData(static_cast<uint32_t>(monsterID));
    if (!monster) return;
    // The picture is switched on by the callback, so a reused cell does not show the previous boss
    // in the meantime.
    showTexture(*imgBoss_, MyJson::GetString(monster, "icon"), TEXTURE_TYPE::MONSTER_ICON,
                {this, [this] { imgBoss_->node()->setActive(true); }});
}

void ExpeditionBossRender::Reset() {
    if (imgBoss_) clearTexture(*imgBoss_);
}

// A box

void ExpeditionBoxAwardRender::InitFields(const Ref<Node>& root) {
    root_ = root;
    imgLock_ = root->at("imgLock");
    imgCanOpen_ = root->at("imgCanOpen");
    imgHasOpen_ = root->at("imgHasOpen");
    boxLightBg_ = root->at<TextureWidget>("boxBg");
    txtPointNum_ = root->at<Label>("txtBoxLevel");
    onTap(root, {this, [this] { onClick(); }});
}

void ExpeditionBoxAwardRender::SetBoxAwardData(int state, int boxIndex, int mode) {
    boxState = state;
    index = boxIndex;
    curMode = mode;
    showTexture(*boxLightBg_, BOX_GLOW, TEXTURE_TYPE::MAIN_UI_SKILL_ICON);
    updateState();
}

// The three states exclude each other, so exactly one of the icons is on; the glow goes with the
// box that can be opened. The label shows the level the box asks for, coloured by state.
void ExpeditionBoxAwardRender::updateState() {
    imgLock_->setActive(boxState == STATE_LOCKED);
    imgCanOpen_->setActive(boxState == STATE_CAN_OPEN);
    imgHasOpen_->setActive(boxState == STATE_HAS_OPEN);
    boxLightBg_->node()->setActive(boxState == STATE_CAN_OPEN);
    const char* colour = boxState == STATE_LOCKED ? "5d6b9f" : boxState == STATE_CAN_OPEN ? "ff8916" : "5aff00";
    txtPointNum_->setText(formatText(BOX_LABEL, colour, BOX_AWARD_LEVEL[static_cast<size_t>(index)]));
}

void ExpeditionBoxAwardRender::onClick() {
    // A locked or already opened box only shows what it holds; nothing is sent.
    if (boxState != STATE_CAN_OPEN) {
        ExpeditionAwardItemTip::instance()->Show({{JIANG_LING_ICON_ID, JIANG_LING_AWARD_COUNT}});
        return;
    }
    // The box may have been opened meanwhile.
    if (!boxReached(curMode, index) || ExpeditionUtils::GetExpeditionBoxAwardState(logic().boxMask(curMode), index)) {
        return;
    }
    if (ItemLogic::instance && !ItemLogic::instance->CheckPackageCount(BOX_FREE_SLOTS, true, 1)) return;
    // The cell counts from zero and the request from one: mode 1, index 4 asks for box 5 of
    // difficulty 2. boxState is left alone here and changes only with the next SetBoxAwardData.
    logic().QueryBox(curMode + 1, index + 1);
}

void ExpeditionBoxAwardRender::Reset() {
    if (boxLightBg_) clearTexture(*boxLightBg_);
}

// The daily reward

void ExpeditionDailyRewardRender::InitFields(const Ref<Node>& root) {
    root_ = root;
    imgCanOpen_ = root->at("imgCanOpen");
    imgHasOpen_ = root->at("imgHasOpen");
    boxLightBg_ = root->at<TextureWidget>("boxBg");
    imgBoxBg_ = root->at<TextureWidget>("imgBoxBg");
    onTap(root, {this, [this] { onClick(); }});
}

void ExpeditionDailyRewardRender::SetDailyRewardData(int mode) {
    curMode = mode;
    showTexture(*boxLightBg_, BOX_GLOW, TEXTURE_TYPE::MAIN_UI_SKILL_ICON);
    showTexture(*imgBoxBg_, BOX_BG);
    update();
}

void ExpeditionDailyRewardRender::update() {
    // The stored value is a mask bit such as 4, so it is tested against zero. The state is read
    // from the logic on each update and not kept in the cell.
    const bool claimed = logic().dailyRewards(curMode) != 0;
    imgHasOpen_->setActive(claimed);
    imgCanOpen_->setActive(!claimed);
    boxLightBg_->node()->setActive(!claimed);
}

void ExpeditionDailyRewardRender::onClick() {
    logic().GainDailyReward(curMode);
}

void ExpeditionDailyRewardRender::Reset() {
    if (boxLightBg_) clearTexture(*boxLightBg_);
    if (imgBoxBg_) clearTexture(*imgBoxBg_);
}

// The panel

void ExpeditionPanel::init() {
    isNeedAtlas = true;
    disposesOnClose = true;
}

// Prefers the new layout when its resource exists and otherwise falls back to the panel's own.
// Both have to offer the paths listed in ExpeditionPanelFields.
std::string ExpeditionPanel::getUIResource() {
    return DBUtils::HasUIRes(NEW_LAYOUT) ? NEW_LAYOUT : PanelOf::getUIResource();
}

void ExpeditionPanel::onUIReady() {
    mFightPower =
        make<ProfileImageNumRender>(fields->fightPowerObj, ProfileImageNumRender::FIGHT_POWER_PREFIX, nullptr);
    // Taken before anything moves the number; updateFightPowerPos measures its shift from here.
    fightPowerOriPos = fields->fightPowerObj->localPosition();
    fields->btnChallenge->onClick.connect(this, &ExpeditionPanel::onEnter);
    onTap(fields->bg, {this, [this] { onClickBg(); }});
}

void ExpeditionPanel::onOpened() {
    // The number stays hidden until onResetFightPosition has placed it and switches it on again.
    fields->fightPowerObj->setActive(false);
    showTexture(*fields->imgLeftBg, LEFT_BG);
    Refresh();
}

void ExpeditionPanel::Refresh() {
    const bool outer = !refreshing_;
    refreshing_ = true;
    luaUpdatePanel();
    if (outer) refreshing_ = false;
}

void ExpeditionPanel::UpdateDailyReward() {
    luaUpdateDailyReward();
}

// Makes one cell for each child node, in layout order. That order carries meaning: a boss cell's
// place gives its distance from the stage on offer, and a box cell's place is its box index.
// Calling it again replaces the cells.
void ExpeditionPanel::initRenders() {
    bossRenders.clear();
    for (const Ref<Node>& child : fields->bossPanel->children()) {
        bossRenders.push_back(make<ExpeditionBossRender>());
        bossRenders.back()->InitFields(child);
    }
    boxAwardRenders.clear();
    for (const Ref<Node>& child : fields->boxPanel->children()) {
        boxAwardRenders.push_back(make<ExpeditionBoxAwardRender>());
        boxAwardRenders.back()->InitFields(child);
    }
    dailyRewardRender_ = make<ExpeditionDailyRewardRender>();
    dailyRewardRender_->InitFields(fields->dailyRewardRender);
}

void ExpeditionPanel::initItem() {
    awardItemRenders.clear();
    for (int k = 0; k < PASS_AWARD_ITEM_COUNT; ++k) {
        awardItemRenders.add(fields->awardPanel, {}, ITEM_SCALE)->SetPosition(0, 0);
    }
}

void ExpeditionPanel::calcCurrentMode() {
    _curMode = logic().GetCurrentMode();
    // The clamp keeps the text lookup inside the table, while _curMode itself keeps the value the
    // logic gave. The sprite names count from one, so mode 0 uses yl_zi_bg1.
    fields->txtMode->setText(EXPEDITION_MODES[static_cast<size_t>(std::clamp(_curMode, 0, MODE_COUNT - 1))]);
    fields->imgModeBg->setSpriteName(formatText("yl_zi_bg{0}", _curMode + 1));
}

void ExpeditionPanel::updateBossState() {
    // The stage on offer follows the last one cleared today: 2007 gives 2008, so mode 2 and stage
    // 8.
    challengeID = logic().curExpedition(_curMode) + 1;
    const int mode = challengeID / 1000;
    int stage = challengeID % 1000;
    // After the last level the sum would name a stage past the end, so the last stage stays on
    // offer.
    if (stage > MAX_LEVEL) {
        stage = MAX_LEVEL;
        challengeID = mode * 1000 + MAX_LEVEL;
    }
    for (size_t i = 0; i < bossRenders.size(); ++i) {
        // The first cell shows the stage before the one on offer, the second that stage itself,
        // the third the one after. At stage 1 the first cell gets level 0 and hides itself, as
        // does a cell past MAX_LEVEL.
        const int offset = static_cast<int>(i) - 1;
        const Ref<Row> row = ExpeditionUtils::GetExpeditionDataByID(challengeID + offset);
        bossRenders[i]->SetData(stage + offset, row ? MyJson::GetInt(row, "monster") : -1);
    }
    // True when the difficulty on offer differs from the one drawn last, so it must be computed
    // before currentMode is overwritten. updateBoxAward uses it to decide on a second draw.
    isOver = mode != currentMode;
    currentMode = mode;
    updateCurBossInfo();
}

void ExpeditionPanel::updateCurBossInfo() {
    const Ref<Row> row = ExpeditionUtils::GetExpeditionDataByID(challengeID);
    // Without a row the power, the awards and the button keep what they showed before.
    if (!row) return;
    const int64_t power = MyJson::GetLong(row, "power");
    mFightPower->Update(power);
    onResetFightPosition(static_cast<int>(toText(power).size()));
    DuplicateAwards::fill(awardItemRenders, split(MyJson::GetString(row, "param1"), '|'));
    fields->grid->Reposition();
    if (logic().curExpedition(_curMode) == EXPEDITION_MAX_LEVEL) fields->btnChallenge->node()->setActive(false);
}

// Centres the number by its count of digits, each taken as singleFightPowerNumWigth wide. In a
// parent 400 wide, six digits take 240 and start at x = 80. With no parent widget the width counts
// as 0.
void ExpeditionPanel::onResetFightPosition(int length) {
    const Ref<Node>& power = fields->fightPowerObj;
    const Ref<Widget> parent = power->parent() ? power->parent()->get<Widget>() : nullptr;
    const float width = parent ? static_cast<float>(parent->size().x) : 0;
    Vec3 at = power->localPosition();
    at.x = (width - static_cast<float>(length * singleFightPowerNumWigth)) * 0.5f;
    power->setLocalPosition(at);
    power->setActive(true);
}

void ExpeditionPanel::updateFightPowerPos(int64_t value) {
    constexpr int64_t SIX_DIGITS = 999999, SEVEN_DIGITS = 9999999;
    if (value < SIX_DIGITS) return;
    const float shift = value < SEVEN_DIGITS ? 27 : 54;
    // The shift starts from the position saved in onUIReady, not the current one, so repeated
    // calls do not add up. 1234567 moves the number left by 27, 12345678 by 54.
    fields->fightPowerObj->setLocalPosition({fightPowerOriPos.x - shift, fightPowerOriPos.y, fightPowerOriPos.z});
}

void ExpeditionPanel::updateBoxAward() {
    const int mask = logic().boxMask(_curMode);
    // The bar starts at zero and each opened or reached box overwrites it, so it ends at the value
    // of the last such box.
    fields->boxAwardProgress->setValue(0);
    for (size_t i = 0; i < boxAwardRenders.size() && i < BOX_AWARD_LEVEL.size(); ++i) {
        const int index = static_cast<int>(i);
        const bool opened = ExpeditionUtils::GetExpeditionBoxAwardState(mask, index);
        // An opened box counts as opened whatever today's stage says; the reached test only
        // separates one that can be opened from a locked one.
        if (opened || boxReached(_curMode, index)) {
            boxAwardRenders[i]->SetBoxAwardData(
                opened ? ExpeditionBoxAwardRender::STATE_HAS_OPEN : ExpeditionBoxAwardRender::STATE_CAN_OPEN, index,
                _curMode);
            fields->boxAwardProgress->setValue(BOX_AWARD_SLIDER_VALUE[i]);
        } else {
            boxAwardRenders[i]->SetBoxAwardData(ExpeditionBoxAwardRender::STATE_LOCKED, index, _curMode);
        }
    }
    // All boxes of a difficulty just finished: the next may have opened, so draw once more.
    if (isChangeMode() && isOver) {
        // Cleared before the call, because the redraw may come back to this method and would
        // otherwise ask for yet another one.
        isOver = false;
        Refresh();
    }
}

bool ExpeditionPanel::isChangeMode() const {
    // all_of is true for an empty list, so the first test keeps a panel without cells from
    // counting as finished. The answer rests on the states set by the last updateBoxAward, not on
    // the logic's mask.
    return !boxAwardRenders.empty() && std::ranges::all_of(boxAwardRenders, [](const auto& box) {
        return box->boxState == ExpeditionBoxAwardRender::STATE_HAS_OPEN;
    });
}

void ExpeditionPanel::onEnter() {
    const Ref<MapLogic> map = MapLogic::instance;
    if (map && map->IsDuplicate(0)) {
        return MessageLogic::ShowErrorMessage(std::string(DuplicateStrings::DAILY_DUPLICATE_MSG_STRINGS[2]));
    }
    if (challengeID <= NO_STAGE) return;
    if (ItemLogic::instance && !ItemLogic::instance->CheckPackageCount(ENTER_FREE_SLOTS, true, 1)) return;
    // Below the last level the hero may always go on from here. At the last level, such as 1020,
    // the way is open only once every box shows as opened; until then the message below appears.
    if (logic().curExpedition(_curMode) % 1000 != MAX_LEVEL || isChangeMode()) {
        return logic().onExpetionEnter(challengeID);
    }
    MessageLogic::ShowErrorMessage(std::string(EXPEDITION_STRINGS[1]));
}

void ExpeditionPanel::onClickBg() {
    if (const Ref<ExpeditionAwardItemTip> tip = ExpeditionAwardItemTip::opened()) tip->Close();
}

void ExpeditionPanel::onClosed() {
    // The cells give back their textures here, so this has to run before the lists are cleared and
    // the cells may go away.
    for (const Ref<ExpeditionBossRender>& cell : bossRenders) cell->Reset();
    for (const Ref<ExpeditionBoxAwardRender>& cell : boxAwardRenders) cell->Reset();
    onClickBg();
    awardItemRenders.clear();
    clearTexture(*fields->imgLeftBg);
    if (dailyRewardRender_) dailyRewardRender_->Reset();
    bossRenders.clear();
    boxAwardRenders.clear();
    dailyRewardRender_ = nullptr;
    mFightPower = nullptr;
}

}  // namespace jade
