#pragma once

#include <vector>

#include "engine/render/quads.h"

namespace jade {

struct WidgetMesh;

/// Gathers meshes into few draw calls without changing the picture. A call has one image and one glyph texture; a mesh
/// joins the earliest call that can draw it and that comes after all which it overlaps.
class DrawPlanner {
public:
    /// Starts afresh. What lies wholly outside `clip`, which is in the world, will be left out.
    void begin(const std::optional<Rect>& clip);
    const std::optional<Rect>& clip() const { return clip_; }
    /// In the order of drawing. `mesh` and `world` must last until `emit`.
    void add(const WidgetMesh& mesh, const Mat4& world, float alpha);
    /// Fills the buffer with the quads in world space, and `calls` with what draws them.
    void emit(QuadBuffer& buffer, std::vector<QuadDraw>& calls) const;

private:
    static constexpr int END = -1;

    struct Item {
        const WidgetMesh* mesh;
        const Mat4* world;
        float alpha;
        Rect bounds;
        int next = END;
    };
    /// A call, and the list of its items.
    struct Group {
        QuadDraw call;
        Rect bounds;
        int first;
        int last;
    };

    bool overlaps(const Group& group, const Rect& bounds) const;

    std::optional<Rect> clip_;
    std::vector<Item> items_;
    std::vector<Group> groups_;
};

}  // namespace jade
