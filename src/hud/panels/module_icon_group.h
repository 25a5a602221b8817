#pragma once

#include <map>

#include "hud/gate/distribute_logic.h"
#include "hud/panels/module_icon_render.h"

namespace jade {

/// The icons of one field of the feature gate. Those that show fill rows from the right and from the top, in the
/// order of their "sort", and close ranks over those that do not.
class ModuleIconGroup {
public:
    /// How far the last `arrange` got: the number of rows, and the column of the last icon.
    struct Extent {
        int rows = 0;
        int lastColumn = 0;
    };

    /// `rows` and `states` are the gate's for that field. `first` is the place of the first icon.
    ModuleIconGroup(const RowList& rows, const DistributeLogic::States& states, Vec2 first, Vec2 step)
        : rows_(rows), states_(states), first_(first), step_(step) {}

    /// The gate's rows of that field which ask for a place in the grid.
    static RowList placedRows(int field);

    /// Copies `pattern` for each function that has a place and no icon yet. The copies start hidden.
    void create(const Ref<Node>& pattern, const ModuleIconRender::Handler& onClick);
    /// Makes a button of the layout the icon of a function that has no place in the grid.
    void adopt(int funID, const Ref<Node>& button);
    /// Null when the function has none.
    Ref<ModuleIconRender> find(int funID) const;

    /// Shows, places and redraws the icons of the open functions, and hides the rest.
    Extent arrange();
    /// The red point and the glow.
    void redrawReminders(int funID) const;
    /// The state too; nothing for an icon that is not to show.
    void redraw(int funID) const;
    /// Whether an icon that is to show has a red point or a glow.
    bool wantsAttention() const;

private:
    /// The gate's record of a function that has an icon here and is to show it; otherwise null.
    Ref<DistributeData> shownData(int funID) const;
    void add(const Ref<Row>& row, const Ref<Node>& node, const ModuleIconRender::Handler& onClick);

    const RowList& rows_;
    const DistributeLogic::States& states_;
    Vec2 first_;
    Vec2 step_;
    std::map<int, Ref<ModuleIconRender>> moduleRendersByFunID_;
};

}  // namespace jade
