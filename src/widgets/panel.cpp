/*
 * Links each running panel to the nearest one above it and works out clipping and fading along
 * that chain. Changes of place or state go through relist(), which marks the lists and the draw
 * ranks as stale; worldClip() and drawRank() have the Canvas refresh its order before they read
 * the results.
 */
#include "widgets/panel.h"

#include "engine/render/texture.h"
#include "widgets/draw/canvas.h"
#include "widgets/draw/panel_batch.h"
#include "widgets/widget.h"

namespace jade {

Panel::Panel() : batch_(std::make_unique<PanelBatch>()) {}

// The copy gets a batch of its own, and its link to an outer panel and its rank start from their
// defaults, since they depend on its place in the tree.
Panel::Panel(const Panel& other)
    : Cloned(other),
      originDepth(other.originDepth),
      depth_(other.depth_),
      alpha_(other.alpha_),
      clipRegion_(other.clipRegion_),
      clipOffset_(other.clipOffset_),
      clipTexture_(other.clipTexture_),
      batch_(std::make_unique<PanelBatch>()) {}

Panel::~Panel() = default;

void Panel::setDepth(int depth) {
    if (depth == depth_) return;
    depth_ = depth;
    if (running()) Canvas::instance().invalidateRanks();
}

Rect Panel::clipRect() const {
    return clipRegion_ ? Rect{clipRegion_->min + clipOffset_, clipRegion_->max + clipOffset_} : Rect();
}

std::optional<Rect> Panel::worldClip() const {
    Canvas::instance().refreshOrder();
    const std::optional<Rect> outer = outer_ ? outer_->worldClip() : std::nullopt;
    if (!clips()) return outer;
    const Rect own = transformRect(clipRect(), node(), nullptr);
    if (!outer) return own;
    const Vec2 min = glm::max(own.min, outer->min);
    // Clips that do not meet give an empty rectangle, not an inverted one: 0 to 10 within 20 to 30
    // becomes 20 to 20.
    return Rect{min, glm::max(min, glm::min(own.max, outer->max))};
}

bool Panel::shows(Vec3 worldPoint) const {
    const std::optional<Rect> clip = worldClip();
    return !clip || clip->contains(worldPoint);
}

int Panel::drawRank() const {
    Canvas::instance().refreshOrder();
    return rank_;
}

float Panel::drawAlpha() const {
    return outer_ ? alpha_ * outer_->batch_->alphaOf(outerWidget_) * outer_->drawAlpha() : alpha_;
}

void Panel::onEnable() {
    Canvas::instance().add(this);
    relist();
}

void Panel::onDisable() {
    Canvas::instance().remove(this);
    relist();
    batch_->clear();
}

void Panel::onParentChanged() {
    if (running()) relist();
}

void Panel::relist() {
    // The old outer panel has to be told before the link is overwritten, as it still lists this
    // one.
    if (outer_) outer_->invalidateList();
    const Node* parent = node()->parent();
    outer_ = parent && running() ? parent->getInParents<Panel>() : nullptr;
    outerWidget_ = PanelBatch::NO_WIDGET;
    if (outer_) outer_->invalidateList();
    invalidateList();
    Canvas::instance().invalidateRanks();
}

void Panel::invalidateList() {
    batch_->invalidateList();
    Canvas::instance().invalidateLists();
}

}  // namespace jade
