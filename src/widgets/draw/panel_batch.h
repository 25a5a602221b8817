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

    /// What became of the widgets since their quads were written. Ordered: a frame gets the greatest of its widgets'.
    enum class Change {
        None,
        /// Only moved, without turning or scaling: the GPU can shift their quads where they are.
        Moved,
        /// The quads have to be written again.
        Remade,
    };
    /// Where a listed widget stood when its quads were written: its world matrix's origin and the axes that its
    /// quads lie along.
    struct Placement {
        Vec3 origin;
        Vec3 right;
        Vec3 up;
    };

    void gather(Panel& panel, const Node& node, int parent);
    Change refreshEntries(Canvas::Stats& stats);
    /// Starts loading the widgets and nodes that the walk of `refreshEntries` will read after `entry`.
    void prefetch(size_t entry) const;
    /// Shifts the quads of an entry whose widget moved, unless it also turned or was scaled; false then.
    bool shiftEntry(size_t entry);
    /// Which of the buffer's shifts moves the quads of an entry; 0 for none.
    static uint16_t shiftOf(size_t entry);
    void plan(const std::optional<Rect>& clip);
    void build(const std::optional<Rect>& clip);
    /// Writes the quads that the planner holds, where the widgets are now.
    void write();
    /// Whether the quads of the widgets that moved can be drawn where they were written, shifted, by the same calls;
    /// if not, writes them again and gives false.
    bool shift();

    /// In tree order, so a parent comes before its children.
    std::vector<Entry> entries_;
    /// Of each entry, as of the last `write`.
    std::vector<Placement> placements_;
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
