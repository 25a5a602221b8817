/*
 * Runs the frame of the pet tab: which sub-panel is open, and the captions, locks, essence and red
 * points around it. Opening moves the UI 3D camera, lays the locks and picks a page from the open
 * data. Page changes then go through onSelectedTab, which closes the other sub-panels before it
 * opens its own. Sub-panels are held by handles that are locked at each use and count only while
 * the panel is open, so a reply for a closed page is dropped. Close puts the camera back, closes
 * the sub-panels and returns the model to its pool.
 */
#include "growth/pets/pet_dialog.h"

#include "assets/data/my_json.h"
#include "assets/sound/sound_mgr.h"
#include "core/constants/game_fun_id.h"
#include "core/game_main.h"
#include "core/text/string_utils.h"
#include "core/text/text.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "growth/god_weapons/god_weapon_dialog.h"
#include "growth/pets/pet_infomation_panel.h"
#include "growth/pets/pet_logic.h"
#include "growth/pets/pet_strings.h"
#include "growth/pets/pet_utils.h"
#include "hud/gate/distribute_logic.h"
#include "meta/profile/profile_overview_tips.h"
#include "meta/profile/profile_strings.h"
#include "net/messages/msg_utils.h"
#include "scene/entity.h"
#include "social/messages/message_logic.h"
#include "ui/controls/star_cell.h"
#include "ui/controls/tabbar.h"
#include "ui/framework/dialog_utils.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/controls/button.h"
#include "widgets/controls/toggle.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/label.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

using namespace GameFunID;
using PetStrings::MESSAGE_TIP_STRINGS;
using PetStrings::TOGGLE_TOP_NAME;

// The opening tag colours the text up to [-], and {0} takes the caption from TOGGLE_TOP_NAME.
constexpr auto CAPTION_SELECTED = "[e1eaf1]{0}[-]";
constexpr auto CAPTION_UNSELECTED = "[6486b5]{0}[-]";
constexpr Vec2 TAB_POSITION{180, 0};
constexpr uint32_t ESSENCE_MEASUREMENT = 100000000;
// Index into PROFILE_PANEL_STRINGS, so it must follow any reordering of that table.
constexpr int OVERVIEW_TITLE = 11;

PetLogic* petLogic() {
    return PetLogic::instance.get();
}

PlayerInfo* hero() {
    return GameMain::playerInfo.get();
}

// Also false while there is no hero yet, so the locks stay on in that case.
bool hasPets() {
    return hero() && !hero()->petsByID.empty();
}

// Gives null both for a panel that is gone and for one that still exists but is closed, so callers
// need a single test.
template <class T>
Ref<T> opened(const Handle<T>& panel) {
    const Ref<T> shown = panel.lock();
    return shown && shown->isOpened ? shown : nullptr;
}

}  // namespace

Ref<PetDialog> PetDialog::opened() {
    return UIMgr::GetOpenedUI<PetDialog>(PET_PANEL);
}

Ref<PetInfomationPanel> PetDialog::infoPanel() const {
    // The qualified name is needed: inside the class, a bare `opened` would find the static
    // PetDialog::opened and hide the template above.
    return ::jade::opened(mPetInfoPanel);
}

Ref<PetSubPanel> PetDialog::awakePanel() const {
    return ::jade::opened(mPetAwakePanel);
}

Ref<PetSubPanel> PetDialog::talentPanel() const {
    return ::jade::opened(mPetTalentPanel);
}

// Life

void PetDialog::init() {
    isNeedAtlas = true;
    // The hook captures no dialog and asks for the open one at each call, so it may outlive this
    // object. It gives no position while the tab is closed.
    StarCell::petPanelPosition = unowned([](Vec3 positionRole, Vec3 positionUI) -> std::optional<Vec3> {
        if (!opened()) return std::nullopt;
        return GetCamera3DPositionNew(positionRole, positionUI);
    });
    // Taken before onOpened first moves the camera. The stored position is static and written
    // once; taking it again while the tab holds the camera would make the tab's own depth the
    // place to return to.
    if (!_hasOriUI3DCamera && GameMain::ui3DCamera) {
        _oriUI3DCameraVec = GameMain::ui3DCamera->node()->localPosition();
        _hasOriUI3DCamera = true;
    }
}

void PetDialog::beforeUIReady() {
    isNeedDelayOpen = false;
}

