#pragma once

#include <vector>

#include "engine/render/quads.h"

namespace jade {

class Panel;

/// The running panels, in the order of drawing. Geometry is built only when a camera asks for it, so with rendering
/// off the widgets cost nothing in a frame.
class Canvas final : public QuadSource {
public:
    /// Totals since the start.
    struct Stats {
        int64_t meshesBuilt = 0;
        int64_t batchesBuilt = 0;
        /// Those whose widgets only moved, and whose quads the GPU moves where they are.
        int64_t batchesShifted = 0;
    };

    static Canvas& instance();

    void collectQuads(const Camera& camera, std::vector<QuadDraw>& draws) override;
    /// Appends the calls that draw the panels on the layers of a mask.
    void collect(uint32_t layerMask, std::vector<QuadDraw>& draws);
    const Stats& stats() const { return stats_; }

    /// Brings the panels' ranks and their lists of widgets up to date.
    void refreshOrder();

private:
    friend class Panel;

    Canvas();
    void add(Panel* panel);
    void remove(Panel* panel);
    void invalidateRanks() { ranksStale_ = true; }
    void invalidateLists() { listsStale_ = true; }
    void rankPanels();

    std::vector<Panel*> panels_;
    bool ranksStale_ = false;
    bool listsStale_ = false;
    Stats stats_;
};

}  // namespace jade
