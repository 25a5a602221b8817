/*
 * Gives dialogs and panels without a class of their own a generic one, so that the script named
 * for their id supplies the behaviour.
 */
#include "ui/scripted/lua_ui.h"

#include "assets/data/db_utils.h"
#include "assets/data/my_json.h"
#include "ui/framework/dialog_utils.h"

namespace jade {

void LuaDialog::init() {
    DialogBase::init();
    isNeedAtlas = true;
    livesByItsScript = true;
}

void LuaDialog::Init(int id, const Ref<Node>& parentNode, const Ref<CoreUI>& parentUI) {
    DialogBase::Init(id, parentNode, parentUI);
    // Set after the base's `Init`, so this value is the one that stays.
    originalFunID = UIMgr::familyOf(id) * UIMgr::GameFunIDSplit;
}

void registerLuaUI(DBHelper& luaDB) {
    for (const Ref<Row>& row : DBUtils::GetDialogLua(luaDB)) {
        // A row whose funid reads as 0 is skipped.
        if (const int funID = MyJson::GetInt(row, "funid")) DialogUtils::Register<LuaDialog>(funID);
    }
    for (const Ref<Row>& row : DBUtils::GetPanelLua(luaDB)) {
        if (const int funID = MyJson::GetInt(row, "funid")) DialogUtils::RegisterPanel<LuaPanel>(funID);
    }
}

}  // namespace jade
