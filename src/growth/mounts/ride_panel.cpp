/*
 * Hosts the two tabs of the mount window, the up-level part and the skins' page, and owns the one
 * mount model shown with them. The up-level part is an object made once in onUIReady, while the
 * skins' page is a panel of its own, opened through UIMgr and held by a handle. onOpened
 * subscribes to RideLogic's views and passes each event on only if the page concerned is open.
 * Selecting a tab closes the other page before its own is opened. Closing the panel closes both
 * pages and releases the model.
 */
#include "growth/mounts/ride_panel.h"

#include "assets/data/my_json.h"
#include "assets/sound/sound_mgr.h"
#include "core/constants/game_fun_id.h"
#include "core/d.h"
#include "core/text/text.h"
#include "growth/common/ride_dialog.h"
#include "growth/mounts/ride_logic.h"
#include "growth/mounts/ride_strings.h"
#include "growth/mounts/ride_unreal_panel.h"
#include "growth/mounts/ride_up_level_panel.h"
#include "growth/mounts/ride_utils.h"
#include "quests/guides/guide_const.h"
#include "quests/guides/guide_logic.h"
#include "quests/guides/hotspot_mgr.h"
#include "ui/controls/tabbar.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/label.h"

namespace jade {
namespace {

constexpr float PANEL_X = 180;
/// Degrees for each unit of a drag.
constexpr float ROTATE_SPEED = -0.5f;
/// After the layout has settled, the star glows are placed again.
constexpr int REFRESH_DELAY_MS = 30;
/// "heightui" counts hundredths.
constexpr float HEIGHT_SCALE = 100;

}  // namespace

Ref<RidePanel> RidePanel::opened() {
    return UIMgr::GetOpenedUI<RidePanel>(GameFunID::RIDE_PANEL);
}

// The handle is filled as soon as the page is requested, so isOpened is tested too: callers get
// null while the page is still opening, and need no check of their own beyond that.
Ref<RideUnrealPanel> RidePanel::unrealPanel() const {
    const Ref<RideUnrealPanel> panel = mRideUnrealPanel_.lock();
    return panel && panel->isOpened ? panel : nullptr;
}

// The up-level part has to exist before onOpened runs, because the handlers connected there use it
// without a null test.
void RidePanel::onUIReady() {
    PointerListener::of(fields->slidingModelPart)->onDrag.connect(this, &RidePanel::onDragModel);
    mTopTabbar_ = make<Tabbar>(std::vector<Ref<Toggle>>{fields->togUpLevel, fields->togUnreal});
    mTopTabbar_->selectHandler = {this, &RidePanel::onSelectTabLeft};
    mRideUpLevelPanel_ = make<RideUpLevelPanel>(*this, fields->objLeftUpLevelPart, fields->objRightUpLevelPart);
    // Connected once and not through whileOpen as the others are, so a reset also reaches this
    // panel while it is closed.
    if (const Ref<RideLogic> ride = RideLogic::instance.lock()) ride->views.reset.connect(this, &RidePanel::ResetData);
}

void RidePanel::onOpened() {
    const Ref<RideLogic> ride = RideLogic::instance.lock();
    RideLogic::Views& views = ride->views;
    views.upStar.connect(whileOpen(&RidePanel::onUpStar));
    views.upStarMulti.connect(whileOpen([this](int multi) {
        if (mRideUpLevelPanel_->isOpened()) mRideUpLevelPanel_->OnUpStarMulti(multi);
    }));
    views.pelletChanged.connect(whileOpen([this] {
        if (mRideUpLevelPanel_->isOpened()) mRideUpLevelPanel_->onPellet();
    }));
    views.costChanged.connect(whileOpen([this] {
        if (mRideUpLevelPanel_->isOpened()) mRideUpLevelPanel_->RefreshCost();
    }));
    views.skillAffordable.connect(whileOpen([this](int type, const Ref<MagicInfo>& info) {
        if (mRideUpLevelPanel_->isOpened()) mRideUpLevelPanel_->RefreshSkill(type, info);
    }));
    views.magicChanged.connect(whileOpen(&RidePanel::onMagicChanged));
    views.unrealTypeChanged.connect(whileOpen(&RidePanel::onUnrealTypeChanged));
    views.unrealChanged.connect(whileOpen(&RidePanel::onUnrealChanged));

    UpdatePanelRedPoints();
    // The caller may pass the id of the wanted page as data. RIDE_UNREAL_PANEL opens the skins; no
    // data, or any other id, opens the up-level tab.
    const int wanted = data.isNull() ? GameFunID::RIDE_PANEL : static_cast<int>(data.asInteger());
    const Ref<Toggle> toggle = wanted == GameFunID::RIDE_UNREAL_PANEL ? fields->togUnreal : fields->togUpLevel;
    // A toggle that is already on needs no selecting, so the handler is called directly; otherwise
    // its page would not be opened.
    if (toggle->value()) {
        onSelectTabLeft(toggle);
    } else {
        mTopTabbar_->SetSelectedItem(toggle);
    }
    ShowModel();
}

void RidePanel::onUpStar(bool isLevelUp, bool isStarUp, int star, int progress, bool isDirect) {
    if (mRideUpLevelPanel_->isOpened()) mRideUpLevelPanel_->OnUpStar(isLevelUp, isStarUp, star, progress, isDirect);
}

void RidePanel::onMagicChanged(const Ref<MagicInfo>& info) {
    if (mRideUpLevelPanel_->isOpened()) mRideUpLevelPanel_->OnRideMagicInfo(info);
}

void RidePanel::onUnrealTypeChanged(int id) {
    if (const Ref<RideUnrealPanel> skins = unrealPanel()) skins->OnUnrealType(id);
}

void RidePanel::onUnrealChanged(int id) {
    if (const Ref<RideUnrealPanel> skins = unrealPanel()) skins->OnUnreal(id);
}

void RidePanel::delaySetPosition() {
    setPosition(PANEL_X, 0);
    mount_.place();
    // Calls that come while the timer runs are folded into one refresh, counted from the first of
    // them.
    if (delayRefreshTimer_.pending()) return;
    delayRefreshTimer_.setTimeout({this,
                                   [this] {
                                       if (mRideUpLevelPanel_->isOpened()) mRideUpLevelPanel_->DelaySetPosition();
                                   }},
                                  REFRESH_DELAY_MS);
}

// Can be called from outside at any time, hence the tests for fields that aren't bound yet and for
// a missing RideLogic.
void RidePanel::UpdatePanelRedPoints() {
    const Ref<RideLogic> ride = RideLogic::instance.lock();
    if (!fields || !ride) return;
    fields->goRedPointUpStar->setActive(ride->isNotifyUpLevel);
    fields->goRedPointUnreal->setActive(ride->isNotifyUnreal);
    if (const Ref<RideUnrealPanel> skins = unrealPanel()) skins->refreshToggleRedPoint();
}

void RidePanel::onSelectTabLeft(const Ref<Toggle>& toggle) {
    if (toggle == fields->togUpLevel.get()) {
        DialogUtils::ClosePanel(mRideUnrealPanel_.lock());
        // When the part is already open, its effects only need placing again.
        mRideUpLevelPanel_->isOpened() ? mRideUpLevelPanel_->DelaySetPosition() : mRideUpLevelPanel_->Open();
    } else if (toggle == fields->togUnreal.get()) {
        if (mRideUpLevelPanel_->isOpened()) mRideUpLevelPanel_->Close();
        // The handle is kept even though the page may not be open yet, so that onClosed and the
        // other tab can still close it.
        mRideUnrealPanel_ = UIMgr::OpenPanel<RideUnrealPanel>(GameFunID::RIDE_UNREAL_PANEL, displayObject, this);
        // While the auto-upgrade guide is running and its button's hotspot isn't completed, the
        // guide's panel is closed, as that button belongs to the tab being left.
        if (GuideLogic::isRunning(GuideConst::GUIDE_TYPE_RIDE_AUTO_UPGRAND) &&
            !HotspotMgr::Instance().IsHotspotCompleted(GuideConst::RIDE_BTN_AUTO_UPGRAND)) {
            GuideLogic::CloseGuideHotspotPanel();
        }
    } else {
        return;
    }
    RideDialog::ShowsPage(toggle == fields->togUnreal.get() ? GameFunID::RIDE_UNREAL_PANEL : GameFunID::RIDE_PANEL);
    writeTabNames(toggle);
}

// Both names are written each time, so the tab that lost the selection gets its dim colour back.
// The order of the tabs must match TOGGLE_TOP_NAME, since one index serves both.
void RidePanel::writeTabNames(const Ref<Toggle>& selected) {
    const Ref<Toggle> tabs[] = {fields->togUpLevel, fields->togUnreal};
    for (size_t i = 0; i < std::size(tabs); ++i) {
        const char* format = tabs[i] == selected ? RideStrings::TAB_SELECTED : RideStrings::TAB_UNSELECTED;
        tabs[i]->node()->at<Label>("Label")->setText(formatText(format, RideStrings::TOGGLE_TOP_NAME[i]));
    }
}

void RidePanel::ChangeMount(int typeID) {
    // The same type again only makes the model visible: it is not loaded anew and its sound is not
    // replayed.
    if (typeID == curShowRideID_) return ShowModel();
    curShowRideID_ = typeID;
    const Ref<Row> row = RideUtils::GetRideTypeData(typeID);
    if (MyJson::GetString(row, "rid3d").empty()) {
        return logError("Error：改变模型的资源id异常,typeid = {}", typeID);
    }
    // A "heightui" of 150 becomes a height of 1.5; scale and rotation are taken from the row as
    // they are.
    mount_.showMount(typeID, fields->traModelPos,
                     {.scale = MyJson::GetFloat(row, "scaleui"),
                      .height = MyJson::GetFloat(row, "heightui") / HEIGHT_SCALE,
                      .rotation = MyJson::GetFloat(row, "rotationui")});
    // A "0" in the table means no sound, just as an empty text does.
    if (const std::string sound = MyJson::GetString(row, "sound");
        SoundMgr::instance && !sound.empty() && sound != "0") {
        SoundMgr::instance->Play(sound, false);
    }
}

void RidePanel::ShowModel() {
    mount_.setActive(true);
}

// Resetting the id matters as much as the release: otherwise ChangeMount with the same type would
// take its early return and show a model that is no longer there.
void RidePanel::HideModel() {
    mount_.release();
    curShowRideID_ = 0;
}

void RidePanel::onDragModel(Vec2 delta) {
    const Ref<Entity> model = mount_.entity();
    if (!model) return;
    const Ref<Node> mesh = model->GetMesh();
    // Only the horizontal part of a drag counts: 10 units to the right turn the mesh by -5 degrees
    // about the vertical axis. The new turn is multiplied on the left, so it is made about the
    // parent's axis even if the mesh itself is tilted.
    mesh->setLocalRotation(fromEuler({0, ROTATE_SPEED * delta.x, 0}) * mesh->localRotation());
}

void RidePanel::ResetData() {
    if (mRideUpLevelPanel_) mRideUpLevelPanel_->ResetData();
}

void RidePanel::onClosed() {
    if (mRideUpLevelPanel_) mRideUpLevelPanel_->Close();
    // The skins' page also while it is still on its way, when it would open after this one, as over the other tab.
    DialogUtils::ClosePanel(mRideUnrealPanel_.lock());
    HideModel();
}

}  // namespace jade
