/*
 * Runs the full loading screen. Show stores the mode and the callbacks; open then clears what the
 * last load left and picks a form: ripple, dungeon gate or plain picture. UpdateProgress moves the
 * bar or the halves, and without real progress a tween moves the bar instead. LoadOver ends a
 * plain load by filling the bar, after which onFilled closes the screen and calls back. Close
 * resets the shared state but keeps the mode and, unless a new one is picked, the background.
 */
#include "startup/loading/load_scene_panel.h"

#include "assets/data/game_db.h"
#include "assets/loading/load_mgr.h"
#include "assets/textures/shipped_picture.h"
#include "assets/ui_atlas_utils.h"
#include "core/constants/game_layer.h"
#include "core/constants/system_strings.h"
#include "core/events/common_event.h"
#include "core/events/event_mgr.h"
#include "core/game_main.h"
#include "core/numbers.h"
#include "core/text/text.h"
#include "core/web_param.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "hud/main/world_strings.h"
#include "startup/loading/assets_name_strings.h"
#include "startup/loading/load_scene_panel_fields.h"
#include "ui/framework/dialog_mask_panel.h"
#include "widgets/tween/tween.h"

namespace jade {
namespace {

constexpr auto BACKGROUND_URL = "uitexture/bg/{0}";
constexpr auto CHANNEL_BG_NAME = "loading_bg_{0}";
constexpr auto DEFAUT_BG_NAME_LOADING_1 = "loading_bg_1";

constexpr int CONFIRM_DELAY_MS = 50;
// measureSpeed takes the bytes gained in one period as bytes per second, which holds only for 1000
// ms.
constexpr int SPEED_PERIOD_MS = 1000;
constexpr float FILL_SECONDS = 1;

/// Without real progress the bar slows down, and never arrives.
constexpr struct {
    // Where the bar stands at the end of the stage, not what the stage adds: 0.4 after 5 seconds,
    // 0.8 after 25 and 0.98 after 125.
    double value;
    float seconds;
} CREEP[] = {{0.4, 5}, {0.8, 20}, {0.98, 100}};

/// Progress comes a whole file at a time, so a second without any does not mean that nothing flows.
int64_t assumedSpeed() {
    // A draw of 40 gives 140,000 bytes, shown as 136.72KB.
    return 100'000 + 1000 * MathUtils::RandInt(100);
}

}  // namespace

void LoadScenePanel::awake() {
    Instance = this;
    cacheBgName_ = AssetsNameStrings::BG_NAME_UPDATE_RES;
    channelBgName_ = formatText(CHANNEL_BG_NAME, WebParam::channel);
    // A channel whose picture has no row falls back to the common one. For channel 7 the row
    // sought is "uitexture/bg/loading_bg_7".
    if (!GameDB::serverRow(formatText(BACKGROUND_URL, channelBgName_))) channelBgName_ = DEFAUT_BG_NAME_LOADING_1;

    fields_ = bindFields<LoadScenePanelFields>(node());
    fields_->goMessageBox->onAnswer.connect(this, &LoadScenePanel::answerBox);
    // The ripple is an effect of the camera that draws this layer.
    fields_->still->setLayerRecursively(GameLayer::UIDialogMask);
    // Taken before any slide: placeHalves measures from these positions, and closeDungeon returns
    // the halves to them.
    oriLeftDupPos_ = fields_->texLeftDup->node()->localPosition();
    oriRightDupPos_ = fields_->texRightDup->node()->localPosition();
    SetAtlas();
}

void LoadScenePanel::SetAtlas() {
    AtlasMap own;
    if (const Ref<Atlas> atlas = UIResource::sharedAtlas(UIResource::LOAD_SCENE_ATLAS.key))
        own["LoadScenePanel-res"] = atlas;
    UIAtlasUtils::SetTargetAtlasAndFont(node(), own);
}

bool LoadScenePanel::isOpened() const {
    return fields_->normalPanel->activeSelf() || fields_->panelForDup->activeSelf() ||
           fields_->texWaterWaveBg->node()->activeSelf() || isRippling();
}

// Opening and closing

void LoadScenePanel::Show(LOAD_SHOWTYPE showType, int64_t totalProgress, bool isRealProgress, Action loadOverCallBack,
                          Callback<void(bool)> onConfirmUpdateResHandler) {
    SetTotalProgress(totalProgress);
    showType_ = showType;
    isRealProgress_ = isRealProgress;
    loadOverCallBack_ = std::move(loadOverCallBack);
    onConfirmUpdateResHandler_ = std::move(onConfirmUpdateResHandler);
    // The mode has to be stored by now, since setBackground reads it to hold its callback back
    // during a preload.
    if (showType == LOAD_SHOWTYPE::PreLoad && !texCacheBg_) return loadBackground();
    open();
}

void LoadScenePanel::open() {
    // A bar that is still filling from the last load must not close this one.
    Tween::stop(progressTween_);
    speedTimer_.clear();
    fields_->panelForDup->setActive(false);
    fields_->normalPanel->setActive(false);
    fields_->texWaterWaveBg->node()->setActive(false);
    if (showType_ == LOAD_SHOWTYPE::ChangeMapByWaterWave) {
        setCovering(false);
        openRipple();
    } else {
        setCovering(true);
        // The map is asked only for ChangeMap. A frontflag of 6 contains the bit 2 and opens the
        // gate; a 5 does not.
        const bool toDungeon =
            showType_ == LOAD_SHOWTYPE::ChangeMap && mapChange().frontflag & FRONTFLAG_USE_SWORD_LOADING_PANEL;
        toDungeon ? openDungeon() : openPlain();
    }
    // The map's own loading holds the next frames back: what would stand over the screen steps aside now.
    GameMain::evtMgr->dispatch(CommonEvent::LOADING_SCREEN_SHOWN);
}

void LoadScenePanel::openPlain() {
    texCacheBg_ ? setBackground(texCacheBg_) : loadBackground();
    fields_->normalPanel->setActive(true);
    // Needs the panel active, because UpdateProgress only stores the number while no form is open.
    // The 0 also starts the creeping bar when progress is not real.
    UpdateProgress(0);
    if (showType_ == LOAD_SHOWTYPE::UpdateResource && isRealProgress_) {
        speedTimer_.setInterval({this, &LoadScenePanel::measureSpeed}, SPEED_PERIOD_MS);
    }
    fields_->goProgressPart->setActive(showType_ != LOAD_SHOWTYPE::UpdateApp && !WebParam::isAppleReviewVersion);

    UpdateBoxFields& box = *fields_->goMessageBox;
    box.hide();
    if (showType_ == LOAD_SHOWTYPE::UpdateApp) {
        box.show(SystemStrings::UPDATE_APP_TIPS, SystemStrings::UPDATE_APP_BTN_TEXT);
    } else if (showType_ == LOAD_SHOWTYPE::UpdateResource && onConfirmUpdateResHandler_) {
        box.show(formatText(SystemStrings::UPDATE_RESOURCE_CONFIRM_TIPS, GetSizeStr(totalProgress_)),
                 SystemStrings::UPDATE_RESOURCE_TITLE_TIPS);
    }
}

void LoadScenePanel::answerBox(bool confirmed) {
    if (!confirmed) return onConfirmUpdateResHandler_(false);
    // The handler is looked up when the timer fires, not when the button is pressed.
    GameMain::timerMgr->setTimeout({this, [this] { onConfirmUpdateResHandler_(true); }}, CONFIRM_DELAY_MS);
}

void LoadScenePanel::setCovering(bool covering) {
    covering ? DialogMaskPanel::Instance->Open(0) : DialogMaskPanel::Instance->Close(0);
    // These two draw after the widgets, and would show what waits behind the screen.
    GameMain::ui3DCamera->cullingMask = covering ? 0 : layerMask(GameLayer::UI3D);
    GameMain::uiEffect3DCamera->cullingMask = covering ? 0 : layerMask(GameLayer::UIEffect);
}

bool LoadScenePanel::LoadOver() {
    // These forms have no bar to fill. Close drops the stored callback without running it, so
    // false tells the caller that nothing will call back.
    if (showType_ == LOAD_SHOWTYPE::ChangeMapByWaterWave || isDungeon()) {
        Close();
        return false;
    }
    Tween::stop(progressTween_);
    progressTween_ = fillTo(1, FILL_SECONDS)->onComplete({this, &LoadScenePanel::onFilled});
    return true;
}

void LoadScenePanel::onFilled() {
    // Taken out first, because Close resets the member. It runs last, so that a callback which
    // opens the screen again does not have it closed under it.
    const Action loadOver = std::exchange(loadOverCallBack_, nullptr);
    Close(true);
    loadOver();
}

void LoadScenePanel::Close(bool isRandom) {
    if (isRandom) pickNextBackground();
    IsShowWaterWaveNoScreenShot = isRealProgress_ = false;
    onConfirmUpdateResHandler_.reset();
    loadOverCallBack_.reset();
    setCovering(false);

    Tween::stop(progressTween_);
    speedTimer_.clear();
    prevLoadedValue_ = downLoadSpeed_ = 0;
    fields_->pb->setValue(0);
    fields_->txtProgress->setText("");
    fields_->normalPanel->setActive(false);
    closeDungeon();
    closeRipple();
}

// Backgrounds

void LoadScenePanel::loadBackground() {
    const auto arrive = [this, name = cacheBgName_](const Ref<Texture>& texture) {
        // Drops a picture that arrives after another name was picked. If the name changes to
        // "loading_bg_1" during the load of "first_load_bg.jpg", the latter no longer matches and
        // is ignored.
        if (name == cacheBgName_) setBackground(texture);
    };
    if (cacheBgName_ == AssetsNameStrings::BG_NAME_UPDATE_RES) return loadShippedPicture(cacheBgName_, {this, arrive});
    GameMain::loadMgr->LoadResource(formatText(BACKGROUND_URL, cacheBgName_), LoadType::TEXTURE,
                                    {this, [arrive](LoadTask& task) { arrive(task.getResource<Texture>()); }});
}

// A null texture leaves the previous picture and the cache as they are, yet the callback is still
// scheduled. The timer makes it run after the current call has finished, even when the picture was
// cached.
void LoadScenePanel::setBackground(const Ref<Texture>& texture) {
    if (texture) {
        texCacheBg_ = texture;
        fields_->texNormalBg->setMainTexture(texture);
    }
    if (onTextureBgLoadedCallback && showType_ != LOAD_SHOWTYPE::PreLoad) {
        GameMain::timerMgr->setTimeout({this, [this] { onTextureBgLoadedCallback(); }}, 1);
    }
}

// An unchanged name keeps the cached texture and loads nothing. A new name empties the cache
// first, so an opening before the load ends asks for the new picture instead of showing the old
// one.
void LoadScenePanel::pickNextBackground() {
    const bool keepsToFirst = showType_ == LOAD_SHOWTYPE::UpdateResource || WebParam::isAppleReviewVersion;
    const std::string name =
        keepsToFirst || MathUtils::RandInt(2) != 0 ? AssetsNameStrings::BG_NAME_UPDATE_RES : channelBgName_;
    if (name == cacheBgName_) return;
    cacheBgName_ = name;
    texCacheBg_.reset();
    fields_->texNormalBg->setMainTexture(nullptr);
    loadBackground();
}

// Progress

void LoadScenePanel::SetTotalProgress(int64_t totalProgress) {
    // A total of 0 would make progressShare divide by zero.
    totalProgress_ = totalProgress == 0 ? 1 : totalProgress;
}

void LoadScenePanel::UpdateProgress(int64_t curProgress) {
    curProgress_ = curProgress;
    if (!isOpened()) return;
    if (isDungeon()) return slideHalves();
    showProgressText();
    if (isRealProgress_) {
        Tween::stop(progressTween_);
        fields_->pb->setValue(progressShare());
    } else if (curProgress == 0) {
        // Only a report of 0 starts the creep. Restarting it on later reports would throw the bar
        // back to empty.
        simulateProgress();
    }
}

float LoadScenePanel::progressShare() const {
    return static_cast<float>(curProgress_) / static_cast<float>(totalProgress_);
}

void LoadScenePanel::simulateProgress() {
    Tween::stop(progressTween_);
    fields_->pb->setValue(0);
    const auto sequence = make<TweenSequence>();
    for (const auto& stage : CREEP) sequence->append(fillTo(stage.value, stage.seconds));
    progressTween_ = sequence;
}

Ref<Tween> LoadScenePanel::fillTo(double value, float seconds) {
    const Ref<ProgressBar>& bar = fields_->pb;
    // The getter supplies the start, so LoadOver fills the bar from wherever it has got to.
    return Tween::value({bar, &ProgressBar::value}, {bar, &ProgressBar::setValue}, value, seconds)->ease(Ease::Linear);
}

void LoadScenePanel::showProgressText() {
    Label& label = *fields_->txtProgress;
    if (showType_ == LOAD_SHOWTYPE::UpdateResource) {
        label.setAlignment(TextAlign::Left);
        label.setText(formatText(WorldStrings::LOADING_UPDATE_RESOURCE_DES, GetSizeStr(curProgress_),
                                 GetSizeStr(totalProgress_), GetSizeStr(downLoadSpeed_)));
    } else {
        label.setAlignment(TextAlign::Center);
        label.setText(WorldStrings::LOADING_CHANGE_MAP_DES);
    }
}

void LoadScenePanel::measureSpeed() {
    // Going from 300,000 to 450,000 bytes gives 150,000, shown as 146.48KB. A gain of zero is
    // replaced below only while a network is reachable; offline it stays 0.
    downLoadSpeed_ = curProgress_ - std::exchange(prevLoadedValue_, curProgress_);
    if (downLoadSpeed_ == 0 && Device::reachability() != Reachability::None) downLoadSpeed_ = assumedSpeed();
    showProgressText();
}

std::string LoadScenePanel::GetSizeStr(int64_t bytes) {
    constexpr int64_t KILO = 1024, MEGA = KILO * KILO;
    if (bytes < KILO) return toText(bytes) + "B";
    const float units = static_cast<float>(bytes) / static_cast<float>(bytes < MEGA ? KILO : MEGA);
    // Rounds to two decimals, with the unit chosen before rounding: 1,048,575 bytes read as
    // 1024KB, and one byte more as 1M.
    return toText(roundHalfEven(units * 100.0) / 100) + (bytes < MEGA ? "KB" : "M");
}

}  // namespace jade