void PetDialog::onUIReady() {
    PointerListener::of(fields->dragModelPart)->onDrag.connect(this, &PetDialog::onDragModel);
    txtUpLevelTog = fields->togUpLevel->node()->getInChildren<Label>();
    txtAwakeTog = fields->togAwake->node()->getInChildren<Label>();
    txtTalentTog = fields->togTalent->node()->getInChildren<Label>();
    modelPos = fields->ModelPos->position();
    mTopTabbar = make<Tabbar>(std::vector<Ref<Toggle>>{fields->togUpLevel, fields->togAwake, fields->togTalent}, 0);
    mTopTabbar->selectHandler = {this, &PetDialog::onSelectedTab};
    for (const Ref<Toggle>& toggle : mTopTabbar->tabButtons()) toggle->setStartsActive(false);
    PointerListener::of(fields->goCheckAwake)->onClick.connect(this, &PetDialog::onCheckAwakeClick);
    PointerListener::of(fields->goCheckTalent)->onClick.connect(this, &PetDialog::onCheckTalentClick);
    fields->btnOverview->onClick.connect(this, &PetDialog::showSelfOverviewTip);
    goRedPointUpLevel = fields->togUpLevel->node()->findDescendant("redPoint");
    goRedPointAwake = fields->togAwake->node()->findDescendant("redPoint");
    goRedPointTalent = fields->togTalent->node()->findDescendant("redPoint");
}

void PetDialog::delaySetPosition() {
    // The model is placed from the anchor's world position, and the anchor moves with the window,
    // so the model has to be placed again after the move.
    setPosition(TAB_POSITION.x, TAB_POSITION.y);
    ResetPetModelPos();
}

void PetDialog::onOpened() {
    SetUI3DCameraZ(true);
    refreshLocks();
    UpdatePetDialog();
    // The handler ignores whose attributes changed and which ones, and simply reads the hero's
    // essence again.
    listenWhileOpen(PlayerEvents::PLAYER_ATTRIBUTE_CHANGE_FROM_SERVER,
                    [this](uint64_t, const AttributeChanges&) { onAttributeChanged(); });
    // The listener reports later changes only, so the first value is drawn by hand.
    onAttributeChanged();
}

void PetDialog::Close() {
    SetUI3DCameraZ(false);
    closeSubPanels(true, true, true);
    HideModel();
    // Otherwise the next opening would select the same pet again, since onSelectedTab reads this
    // value without clearing it.
    if (PetLogic* logic = petLogic()) logic->toActivePetType = 0;
    PanelOf<PetPanelFields>::Close();
}

// A true flag closes that sub-panel if it is open. onSelectedTab passes false for the page it is
// about to show, so that a page already open is not closed first.
void PetDialog::closeSubPanels(bool info, bool awake, bool talent) {
    if (const Ref<PetSubPanel> panel = talentPanel(); panel && talent) panel->Close();
    if (const Ref<PetInfomationPanel> panel = infoPanel(); panel && info) panel->Close();
    if (const Ref<PetSubPanel> panel = awakePanel(); panel && awake) panel->Close();
}

// The sub-panels

void PetDialog::UpdatePetDialog() {
    UpdatePanelRedPoints();
    const ValueList given = data.isList() ? data.asList() : ValueList{};
    // The open data is a list of page and pet type, both optional. With {PET_PANEL, 111} the
    // up-level toggle is chosen and selectTargetID becomes 111, which onSelectedTab hands to the
    // info panel and clears. Without a list, or with an unknown page, the up-level page opens.
    const int which = given.empty() ? PET_PANEL : static_cast<int>(given[0].asInteger());
    if (given.size() >= 2) selectTargetID = static_cast<int32_t>(given[1].asInteger());
    const Ref<Toggle> chosen = which == PET_AWARK_PANEL    ? fields->togAwake.get()
                               : which == PET_TALENT_PANEL ? fields->togTalent.get()
                                                           : fields->togUpLevel.get();
    // A toggle that is on already reports nothing, so the sub-panel is opened directly.
    chosen->value() ? onSelectedTab(chosen) : mTopTabbar->SetSelectedItem(chosen);
}

