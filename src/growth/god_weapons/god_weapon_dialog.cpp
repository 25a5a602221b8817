/*
 * Runs the full-screen window with its god weapon and pet tabs, and inside the former the switch
 * between training and awakening. A function id and a target id travel down: the dialog picks the
 * tab from `funID`, hands both on as a list, and the panel picks its own part from them. Results
 * travel the other way, from the signals in `GodWeaponLogic::views` to the part that is open. The
 * dialog's `funID` is also written back as the tabs change.
 */
#include "growth/god_weapons/god_weapon_dialog.h"

#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "growth/common/talent_data.h"
#include "growth/god_weapons/god_weapon_logic.h"
#include "growth/god_weapons/god_weapon_skill_learn_panel.h"
#include "growth/god_weapons/god_weapon_strings.h"
#include "growth/god_weapons/god_weapon_train_panel.h"
#include "growth/god_weapons/god_weapon_wake_panel.h"
#include "growth/pets/pet_dialog.h"
#include "growth/pets/pet_logic.h"
#include "hud/gate/distribute_logic.h"
#include "items/model/item_events.h"
#include "items/model/item_info.h"
#include "social/messages/message_logic.h"
#include "ui/controls/tabbar.h"
#include "ui/framework/dialog_header.h"
#include "ui/framework/dialog_utils.h"

