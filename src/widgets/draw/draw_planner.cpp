/*
 * Packs widget meshes into few draw calls without changing which of two overlapping meshes is on
 * top. A plan starts with `begin`, takes the meshes from back to front through `add`, and is
 * written out by `emit`; `plansAsEmitted` tells beforehand whether the grouping is still that of
 * the last `emit`. Items hold pointers to the meshes and matrices, which must stay in place until
 * then.
 */
#include "widgets/draw/draw_planner.h"

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "widgets/draw/widget_mesh.h"

namespace jade {
namespace {

bool intersect(const Rect& a, const Rect& b) {
    // Strict comparisons: rectangles that merely share an edge do not overlap.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

Texture*& slotFor(QuadDraw& call, const WidgetMesh& mesh) {
    return mesh.ink == QuadInk::Glyph ? call.glyphs : call.texture;
}

bool canDraw(QuadDraw& call, const WidgetMesh& mesh) {
    // An empty slot takes any texture. As glyphs have a slot of their own, a picture and a text of
    // the same material can share a call.
    const Texture* slot = slotFor(call, mesh);
    return mesh.material == call.material && (!slot || mesh.texture == slot);
}

Rect boundsOf(const WidgetMesh& mesh, const Mat4& world) {
    const Vec2 half = mesh.bounds.size() * 0.5f;
    const Vec2 center = world * Vec4(mesh.bounds.center(), 0, 1);
    // Projects the half size on the world axes, which encloses a rotated mesh as well: half sizes
    // of 2 by 1, turned by 90 degrees, reach 1 by 2.
    const Vec2 reach = glm::abs(Vec2(world[0])) * half.x + glm::abs(Vec2(world[1])) * half.y;
    return {center - reach, center + reach};
}

/// Writes the mesh's vertices in world space from `out` on, and gives where they end.
QuadVertex* append(const WidgetMesh& mesh, const Mat4& world, float alpha, uint16_t shift, QuadVertex* out) {
    const Vec3 right = world[0];
    const Vec3 up = world[1];
    const Vec3 origin = world[3];
    const bool opaque = alpha == 1;
    for (const WidgetMesh::Vertex& vertex : mesh.vertices) {
        Color32 color = vertex.color;
        if (!opaque) color.a = static_cast<uint8_t>(color.a * alpha + 0.5f);
        *out++ = {origin + right * vertex.position.x + up * vertex.position.y, vertex.uv, color, mesh.ink, shift};
    }
    return out;
}

}  // namespace

void DrawPlanner::begin(const std::optional<Rect>& clip) {
    clip_ = clip;
    // `emitted_` is left alone, since the next plan is compared with it.
    items_.clear();
    groups_.clear();
}

void DrawPlanner::add(const WidgetMesh& mesh, const Mat4& world, float alpha, uint16_t shift) {
    if (mesh.vertices.empty() || alpha <= 0) return;
    const Rect bounds = boundsOf(mesh, world);
    if (clip_ && !intersect(bounds, *clip_)) return;
    const int index = static_cast<int>(items_.size());
    items_.push_back({&mesh, &world, alpha, bounds, END, shift});

    // It may go anywhere from the last call that it overlaps on. The first call needs no test.
    auto group = groups_.end();
    while (group != groups_.begin() && --group != groups_.begin() && !overlaps(*group, bounds)) {
    }
    // The calls after the one where the walk stopped do not overlap the mesh, so it may be drawn
    // before them. If it overlaps only the first of calls A, B and C, it can join any of the
    // three, or else becomes a new call between A and B.
    const auto afterOverlap = group == groups_.end() ? group : group + 1;
    group = std::find_if(group, groups_.end(), [&](Group& each) { return canDraw(each.call, mesh); });

    if (group == groups_.end()) {
        group = groups_.insert(afterOverlap, {{.material = mesh.material.get()}, bounds, index, index});
    } else {
        // Chained behind the group's last item, so within a call the meshes keep the order in
        // which they were added.
        items_[std::exchange(group->last, index)].next = index;
        group->bounds = {glm::min(group->bounds.min, bounds.min), glm::max(group->bounds.max, bounds.max)};
    }
    slotFor(group->call, mesh) = mesh.texture.get();
}

bool DrawPlanner::overlaps(const Group& group, const Rect& bounds) const {
    if (!intersect(group.bounds, bounds)) return false;
    // The group's bounds also cover the gaps between its items: with items at x 0 to 1 and 9 to
    // 10, a mesh at 4 to 5 meets the bounds but neither item.
    for (int item = group.first; item != END; item = items_[item].next) {
        if (intersect(items_[item].bounds, bounds)) return true;
    }
    return false;
}

void DrawPlanner::outline(std::vector<const void*>& out) const {
    out.clear();
    for (const Group& group : groups_) {
        out.insert(out.end(), {group.call.material, group.call.texture, group.call.glyphs});
        for (int item = group.first; item != END; item = items_[item].next) out.push_back(items_[item].mesh);
        // Ends the group, so that the same meshes split differently into calls give a different
        // outline. Matrices, alpha and vertices are not part of it.
        out.push_back(nullptr);
    }
}

bool DrawPlanner::plansAsEmitted() {
    outline(planned_);
    return planned_ == emitted_;
}

void DrawPlanner::emit(QuadBuffer& buffer, std::vector<QuadDraw>& calls) {
    outline(emitted_);
    size_t count = 0;
    for (const Item& item : items_) count += item.mesh->vertices.size();
    // Sized once and written in place; what stands there from the frame before is overwritten, not cleared first.
    std::vector<QuadVertex>& vertices = buffer.edit();
    vertices.resize(count);
    // Taken after the resize, which may move the storage.
    QuadVertex* const first = vertices.data();
    QuadVertex* out = first;
    calls.clear();
    for (const Group& group : groups_) {
        QuadDraw& call = calls.emplace_back(group.call);
        call.buffer = &buffer;
        // Counted in quads of four vertices: after 8 vertices, the next call starts at quad 2.
        call.firstQuad = static_cast<uint32_t>((out - first) / 4);
        for (int item = group.first; item != END; item = items_[item].next) {
            const Item& each = items_[item];
            out = append(*each.mesh, *each.world, each.alpha, each.shift, out);
        }
        call.quadCount = static_cast<uint32_t>((out - first) / 4) - call.firstQuad;
    }
}

}  // namespace jade
