/*
 * Runs the window that holds the daily and weekly pages and the four activity boxes. Opening gives
 * each box its score and number, opens the page of the wanted tab and draws the boxes from the
 * logic before asking for fresh box data. UpdateBoxAwardRenders works out each box's state from
 * the score and the taken flags, and the box then draws itself and decides what a click does.
 * Closing clears the box textures and closes both pages.
 */
#include "meta/rank_gods/quvardenbang_dialog.h"

#include "assets/textures/texture_slot.h"
#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "hud/notices/award_items_tip.h"
#include "items/logic/item_logic.h"
#include "meta/rank_gods/quvardenbang_const.h"
#include "meta/rank_gods/quvardenbang_logic.h"
#include "meta/rank_gods/quvardenbang_strings.h"
#include "meta/rank_gods/quvardenbang_utils.h"
#include "modes/challenges/expedition_tips.h"
#include "ui/controls/tabbar.h"
#include "ui/framework/dialog_header.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/input/pointer_listener.h"

namespace jade {
namespace {

// The first two children of the progress node are not boxes, so box k is child k + 2.
constexpr int FIRST_BOX_CHILD = 2;
/// Free bag slots that a box needs.
constexpr int BOX_SLOTS = 2;
constexpr auto LIGHT_TEXTURE = "kaifang_guang";
constexpr auto COLOR_LOCKED = "5d6b9f";
constexpr auto COLOR_CAN_OPEN = "ff8916";
constexpr auto COLOR_HAS_OPEN = "6bff1b";

}  // namespace

void QuvardenBoxAwardRender::InitFields(const Ref<Node>& root) {
    rootObject_ = root;
    imgLock_ = root->at("imgLock");
    imgCanOpen_ = root->at("imgCanOpen");
    imgHasOpen_ = root->at("imgHasOpen");
    boxLightBg_ = root->at<TextureWidget>("boxBg");
    txtBoxPoint_ = root->at<Label>("txtBoxLevel");
}

// Needs InitFields first, since it draws at once. The score is stored before UpdateState because
// the label shows it.
void QuvardenBoxAwardRender::SetData(int point, int boxIndex) {
    activePoint = point;
    index = boxIndex;
    showTexture(*boxLightBg_, LIGHT_TEXTURE, TEXTURE_TYPE::MAIN_UI_SKILL_ICON);
    UpdateState();
}

void QuvardenBoxAwardRender::setAllHide() {
    imgLock_->setActive(false);
    imgCanOpen_->setActive(false);
    imgHasOpen_->setActive(false);
    boxLightBg_->node()->setActive(false);
}

void QuvardenBoxAwardRender::UpdateState() {
    // Everything is hidden first, so each case below only switches on what belongs to its state.
    setAllHide();
    const auto label = [this](const char* color) {
        txtBoxPoint_->setText(formatText(QuvardenbangStrings::QUVAR_DEN_STRINGS[18], color, activePoint));
    };
    switch (boxState) {
        case STATE_CAN_OPEN:
            label(COLOR_CAN_OPEN);
            imgCanOpen_->setActive(true);
            boxLightBg_->node()->setActive(true);
            break;
        case STATE_HAS_OPEN:
            label(COLOR_HAS_OPEN);
            imgHasOpen_->setActive(true);
            break;
        default:
            label(COLOR_LOCKED);
            imgLock_->setActive(true);
            break;
    }
    PointerListener::of(rootObject_)->onClick.set(this, [this] { onClick(); });
}

void QuvardenBoxAwardRender::onClick() {
    // Boxes are numbered from 1 in this table, which is why onOpened passes k + 1.
    const std::vector<QuvardenBoxItem>& items = QuvardenbangConst::BOX_AWARD_DICT.at(index);
    // A locked or already opened box only previews its contents and sends nothing.
    if (boxState != STATE_CAN_OPEN) {
        std::vector<ExpeditionItem> preview;
        for (const QuvardenBoxItem& item : items) preview.push_back({item.item, item.amount});
        ExpeditionAwardItemTip::instance()->Show(std::move(preview));
        return;
    }
    // Without two free bag slots the click ends here, before the award is requested.
    if (!ItemLogic::instance->CheckPackageCount(BOX_SLOTS, true, ItemLogic::TIPS_ALWAYS)) return;
    QuvardenbangLogic::instance->AwardDailyBox(index);
    std::string text;
    for (const QuvardenBoxItem& item : items) {
        // Builds the tip's list as id*count with a bar after each item; box 1 gives
        // "95020011*2|95000004*5|".
        text += formatText("{0}*{1}|", static_cast<int32_t>(item.item), static_cast<int32_t>(item.amount));
    }
    AwardItemsTip::Instance()->Open(text, 0, {}, AwardItemsTip::TITLE_TYPE_AWARD);
}

void QuvardenBoxAwardRender::Reset() {
    clearTexture(*boxLightBg_);
}

void QuvardenbangDialog::init() {
    // The base runs first, so the settings below are the ones that remain.
    DialogBase::init();
    dialogType = DIALOG_TYPE::FULL_SCREEN;
    isNeedAtlas = true;
}

void QuvardenbangDialog::onUIReady() {
    tabLeft_ = make<Tabbar>(std::vector<Ref<Toggle>>{fields->togDaily, fields->togWeek}, 0);
    txtToggleDaily_ = fields->togDaily->node()->at<Label>("txtName");
    txtToggleWeek_ = fields->togWeek->node()->at<Label>("txtName");
    useHeader(fields->dialogHeader)->SetBtnQuestionActive(false);
    for (int k = 0; k < static_cast<int>(boxes_.size()); ++k) {
        boxes_.at(k) = make<QuvardenBoxAwardRender>();
        boxes_.at(k)->InitFields(fields->boxAwardProgress->child(k + FIRST_BOX_CHILD));
    }
    tabLeft_->selectHandler = {this, &QuvardenbangDialog::onSelectTabLeft};
}

void QuvardenbangDialog::onOpened() {
    for (int k = 0; k < static_cast<int>(boxes_.size()); ++k) {
        // Scores have to be in place before UpdateBoxAwardRenders compares the hero's activity
        // with them.
        boxes_.at(k)->SetData(QuvardenbangConst::BOX_AWARD_POINTS.at(k), k + 1);
    }
    // One dialog serves several function ids; any id other than the weekly one starts on the daily
    // tab.
    const Ref<Toggle> wanted = funID == GameFunID::QUVAR_DEN_WEEK ? fields->togWeek : fields->togDaily;
    // The bar reports only a change, so the page of a tab that is on already is opened here.
    if (wanted->value()) {
        onSelectTabLeft(wanted);
    } else {
        tabLeft_->SetSelectedItem(wanted);
    }
    // Draws what the logic already knows, so the boxes are not blank while the query is under way.
    UpdateBoxAwardRenders();
    QuvardenbangLogic::instance->QueryDailyBox();
    CheckDailyNotify();
}

void QuvardenbangDialog::onSelectTabLeft(const Ref<Toggle>& toggle) {
    using QuvardenbangStrings::TOGGLE_LEFT_NAME;
    const bool isDaily = toggle == fields->togDaily;
    if (!isDaily && toggle != fields->togWeek) return;
    if (isDaily) {
        // Passes the window's open argument on, which lets a caller choose the tab inside the
        // daily page.
        DialogUtils::OpenPanel(GameFunID::QUVAR_DEN_DAILY, fields->frontPanel, this, data);
    } else {
        DialogUtils::OpenPanel(GameFunID::QUVAR_DEN_WEEK, fields->frontPanel, this);
        // The argument is dropped once the weekly page opens, so that coming back to the daily
        // page does not force its starting tab again.
        data = Value();
    }
    QuvardenbangUtils::changeTogLabelColor(*txtToggleDaily_, TOGGLE_LEFT_NAME[0], isDaily);
    QuvardenbangUtils::changeTogLabelColor(*txtToggleWeek_, TOGGLE_LEFT_NAME[1], !isDaily);
}

void QuvardenbangDialog::UpdateBoxAwardRenders() {
    const QuvardenbangLogic& logic = *QuvardenbangLogic::instance;
    activeValue = logic.activeValue;
    for (size_t k = 0; k < boxes_.size(); ++k) {
        QuvardenBoxAwardRender& box = *boxes_.at(k);
        // Later tests override earlier ones, so a taken box stays opened although its score is
        // reached. With an activity of 130 and box 1 taken, box 1 is opened, boxes 2 and 3 can be
        // opened, and box 4, at 180, is locked.
        box.boxState = QuvardenBoxAwardRender::STATE_LOCKED;
        if (activeValue >= box.activePoint) box.boxState = QuvardenBoxAwardRender::STATE_CAN_OPEN;
        if (logic.boxAwardStates.at(k)) box.boxState = QuvardenBoxAwardRender::STATE_HAS_OPEN;
        box.UpdateState();
    }
    // The conversion to float keeps the fraction: 120 of 200 gives 0.6, where integer division
    // would give 0. The last box opens at 180, before the bar is full.
    fields->boxAwardSlider->setValue(static_cast<float>(activeValue) /
                                     static_cast<float>(QuvardenbangConst::MAX_SLIDER_VALUE));
    fields->txtActiveCount->setText(std::to_string(activeValue));
}

void QuvardenbangDialog::CheckDailyNotify() {
    fields->dailyNotice->setActive(QuvardenbangLogic::instance->notifyTwo);
}

void QuvardenbangDialog::onClosed() {
    // Clears the light texture that SetData shows; the next opening calls SetData again and brings
    // it back.
    for (const Ref<QuvardenBoxAwardRender>& box : boxes_) box->Reset();
    // Those still on their way too, which would open after the window.
    for (const int page : {GameFunID::QUVAR_DEN_DAILY, GameFunID::QUVAR_DEN_WEEK}) {
        if (const Ref<CoreUI> panel = UIMgr::GetPanel(page)) panel->Close();
    }
}

}  // namespace jade
