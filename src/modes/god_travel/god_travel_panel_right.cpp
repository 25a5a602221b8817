/*
 * Redraws the god travel panel and answers its buttons. Both halves are drawn from one shared
 * pair, mSelectLevel and mSelectStep: the icon handlers write the pair and redraw the right part,
 * while UpdateGodTravelPanel redraws both halves from whatever pair is set. Level and step map to
 * a single step id, and comparing that id with travel().godTravelLevel() tells whether the step is
 * passed, next in line or out of reach. The fight, sweep and add handlers test their conditions
 * against current data before they call the logic, rather than relying on how the buttons were
 * last drawn.
 */
#include "modes/god_travel/god_travel_panel.h"

#include <algorithm>

#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "hud/notices/emoney_shortage_dialog.h"
#include "items/logic/item_logic.h"
#include "modes/dungeons/common_step_duplicate_logic.h"
#include "modes/dungeons/duplicate_cells.h"
#include "modes/dungeons/duplicate_utils.h"
#include "modes/god_travel/detail/travel_panel.h"
#include "modes/god_travel/god_travel_active_panel.h"
#include "modes/god_travel/god_travel_const.h"
#include "modes/god_travel/god_travel_logic.h"
#include "modes/god_travel/god_travel_utils.h"
#include "social/messages/message_logic.h"
#include "ui/boxes/message_box.h"
#include "ui/controls/profile_image_num_render.h"
#include "ui/controls/sigle_ui_animation.h"
#include "ui/framework/dialog_utils.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/input/hit_area.h"
#include "widgets/panel.h"
#include "world/hero/player_info.h"