void PetDialog::onSelectedTab(const Ref<Toggle>& toggle) {
    if (!toggle || !fields) return;
    PetLogic* logic = petLogic();
    if (toggle == fields->togUpLevel.get()) {
        closeSubPanels(false, true, true);
        ShowModel();
        Value param;
        // A requested pet wins over the one waiting to be activated. It is cleared at once, so
        // coming back to this page later does not jump to it again.
        if (selectTargetID != 0) {
            param = Value(selectTargetID);
            selectTargetID = 0;
        } else if (logic && logic->toActivePetType != 0) {
            param = Value(logic->toActivePetType);
        }
        DialogUtils::OpenPanel(PET_INFOMATION_PANEL, displayObject, this, param);
        // Looked up after OpenPanel, because the handle must point at the panel that the call has
        // just opened.
        mPetInfoPanel = UIMgr::GetPanelByType<PetInfomationPanel>(PET_INFOMATION_PANEL);
    } else if (toggle == fields->togAwake.get()) {
        // Awakening needs a pet. Nothing has been closed or opened yet at this point; selecting
        // the first toggle brings this handler round again, and that run opens the page and sets
        // the captions.
        if (!hasPets()) {
            MessageLogic::ShowErrorMessage(MESSAGE_TIP_STRINGS[3]);
            return mTopTabbar->SetSelectedItem(fields->togUpLevel);
        }
        closeSubPanels(true, false, true);
        ShowModel();
        DialogUtils::OpenPanel(PET_AWARK_PANEL, displayObject, this);
        mPetAwakePanel = UIMgr::GetPanelByType<PetSubPanel>(PET_AWARK_PANEL);
    } else if (toggle == fields->togTalent.get()) {
        closeSubPanels(true, true, false);
        // The talent page shows no model, so it goes back to the pool. ShowModel on the other
        // pages then does nothing until ChangePet requests a new one.
        HideModel();
        DialogUtils::OpenPanel(PET_TALENT_PANEL, displayObject, this);
        mPetTalentPanel = UIMgr::GetPanelByType<PetSubPanel>(PET_TALENT_PANEL);
    } else {
        return;
    }
    setCaptions(toggle);
    // The page that a window opened over the god weapons' comes back to.
    if (const Ref<GodWeaponDialog> host = GodWeaponDialog::opened()) {
        host->funID = toggle == fields->togAwake.get()    ? PET_AWARK_PANEL
                      : toggle == fields->togTalent.get() ? PET_TALENT_PANEL
                                                          : PET_PANEL;
    }
    // Dragging and the overview button belong to the pages with a model.
    const bool showsModel = toggle != fields->togTalent.get();
    fields->dragModelPart->setActive(showsModel);
    fields->btnOverview->node()->setActive(showsModel);
}

void PetDialog::setCaptions(const Ref<Toggle>& selected) {
    // The order must match TOGGLE_TOP_NAME, because the same index picks the label and its text.
    const std::array<std::pair<Ref<Label>, Ref<Toggle>>, 3> captions{
        {{txtUpLevelTog, fields->togUpLevel}, {txtAwakeTog, fields->togAwake}, {txtTalentTog, fields->togTalent}}};
    for (size_t i = 0; i < captions.size(); ++i) {
        const auto& [label, toggle] = captions[i];
        if (label)
            label->setText(formatText(toggle == selected ? CAPTION_SELECTED : CAPTION_UNSELECTED, TOGGLE_TOP_NAME[i]));
    }
}

// The locks

void PetDialog::refreshLocks() {
    const std::array<std::tuple<int, Ref<Toggle>, Ref<Node>>, 2> locks{
        {{PET_AWARK_PANEL, fields->togAwake, fields->goCheckAwake},
         {PET_TALENT_PANEL, fields->togTalent, fields->goCheckTalent}}};
    // A tab that may not be viewed loses both its toggle and its lock. A viewable one keeps its
    // lock while its function is closed or the hero has no pet, so an open function with an empty
    // pet list is still locked.
    for (const auto& [funID, toggle, lock] : locks) {
        const bool shown = DistributeLogic::IsView(funID);
        toggle->node()->setActive(shown);
        lock->setActive(shown && (!DistributeLogic::IsOpen(funID) || !hasPets()));
    }
}

void PetDialog::onCheckAwakeClick() {
    // Reached by a click on the lock, not on the toggle. The gate is asked first, and owning a pet
    // second.
    if (DistributeLogic::IsOpen(PET_AWARK_PANEL, true)) unlockOrRefuse(fields->togAwake, MESSAGE_TIP_STRINGS[16]);
}

void PetDialog::onCheckTalentClick() {
    if (DistributeLogic::IsOpen(PET_TALENT_PANEL, true)) unlockOrRefuse(fields->togTalent, MESSAGE_TIP_STRINGS[17]);
}

/// The locks were laid at the opening; the hero may have reached the tab's level behind the window since.
void PetDialog::unlockOrRefuse(const Ref<Toggle>& toggle, const char* refusal) {
    if (!hasPets()) return MessageLogic::ShowErrorMessage(refusal);
    // The locks are laid again before the page is selected, so that the lock does not stay over a
    // toggle whose page is open.
    refreshLocks();
    mTopTabbar->SetSelectedItem(toggle);
}

// The UI 3D camera

void PetDialog::SetUI3DCameraZ(bool isPetDialog) {
    if (!GameMain::ui3DCamera) return;
    const Ref<Node> camera = GameMain::ui3DCamera->node();
    // Covers the case where the camera did not exist yet when init ran. It must come before the
    // move below, which changes the depth alone and keeps x and y.
    if (!_hasOriUI3DCamera) {
        _oriUI3DCameraVec = camera->localPosition();
        _hasOriUI3DCamera = true;
    }
    camera->setLocalPosition(isPetDialog ? Vec3(_oriUI3DCameraVec.x, _oriUI3DCameraVec.y, UI3D_CAMERA_Z)
                                         : _oriUI3DCameraVec);
}

