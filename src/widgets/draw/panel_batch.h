#pragma once

#include <optional>
#include <vector>

#include "engine/base/object.h"
#include "widgets/draw/canvas.h"
#include "widgets/draw/draw_planner.h"

namespace jade {

class Node;
class Panel;
class Widget;

/// The widgets of one panel and their quads in world space, which are kept until one of the widgets changes.
class PanelBatch {
public:
    static constexpr int NO_WIDGET = -1;

    void invalidateList() { listStale_ = true; }
    /// Collects the widgets below the panel, if they may have changed.
    void refreshList(Panel& panel);
    void clear();

    /// The alpha of a listed widget with those of the listed widgets above it; 1 for `NO_WIDGET`.
    float alphaOf(int widget) const;

    /// `mask`, when given, shapes what shows over `maskRect`, a rectangle of the world.
    void draw(float alpha, const std::optional<Rect>& clip, std::vector<QuadDraw>& draws, Canvas::Stats& stats,
              Texture* mask = nullptr, const Rect& maskRect = {});

private:
    struct Entry {
        /// A widget that stops running makes the list stale, so this never dangles when it is followed.
        Widget* widget = nullptr;
        int parent = NO_WIDGET;
        // What the quads were built from.
        uint32_t worldVersion = 0;
        float alpha = 0;
    };

    void gather(Panel& panel, const Node& node, int parent);
    /// Whether anything that the quads were built from has changed.
    bool refreshEntries(Canvas::Stats& stats);
    void build(const std::optional<Rect>& clip);

    /// In tree order, so a parent comes before its children.
    std::vector<Entry> entries_;
    /// Indices of `entries_` in the order of drawing.
    std::vector<int> order_;
    bool listStale_ = true;
    bool quadsStale_ = true;
    DrawPlanner planner_;
    QuadBuffer buffer_;
    /// Their textures and materials are held by the widgets' meshes.
    std::vector<QuadDraw> calls_;
};

}  // namespace jade
