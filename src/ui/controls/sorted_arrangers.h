#pragma once

#include "widgets/controls/grid.h"
#include "widgets/controls/table.h"

namespace jade {

/// A child's place in a `MyGrid`: `cell->getOrAdd<MyGridSortFields>()->id = 3`. One without it counts as 0.
struct MyGridSortFields final : Cloned<MyGridSortFields> {
    int32_t id = 0;
};

/// The same for a `MyTable`.
struct MyTableSortFields final : Cloned<MyTableSortFields> {
    int32_t id = 0;
};

/// `<sorted-grid>`: a grid whose custom order is by rising id. The A key lays it out again.
class MyGrid final : public Cloned<MyGrid, Grid> {
private:
    void Sort(std::vector<Ref<Node>>& children) override;
    void update() override;
};

/// `<sorted-table>`: a table whose custom order is by rising id.
class MyTable final : public Cloned<MyTable, Table> {
private:
    void Sort(std::vector<Ref<Node>>& children) override;
};

}  // namespace jade
