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
    /// In the order of drawing. `mesh` and `world` must last until `emit`. The mesh's vertices take `shift`.
    void add(const WidgetMesh& mesh, const Mat4& world, float alpha, uint16_t shift = 0);
    /// Fills the buffer with the quads in world space, and `calls` with what draws them.
    void emit(QuadBuffer& buffer, std::vector<QuadDraw>& calls);
    /// Whether what was added since `begin` makes the same calls, of the same meshes in the same order, as the last
    /// `emit` did, so that what it wrote can be drawn again, its meshes only moved.
    bool plansAsEmitted();
    /// Whether the meshes of the last plan may move anywhere and still make the same calls: with no clip, a single
    /// call takes every mesh wherever it lies.
    bool movesFreely() const { return !clip_ && groups_.size() <= 1; }

private:
    static constexpr int END = -1;

    struct Item {
        const WidgetMesh* mesh;
        const Mat4* world;
        float alpha;
        Rect bounds;
        int next = END;
        uint16_t shift = 0;
    };
    /// A call, and the list of its items.
    struct Group {
        QuadDraw call;
        Rect bounds;
        int first;
        int last;
    };

    bool overlaps(const Group& group, const Rect& bounds) const;
    /// Each call's material and textures, then its meshes, then null.
    void outline(std::vector<const void*>& out) const;

    std::optional<Rect> clip_;
    std::vector<Item> items_;
    std::vector<Group> groups_;
    /// The outline of the last `emit`, and room to compare the present one with it.
    std::vector<const void*> emitted_;
    std::vector<const void*> planned_;
};

}  // namespace jade