// Measures with the camera at its remembered place: the depth of positionRole is read there, and
// the screen point of positionUI is turned back into a world point at that depth. The camera ends
// at the tab's depth wherever it stood before, so this suits calls made while the tab is open; the
// StarCell hook checks that first.
Vec3 PetDialog::GetCamera3DPositionNew(Vec3 positionRole, Vec3 positionUI) {
    SetUI3DCameraZ(false);
    const float depth = GameMain::ui3DCamera->worldToScreen(positionRole).z;
    const Vec2 onScreen = GameMain::uiCamera->worldToScreen(positionUI);
    const Vec3 point = GameMain::ui3DCamera->screenToWorld({onScreen, depth});
    SetUI3DCameraZ(true);
    return point;
}

// The essence and the overview

void PetDialog::onAttributeChanged() {
    if (!isOpened || !hero()) return;
    fields->txtEssence->setText(
        StringsCommonUtils::DigitToReferedMeasurement(hero()->essence(), ESSENCE_MEASUREMENT, 1));
}

void PetDialog::showSelfOverviewTip() {
    PetLogic* logic = petLogic();
    if (!logic) return;
    ActivationMap owned;
    // Builds a map from pet name to owned or not. Unlisted rows are left out, and where several
    // rows share a name the first listed one decides. Without a hero, each name counts as not
    // owned.
    for (const Ref<Row>& row : PetUtils::GetPetTypeDatas()) {
        const std::string name = MyJson::GetString(row, "name");
        if (!PetUtils::IsListed(row) || owned.find(name) != owned.end()) continue;
        owned[name] = hero() && hero()->GetPetInfoByType(MyJson::GetInt(row, "id"));
    }
    ProfileCommonOverviewTip::Instance()->Open(std::string(ProfileStrings::PROFILE_PANEL_STRINGS[OVERVIEW_TITLE]),
                                               logic->GetAllAttribute(), std::move(owned));
}

// Replies

void PetDialog::OnActivePet(int32_t petType) {
    // The other replies need no such check, as they go through a sub-panel that is null when
    // closed. This one touches the toggles itself through refreshLocks.
    if (!isOpened || !fields) return;
    // A pet now exists; the locks follow the gate as at the opening, so a closed function stays locked.
    refreshLocks();
    // The locks above are refreshed whichever page is open, but the reply itself reaches the info
    // panel alone.
    if (const Ref<PetInfomationPanel> panel = infoPanel()) panel->OnActivePet(petType);
}

void PetDialog::OnUpStar(int32_t petType) {
    if (const Ref<PetInfomationPanel> panel = infoPanel()) panel->OnUpStar(petType);
}

void PetDialog::OnFight(int32_t petType) {
    if (const Ref<PetInfomationPanel> panel = infoPanel()) panel->OnFight(petType);
}

void PetDialog::OnFeedPill(int32_t petType) {
    if (const Ref<PetInfomationPanel> panel = infoPanel()) panel->OnFeedPill(petType);
}

void PetDialog::onPetMagicInfo(int32_t petType) {
    if (const Ref<PetInfomationPanel> panel = infoPanel()) panel->onPetMagicInfo(petType);
}

void PetDialog::OnAwake(int32_t petType) {
    if (const Ref<PetSubPanel> panel = awakePanel()) panel->OnAwake(petType);
}

void PetDialog::OnBreach(int32_t petType) {
    if (const Ref<PetSubPanel> panel = awakePanel()) panel->OnBreach(petType);
}

void PetDialog::OnUpTalentLevel(int32_t talentType) {
    if (const Ref<PetSubPanel> panel = talentPanel()) panel->OnUpTalentLevel(talentType);
}

void PetDialog::UpdatePanelRedPoints() {
    // May be called before the UI is ready, when there are no toggles to mark. Without PetLogic
    // the three dots keep their last state, and the open sub-panel is still refreshed.
    if (!fields) return;
    if (const PetLogic* logic = petLogic()) {
        goRedPointUpLevel->setActive(logic->isNotifyUpStar);
        goRedPointAwake->setActive(logic->isNotifyAwake);
        goRedPointTalent->setActive(logic->isNotifyTalent);
    }
    if (const Ref<PetInfomationPanel> panel = infoPanel()) panel->refreshToggleRedPoint();
    if (const Ref<PetSubPanel> panel = awakePanel()) panel->refreshToggleRedPoint();
    if (const Ref<PetSubPanel> panel = talentPanel()) panel->UpdatePetTalentPanel();
}

}  // namespace jade
