#pragma once

#include <array>
#include <optional>

#include "engine/base/math.h"
#include "engine/scene/node.h"
#include "widgets/draw/widget_mesh.h"
#include "widgets/pivot.h"

namespace jade {

class Panel;

/// A rectangle on a node, with the node's origin at its pivot. By itself it shows nothing; labels, sprites and textures
/// do, through the nearest `Panel` above them. A node has at most one widget.
class Widget : public Cloned<Widget> {
public:
    /// The depth that the layout gave it.
    int originDepth = 0;

    int width() const { return size_.x; }
    int height() const { return size_.y; }
    glm::ivec2 size() const { return size_; }
    void setWidth(int width) { setSize({width, size_.y}); }
    void setHeight(int height) { setSize({size_.x, height}); }
    void setSize(glm::ivec2 size);
    void setSize(int width, int height) { setSize({width, height}); }
    /// Takes the size of what it shows: a picture's pixels, a text's extent.
    virtual void makePixelPerfect() {}

    Pivot pivot() const { return pivot_; }
    /// The node stays where it is, so the rectangle moves.
    void setPivot(Pivot pivot);

    /// The alpha, unlike the tint, also fades every widget and panel below this one.
    const Color& color() const { return color_; }
    void setColor(const Color& color);
    float alpha() const { return color_.a; }
    void setAlpha(float alpha) { color_.a = glm::clamp(alpha, 0.0f, 1.0f); }
    /// With the alphas of all widgets and panels above.
    float finalAlpha() const;

    /// Within a panel, higher depths draw later, and equal depths in tree order.
    int depth() const { return depth_; }
    void setDepth(int depth);
    /// Greater for the running widget that draws later, whichever panels the two are in.
    int64_t drawOrder() const;
    /// The nearest panel on this node or above it, or null.
    Ref<Panel> panel() const;

    /// In the node's own space.
    Rect localRect() const { return rectAround(size_, pivot_); }
    Vec3 worldPoint(Pivot point) const { return node()->toWorld({pointOf(localRect(), point), 0}); }
    Vec3 worldCenter() const { return worldPoint(Pivot::Center); }
    /// Bottom-left, top-left, top-right, bottom-right.
    std::array<Vec3, 4> worldCorners() const;
    /// The upright box around the widget in the space of `space`; in the world when that is null.
    Rect rectIn(const Node* space) const;

    /// Has every widget build its quads again, because an atlas came or went or the glyphs moved.
    static void invalidateAll();

protected:
    /// Adds the widget's quads, in its node's space, tinted but not faded. Runs before drawing, after `invalidate`.
    virtual void buildMesh(WidgetMesh& /*mesh*/) {}
    void invalidate() { meshEpoch_ = 0; }
    /// The colour without its alpha, which the panel applies.
    Color tint() const { return {Vec3(color_), 1}; }
    /// Its size or pivot was set from outside.
    virtual void onRectChanged() {}
    /// For a widget that sizes itself: `setSize` without `onRectChanged`.
    void adoptSize(glm::ivec2 size);

    void onEnable() override;
    void onDisable() override;
    void onParentChanged() override;

private:
    friend class PanelBatch;

    /// Builds the mesh if it is out of date, and says whether it was.
    bool refreshMesh();
    void relist();

    glm::ivec2 size_{100};
    Color color_{1};
    Pivot pivot_ = Pivot::Center;
    int depth_ = 0;

    WidgetMesh mesh_;
    uint32_t meshEpoch_ = 0;
    // Kept by the panel that lists this widget.
    Handle<Panel> listedIn_;
    int listIndex_ = 0;
};

/// The upright box around `rect` of the node `from`, in the space of `space`; in the world when that is null.
Rect transformRect(const Rect& rect, const Node* from, const Node* space);

/// The box, in the space of `space`, around the enabled widgets on `content` and below it; none when there are none.
/// Children that are switched off are left out. Of a clipping panel below `content`, only its window counts.
std::optional<Rect> widgetBounds(const Node* content, const Node* space);

}  // namespace jade
