/*
 * Keeps a rectangle's size, pivot, colour and depth, and the quads made for it. Changes that alter
 * the quads mark the mesh out of date, and refreshMesh builds it anew through the virtual
 * buildMesh when it is next asked. Changes of depth, parent or enabled state tell the panel in
 * listedIn_ that its list is out of date. The free functions measure rectangles across nodes by
 * way of convertPoint.
 */
#include "widgets/widget.h"

#include "widgets/draw/canvas.h"
#include "widgets/panel.h"

namespace jade {
namespace {

/// A mesh is current while its epoch is this one; 0 never is.
uint32_t currentEpoch = 1;

std::array<Vec2, 4> cornersOf(const Rect& rect) {
    return {rect.min, Vec2(rect.min.x, rect.max.y), rect.max, Vec2(rect.max.x, rect.min.y)};
}

void include(std::optional<Rect>& bounds, const Rect& rect) {
    bounds = bounds ? Rect{glm::min(bounds->min, rect.min), glm::max(bounds->max, rect.max)} : rect;
}

/// Going up through the local transforms is exact, and works under a parent that is scaled to nothing.
Vec3 convertPoint(Vec3 point, const Node* from, const Node* space) {
    if (!space) return from->toWorld(point);
    if (!from->isInside(space)) return space->toLocal(from->toWorld(point));
    for (const Node* node = from; node != space; node = node->parent()) {
        point = node->localPosition() + node->localRotation() * (node->localScale() * point);
    }
    return point;
}

void gatherBounds(const Node* node, const Node* space, std::optional<Rect>& bounds) {
    const Ref<Widget> widget = node->get<Widget>();
    if (widget && widget->enabled()) include(bounds, widget->rectIn(space));
    for (const Ref<Node>& child : node->children()) {
        if (!child->activeSelf()) continue;
        const Ref<Panel> panel = child->get<Panel>();
        if (panel && panel->clips()) {
            // The window stands for everything below the panel, so content scrolled out of it does
            // not widen the box.
            include(bounds, transformRect(panel->clipRect(), child.get(), space));
        } else {
            gatherBounds(child.get(), space, bounds);
        }
    }
}

}  // namespace

void Widget::setSize(glm::ivec2 size) {
    if (size == size_) return;
    adoptSize(size);
    onRectChanged();
}

void Widget::adoptSize(glm::ivec2 size) {
    size_ = glm::max(size, 0);
    invalidate();
}

void Widget::setPivot(Pivot pivot) {
    if (pivot == pivot_) return;
    pivot_ = pivot;
    invalidate();
    onRectChanged();
}

void Widget::setColor(const Color& color) {
    // Alpha is not in the quads, so a fade alone builds nothing anew.
    if (Vec3(color) != Vec3(color_)) invalidate();
    color_ = color;
    setAlpha(color.a);
}

float Widget::finalAlpha() const {
    float alpha = 1;
    for (const Node* above = node(); above; above = above->parent()) {
        if (const Ref<Widget> widget = above->get<Widget>(); widget && widget->enabled()) alpha *= widget->alpha();
        if (const Ref<Panel> panel = above->get<Panel>()) alpha *= panel->alpha();
    }
    return alpha;
}

void Widget::setDepth(int depth) {
    if (depth == depth_) return;
    depth_ = depth;
    if (running() && listedIn_) listedIn_->invalidateList();
}

int64_t Widget::drawOrder() const {
    Canvas::instance().refreshOrder();
    // The panel's rank fills the high 32 bits and the index the low ones: rank 2, index 5 gives 2
    // * 2^32 + 5, so the rank decides first. A widget that is not running or is in no panel's list
    // gives -1.
    return running() && listedIn_ ? int64_t{listedIn_->rank_} << 32 | listIndex_ : -1;
}

Ref<Panel> Widget::panel() const {
    return node()->getInParents<Panel>();
}

std::array<Vec3, 4> Widget::worldCorners() const {
    return {worldPoint(Pivot::BottomLeft), worldPoint(Pivot::TopLeft), worldPoint(Pivot::TopRight),
            worldPoint(Pivot::BottomRight)};
}

Rect Widget::rectIn(const Node* space) const {
    return transformRect(localRect(), node(), space);
}

void Widget::invalidateAll() {
    // Meshes built under an earlier epoch are out of date at once, without a walk over the
    // widgets.
    ++currentEpoch;
}

bool Widget::refreshMesh() {
    if (meshEpoch_ == currentEpoch) return false;
    // Set first: should the glyphs move during the build, the mesh is out of date again.
    meshEpoch_ = currentEpoch;
    mesh_.vertices.clear();
    mesh_.texture = nullptr;
    buildMesh(mesh_);
    std::optional<Rect> bounds;
    // Taken from the vertices, not the widget's rectangle, so quads that reach past it count.
    // Without vertices the box is a default Rect.
    for (const WidgetMesh::Vertex& vertex : mesh_.vertices) include(bounds, {vertex.position, vertex.position});
    mesh_.bounds = bounds.value_or(Rect());
    return true;
}

void Widget::onEnable() {
    relist();
}

void Widget::onDisable() {
    relist();
    // A hidden widget must not keep a texture in memory that its owner has let go.
    mesh_.texture = nullptr;
    // The texture is gone from the mesh, so it has to be built again before it is next drawn.
    invalidate();
}

void Widget::onParentChanged() {
    if (running()) relist();
}

void Widget::relist() {
    // The panel being left has to drop the widget just as the new one has to take it in, so both
    // are told.
    if (listedIn_) listedIn_->invalidateList();
    listedIn_ = running() ? panel() : nullptr;
    if (listedIn_) listedIn_->invalidateList();
}

Rect transformRect(const Rect& rect, const Node* from, const Node* space) {
    std::optional<Rect> box;
    for (const Vec2& corner : cornersOf(rect)) {
        const Vec2 point = convertPoint({corner, 0}, from, space);
        include(box, {point, point});
    }
    // Four corners have been included by now, so the box has a value. All four are needed because
    // a rotation can make any of them the outermost.
    return *box;
}

std::optional<Rect> widgetBounds(const Node* content, const Node* space) {
    std::optional<Rect> bounds;
    gatherBounds(content, space, bounds);
    return bounds;
}

}  // namespace jade
