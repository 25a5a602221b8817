#include "modes/god_travel/god_travel_panel.h"

#include <algorithm>

#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "hud/notices/emoney_shortage_dialog.h"
#include "hud/panels/hud_panel.h"
#include "items/logic/item_logic.h"
#include "modes/dungeons/common_step_duplicate_logic.h"
#include "modes/dungeons/duplicate_cells.h"
#include "modes/dungeons/duplicate_utils.h"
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
#include "widgets/input/pointer_listener.h"
#include "widgets/panel.h"
#include "world/hero/player_info.h"

namespace jade {

namespace {

using namespace GodTravelConst;
using namespace GodTravelStrings;

constexpr auto TEX_BG = "qv_bg";
constexpr auto TEX_LOCK = "qvsl_step_notactive_lock";
constexpr Vec3 HEADER_FROM{0, 100, 0};
constexpr Vec3 BOX_PART_FROM{0, -200, 0};
constexpr Vec3 RIGHT_PART_FROM{600, 0, 0};
constexpr float HEADER_SECONDS = 0.45f, PART_SECONDS = 0.4f;

GodTravelLogic& travel() {
    return *Ref<GodTravelLogic>(GodTravelLogic::Instance);
}

int heroLevel() {
    return GameMain::playerInfo ? GameMain::playerInfo->level() : 0;
}

Ref<GodTravelInfo> recordOf(int dungeonID) {
    const auto known = travel().chapterInfoDict().find(dungeonID);
    return known == travel().chapterInfoDict().end() ? nullptr : known->second;
}

Ref<SigleUIAnimation> moveIn(const Ref<Node>& part, Vec3 from, float seconds) {
    const Ref<SigleUIAnimation> animation = make<SigleUIAnimation>(part);
    animation->endPos = part->localPosition();
    animation->startPos = animation->endPos + from;
    animation->duration = seconds;
    animation->boxColliders = part->getAllInChildren<HitArea>();
    part->setLocalPosition(animation->startPos);
    return animation;
}

}  // namespace

void GodTravelPanel::init() {
    isNeedAtlas = true;
}

void GodTravelPanel::onUIReady() {
    mScrollCellWidth = fields->activePart->size().x;
    btnNextRedPoint = fields->btnNext->node()->at("btnNextRedPoint");
    btnPreRedPoint = fields->btnPro->node()->at("btnPreRedPoint");
    mFightPowerRender =
        make<ProfileImageNumRender>(fields->objFightPower, ProfileImageNumRender::FIGHT_POWER_PREFIX, nullptr);
    showTexture(*fields->texBG, TEX_BG, TEXTURE_TYPE::DUPLICATE_CHALLENGE);
    showTexture(*fields->texNotActivePartLock, TEX_LOCK, TEXTURE_TYPE::DUPLICATE_CHALLENGE);
    fields->btnBack->onClick.connect(this, [](const Ref<Node>&) {});
    fields->btnClose->onClick.connect(this, &GodTravelPanel::onDialogCloseAll);
    fields->btnPro->onClick.connect(this, &GodTravelPanel::onBtnPreClick);
    fields->btnNext->onClick.connect(this, &GodTravelPanel::onBtnNextClick);
    fields->btnChallenge->onClick.connect(this, &GodTravelPanel::onBtnFightClick);
    fields->btnSweep->onClick.connect(this, &GodTravelPanel::onBtnSweepClick);
    onTap(fields->btnAdd, {this, &GodTravelPanel::onBtnAddClick});
    mTStarRender = make<DuplicateTStarRender>(fields->threeStar);
    ScrollView& view = *fields->scrollView;
    view.onScrollViewMovingHandler.connect(this, &GodTravelPanel::onDynaChangeModelPos);
    view.onDragStarted.connect(this, [this] { fields->scrollView->disableDragIfFits = true; });
    view.onStoppedMoving.connect(this, &GodTravelPanel::onScrollEnd);
    view.isCalcValue = true;
    dialogHeaderAnim = moveIn(fields->dialogHeaderPart, HEADER_FROM, HEADER_SECONDS);
    awardBoxPartAnim = moveIn(fields->awardBoxPart, BOX_PART_FROM, PART_SECONDS);
    rightPanelPartAnim = moveIn(fields->rightPanelPart, RIGHT_PART_FROM, PART_SECONDS);
    initGodTraActivePanels();
    initBoxs();
    requestItemRenders();
}

void GodTravelPanel::onOpened() {
    const std::string text = data.toString();
    if (text.empty()) {
        locateSCPosition(-1);
        setSelectStep();
    } else {
        const std::vector<std::string> parts = split(text, '-');
        mSelectLevel = tryParseNumber<int>(parts[0]).value_or(mSelectLevel);
        if (parts.size() > 1) mSelectStep = tryParseNumber<int>(parts[1]).value_or(mSelectStep);
        locateSCPosition(mSelectLevel);
    }
    UpdateGodTravelPanel();
    hideNotInPanelModel();
    dialogHeaderAnim->PlayMoveAnimation();
    delayShowOtherPartTimer.setTimeout({this, [this] { playMoveIns(false); }}, DELAY_SHOW_OTHER_PART);
}

void GodTravelPanel::delaySetPosition() {
    setPosition(0, 0);
    updatePosTimer.setTimeout({this,
                               [this] {
                                   if (GodTravelActivePanel* shown = page(mSelectLevel))
                                       shown->refreshSelectEffectPos();
                               }},
                              DELAY_SELECT_EFFECT);
}

void GodTravelPanel::Close() {
    _ListAwardItem.clear();
    for (const auto& [level, built] : _DictActivePanels) {
        if (!built) continue;
        built->HideModel();
        built->HideRoleEffect();
        built->HideSelectEffect();
    }
    isFirstOpen = true;
    PanelOf::Close();
    Dispose();
}

void GodTravelPanel::onDisposed() {
    _delayTimer.clear();
    _DictTemp.clear();
    updatePosTimer.clear();
    delayShowOtherPartTimer.clear();
    for (const Ref<SigleUIAnimation>& animation : {dialogHeaderAnim, awardBoxPartAnim, rightPanelPartAnim}) {
        if (animation) animation->Dispose();
    }
    dialogHeaderAnim = awardBoxPartAnim = rightPanelPartAnim = nullptr;
    clearTexture(*fields->texBG);
    clearTexture(*fields->texNotActivePartLock);
    for (const auto& [level, built] : _DictActivePanels) {
        if (built) built->Dispose();
    }
    _DictActivePanels.clear();
    for (Ref<DuplicateBoxRender>& box : boxRenders) {
        if (box) box->Dispose();
        box = nullptr;
    }
    if (mTStarRender) mTStarRender->Dispose();
    mTStarRender = nullptr;
    _ListAwardItem.clear();
    mFightPowerRender = nullptr;
}

// The pages

int GodTravelPanel::maxPage() const {
    const int level = travel().level();
    return level < GODTRACEL_MAX_LEVEL ? level : level - 1;
}

GodTravelActivePanel* GodTravelPanel::page(int level) const {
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
    if (!text.empty()) mSelectLevel = tryParseNumber<int>(split(text, '-')[0]).value_or(mSelectLevel);
    _DictTemp.clear();
    for (int k = 1; k <= level; ++k) {
        const Ref<Node> clone = pattern->clone(fields->gridSC->node());
        clone->setName("activePart" + toText(k));
        clone->setLocalScale(Vec3(1));
        if (k == level || k == mSelectLevel) {
            _DictActivePanels[k] = buildPage(clone, k);
        } else {
            _DictActivePanels[k] = nullptr;
            _DictTemp[k] = clone;
        }
        AddUISprites(clone);
    }
    pattern->setActive(false);
    fields->notActivePart->setSiblingIndex(static_cast<int>(fields->gridSC->node()->children().size()) - 1);
    fields->notActivePart->setActive(level < GODTRACEL_MAX_LEVEL);
    fields->gridSC->Reposition();
    fields->scrollView->setEnabled(false);
    fields->btnPro->setEnabled(false);
    if (!_delayTimer.pending()) _delayTimer.setTimeout({this, &GodTravelPanel::onDelayTimer}, DELAY_BUILD);
}

void GodTravelPanel::onDelayTimer() {
    for (const auto& [level, clone] : _DictTemp) {
        if (_DictActivePanels.contains(level) && !_DictActivePanels[level]) {
            _DictActivePanels[level] = buildPage(clone, level);
        }
    }
    _DictTemp.clear();
    fields->scrollView->setEnabled(true);
    fields->btnPro->setEnabled(true);
}

void GodTravelPanel::addNewActivePart(int addCount) {
    const int keys = static_cast<int>(_DictActivePanels.size());
    if (keys > GODTRAVEL_MAXCOUNT) return;
    if (keys + addCount > GODTRAVEL_MAXCOUNT) fields->notActivePart->setActive(false);
    fields->gridSC->setEnabled(true);
    const Ref<Node> pattern = fields->activePart->node();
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
    if (level == -1) level = travel().level();
    mSelectLevel = level;
    _curPage = std::max(0, level - 1);
    const int pages = maxPage();
    fields->scrollView->SetDragAmount(pages > 0 ? static_cast<float>(_curPage) / static_cast<float>(pages) : 0, 0);
    _lastSCValueX = fields->scrollView->valueX;
}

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

bool GodTravelPanel::IsLevelOpen(int level) {
    const RowList& rows = GodTravelUtils::GetGodTraByLevel(level);
    if (rows.empty()) return true;
    if (MyJson::GetInt(rows.front(), "type") > travel().level()) return false;
    return heroLevel() >= MyJson::GetInt(rows.front(), "level");
}

// Refreshing

void GodTravelPanel::UpdateGodTravelPanel() {
    if (!isOpened) return;
    refreshLeftPanel();
    refreshRightPanel();
}

void GodTravelPanel::refreshLeftPanel() {
    refreshBubbleTips(0);
    if (travel().level() > static_cast<int>(_DictActivePanels.size())) addNewActivePart(1);
    if (GodTravelActivePanel* shown = page(mSelectLevel)) shown->Update(mSelectStep);
    refreshPreNext();
    refreshBoxs();
}

void GodTravelPanel::refreshPreNext() {
    const bool showPre = mSelectLevel != 1;
    fields->btnPro->node()->setActive(showPre);
    if (showPre) {
        bool claimable = false;
        for (int level = 1; level < mSelectLevel && !claimable; ++level)
            claimable = travel().CheckCurLevelBoxReward(level);
        btnPreRedPoint->setActive(claimable);
    }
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
    const int needed = rows.empty() ? 0 : MyJson::GetInt(rows.front(), "level");
    fields->txtNeedPlayerLevel->setText(formatText(GODTRAVEAL_STRINGS[4], needed));
}

void GodTravelPanel::refreshRightActivePanel() {
    if (!isOpened) return;
    const int step = mSelectStep, level = mSelectLevel;
    const int id = GodTravelLogic::GetGodTraLevelByLevStep(level, step);
    fields->txtStepTitle->setText(formatText(GODTRAVEAL_STRINGS[2], step, level));
    const Ref<GodTravelInfo> info = recordOf(GodTravelLogic::GetDuplicateID(level, step));
    const int star = info ? info->star : 0;
    mTStarRender->Update(star, false);
    const Ref<Row> row = GodTravelUtils::GetGodTraByID(id);
    mFightPowerRender->Update(MyJson::GetLong(row, "power"),
                              {this, [](const Ref<Node>& number, int width) {
                                   const Vec3 at = number->localPosition();
                                   number->setLocalPosition({-static_cast<float>(width) * 0.5f, at.y, 0});
                               }});
    const bool first = id > travel().godTravelLevel();
    fields->txtPassDesc->setText(std::string(GODTRAVEAL_STRINGS[first ? 18 : 19]));
    const std::string rewards = MyJson::GetString(row, first ? "first" : "param1");
    DuplicateAwards::fill(_ListAwardItem, rewards.empty() ? std::vector<std::string>{} : split(rewards, '|'));

    const int times = MyJson::GetInt(DuplicateUtils::GetDuplicateByType(MyJson::GetLong(row, "duplicate")), "times");
    const int used = info ? info->time : 0;
    fields->txtPassCount->setText(formatText(GODTRAVEAL_STRINGS[5], times - used, times));
    RefreshLeftTime(travel().leftTime);

    if (id > travel().godTravelLevel() + 1) {
        fields->btnChallenge->setEnabled(false);
        fields->imgBtnChallenge->setSpriteName(SPRITE_GRAY);
        isActiveBtnSweep(false);
    } else {
        fields->btnChallenge->setEnabled(true);
        const bool usable = used < times && travel().leftTime > 0;
        fields->imgBtnChallenge->setSpriteName(usable ? SPRITE_NORMAL : SPRITE_GRAY);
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

// Boxes

void GodTravelPanel::initBoxs() {
    const Ref<Node> first = fields->boxPanel->at("box1");
    const Callback<void(int, int)> handler{this, &GodTravelPanel::onCanOpenBoxClick};
    boxRenders[0] = make<DuplicateBoxRender>(first, 1, handler);
    for (int index = 2; index <= BOX_MAXCOUNT; ++index) {
        const Ref<Node> place = fields->boxPanel->at("box" + toText(index));
        const Ref<Node> clone = first->clone(fields->boxPanel);
        clone->setName("boxCell" + toText(index));
        clone->setLocalPosition(place->localPosition());
        clone->setLocalScale(Vec3(1));
        place->setActive(false);
        boxRenders[static_cast<size_t>(index - 1)] = make<DuplicateBoxRender>(clone, index, handler);
    }
}

void GodTravelPanel::refreshBoxs() {
    if (!isOpened) return;
    const int total = travel().GetLevelTotalStar(mSelectLevel);
    fields->txtTotalStar->setText("X" + toText(total));
    fields->starProgress->setValue(getStarProgressValue(total));
    for (int k = 1; k <= BOX_MAXCOUNT; ++k) {
        DuplicateBoxRender& box = *boxRenders[static_cast<size_t>(k - 1)];
        const int need = BOX_STAR_NUM[static_cast<size_t>(k - 1)];
        box.boxState = total < need                                   ? DuplicateBoxRender::BoxState::Lock
                       : travel().CheckBoxIsOpen(mSelectLevel, k - 1) ? DuplicateBoxRender::BoxState::HasOpen
                                                                      : DuplicateBoxRender::BoxState::CanOpen;
        box.star = need;
        box.virtualID = BoxItem(mSelectLevel, k - 1);
        box.Update(formatText(BOX_TEXT, need));
    }
}

float GodTravelPanel::getStarProgressValue(int total) {
    const auto stars = static_cast<float>(total);
    if (total <= BOX_STAR_NUM[0]) return 0.25f * stars / 12;
    if (total < BOX_STAR_NUM[1]) return 0.25f + 0.25f * (stars - 12) / 6;
    if (total < BOX_STAR_NUM[2]) return 0.5f + 0.25f * (stars - 18) / 6;
    return std::min(1.0f, 0.75f + 0.25f * (stars - 24) / 3);
}

void GodTravelPanel::onCanOpenBoxClick(int index, int virtualID) {
    travel().GodTravelOpenBox(mSelectLevel, index, virtualID);
}

// The right part's buttons

void GodTravelPanel::requestItemRenders() {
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
    mSelectStep = GODTRAVEL_MAXCOUNT;
    refreshRightActivePanel();
}

void GodTravelPanel::onGodManIconEnterClick(bool flag) {
    if (flag && fields->btnChallenge->enabled()) onBtnFightClick();
}

void GodTravelPanel::onBtnFightClick() {
    if (travel().leftTime < 1) return MessageLogic::ShowErrorMessage(std::string(GODTRAVEAL_STRINGS[17]));
    travel().Enter(GodTravelLogic::GetGodTraLevelByLevStep(mSelectLevel, mSelectStep));
}

void GodTravelPanel::onBtnSweepClick() {
    const Ref<Row> row =
        GodTravelUtils::GetGodTraByID(GodTravelLogic::GetGodTraLevelByLevStep(mSelectLevel, mSelectStep));
    if (!row) return MessageLogic::ShowErrorMessage(std::string(GODTRAVEAL_STRINGS[7]));
    const Ref<Row> dungeon = DuplicateUtils::GetDuplicateByType(MyJson::GetLong(row, "duplicate"));
    if (!dungeon) return MessageLogic::ShowErrorMessage(std::string(GODTRAVEAL_STRINGS[8]));
    if (travel().leftTime <= 0) return MessageLogic::ShowErrorMessage(std::string(GODTRAVEAL_STRINGS[17]));
    if (const Ref<ItemLogic> items = ItemLogic::instance;
        items && !items->CheckPackageCount(NEEDPACKAGE_COUNT, false, 1)) {
        return MessageLogic::ShowErrorMessage(formatText(GODTRAVEAL_STRINGS[9], NEEDPACKAGE_COUNT));
    }
    const int dungeonID = MyJson::GetInt(dungeon, "duplicateid");
    const Ref<GodTravelInfo> info = recordOf(dungeonID);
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
    const int allowed = MyJson::GetInt(row, "V" + toText(hero.vipLevel()));
    if (allowed == 0) return MessageLogic::ShowErrorMessage(std::string(STRING_GOD_TRAVEL_VIP_NOTICE));
    if (travel().BuyTiLiCount() >= allowed) {
        return MessageLogic::ShowErrorMessage(std::string(STRING_GOR_TRAVEL_TIMES_NOTIVE));
    }
    const auto price = static_cast<uint32_t>(GodTravelLogic::GODTRAVEL_ADD_WASTE_TIMES);
    const bool bound = hero.emoney2() >= price;
    if (!bound && hero.emoney() < price) {
        const Ref<EmoneyShortageDialog> shortage = EmoneyShortageDialog::Instance();
        shortage->onComfirmClickHandler = {this, &GodTravelPanel::onDialogCloseAll};
        return shortage->Open();
    }
    if (!isNeedShowMsgBox) return buy();
    const std::string question =
        formatText(STRING_ADD_CHALLENGE_NUMS, STRING_MONEY_TYPE[bound ? 0 : 1], allowed - travel().BuyTiLiCount());
    MessageBox3::instance()->Show2(question, Callback<void(bool)>{this, [this](bool again) {
                                                                      isNeedShowMsgBox = again;
                                                                      buy();
                                                                  }});
}

void GodTravelPanel::buy() {
    travel().GodTravelBuyTimes();
}

void GodTravelPanel::onDialogCloseAll() {
    DialogUtils::CloseDialog(GameFunID::CHALLENGE_HALL_DIALOG, true);
}

// Models

void GodTravelPanel::hideNotInPanelModel() {
    for (const auto& [level, built] : _DictActivePanels) {
        if (!built) continue;
        if (level == mSelectLevel) {
            if (!built->hasModel()) built->ShowModel();
            built->refreshSelectEffectPos();
        } else {
            built->HideModel();
            built->HideRoleEffect();
            built->HideSelectEffect();
        }
    }
}

void GodTravelPanel::onDynaChangeModelPos() {
    if (GodTravelActivePanel* shown = page(mSelectLevel)) {
        shown->refreshSelectEffectPos();
        shown->placeBoss();
    }
}

void GodTravelPanel::playMoveIns(bool header) {
    if (header && dialogHeaderAnim) dialogHeaderAnim->PlayMoveAnimation();
    if (awardBoxPartAnim) awardBoxPartAnim->PlayMoveAnimation();
    if (rightPanelPartAnim) rightPanelPartAnim->PlayMoveAnimation();
}

}  // namespace jade
