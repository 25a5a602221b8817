/*
 * Hides the game scene while a dialog is open and brings it back at its close, adding sounds and a
 * title bar to the steps of `CoreUI`. Each opening passes through `setLayer`, which leads to
 * `HideScene`; `Close` calls `ShowScene` first. The cameras, scene roots and mask are shared by
 * all dialogs and nothing here counts their users, so the latest call decides.
 */
#include "ui/framework/dialog_base.h"

#include "assets/sound/sound_mgr.h"
#include "core/d.h"
#include "engine/render/camera.h"
#include "ui/framework/dialog_header.h"
#include "ui/framework/dialog_mask_panel.h"
#include "ui/framework/ui_mgr.h"
#include "ui/game_scene.h"

namespace jade {
namespace {

constexpr int HIDE_SCENE_DELAY_MS = 20;
/// So close to the near plane, and so far behind the camera, that nothing is drawn. The camera still clears.
constexpr float BLIND_FAR_CLIP = -29;

}  // namespace

void DialogBase::init() {
    CoreUI::init();
    isNeedDelayOpen = false;
}

void DialogBase::beforeOnOpend() {
    if (header) header->Show();
    if (isNeedPlaySound) GameMain::soundMgr->Play("opendialog");
}

void DialogBase::setLayer() {
    CoreUI::setLayer();
    // The base call may end with this dialog closed. Hiding the scene then would leave it hidden,
    // since a further `Close` skips `ShowScene`.
    if (state == UIState::CLOSED || state == UIState::DISPOSED) return;
    isNeedDelayOpen ? after(HIDE_SCENE_DELAY_MS, &DialogBase::HideScene) : HideScene();
}

void DialogBase::Close() {
    // Asked before `CoreUI::Close` changes the state. A repeated close must not uncover the scene
    // behind another dialog.
    if (state != UIState::CLOSED && state != UIState::DISPOSED) ShowScene();
    if (header) header->Hide();
    CoreUI::Close();
    if (isNeedPlaySound) GameMain::soundMgr->Play("closedialog");
}

void DialogBase::Dispose() {
    CoreUI::Dispose();
    if (header) header->Dispose();
}

void DialogBase::back() {
    UIMgr::CloseDialog(this, false);
}

void DialogBase::closeAll() {
    UIMgr::CloseDialog(this, true);
}

const Ref<DialogHeader>& DialogBase::useHeader(const Ref<Node>& node) {
    header = make<DialogHeader>(this);
    header->SetDisplayObject(node);
    // During `onUIReady` this is still false, and `beforeOnOpend` shows the header later.
    if (isOpened) header->Show();
    return header;
}

void DialogBase::HideScene() {
    if (dialogType == DIALOG_TYPE::SHOW_SCENE) return;
    if (dialogType == DIALOG_TYPE::FULL_SCREEN) {
        if (DialogMaskPanel::Instance) DialogMaskPanel::Instance->Open(funID);
        GameMain::mainCamera->farClip = BLIND_FAR_CLIP;
        D::L("!!!!!!!!!!!!!隐藏相机；打开全屏界面：", getUIResource());
    } else {
        isShowSceneObjects(false);
    }
    GameMain::MapUICamera->setActive(false);
}

void DialogBase::ShowScene() {
    GameMain::MapUICamera->setActive(true);
    isShowSceneObjects(true);
    GameMain::mainCamera->farClip = GameScene::MAIN_FAR_CLIP;
    if (DialogMaskPanel::Instance) DialogMaskPanel::Instance->Close(funID);
    D::L("!!!!!!!!!!!!!显示场景；关闭界面：", getUIResource());
}

void DialogBase::isShowSceneObjects(bool value) {
    for (const Ref<Node>& root :
         {GameMain::RootTransAndJump, GameMain::RootNPC, GameMain::RootMonster, GameMain::RootEffectPool}) {
        root->setActive(value);
    }
}

}  // namespace jade