namespace jade {

using namespace god_travel_panel;

namespace {

using namespace GodTravelConst;
using namespace GodTravelStrings;

// Null means that no record is kept for this dungeon. The right part then shows no stars and no
// used attempts, and the sweep refuses.
Ref<GodTravelInfo> recordOf(int dungeonID) {
    const auto known = travel().chapterInfoDict().find(dungeonID);
    return known == travel().chapterInfoDict().end() ? nullptr : known->second;
}

}  // namespace

// Refreshing

void GodTravelPanel::UpdateGodTravelPanel() {
    if (!isOpened) return;
    refreshLeftPanel();
    refreshRightPanel();
}

void GodTravelPanel::refreshLeftPanel() {
    refreshBubbleTips(0);
    // Runs before page() is asked for the selected level, which may be the one just added. With
    // three pages and level() at 4, the part is extended first.
    if (travel().level() > static_cast<int>(_DictActivePanels.size())) addNewActivePart(1);
    // A level without a page is skipped; the arrows and boxes below are still refreshed.
    if (GodTravelActivePanel* shown = page(mSelectLevel)) shown->Update(mSelectStep);
    refreshPreNext();
    refreshBoxs();
}

void GodTravelPanel::refreshPreNext() {
    const bool showPre = mSelectLevel != 1;
    fields->btnPro->node()->setActive(showPre);
    if (showPre) {
        bool claimable = false;
        // The dot speaks for all earlier levels, not just the neighbour: on level 4 it checks 1, 2
        // and 3 and stops at the first box that can be claimed.
        for (int level = 1; level < mSelectLevel && !claimable; ++level)
            claimable = travel().CheckCurLevelBoxReward(level);
        btnPreRedPoint->setActive(claimable);
    }
    // The test is on the selected level, not the one after it. The player can therefore step onto
    // a closed level and read what it requires, but can't go on from there.
    const bool showNext = IsLevelOpen(mSelectLevel) && mSelectLevel != GODTRACEL_MAX_LEVEL;
    fields->btnNext->node()->setActive(showNext);
    if (showNext) {
        bool claimable = false;
        for (int level = mSelectLevel + 1; level <= GODTRACEL_MAX_LEVEL && !claimable; ++level) {
            claimable = travel().CheckCurLevelBoxReward(level);
        }
        btnNextRedPoint->setActive(claimable);
    }
}

void GodTravelPanel::refreshRightPanel() {
    const bool open = IsLevelOpen(mSelectLevel);
    fields->rightActivePart->setActive(open);
    fields->rightNotActivePart->setActive(!open);
    open ? refreshRightActivePanel() : refreshRightNotActivePanel();
}

void GodTravelPanel::refreshRightNotActivePanel() {
    const RowList& rows = GodTravelUtils::GetGodTraByLevel(mSelectLevel);
    // The first row stands for the whole level. A level without rows shows 0 as the needed player
    // level.
    const int needed = rows.empty() ? 0 : MyJson::GetInt(rows.front(), "level");
    fields->txtNeedPlayerLevel->setText(formatText(GODTRAVEAL_STRINGS[4], needed));
}

void GodTravelPanel::refreshRightActivePanel() {
    if (!isOpened) return;
    const int step = mSelectStep, level = mSelectLevel;
    const int id = GodTravelLogic::GetGodTraLevelByLevStep(level, step);
    fields->txtStepTitle->setText(formatText(GODTRAVEAL_STRINGS[2], step, level));
    // Records are keyed by dungeon id, so level and step go through GetDuplicateID here; the id
    // above is the step's own number and would not find the record.
    const Ref<GodTravelInfo> info = recordOf(GodTravelLogic::GetDuplicateID(level, step));
    const int star = info ? info->star : 0;
    mTStarRender->Update(star, false);
    const Ref<Row> row = GodTravelUtils::GetGodTraByID(id);
    mFightPowerRender->Update(MyJson::GetLong(row, "power"),
                              {this, [](const Ref<Node>& number, int width) {
                                   // The drawn width is known only once the number is laid out, so
                                   // centring happens in this callback: a width of 120 puts x at
                                   // -60, while y is kept.
                                   const Vec3 at = number->localPosition();
                                   number->setLocalPosition({-static_cast<float>(width) * 0.5f, at.y, 0});
                               }});
    // A step counts as passed once godTravelLevel() has reached its id. At level 5, step 6 shows
    // the "first" rewards and step 5 the "param1" ones.
    const bool first = id > travel().godTravelLevel();
    fields->txtPassDesc->setText(std::string(GODTRAVEAL_STRINGS[first ? 18 : 19]));
    const std::string rewards = MyJson::GetString(row, first ? "first" : "param1");
    // An empty column is turned into an empty list here, so the result doesn't depend on what
    // split makes of an empty string.
    DuplicateAwards::fill(_ListAwardItem, rewards.empty() ? std::vector<std::string>{} : split(rewards, '|'));

    const int times = MyJson::GetInt(DuplicateUtils::GetDuplicateByType(MyJson::GetLong(row, "duplicate")), "times");
    // The text shows remaining and total attempts: 3 allowed and 1 used gives 2 and 3. This count
    // belongs to the dungeon, while leftTime below is shared by all steps.
    const int used = info ? info->time : 0;
    fields->txtPassCount->setText(formatText(GODTRAVEAL_STRINGS[5], times - used, times));
    RefreshLeftTime(travel().leftTime);

    // Steps open strictly in order. With godTravelLevel() at 5, step 6 can be challenged and step
    // 7 is disabled.
    if (id > travel().godTravelLevel() + 1) {
        fields->btnChallenge->setEnabled(false);
        fields->imgBtnChallenge->setSpriteName(SPRITE_GRAY);
        isActiveBtnSweep(false);
    } else {
        fields->btnChallenge->setEnabled(true);
        // Without attempts the button turns grey but stays enabled, so a press still reaches
        // onBtnFightClick, which explains itself when leftTime is used up.
        const bool usable = used < times && travel().leftTime > 0;
        fields->imgBtnChallenge->setSpriteName(usable ? SPRITE_NORMAL : SPRITE_GRAY);
        // Sweeping asks for everything a challenge does and for full stars on top.
        isActiveBtnSweep(usable && star >= STAR_MAXCOUNT);
    }
    luaRefreshRightActivePart(level, step);
}

void GodTravelPanel::RefreshLeftTime(int leftTime) {
    fields->txtTotalCount->setText(formatText(GODTRAVEAL_STRINGS[6], leftTime));
}

void GodTravelPanel::isActiveBtnSweep(bool active) {
    fields->btnSweep->node()->setActive(active);
    fields->goBtnGraySweep->setActive(!active);
}

// The right part's buttons

void GodTravelPanel::requestItemRenders() {
    // Clearing first lets this run again without doubling the slots. refreshRightActivePanel later
    // fills these same slots.
    _ListAwardItem.clear();
    for (int k = 0; k < REWARD_SLOTS; ++k) {
        _ListAwardItem.add(fields->awardItems, {}, REWARD_SCALE)->SetPosition(REWARD_PITCH * static_cast<float>(k), 0);
    }
}

void GodTravelPanel::onGodManIconClick(int step) {
    mSelectStep = step;
    refreshRightActivePanel();
}

void GodTravelPanel::onBossStepClick(int level) {
    mSelectLevel = level;
    // The boss is the last step of its level, so choosing it sets the step to the maximum.
    mSelectStep = GODTRAVEL_MAXCOUNT;
    refreshRightActivePanel();
}

void GodTravelPanel::onGodManIconEnterClick(bool flag) {
    // The enabled state left by the last right-part refresh is the gate here, so a step out of
    // reach can't be entered through its icon.
    if (flag && fields->btnChallenge->enabled()) onBtnFightClick();
}

void GodTravelPanel::onBtnFightClick() {
    if (travel().leftTime < 1) return MessageLogic::ShowErrorMessage(std::string(GODTRAVEAL_STRINGS[17]));
    travel().Enter(GodTravelLogic::GetGodTraLevelByLevStep(mSelectLevel, mSelectStep));
}

void GodTravelPanel::onBtnSweepClick() {
    // The checks run in order of dependence: the step row names the dungeon row, and the dungeon
    // row supplies the record key and the attempt limit. The first failing check shows its own
    // message and ends the press.
    const Ref<Row> row =
        GodTravelUtils::GetGodTraByID(GodTravelLogic::GetGodTraLevelByLevStep(mSelectLevel, mSelectStep));
    if (!row) return MessageLogic::ShowErrorMessage(std::string(GODTRAVEAL_STRINGS[7]));
    const Ref<Row> dungeon = DuplicateUtils::GetDuplicateByType(MyJson::GetLong(row, "duplicate"));
    if (!dungeon) return MessageLogic::ShowErrorMessage(std::string(GODTRAVEAL_STRINGS[8]));
    if (travel().leftTime <= 0) return MessageLogic::ShowErrorMessage(std::string(GODTRAVEAL_STRINGS[17]));
    // The bag space check is skipped while there is no ItemLogic instance.
    if (const Ref<ItemLogic> items = ItemLogic::instance;
        items && !items->CheckPackageCount(NEEDPACKAGE_COUNT, false, 1)) {
        return MessageLogic::ShowErrorMessage(formatText(GODTRAVEAL_STRINGS[9], NEEDPACKAGE_COUNT));
    }
    const int dungeonID = MyJson::GetInt(dungeon, "duplicateid");
    const Ref<GodTravelInfo> info = recordOf(dungeonID);
    // A dungeon without a record is treated like one with too few stars.
    if (!info || info->star < STAR_MAXCOUNT) return MessageLogic::ShowErrorMessage(std::string(GODTRAVEAL_STRINGS[10]));
    if (info->time >= MyJson::GetInt(dungeon, "times")) {
        return MessageLogic::ShowErrorMessage(std::string(GODTRAVEAL_STRINGS[11]));
    }
    if (const Ref<CommonStepDuplicateLogic> steps = CommonStepDuplicateLogic::Instance) {
        steps->ToQuickFight(dungeonID, 1, 1, false);
    }
}

void GodTravelPanel::onBtnAddClick() {
    const Ref<Row> row = GodTravelUtils::GetGodTravelChallengeTimes();
    if (!row || !GameMain::playerInfo) return;
    const PlayerInfo& hero = *GameMain::playerInfo;
    // The column name is built from the VIP level, so VIP 3 reads "V3". A value of 0 means that
    // buying isn't open at this level, which gets a different message from having used up the
    // allowance.
    const int allowed = MyJson::GetInt(row, "V" + toText(hero.vipLevel()));
    if (allowed == 0) return MessageLogic::ShowErrorMessage(std::string(STRING_GOD_TRAVEL_VIP_NOTICE));
    if (travel().BuyTiLiCount() >= allowed) {
        return MessageLogic::ShowErrorMessage(std::string(STRING_GOR_TRAVEL_TIMES_NOTIVE));
    }
    const auto price = static_cast<uint32_t>(GodTravelLogic::GODTRAVEL_ADD_WASTE_TIMES);
    // emoney2 is tried first, then emoney. The two balances are not added together: at a price of
    // 10, holding 6 of each opens the shortage dialog.
    const bool bound = hero.emoney2() >= price;
    if (!bound && hero.emoney() < price) {
        const Ref<EmoneyShortageDialog> shortage = EmoneyShortageDialog::Instance();
        shortage->onComfirmClickHandler = {this, &GodTravelPanel::onDialogCloseAll};
        return shortage->Open();
    }
    if (!isNeedShowMsgBox) return buy();
    // The question names the currency picked above and the purchases still open: 5 allowed and 2
    // made shows 3.
    const std::string question =
        formatText(STRING_ADD_CHALLENGE_NUMS, STRING_MONEY_TYPE[bound ? 0 : 1], allowed - travel().BuyTiLiCount());
    // The flag passed back decides only whether the question is asked next time; the purchase goes
    // ahead with either value.
    MessageBox3::instance()->Show2(question, Callback<void(bool)>{this, [this](bool again) {
                                                                      isNeedShowMsgBox = again;
                                                                      buy();
                                                                  }});
}

void GodTravelPanel::buy() {
    travel().GodTravelBuyTimes();
}

void GodTravelPanel::onDialogCloseAll() {
    // Runs when the player confirms in the shortage dialog, and closes the challenge hall.
    DialogUtils::CloseDialog(GameFunID::CHALLENGE_HALL_DIALOG, true);
}

}  // namespace jade
