/*
 * Shows the camp choice window and passes one choice to CampChoiceLogic, from a click or from the
 * countdown. Three renders each turn a button number into a camp id and hand it back through a
 * callback. Clicks and the last tick meet in choiceCamp, which sends the id and then starts the
 * close. A flag tells the first close request from the one that really closes, and both timers
 * stop before the dialog goes.
 */
#include "meta/camps/camp_choice_tips.h"

#include "assets/sound/sound_mgr.h"
#include "assets/textures/texture_slot.h"
#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "meta/camps/camp_choice_logic.h"
#include "meta/camps/camp_choice_strings.h"
#include "scene/effects/effect.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/tween/tween.h"

namespace jade {
namespace {

/// The choice pictures lie under "uitexture/campChoice/".
constexpr auto TEXTURE_FOLDER = "campChoice/";
constexpr Vec3 EFFECT_ROTATION{0, 1, 0};

int choiceOf(int index) {
    if (index == 1) return CampChoiceLogic::CAMP_XIAN;
    if (index == 2) return CampChoiceLogic::CAMP_ANY;
    return CampChoiceLogic::CAMP_YAO;
}

}  // namespace

void CampChoiceRender::InitFields(const Ref<Node>& root) {
    bgTexture = root->get<TextureWidget>();
    btnChoice = root->find("btnChoice")->get<Button>();
}

// InitFields must have run: the button is used here without a test. The callback is stored before
// the click is connected, so a click finds it set.
void CampChoiceRender::SetData(int value, ChoiceCallback callback) {
    index = value;
    btnChoiceCallBack = std::move(callback);
    refreshData();
    btnChoice->onClick.connect(this, &CampChoiceRender::onBtnClickChoice);
}

void CampChoiceRender::refreshData() {
    // The index is -1 until SetData gives the render its number.
    if (index == -1 || !bgTexture) return;
    showTexture(*bgTexture, formatText("{0}{1}{2}", TEXTURE_FOLDER, CampChoiceStrings::CAMP_CHOICE_BTN_BG, index));
}

void CampChoiceRender::onBtnClickChoice() {
    if (index == -1 || !btnChoiceCallBack) return;
    btnChoiceCallBack(choiceOf(index));
}

void CampChoiceRender::Dispose() {
    if (bgTexture) clearTexture(*bgTexture);
    if (btnChoice) btnChoice->onClick.disconnectAll(this);
    // The callback points back at the window, so it is dropped with the render.
    btnChoiceCallBack = {};
}

void CampChoiceTips::init() {
    DialogBase::init();
    disposesOnClose = true;
}

void CampChoiceTips::onUIReady() {
    if (GameMain::GameDialogUI) displayObject->setParent(GameMain::GameDialogUI);
    initRenders();
    // The first tick comes a full second later, so the starting "60s" is written here.
    fields->txtChoiceTime->setText(formatText("{0}s", leftTime));
    // One countdown at a time: a second would take two seconds off at each tick.
    if (!timerID.pending()) timerID.setInterval({this, &CampChoiceTips::autoChooseCamp}, TICK_MS);
}

void CampChoiceTips::initRenders() {
    int index = 0;
    for (const Ref<Node>& object : fields->campChoiceRendersObj) {
        const Ref<CampChoiceRender> render = make<CampChoiceRender>();
        render->InitFields(object);
        // Numbers start at 1, as choiceOf and the picture names expect; the third button gets 3
        // and so sends camp 2.
        render->SetData(++index, {this, &CampChoiceTips::choiceCamp});
        campChoiceRenders.push_back(render);
    }
}

void CampChoiceTips::onOpened() {
    isNormalClose = false;
    if (GameMain::soundMgr) GameMain::soundMgr->Play(SOUND);
    initEffect();
    if (!delayTimerId.pending()) delayTimerId.setTimeout({this, &CampChoiceTips::delayDoLocalMove}, SLIDE_DELAY_MS);
}

void CampChoiceTips::initEffect() {
    const Ref<Effect> made = Effect::Request(CampChoiceStrings::OPEN_CAMPCHOOSE, false, false);
    // Without the effect the window still works; Dispose releases whatever the handle still holds.
    if (!made) return;
    made->isUI = true;
    made->setScale(1);
    made->setActive(true);
    made->setPosition(GetCamera3DPosition(made->position(), fields->effectRoot->position()));
    made->setRotation(EFFECT_ROTATION);
    made->doLoad();
    effect = made;
}

void CampChoiceTips::delayDoLocalMove() {
    tweenerLeft = Tween::move(fields->leftBg, leftBgEndPos, SLIDE_SECONDS);
    tweenerRight = Tween::move(fields->rightBg, rightBgEndPos, SLIDE_SECONDS);
}

void CampChoiceTips::delaySetPosition() {
    // Half the size left and up: 1000 by 600 goes to (-500, 300).
    setPosition(static_cast<float>(-(width / 2)), static_cast<float>(height / 2));
    displayObject->setLocalScale(Vec3(1));
    displayObject->setActive(true);
}

void CampChoiceTips::autoChooseCamp() {
    --leftTime;
    fields->txtChoiceTime->setText(formatText("{0}s", leftTime));
    // The sixtieth tick reaches 0 and sends the server's pick; closing then clears the timer, so
    // it is sent once.
    if (leftTime <= 0) choiceCamp(CampChoiceLogic::CAMP_ANY);
}

void CampChoiceTips::choiceCamp(int id) {
    if (CampChoiceLogic::instance) CampChoiceLogic::instance->ChoiceCamp(id);
    closeCampChoiceTips();
}

void CampChoiceTips::closeCampChoiceTips() {
    if (isNormalClose) return;  // a close already on its way
    // Set before CloseDialog, so that a Close arriving from it reaches DialogBase::Close instead
    // of starting over.
    isNormalClose = true;
    cleanTask();
    DialogUtils::CloseDialog(Ref<DialogBase>(this), true);
}

void CampChoiceTips::Close() {
    // Every close goes through the one path that closes the whole stack.
    if (!isNormalClose) return closeCampChoiceTips();
    DialogBase::Close();
}

void CampChoiceTips::cleanTask() {
    timerID.clear();
    delayTimerId.clear();
}

void CampChoiceTips::Dispose() {
    // Timers are cleared here too, for a disposal that did not come through closeCampChoiceTips.
    cleanTask();
    Effect::Release(effect.lock());
    for (const Ref<CampChoiceRender>& render : campChoiceRenders) render->Dispose();
    campChoiceRenders.clear();
    Tween::stop(tweenerLeft);
    Tween::stop(tweenerRight);
    DialogBase::Dispose();
}

}  // namespace jade
