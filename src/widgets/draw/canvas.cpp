/*
 * Keeps the panels in drawing order and, when a camera asks for quads, has each visible one on its
 * layers append its draw calls. Changes only mark the ranks or the widget lists as stale;
 * `refreshOrder` redoes them once at the next request, however many changes came before.
 */
#include "widgets/draw/canvas.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "widgets/draw/panel_batch.h"
#include "widgets/panel.h"
#include "widgets/text/glyph_atlas.h"
#include "widgets/widget.h"

namespace jade {
namespace {

/// Orders nodes as a walk of the scene meets them.
std::vector<int> treeAddress(const Node* node) {
    // Sibling indices from the root down, compared element by element: a parent at {0, 2} comes
    // before its child at {0, 2, 1}, and that before {0, 3}.
    std::vector<int> address;
    for (; node; node = node->parent()) address.push_back(node->siblingIndex());
    std::reverse(address.begin(), address.end());
    return address;
}

}  // namespace

Canvas& Canvas::instance() {
    static Canvas canvas;
    return canvas;
}

Canvas::Canvas() {
    Renderer::setQuadSource(this);
}

void Canvas::add(Panel* panel) {
    panels_.push_back(panel);
}

void Canvas::remove(Panel* panel) {
    std::erase(panels_, panel);
}

void Canvas::refreshOrder() {
    // Each flag is cleared before its work, so a mark set during the work is not lost.
    if (std::exchange(ranksStale_, false)) rankPanels();
    if (std::exchange(listsStale_, false)) {
        for (Panel* panel : panels_) panel->batch_->refreshList(*panel);
    }
}

void Canvas::rankPanels() {
    std::vector<std::tuple<int, std::vector<int>, Panel*>> ranked;
    for (Panel* panel : panels_) ranked.emplace_back(panel->depth(), treeAddress(panel->node()), panel);
    // Depth decides first, then the place in the tree; the pointer only separates panels that tie
    // in both.
    std::sort(ranked.begin(), ranked.end());
    for (size_t rank = 0; rank < ranked.size(); ++rank) {
        panels_[rank] = std::get<Panel*>(ranked[rank]);
        panels_[rank]->rank_ = static_cast<int>(rank);
    }
}

void Canvas::collectQuads(const Camera& camera, std::vector<QuadDraw>& draws) {
    collect(camera.cullingMask, draws);
}

void Canvas::collect(uint32_t layerMask, std::vector<QuadDraw>& draws) {
    refreshOrder();
    GlyphAtlas::instance().followScreen();
    for (Panel* panel : panels_) {
        if (!(layerMask >> panel->node()->layer() & 1)) continue;
        const float alpha = panel->drawAlpha();
        if (alpha <= 0) continue;
        // A mask lies over the panel's own window, wherever the panels above cut that.
        Texture* mask = panel->clips() ? panel->clipTexture().get() : nullptr;
        const Rect maskRect = mask ? transformRect(panel->clipRect(), panel->node(), nullptr) : Rect{};
        panel->batch_->draw(alpha, panel->worldClip(), draws, stats_, mask, maskRect);
    }
}

}  // namespace jade