namespace jade {
namespace {

using namespace GameFunID;
using GodWeaponString::GODWEAPON_SELECT_TOGGLE_LABEL;

// Also decides in `onSelectTabLeft` whether a stored id belongs to the other tab and has to be
// replaced.
bool opensGodWeaponTab(int funID) {
    return funID == GOD_WEAPON_BASE || funID == GOD_WEAPON || funID == GOD_WEAPON_TRAIN || funID == GOD_WEAPON_WAKE;
}

bool opensPetTab(int funID) {
    return funID == PET_PANEL || funID == PET_AWARK_PANEL || funID == PET_TALENT_PANEL;
}

// Dereferences without a check, so `GodWeaponLogic::init` must have run before this window opens.
GodWeaponLogic& logic() {
    return *GodWeaponLogic::instance;
}

}  // namespace

// The dialog

Ref<GodWeaponDialog> GodWeaponDialog::opened() {
    return UIMgr::GetOpenedDialog<GodWeaponDialog>(GOD_WEAPON_BASE);
}

void GodWeaponDialog::init() {
    DialogBase::init();
    originalFunID = GOD_WEAPON_BASE;
    dialogType = DIALOG_TYPE::FULL_SCREEN;
    isNeedAtlas = true;
    DialogUtils::RegisterPanel<GodWeaponPanel>(GOD_WEAPON);
}

void GodWeaponDialog::onUIReady() {
    tabLeft_ = make<Tabbar>(std::vector<Ref<Toggle>>{fields->tabGodWeapon, fields->tabGodMan});
    tabLeft_->selectHandler = {this, &GodWeaponDialog::onSelectTabLeft};
    useHeader(fields->dialogHeaderViewData);
    header->Show();
}

void GodWeaponDialog::onOpened() {
    fields->tabGodMan->node()->setActive(DistributeLogic::IsView(PET_PANEL));
    // The target comes as text; missing or unreadable data gives 0, the same value that a used-up
    // target has.
    selectTargetID = data.isNull() ? 0 : tryParseNumber<int>(data.toString()).value_or(0);
    const Ref<Toggle> chosen = opensGodWeaponTab(funID) ? fields->tabGodWeapon.get()
                               : opensPetTab(funID)     ? fields->tabGodMan.get()
                                                        : nullptr;
    if (!chosen) {
        tabLeft_->selectedItem = nullptr;
        tabLeft_->selectedIndex = Tabbar::NO_SELECTION;
    } else if (!tabLeft_->selectedItem || tabLeft_->selectedItem != chosen || !chosen->value()) {
        // A toggle that is already on is handled by a direct call; one that is off goes through
        // the tab bar, whose handler is the same method. The page is thus also opened when the
        // window comes back with the same tab.
        chosen->value() ? onSelectTabLeft(chosen) : tabLeft_->SetSelectedItem(chosen);
    } else {
        onSelectTabLeft(chosen);
    }
    header->Show();
    header->SetBtnQuestionActive(false);
    // The red points are painted from the present state first, since the connection below brings
    // only later changes.
    SetTabNotify(PET_PANEL, PetLogic::instance && PetLogic::instance->isNotify);
    SetTabNotify(GOD_WEAPON, logic().isNotify);
    logic().views.notify.connect(whileOpen([this](bool isNotify) { SetTabNotify(GOD_WEAPON, isNotify); }));
}

void GodWeaponDialog::onSelectTabLeft(const Ref<Toggle>& toggle) {
    if (!toggle) return;
    // The pets' tab stands before their level: it tells the level, and the god weapons stay.
    if (toggle == fields->tabGodMan.get() && !DistributeLogic::IsOpen(PET_PANEL, true)) {
        return tabLeft_->SetSelectedItem(fields->tabGodWeapon);
    }
    setSelectTogImg(toggle);
    // Both labels first take their unselected form, at index 1 and 3; the chosen tab's is then
    // overwritten from index 0 or 2.
    fields->txtGodWeapon->setText(GODWEAPON_SELECT_TOGGLE_LABEL[1]);
    fields->txtGodMan->setText(GODWEAPON_SELECT_TOGGLE_LABEL[3]);
    if (toggle == fields->tabGodWeapon.get()) {
        // Both tabs fill the same container, so the other page goes before this one is opened.
        closePetTab();
        // The awakening stays the page that a window opened over this one comes back to.
        if (funID != GOD_WEAPON_WAKE) funID = GOD_WEAPON;
        fields->txtGodWeapon->setText(GODWEAPON_SELECT_TOGGLE_LABEL[0]);
        godWeaponPanel_ = UIMgr::OpenPanel<GodWeaponPanel>(GOD_WEAPON, fields->panelContainer, this,
                                                           Value::list(funID, selectTargetID));
    } else {
        closeGodWeaponTab();
        fields->txtGodMan->setText(GODWEAPON_SELECT_TOGGLE_LABEL[2]);
        // A god weapon id means nothing to the pet page and becomes the plain pet id, while a more
        // specific one such as `PET_TALENT_PANEL` is passed on as it came.
        if (opensGodWeaponTab(funID)) funID = PET_PANEL;
        DialogUtils::OpenPanel(PET_PANEL, fields->panelContainer, this, Value::list(funID, selectTargetID));
    }
    // The target serves for one opening; a later switch by hand passes 0.
    selectTargetID = 0;
}

void GodWeaponDialog::setSelectTogImg(const Ref<Toggle>& toggle) {
    fields->imgSelected_godWeapon->setActive(toggle == fields->tabGodWeapon.get());
    fields->imgSelected_godMan->setActive(toggle == fields->tabGodMan.get());
}

void GodWeaponDialog::SetTabNotify(int tabFunID, bool isNotify) {
    if (!fields) return;
    if (tabFunID == GOD_WEAPON) {
        fields->goGodWeaponRedPoint->setActive(isNotify);
        // The handle can outlive the panel or point to one that is still loading, hence both
        // tests.
        if (const Ref<GodWeaponPanel> panel = godWeaponPanel_.lock(); panel && panel->isOpened) {
            panel->UpdateTabRedPoint();
        }
    } else if (tabFunID == PET_PANEL) {
        fields->goPetRedPoint->setActive(isNotify);
        if (const Ref<PetDialog> pets = PetDialog::opened()) pets->UpdatePanelRedPoints();
    }
}

void GodWeaponDialog::ResetData() {
    if (const Ref<GodWeaponPanel> panel = godWeaponPanel_.lock()) panel->ResetData();
}

void GodWeaponDialog::Close() {
    // The header comes from `useHeader` in `onUIReady`, so it may be null in a window closed
    // earlier.
    if (header) header->Hide();
    closeGodWeaponTab();
    closePetTab();
    DialogOf<GodWeaponDialogField>::Close();
}

// A tab's page goes also while it is still on its way, as it would otherwise open after the dialog or over the other
// tab, even after a relogin.

void GodWeaponDialog::closeGodWeaponTab() {
    if (const Ref<GodWeaponPanel> panel = godWeaponPanel_.lock()) panel->Close();
}

void GodWeaponDialog::closePetTab() {
    if (const Ref<CoreUI> pets = UIMgr::GetPanel(PET_PANEL)) pets->Close();
}

// The god weapon tab

Ref<GodWeaponPanel> GodWeaponPanel::opened() {
    return UIMgr::GetOpenedUI<GodWeaponPanel>(GOD_WEAPON);
}

Ref<GodWeaponWakePanel> GodWeaponPanel::wakePanel() const {
    const Ref<GodWeaponWakePanel> panel = godWeaponWakePanel_.lock();
    return panel && panel->isOpened ? panel : nullptr;
}

void GodWeaponPanel::onUIReady() {
    tabbar_ = make<Tabbar>(std::vector<Ref<Toggle>>{fields->tabGodWeaponTrain, fields->tabGodWeaponWake});
    // The training part lives in this panel's own nodes and is built once, while the awakening
    // part is a separate panel that `onSelectTab` opens on demand.
    godWeaponTrainPanel_ = make<GodWeaponTrainPanel>(displayObject, fields->godWeaponTrainPanelViewData);
    tabbar_->selectHandler = {this, &GodWeaponPanel::onSelectTab};
    // Connected for the panel itself and not through `whileOpen`, so a reset reaches it while
    // closed too.
    logic().views.reset.connect(this, &GodWeaponPanel::ResetData);
}

void GodWeaponPanel::onOpened() {
    const ValueList given = data.isList() ? data.asList() : ValueList{};
    // The list is the one built in `onSelectTabLeft`: function id first, target second. Data of
    // another kind leaves both fields as they were.
    if (!given.empty()) funID = static_cast<int>(given[0].asInteger());
    if (given.size() >= 2) selectTargetID = static_cast<int>(given[1].asInteger());
    connectViews();
    const Ref<Toggle> chosen =
        funID == GOD_WEAPON_WAKE ? fields->tabGodWeaponWake.get() : fields->tabGodWeaponTrain.get();
    chosen->value() ? onSelectTab(chosen) : tabbar_->SetSelectedItem(chosen);
    UpdateTabRedPoint();
}

void GodWeaponPanel::connectViews() {
    GodWeaponLogic::Views& views = logic().views;
    // Looked up at each signal, because the player may have switched parts since the connection
    // was made; a closed training part is skipped.
    const auto train = [this] { return godWeaponTrainPanel_->isOpened() ? godWeaponTrainPanel_.get() : nullptr; };
    // The fight behind the window picks up the stones that the stars, the awakening and the talents cost.
    listenWhileOpen(ItemEvents::ITEM_COUNT_CHANGE, [train] {
        if (GodWeaponTrainPanel* part = train()) part->RefreshCost();
    });
    views.activated.connect(whileOpen([train](uint32_t id) {
        if (GodWeaponTrainPanel* part = train()) part->GodWeaponActiveResponse(id);
    }));
    views.equipped.connect(whileOpen([train](uint32_t id) {
        if (GodWeaponTrainPanel* part = train()) part->OnGodWeaponEquip(id);
    }));
    views.upstar.connect(
        whileOpen([train](uint32_t id, uint32_t star, uint32_t oldStar, uint32_t power, int64_t added) {
            if (GodWeaponTrainPanel* part = train()) part->UpdateGodWeaponUpstar(id, star, oldStar, power, added);
        }));
    views.feedPellet.connect(whileOpen([train](uint32_t) {
        if (GodWeaponTrainPanel* part = train()) part->UpdateGodWeaponFeedPellet(true);
    }));
    views.skillUpgrade.connect(whileOpen([train](uint32_t) {
        if (GodWeaponTrainPanel* part = train(); part && part->selectWeaponData) {
            part->updateSkillList(part->selectWeaponData, true);
        }
        if (const Ref<GodWeaponSkillLearnPanel> learn = GodWeaponSkillLearnPanel::opened()) learn->UpdatePanelData(-1);
    }));
    views.awake.connect(whileOpen([this](int oldLevel, int oldStar, int oldBreak) {
        if (const Ref<GodWeaponWakePanel> wake = wakePanel()) wake->Update(oldLevel, oldStar, oldBreak, true);
    }));
    views.pellet.connect(whileOpen([this] {
        if (const Ref<GodWeaponWakePanel> wake = wakePanel()) wake->UpdatePellet();
    }));
    views.talent.connect(whileOpen([this](int type, bool, bool) {
        if (const Ref<GodWeaponWakePanel> wake = wakePanel()) wake->UpdateAwakeSkill();
        if (const Ref<GodWeaponSkillLearnPanel> learn = GodWeaponSkillLearnPanel::opened()) {
            const Ref<TalentData> talent = logic().talent(type);
            // Type and level are packed into one id, so type 12 at level 3 gives 12003; -1 is
            // passed when the talent is not held.
            learn->UpdatePanelData(talent ? type * 1000 + talent->level : -1);
        }
    }));
}

void GodWeaponPanel::onSelectTab(const Ref<Toggle>& toggle) {
    const Ref<GodWeaponDialog> dialog = GodWeaponDialog::opened();
    // Set to the tab's general id first; `GOD_WEAPON_WAKE` replaces it only after the awakening
    // has passed its condition, so a refusal leaves the general id recorded.
    if (dialog) dialog->funID = GOD_WEAPON;
    if (toggle == fields->tabGodWeaponTrain.get()) {
        if (const Ref<GodWeaponWakePanel> wake = wakePanel()) wake->Close();
        godWeaponTrainPanel_->Open(selectTargetID);
    } else if (toggle == fields->tabGodWeaponWake.get()) {
        if (logic().GetActiveCount() < GodWeaponLogic::AWAKE_OPENCONDITION) {
            MessageLogic::ShowErrorMessage(
                formatText(GodWeaponString::AWAKE_OPENS_AT, GodWeaponLogic::AWAKE_OPENCONDITION));
            return tabbar_->SetSelectedItem(fields->tabGodWeaponTrain);
        }
        if (godWeaponTrainPanel_->isOpened()) godWeaponTrainPanel_->Close();
        godWeaponWakePanel_ = UIMgr::OpenPanel<GodWeaponWakePanel>(GOD_WEAPON_WAKE, displayObject, this);
        if (dialog) dialog->funID = GOD_WEAPON_WAKE;
    }
}

void GodWeaponPanel::UpdateTabRedPoint() {
    if (!fields) return;
    if (godWeaponTrainPanel_->isOpened()) godWeaponTrainPanel_->UpdateGodWeaponRedPointState();
    fields->godWeaponTrainRedPoint->setActive(logic().CheckTrainWarning());
    fields->godWeaponWakeRedPoint->setActive(logic().CheckWakeWarning());
}

void GodWeaponPanel::delaySetPosition() {
    setPosition(0, 0);
    if (godWeaponTrainPanel_->isOpened()) godWeaponTrainPanel_->DelaySetPosition();
}

void GodWeaponPanel::ResetData() {
    // The training part does not exist before `onUIReady`. The awakening is taken from the raw
    // handle rather than from `wakePanel`, so it is reset even when it is not open.
    if (godWeaponTrainPanel_) godWeaponTrainPanel_->ResetData();
    if (const Ref<GodWeaponWakePanel> wake = godWeaponWakePanel_.lock()) wake->ResetData();
}

// Can run on a panel that is still loading, through `closeGodWeaponTab`, hence the test for the
// training part. The skill window is closed along, as it is a window of its own, and the base
// class comes last.
void GodWeaponPanel::Close() {
    if (const Ref<GodWeaponSkillLearnPanel> learn = GodWeaponSkillLearnPanel::opened()) learn->Close();
    selectTargetID = 0;
    if (godWeaponTrainPanel_ && godWeaponTrainPanel_->isOpened()) godWeaponTrainPanel_->Close();
    if (const Ref<GodWeaponWakePanel> wake = wakePanel()) wake->Close();
    PanelOf<GodWeaponPanelField>::Close();
}

}  // namespace jade
