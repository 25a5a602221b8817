#pragma once

#include <memory>
#include <optional>

#include "engine/base/math.h"
#include "engine/scene/node.h"

namespace jade {

class PanelBatch;
class Texture;
class Widget;

/// Draws the widgets on its node and below it, down to the next panel, in as few calls as their textures allow. The
/// cameras that see its node's layer draw it. Every panel costs a call, so cells that come by the hundred have none.
class Panel : public Cloned<Panel> {
public:
    Panel();
    Panel(const Panel& other);
    ~Panel() override;

    /// The depth that the layout gave it.
    int originDepth = 0;

    /// Higher depths draw later, and equal depths in tree order.
    int depth() const { return depth_; }
    void setDepth(int depth);

    /// Fades everything below, other panels too.
    float alpha() const { return alpha_; }
    void setAlpha(float alpha) { alpha_ = glm::clamp(alpha, 0.0f, 1.0f); }

    /// Nothing below a clipping panel shows outside its `clipRect`.
    bool clips() const { return clipRegion_.has_value(); }
    /// The window before the offset, in the node's space; none when it does not clip.
    const std::optional<Rect>& clipRegion() const { return clipRegion_; }
    void setClipRegion(const std::optional<Rect>& region) { clipRegion_ = region; }
    /// Scrolling moves the node one way and this offset the other, so that the window stands still.
    Vec2 clipOffset() const { return clipOffset_; }
    void setClipOffset(Vec2 offset) { clipOffset_ = offset; }
    /// Shapes the window of a clipping panel: the texture is stretched over `clipRect`, and only as much of what lies
    /// below shows as its alpha lets through. Null for the plain rectangle.
    const Ref<Texture>& clipTexture() const { return clipTexture_; }
    void setClipTexture(const Ref<Texture>& texture) { clipTexture_ = texture; }
    /// The region moved by the offset; empty when it does not clip.
    Rect clipRect() const;
    float width() const { return clipRect().size().x; }
    float height() const { return clipRect().size().y; }

    /// What this panel and those above it leave visible, in the world; none when none of them clips.
    std::optional<Rect> worldClip() const;
    /// False for a point that is clipped away.
    bool shows(Vec3 worldPoint) const;

    /// Its place among the running panels in the order of drawing.
    int drawRank() const;

protected:
    void onEnable() override;
    void onDisable() override;
    void onParentChanged() override;

private:
    friend class Canvas;
    friend class PanelBatch;
    friend class Widget;

    void relist();
    /// Has the panel collect its widgets again.
    void invalidateList();

    int depth_ = 0;
    float alpha_ = 1;
    std::optional<Rect> clipRegion_;
    Vec2 clipOffset_;
    Ref<Texture> clipTexture_;

    /// With the alphas of all widgets and panels above.
    float drawAlpha() const;

    // Kept by the panel above, which lists this one: itself, and the index of its nearest widget above this panel.
    Handle<Panel> outer_;
    int outerWidget_ = -1;
    int rank_ = 0;
    std::unique_ptr<PanelBatch> batch_;
};

}  // namespace jade
