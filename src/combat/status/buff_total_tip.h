#pragma once

#include "combat/status/status_records.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/grid.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/texture_widget.h"

namespace jade {

/// One status in the tip.
class BuffDetailRender final : public Fields {
public:
    void Update(const Ref<StatusCellInfo>& cell);
    /// Shows the time left, if it counts down; false when that has run out.
    bool RefreshLeftTime();
    bool shows(const StatusCellInfo& cell) const { return shown_.get() == &cell; }

private:
    Field<TextureWidget> icon_{this, "icon"};
    Field<Label> txtName_{this, "txtName"};
    Field<Label> txtDesc_{this, "txtDesc"};

    std::string buffName_;
    Ref<StatusCellInfo> shown_;
    /// Null unless it counts down.
    Ref<StatusCellInfo> counted_;
};
JADE_FIELDS(BuffDetailRender, "BuffTotalTip", "goTip/sc/table/goBuffDetailRender");

struct BuffTotalTipFields : Fields {
    Field<Node> goCloseHandler{this, "goCloseHandler"};
    Field<Node> goTip{this, "goTip"};
    Field<Sprite> imgBg{this, "imgBg"};
    Field<ScrollView> sc{this, "sc"};
    Field<Grid> table{this, "table"};
    Field<Widget> goBuffDetailRender{this, "goBuffDetailRender"};
};
JADE_FIELDS(BuffTotalTipFields, "BuffTotalTip");

/// Lists a role's statuses at the pointer. It closes by itself when the last of them has run out.
class BuffTotalTip final : public PanelOf<BuffTotalTipFields>, public SingleUI<BuffTotalTip> {
public:
    static void Show(std::vector<Ref<StatusCellInfo>> cells);
    /// Drops the row of a status that has left its role, whether or not its time had run out.
    static void statusEnded(const StatusCellInfo& cell);

private:
    void onUIReady() override;
    void onOpened() override;
    void onClosed() override { cells_.clear(); }

    void onTick();
    void layOut();
    void placeAtPointer();

    std::vector<Ref<StatusCellInfo>> cells_;
    Vec3 showPosition_;
    /// Made as they are needed; those in use are active.
    std::vector<Ref<BuffDetailRender>> rows_;
};

}  // namespace jade
