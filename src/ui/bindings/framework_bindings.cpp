#include "assets/loading/load_task.h"
#include "assets/lua_load.h"
#include "assets/ui_atlas_utils.h"
#include "core/lua/lua_binder.h"
#include "ui/framework/dialog_header.h"
#include "ui/framework/dialog_mask_panel.h"
#include "ui/framework/dialog_utils.h"
#include "ui/scripted/ui_main_mgr.h"
#include "widgets/atlas.h"

namespace jade {

using DIALOG_TYPE = DialogBase::DIALOG_TYPE;

LUA_ENUM(UIState) {
    LUA_CONSTANT(INIT);
    LUA_CONSTANT(LOADING);
    LUA_CONSTANT(READY);
    LUA_CONSTANT(HIDE);
    LUA_CONSTANT(CLOSED);
    LUA_CONSTANT(DISPOSED);
}

LUA_ENUM(GAME_UILAYER) {
    LUA_CONSTANT(GameActorUI);
    LUA_CONSTANT(GameFightUI);
    LUA_CONSTANT(GameFixedUI);
    LUA_CONSTANT(GameDialogUI);
    LUA_CONSTANT(GameMessageUI);
}

LUA_ENUM(DIALOG_TYPE) {
    LUA_CONSTANT(SHOW_SCENE);
    LUA_CONSTANT(NON_FULL_SCREEN);
    LUA_CONSTANT(FULL_SCREEN);
}

LUA_CLASS(CoreUI) {
    LUA_CONSTANT(UI_ROTATION);
    LUA_MEMBER(parentLayer);
    LUA_MEMBER(parent);
    LUA_MEMBER(originalFunID);
    LUA_MEMBER(flag1);
    LUA_MEMBER(flag2);
    LUA_MEMBER(isNeedAtlas);
    LUA_MEMBER(isNeedDelayOpen);
    LUA_MEMBER(isNeedPlaySound);
    LUA_MEMBER(disposesOnClose);
    LUA_MEMBER(coversModels);
    LUA_MEMBER(data);
    LUA_MEMBER(funID);
    LUA_READONLY(displayObject);
    LUA_READONLY(state);
    LUA_READONLY(isOpened);
    LUA_READONLY(width);
    LUA_READONLY(height);
    LUA_READONLY(atlas);
    LUA_READONLY(atlasDictionary);
    LUA_MEMBER(Open).defaults(0);
    LUA_MEMBER(Reopen);
    LUA_MEMBER(Close);
    LUA_MEMBER(Dispose);
    LUA_MEMBER(CloseAndDispose);
    LUA_MEMBER(SetActive);
    LUA_MEMBER(GetDisplayObject);
    LUA_OVERLOAD(setPosition, float, float);
    type.function("setPosition", [](CoreUI& piece) { piece.setPosition(); });
    LUA_MEMBER(AddUISprites);
    LUA_MEMBER(GetAtlas);
    LUA_MEMBER(GetCamera3DPosition);
}

LUA_CLASS(DialogBase) {
    LUA_MEMBER(dialogType);
    LUA_READONLY(header);
    LUA_MEMBER(useHeader);
    LUA_MEMBER(back);
    LUA_MEMBER(closeAll);
    LUA_MEMBER(ShowScene);
    LUA_MEMBER(HideScene);
}

LUA_CLASS(DialogHeader) {
    LUA_MEMBER(Show);
    LUA_MEMBER(Hide);
    LUA_MEMBER(SetModuleIdealItemType);
    LUA_MEMBER(SetModuleIdealItemCount);
    LUA_MEMBER(SetBtnQuestionActive);
}

LUA_CLASS(DialogMaskPanel) {
    LUA_READONLY(Instance);
    LUA_MEMBER(AddMaskGameFunID);
    LUA_MEMBER(Open);
    LUA_MEMBER(Close);
    LUA_MEMBER(ShowFullScreenBlackMask);
}

LUA_CLASS(UIMgr) {
    LUA_MEMBER(GetPanel);
    LUA_MEMBER(GetDialog);
    type.function("GetDialogLua", UIMgr::GetDialog);
    type.function("GetOpenedUI", UIMgr::GetOpenedUI<CoreUI>);
    LUA_MEMBER(HasDialogOpened);
    LUA_GETTER(linkedDialog);
    LUA_MEMBER(CloseDialog);
    LUA_MEMBER(CloseAllDialog);
    LUA_MEMBER(ClosePanel);
}

LUA_NAMESPACE(DialogUtils) {
    LUA_MEMBER(OpenDialog);
    LUA_MEMBER(OpenPanel);
    LUA_OVERLOAD(CloseDialog, int, bool);
    LUA_OVERLOAD(ClosePanel, int);
    LUA_MEMBER(CloseAllDialog);
    LUA_MEMBER(HasDialog);
    LUA_MEMBER(HasPanel);
}

LUA_CLASS(UIResource) {
    LUA_MEMBER(sharedAtlas);
    LUA_GETTER(common);
    LUA_GETTER(dialogCommon);
    LUA_GETTER(iconCommon);
    LUA_GETTER(frameAnimation);
}

LUA_NAMESPACE(UIAtlasUtils) {
    type.function("SetTargetAtlasAndFont", [](const Ref<Node>& target) { Self::SetTargetAtlasAndFont(target); });
}

LUA_CLASS(UIMainMgr) {
    type.constructor<>();
    LUA_READONLY(instance);
    LUA_MEMBER(onUILoaded);
}

LUA_CLASS(UIBinder) {
    LUA_READONLY(uiName);
    LUA_MEMBER(GetCom);
}

LUA_CLASS(GameMain) {
    LUA_MEMBER(uiMainMgr);
    LUA_MEMBER(luaLoader);
}

}  // namespace jade
