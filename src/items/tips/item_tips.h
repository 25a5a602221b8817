#pragma once

#include "core/lua/lua_hook.h"
#include "ui/controls/render_data.h"
#include "ui/framework/core_ui.h"

namespace jade {

class PreviewModel;
struct ItemTipsFields;

/// The tip of any item but a piece of equipment, with a model beside it when the item stands for one. Its parameter
/// is a `RenderData`.
class ItemTips final : public CoreUI, public SingleUI<ItemTips> {
public:
    /// While the tip is open, it goes on showing what it does.
    static void Show(const RenderData& record) { Instance()->Open(toValue(record)); }
    /// Closes it and the equipment's tip: a window that goes by itself takes the tips of its slots along, which would
    /// stand alone over the main screen.
    static void CloseWithEquipTips();
    /// The same for a window that goes by itself over others: only the tips of its own slots go, so that a tip
    /// opened from a window beside it, a dungeon's result for one, stays.
    static void CloseWithEquipTipsOf(const Node& window);
    /// The slot whose tap opened the tips last.
    static inline Handle<Node> opener;

    ItemTips();
    ~ItemTips() override;

    /// Fills the open tip anew.
    void Update(const RenderData& record);

private:
    void init() override;
    std::string getUIResource() override { return "ItemTips"; }
    void onUIReady() override;
    void onOpened() override;
    void onClosed() override;

    void onTimeUpdate();
    void layOut();
    void showItemModel();
    void showPreview(int exhibition, int target);
    void onClickDrop();
    void onClickUse();

    Ref<ItemTipsFields> fields_;
    /// Null for a record that names only a type.
    Ref<ItemInfo> item_;
    Ref<Row> itemData_;
    /// When the item expires, in milliseconds UTC; 0 is never.
    uint64_t limiteTime_ = 0;
    Timer limiteTimer_;
    Timer setPositionTimer_;
    std::unique_ptr<PreviewModel> preview_;
    LuaHook luaShowModel_{"luaui5390000ShowModel"};
};

}  // namespace jade
