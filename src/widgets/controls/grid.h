#pragma once

#include "widgets/controls/arranger.h"

namespace jade {

/// Puts its children's origins a fixed step apart, rightwards and downwards. With the default pivot the first child
/// stands on the grid's own origin.
class Grid : public Cloned<Grid, Arranger> {
public:
    /// The way a line runs.
    enum class Arrangement { Horizontal, Vertical };

    Arrangement arrangement = Arrangement::Horizontal;
    /// 0 for a single line.
    int maxPerLine = 0;
    float cellWidth = 100;
    float cellHeight = 100;

private:
    void place(const std::vector<Ref<Node>>& children) override;
};

}  // namespace jade
