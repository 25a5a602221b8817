/*
 * Runs the role creation screen: it picks a profession, fills in a name and passes both on to the
 * creation logic. A choice of tab slides the controls out, tells the stage to show the new figure,
 * and starts a timer that brings the controls back once the entrance has had its time. Two overlay
 * effects mark the chosen tab and the create button; they are hidden during the slide and placed
 * again afterwards. `onUIReady` has to come before `onOpened`, since the first choice needs the
 * tab bar and the sliders it sets up.
 */
#include "startup/create_role/create_role_dialog.h"

#include "assets/data/profession.h"
#include "assets/sound/sound_mgr.h"
#include "assets/textures/texture_slot.h"
#include "core/constants/game_fun_id.h"
#include "core/constants/system_const.h"
#include "core/numbers.h"
#include "net/tcp_processor.h"
#include "scene/effects/effect.h"
#include "startup/create_role/create_role_assets.h"
#include "startup/create_role/create_role_logic.h"
#include "startup/create_role/create_role_stage.h"
#include "startup/create_role/create_role_utils.h"
#include "startup/telemetry/report_player_action_point_utils.h"
#include "ui/controls/sigle_ui_animation.h"
#include "ui/controls/tabbar.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/input/hit_area.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/texture_widget.h"

namespace jade {
namespace {

using namespace ReportPlayerActionPointUtils;

/// Degrees for each pixel of a drag.
constexpr float ROTATE_SPEED = -0.5f;
constexpr float SELECTION_EFFECT_SCALE = 1.6f;
constexpr float NAME_INPUT_TRAVEL = 570;
constexpr float QUICK_SLIDE_SECONDS = 0.1f;
constexpr float SLOW_SLIDE_SECONDS = 0.2f;
/// Long enough for the dialog to have taken its place.
constexpr int EFFECT_PLACING_DELAY_MS = 30;

// The effect starts to load at once but stays inactive until `showOver` has given it a place.
Ref<Effect> requestOverlay(const std::string& name, float scale) {
    const Ref<Effect> effect = Effect::Request(name);
    effect->isUI = effect->isCoverUI = true;
    effect->setActive(false);
    effect->setScale(scale);
    effect->doLoad();
    return effect;
}

// The place is worked out once, at this call. The effect does not follow the widget, so call this
// when the widget has come to rest.
void showOver(const Handle<Effect>& effect, const Node& widget) {
    if (!effect) return;
    effect->setPosition(CoreUI::GetCamera3DPosition(effect->position(), widget.position()));
    effect->setActive(true);
}

}  // namespace

// The element's position at this moment becomes its place on screen, so a slider must be made
// before anything has moved the element. An element at x 100 with an offset of -300 hides at x
// -200.
CreateRoleDialog::Slider::Slider(const Ref<Node>& element, float hiddenOffset)
    : node(element),
      shown(element->localPosition()),
      hidden(shown + Vec3(hiddenOffset, 0, 0)),
      mover(make<SigleUIAnimation>(element)) {
    // The hit area, if the element has one, goes to the mover along with the node.
    if (const Ref<HitArea> area = element->get<HitArea>()) mover->boxColliders = {area};
}

void CreateRoleDialog::Slider::moveTo(Vec3 position, float seconds, Action onArrived) {
    mover->endPos = position;
    mover->duration = seconds;
    // This is set on every call, so a later move without a callback also drops the one before. A
    // create button sent away in mid-slide thus does not light its effect on arriving at the
    // hidden place.
    mover->moveCompleteCallBack = std::move(onArrived);
    mover->PlayMoveAnimation();
}

void CreateRoleDialog::init() {
    DialogBase::init();
    dialogType = DIALOG_TYPE::SHOW_SCENE;
    originalFunID = GameFunID::CREATE_ROLE;
    isNeedAtlas = true;
    isNeedPlaySound = false;
    disposesOnClose = true;
}

void CreateRoleDialog::onUIReady() {
    for (const Ref<TextureWidget>& picture : displayObject->getAllInChildren<TextureWidget>()) {
        // Pictures without a texture name are left as they are; a name "bg" would load
        // "createRole/bg".
        if (!picture->textureName.empty()) showTexture(*picture, "createRole/" + picture->textureName);
    }
    fields->btnBackLogin->onClick.connect(this, &CreateRoleDialog::onBackLoginDiaolog);
    fields->btnCreate->onClick.connect(this, &CreateRoleDialog::onCreateRole);
    fields->btnRandomName->onClick.connect(this, &CreateRoleDialog::onRandomName);
    PointerListener::of(fields->dragModelBg)->onDrag.connect(this, &CreateRoleDialog::onDragModel);
    professionList_ = make<Tabbar>(fields->profBtns);
    // The handler must be in place before `onOpened` selects a tab, because that selection is what
    // starts the stage.
    professionList_->selectHandler = {this, &CreateRoleDialog::onSelectProfession};
    initUIPos();
}

// Negative offsets hide the list and its tabs on one side, positive ones the name, button and
// description on the other. For a list 200 wide, the background hides at -200 and the tabs at
// -400. The button shares the description's width, so the two travel equally far.
void CreateRoleDialog::initUIPos() {
    const auto listWidth = static_cast<float>(fields->professionListBg->width());
    const auto descriptionWidth = static_cast<float>(fields->professionDescPart->width());
    listBackground_ = {fields->professionListBg->node(), -listWidth};
    tabs_ = {fields->tabListContainer, -2 * listWidth};
    nameInput_ = {fields->inputPlayerName->node(), NAME_INPUT_TRAVEL};
    createButton_ = {fields->btnCreate->node(), descriptionWidth};
    description_ = {fields->professionDescPart->node(), descriptionWidth};
}

void CreateRoleDialog::onOpened() {
    DialogUtils::ClosePanel(GameFunID::LOADING);
    // The stage has to exist before a tab is selected below, as `onSelectProfession` calls it
    // without a check.
    stage_ = make<CreateRoleStage>();
    createBtnEffect_ = requestOverlay(CreateRoleAssets::CREATE_BTN_EFFECT, 1);
    selectRoleBtnEffect_ = requestOverlay(CreateRoleAssets::SELECT_ROLE_BTN_EFFECT_RID, SELECTION_EFFECT_SCALE);
    const int first = MathUtils::RandInt(Profession::COUNT);
    professionList_->SetSelectedIndex(first);
    // The tab bar has made the choice already; this only reports it a second time, which the action points count on.
    onSelectProfession(fields->profBtns.at(first));
    after(EFFECT_PLACING_DELAY_MS, &CreateRoleDialog::showCreateBtnEffect);
    after(EFFECT_PLACING_DELAY_MS, &CreateRoleDialog::showSelectionEffect);
}

void CreateRoleDialog::onDisposed() {
    GameMain::soundMgr->StopAndDisposAllSounds();
    for (const Slider* slider : {&listBackground_, &tabs_, &nameInput_, &createButton_, &description_}) {
        slider->mover->Dispose();
    }
    Effect::Release(selectRoleBtnEffect_);
    Effect::Release(createBtnEffect_);
    professionList_->Dispose();
    // The stage is made in `onOpened`, so a dialog disposed of before that has none.
    if (stage_) stage_->Dispose();
}

// Professions count from 1 and tabs from 0: the third tab has index 2 and stands for profession 3.
// The report comes before the test for a repeated choice, so tapping the current tab is reported
// too but changes nothing else.
void CreateRoleDialog::onSelectProfession(const Ref<Toggle>& tab) {
    ReportPlayerActionPoint(PLAYER_ACTION_POINT__SELECT_ROLE);
    const auto& tabs = fields->profBtns;
    const auto index = static_cast<size_t>(std::find(tabs.begin(), tabs.end(), tab) - tabs.begin());
    const auto profession = static_cast<uint32_t>(index + 1);
    if (profession == selectProfID_) return;
    // The old value is 0 on the first choice, and then the controls stay where they are, with
    // nothing to slide away from.
    if (std::exchange(selectProfID_, profession) != 0) playHideUIAnimation();
    startAnimTimer_.setTimeout({this, &CreateRoleDialog::onPlayStartAnimation},
                               SystemConst::DELAY_PLAY_TIMES.at(static_cast<int>(profession)));

    // A new profession replaces whatever stands in the name field, including a name the player
    // typed.
    drawName();
    for (size_t i = 0; i < fields->profNames.size(); ++i) fields->profNames[i]->setActive(i == index);
    stage_->show(profession);
}

// The targets are fixed places, not distances, so hiding controls that are already hidden or still
// on the move ends in the same spot.
void CreateRoleDialog::playHideUIAnimation() {
    for (const Handle<Effect>& effect : {selectRoleBtnEffect_, createBtnEffect_}) {
        if (effect) effect->setActive(false);
    }
    for (Slider* slider : {&listBackground_, &tabs_, &nameInput_, &createButton_, &description_}) {
        slider->moveTo(slider->hidden, QUICK_SLIDE_SECONDS);
    }
}

void CreateRoleDialog::onPlayStartAnimation() {
    // The tabs jump into place instead of sliding, so the selection effect placed below finds the
    // icon where it will stay. The create button does slide, and its effect waits for the arrival.
    tabs_.node->setLocalPosition(tabs_.shown);
    listBackground_.moveTo(listBackground_.shown, QUICK_SLIDE_SECONDS);
    showSelectionEffect();
    nameInput_.moveTo(nameInput_.shown, SLOW_SLIDE_SECONDS);
    description_.moveTo(description_.shown, SLOW_SLIDE_SECONDS);
    createButton_.moveTo(createButton_.shown, SLOW_SLIDE_SECONDS, {this, &CreateRoleDialog::showCreateBtnEffect});
}

// Needs a chosen profession: with 0 the unsigned subtraction would wrap round to a huge index. The
// callers run after the first choice has been made.
void CreateRoleDialog::showSelectionEffect() {
    showOver(selectRoleBtnEffect_, *fields->profBtns.at(selectProfID_ - 1)->node()->at("icon"));
}

void CreateRoleDialog::showCreateBtnEffect() {
    showOver(createBtnEffect_, *fields->btnCreatePos);
}

void CreateRoleDialog::drawName() {
    fields->inputPlayerName->setValue(CreateRoleUtils::getRandomNameBy(static_cast<int>(selectProfID_)));
}

void CreateRoleDialog::onRandomName() {
    ReportPlayerActionPoint(PLAYER_ACTION_POINT__RANDOM_ROLE_NAME);
    drawName();
}

// The text goes over as typed. `CreateRoleLogic` trims and checks it, and shows the message if it
// is refused.
void CreateRoleDialog::onCreateRole() {
    CreateRoleLogic::instance->CreateRole(fields->inputPlayerName->value(), static_cast<int>(selectProfID_));
}

void CreateRoleDialog::onBackLoginDiaolog() {
    // A refused name leaves open the connection that carried it, to the server of that try. The next 进入游戏 may
    // choose another server, whose role would otherwise be made over it, on the old one; no hero plays on it yet.
    TCPProcessor::CreateTCPProcessor();
    DialogUtils::OpenPanel(GameFunID::LOADING);
    back();
    DialogUtils::OpenDialog(GameFunID::LOGIN);
}

// Only the sideways part of the drag counts: 100 pixels to the right turn the figure by -50
// degrees.
void CreateRoleDialog::onDragModel(Vec2 delta) {
    stage_->turn(ROTATE_SPEED * delta.x);
}

}  // namespace jade
