/*
 * Runs the wing tab and keeps one of its three pages in front. The up-stage page is a part built
 * once inside this dialog, while the skins and refining pages are panels that UIMgr opens and that
 * are held here by weak handles. Signals from WingLogic's views are connected on opening and
 * passed to the page they concern, if that page is open. The pages share one preview model, whose
 * type is remembered so that it is not loaded twice.
 */
#include "growth/wings/wing_dialog.h"

#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/d.h"
#include "core/text/text.h"
#include "growth/common/ride_dialog.h"
#include "growth/mounts/ride_strings.h"
#include "growth/wings/wing_const.h"
#include "growth/wings/wing_logic.h"
#include "growth/wings/wing_strings.h"
#include "growth/wings/wing_succinct_panel.h"
#include "growth/wings/wing_unreal_panel.h"
#include "growth/wings/wing_up_stage_panel.h"
#include "growth/wings/wing_utils.h"
#include "hud/gate/distribute_logic.h"
#include "ui/controls/tabbar.h"
#include "ui/framework/dialog_utils.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/label.h"

namespace jade {
namespace {

constexpr float PANEL_X = 180;
/// After the layout has settled, the star glows are placed again.
constexpr int REFRESH_DELAY_MS = 30;

}  // namespace

Ref<WingDialog> WingDialog::opened() {
    return UIMgr::GetOpenedUI<WingDialog>(GameFunID::WING_PANEL);
}

void WingDialog::init() {
    isNeedAtlas = true;
}

void WingDialog::beforeUIReady() {
    isNeedDelayOpen = false;
}

void WingDialog::onUIReady() {
    mTopTabbar_ = make<Tabbar>(std::vector<Ref<Toggle>>{fields->togUpLevel, fields->togUnreal, fields->togSuccinct});
    mTopTabbar_->selectHandler = {this, &WingDialog::onSelectTabTop};
    // Must be built before onOpened, which selects a tab and so uses this part without a null
    // check.
    _wingUpStagePanel = make<WingUpStagePanel>(*this, fields->objLeftUpLevelPart, fields->objRightUpLevelPart);
    PointerListener::of(fields->goCheckSuccinct)->onClick.connect(this, &WingDialog::onCheckSuccinctClick);
    // These two are connected once, outside whileOpen, unlike the signals in onOpened.
    if (const Ref<WingLogic> wing = WingLogic::Instance.lock()) {
        wing->views.reset.connect(this, &WingDialog::ResetData);
        wing->views.skinAdded.connect(this, &WingDialog::AddScrollItem);
    }
}

void WingDialog::onOpened() {
    WingLogic::Views& views = WingLogic::Instance.lock()->views;
    // Asked again at each signal, since the user may have changed tabs after the connection was
    // made. A null answer means that the signal has nothing to update; the page reads fresh values
    // when it is next selected.
    const auto upStage = [this] { return _wingUpStagePanel->isOpened() ? _wingUpStagePanel.get() : nullptr; };
    views.queryWingInfo.connect(whileOpen([upStage] {
        if (WingUpStagePanel* part = upStage()) part->UpdateUpStagePanel();
    }));
    views.upLevelStar.connect(whileOpen([upStage] {
        if (WingUpStagePanel* part = upStage()) part->OnUpStar();
    }));
    views.levelUp.connect(whileOpen([upStage](bool isLevelUp, int wishProgress) {
        if (WingUpStagePanel* part = upStage()) part->tweenProgress(isLevelUp, wishProgress);
    }));
    views.magicInfo.connect(whileOpen([upStage](const Ref<MagicInfo>& info) {
        if (WingUpStagePanel* part = upStage()) part->OnWingMagicInfo(info);
    }));
    // The second value is not used here.
    views.upStarMulti.connect(whileOpen([upStage](int multi, bool /*isSuccessUpPhase*/) {
        if (WingUpStagePanel* part = upStage()) part->OnUpStarMulti(multi);
    }));
    views.refreshPellets.connect(whileOpen([upStage] {
        if (WingUpStagePanel* part = upStage()) part->OnRefreshPellets();
    }));
    // The skills are learned and raised with the up-stage material too.
    views.upLevelItemCount.connect(whileOpen([upStage] {
        if (WingUpStagePanel* part = upStage()) {
            part->RefreshCost();
            part->refreshSkills();
        }
    }));
    // The skins and refining panels are looked up at the time of the reply, because they come and
    // go with their tabs while the connection stays.
    views.unreal.connect(whileOpen([this](int type) {
        if (const Ref<WingUnrealPanel> skins = unrealPanel()) skins->OnWingUnreal(type);
    }));
    views.upStar.connect(whileOpen([this](int /*type*/) {
        if (const Ref<WingUnrealPanel> skins = unrealPanel()) skins->OnUpStar();
    }));
    views.succinct.connect(whileOpen([this](const Ref<WingSkinInfo>& info, int type) {
        if (const Ref<WingSuccinctPanel> refining = succinctPanel()) refining->OnSuccinct(info, type);
    }));
    views.succinctConfirm.connect(whileOpen([this](int type) {
        if (const Ref<WingSuccinctPanel> refining = succinctPanel()) refining->OnWingSuccinctConfirm(type);
    }));

    UpdatePanelRedPoints();
    const bool succinctShows = WingLogic::CheckWingSuccinctIsView();
    fields->togSuccinct->node()->setActive(succinctShows);
    // Shown while the refining tab is in view but not yet open to the player; a click on it asks
    // DistributeLogic.
    fields->goCheckSuccinct->setActive(succinctShows && !WingLogic::CheckWingSuccinctIsOpen());

    // The opener may pass a function id to choose the page. No data, or an id other than the two
    // tested below, leads to the up-stage page.
    const int wanted = data.isNull() ? GameFunID::WING_PANEL : static_cast<int>(data.asInteger());
    const Ref<Toggle> toggle = wanted == GameFunID::WING_UNREAL_PANEL     ? fields->togUnreal
                               : wanted == GameFunID::WING_SUCCINCT_PANEL ? fields->togSuccinct
                                                                          : fields->togUpLevel;
    // A toggle that is on already gets its page by a direct call; otherwise the tabbar selects it,
    // and its selectHandler leads to the same method.
    if (toggle->value()) {
        onSelectTabTop(toggle);
    } else {
        mTopTabbar_->SetSelectedItem(toggle);
    }
}

// The other two pages are closed before the chosen one opens, as they share the dialog's space and
// its preview. The toggle is compared with the fields by pointer.
void WingDialog::onSelectTabTop(const Ref<Toggle>& toggle) {
    if (toggle == fields->togUpLevel.get()) {
        closeUnreal();
        closeSuccinct();
        // Selecting the open page again refreshes it.
        _wingUpStagePanel->isOpened() ? _wingUpStagePanel->UpdateUpStagePanel() : _wingUpStagePanel->Open();
        luaOpenWingUpLev_();
    } else if (toggle == fields->togUnreal.get()) {
        if (_wingUpStagePanel->isOpened()) _wingUpStagePanel->Close();
        closeSuccinct();
        luaOpenWingUnreal_();
        _wingUnrealPanel = UIMgr::OpenPanel<WingUnrealPanel>(GameFunID::WING_UNREAL_PANEL, displayObject, this);
    } else if (toggle == fields->togSuccinct.get()) {
        if (_wingUpStagePanel->isOpened()) _wingUpStagePanel->Close();
        closeUnreal();
        _wingSuccinctPanel = UIMgr::OpenPanel<WingSuccinctPanel>(GameFunID::WING_SUCCINCT_PANEL, displayObject, this);
    } else {
        // A toggle that is none of the three leaves the pages and the tab names as they are.
        return;
    }
    // Tells the surrounding growth dialog which page is in front, by its function id.
    RideDialog::ShowsPage(toggle == fields->togUnreal.get()     ? GameFunID::WING_UNREAL_PANEL
                          : toggle == fields->togSuccinct.get() ? GameFunID::WING_SUCCINCT_PANEL
                                                                : GameFunID::WING_PANEL);
    writeTabNames(toggle);
}

// Null when the panel is gone, and also when it exists but has not finished opening. Callers may
// therefore use the result at once after a null check.
Ref<WingUnrealPanel> WingDialog::unrealPanel() const {
    const Ref<WingUnrealPanel> panel = _wingUnrealPanel.lock();
    return panel && panel->isOpened ? panel : nullptr;
}

Ref<WingSuccinctPanel> WingDialog::succinctPanel() const {
    const Ref<WingSuccinctPanel> panel = _wingSuccinctPanel.lock();
    return panel && panel->isOpened ? panel : nullptr;
}

// These close a page still on its way too, which would otherwise open after this one or over the next tab.

void WingDialog::closeUnreal() {
    DialogUtils::ClosePanel(_wingUnrealPanel.lock());
}

void WingDialog::closeSuccinct() {
    DialogUtils::ClosePanel(_wingSuccinctPanel.lock());
}

void WingDialog::AddScrollItem(int typeID) {
    // Takes the handle directly and not succinctPanel(), so a panel that exists but is not open
    // yet also hears of the new skin.
    if (const Ref<WingSuccinctPanel> panel = _wingSuccinctPanel.lock()) panel->AddScrollItem(typeID);
}

void WingDialog::writeTabNames(const Ref<Toggle>& selected) {
    // Has to keep the order of TOGGLE_TOP_NAME, since one index picks both the tab and its name.
    const Ref<Toggle> tabs[] = {fields->togUpLevel, fields->togUnreal, fields->togSuccinct};
    for (size_t i = 0; i < std::size(tabs); ++i) {
        const char* format = tabs[i] == selected ? RideStrings::TAB_SELECTED : RideStrings::TAB_UNSELECTED;
        tabs[i]->node()->at<Label>("Label")->setText(formatText(format, WingStrings::TOGGLE_TOP_NAME[i]));
    }
}

void WingDialog::onCheckSuccinctClick() {
    DistributeLogic::IsOpen(GameFunID::WING_SUCCINCT_PANEL, true);
}

void WingDialog::UpdatePanelRedPoints() {
    const Ref<WingLogic> wing = WingLogic::Instance.lock();
    // Callers may come before the fields are loaded or when the logic is gone.
    if (!fields || !wing) return;
    fields->goRedPointUpStar->setActive(wing->isNotifyUpStar);
    fields->goRedPointUnreal->setActive(wing->isNotifyUnreal);
    fields->goRedPointSuccinct->setActive(wing->isNotifySuccinct);
    if (const Ref<WingUnrealPanel> skins = unrealPanel()) skins->refreshToggleRedPoint();
    if (const Ref<WingSuccinctPanel> refining = succinctPanel()) refining->refreshToggleRedPoint();
}

void WingDialog::ChangeWing(int typeID) {
    // The same type again needs no loading, only showing, in case the model was hidden.
    if (typeID == mCurShowTypeID_) return _wing.setActive(true);
    mCurShowTypeID_ = typeID;
    // The row of star 0 stands for the type: type 7 looks up id 700.
    const int skinID = typeID * WingConst::WING_TYPE_BASE;
    const Ref<Row> row = WingUtils::GetWingUnrealData(skinID);
    // Returning here leaves the model shown before untouched.
    if (MyJson::GetString(row, "rid3d").empty()) {
        return logError("Error：改变神翼模型的资源id异常,typeID = {}", typeID);
    }
    _wing.showWing(skinID, fields->traModelPos, {.scale = MyJson::GetFloat(row, "scaleui")});
}

void WingDialog::HideModel() {
    _wing.release();
    // Without this reset, ChangeWing for the same type would take its short way and only activate
    // a model that has been released.
    mCurShowTypeID_ = 0;
}

void WingDialog::delaySetPosition() {
    setPosition(PANEL_X, 0);
    _wing.place();
    // Several layout calls in a row share one timer, so the glows are placed once, 30 ms after the
    // first of them.
    if (_delayRefreshTimer.pending()) return;
    _delayRefreshTimer.setTimeout({this,
                                   [this] {
                                       // Asked when the timer fires, as the part may have closed
                                       // during the delay.
                                       if (_wingUpStagePanel->isOpened()) _wingUpStagePanel->DelaySetPosition();
                                   }},
                                  REFRESH_DELAY_MS);
}

void WingDialog::ResetData() {
    // The part is null until onUIReady has run.
    if (_wingUpStagePanel) _wingUpStagePanel->ResetData();
}

void WingDialog::Close() {
    PanelOf<WingPanelFields>::Close();
    HideModel();
    // The dialog can be closed before its UI was ready, when this part does not exist yet. The two
    // panels after it were opened through UIMgr and are closed by their own calls, which also
    // cover one that is still loading.
    if (_wingUpStagePanel) _wingUpStagePanel->Close();
    closeUnreal();
    closeSuccinct();
}

}  // namespace jade
