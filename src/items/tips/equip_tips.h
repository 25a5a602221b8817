#pragma once

#include "core/lua/lua_hook.h"
#include "ui/controls/render_data.h"
#include "ui/framework/core_ui.h"

namespace jade {

struct EquipTipsFields;

/// Why an equipment tip is shown: as anywhere, or to take from or give to the guild's exchange.
enum class OPERATION_TYPE { NORMAL, EXCHARGE_BUY_EQUIP, EXCHARGE_SELL_EQUIP };

/// The tip of a piece of equipment, beside that of the piece which the hero wears in its slot.
class EquipTips final : public CoreUI, public SingleUI<EquipTips> {
public:
    /// One of the five gem holes of a slot of the hero's.
    struct GemHole {
        bool isUnlocked = false;
        /// The row of the gem in it, or null.
        Ref<Row> gem;
    };
    // Holes count from 1. While these are unset, every hole is locked.
    // GemLogic sets both.
    static inline Callback<GemHole(uint32_t slot, int hole)> gemHole;
    static inline Callback<void(uint32_t slot, int hole)> openGemTip;

    /// The record needs its `info`. While the tip is open, it goes on showing what it does.
    static void ShowEquipTips(const RenderData& renderData, OPERATION_TYPE type = OPERATION_TYPE::NORMAL);

    /// What the exchange's two buttons do; set them on `instance()` after showing the tip.
    Callback<void(const Ref<ItemInfo>&)> onBuyHandler;
    Callback<void(const Ref<ItemInfo>&)> onSellHandler;

    /// Puts a link to the piece into the chat's input, and closes. For a script's button: the layout has none.
    void onShowEquip();

private:
    void init() override;
    std::string getUIResource() override;
    void onUIReady() override;
    void onOpened() override;
    void onClosed() override;

    void layOut(bool isContrastEquip);
    void onUseEquip();
    void onUnEquip();
    void onClickDrop();
    void onOpenGemTips(int hole);
    void handOver(const Callback<void(const Ref<ItemInfo>&)>& handler);

    Ref<EquipTipsFields> fields_;
    OPERATION_TYPE type_ = OPERATION_TYPE::NORMAL;
    RenderData renderData_;
    Ref<ItemInfo> targetItemInfo_;
    LuaHook luaOpenEquipTipsNew_{"luaOpenEquipTipsNew"};
};

}  // namespace jade
