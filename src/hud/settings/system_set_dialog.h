#pragma once

#include "core/lua/lua_hook.h"
#include "ui/framework/dialog_base.h"

namespace jade {

class Tabbar;
struct SystemSetDialogFields;

/// The settings: a page for each tab, which saves as it closes, and the box for gift codes.
class SystemSetDialog final : public DialogBase {
public:
    /// Where a page puts its top-left corner.
    static constexpr Vec2 PAGE_POSITION{180, 0};

    /// Shows the box for gift codes.
    void ShowMessageBox();
    /// Tells the player the web service's answer to a gift code.
    static void onExchangeResult(const std::string& reply);

private:
    void init() override;
    std::string getUIResource() override { return "systemSetDialog"; }
    void onUIReady() override;
    void onOpened() override;
    void reopen() override { onOpened(); }
    void onClosed() override { closeAllPanel(); }

    void onTabChange();
    void closeAllPanel();
    void onClickCloseMessageBox();
    void onClickConfirmExchange();

    Ref<SystemSetDialogFields> fields_;
    Ref<Tabbar> tabLeft_;
    LuaHook enterCDKeyLua_{"enterCDKeyLua"};
};

}  // namespace jade
