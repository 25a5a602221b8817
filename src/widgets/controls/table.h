#pragma once

#include "widgets/controls/arranger.h"

namespace jade {

/// Packs its children by the size of their active widgets, in rows from the top. A column is as wide as its widest
/// child and a row as high as its highest.
class Table : public Cloned<Table, Arranger> {
public:
    /// 0 for a single row.
    int columns = 0;
    /// Between columns and between rows.
    Vec2 gap;
    /// Where a child that is smaller than its cell lies in it, measured like `pivot`.
    Vec2 cellAlignment{0, 1};

private:
    void place(const std::vector<Ref<Node>>& children) override;
};

}  // namespace jade
