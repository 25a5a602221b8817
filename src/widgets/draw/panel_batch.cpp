#include "widgets/draw/panel_batch.h"

#include <algorithm>
#include <numeric>

#include "engine/base/log.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "widgets/panel.h"
#include "widgets/widget.h"

namespace jade {
namespace {

/// How far, as a part of its size, a widget may draw outside its rectangle: outlines, shadows, tall glyphs.
constexpr float OVERHANG = 0.5f;

/// Takes the mesh's texture into the call, if the call can draw it.
bool join(QuadDraw& call, const WidgetMesh& mesh) {
    Texture*& slot = mesh.ink == QuadInk::Glyph ? call.glyphs : call.texture;
    if (call.material != mesh.material.get() || (slot && slot != mesh.texture.get())) return false;
    slot = mesh.texture.get();
    return true;
}

}  // namespace

void PanelBatch::clear() {
    entries_.clear();
    order_.clear();
    calls_.clear();
    listStale_ = true;
}

void PanelBatch::refreshList(Panel& panel) {
    if (!std::exchange(listStale_, false)) return;
    quadsStale_ = true;
    entries_.clear();
    gather(panel, *panel.node(), NO_WIDGET);

    order_.resize(entries_.size());
    std::iota(order_.begin(), order_.end(), 0);
    const auto key = [this](int index) { return std::pair(entries_[index].widget->depth(), index); };
    std::sort(order_.begin(), order_.end(), [&](int a, int b) { return key(a) < key(b); });
    for (size_t place = 0; place < order_.size(); ++place) {
        entries_[order_[place]].widget->listIndex_ = static_cast<int>(place);
    }
}

void PanelBatch::gather(Panel& panel, const Node& node, int parent) {
    if (const Ref<Widget> widget = node.get<Widget>(); widget && widget->running()) {
        widget->listedIn_ = &panel;
        entries_.push_back({.widget = widget.get(), .parent = parent});
        parent = static_cast<int>(entries_.size()) - 1;
    }
    for (const Ref<Node>& child : node.children()) {
        if (!child->activeSelf()) continue;
        if (const Ref<Panel> inner = child->get<Panel>()) {
            inner->outer_ = &panel;
            inner->outerWidget_ = parent;
        } else {
            gather(panel, *child, parent);
        }
    }
}

float PanelBatch::alphaOf(int widget) const {
    // The list of a panel that is switched off is empty, though panels inside it may still run.
    if (widget == NO_WIDGET || listStale_) return 1;
    return entries_[widget].widget->alpha() * alphaOf(entries_[widget].parent);
}

void PanelBatch::draw(float alpha, const std::optional<Rect>& clip, std::vector<QuadDraw>& draws,
                      Canvas::Stats& stats) {
    if (refreshEntries(stats) || quadsStale_ || clip != clip_) {
        clip_ = clip;
        build();
        ++stats.batchesBuilt;
    }
    for (QuadDraw& call : calls_) {
        call.alpha = alpha;
        if (clip) call.clip = ClipRect{{clip->min, 0}, {clip->max, 0}};
        draws.push_back(call);
    }
}

bool PanelBatch::refreshEntries(Canvas::Stats& stats) {
    bool changed = false;
    for (Entry& entry : entries_) {
        Widget& widget = *entry.widget;
        const float alpha = widget.alpha() * (entry.parent == NO_WIDGET ? 1 : entries_[entry.parent].alpha);
        const uint32_t version = widget.node()->worldVersion();
        changed |= std::exchange(entry.alpha, alpha) != alpha;
        changed |= std::exchange(entry.worldVersion, version) != version && !widget.mesh_.vertices.empty();
        if (widget.refreshMesh()) {
            ++stats.meshesBuilt;
            changed = true;
        }
    }
    return changed;
}

void PanelBatch::build() {
    quadsStale_ = false;
    buffer_.edit().clear();
    calls_.clear();
    for (const int index : order_) {
        const Entry& entry = entries_[index];
        const Widget& widget = *entry.widget;
        if (widget.mesh_.vertices.empty() || entry.alpha <= 0 || isClippedAway(widget)) continue;
        append(widget.mesh_, widget.node()->worldMatrix(), entry.alpha);
    }
}

bool PanelBatch::isClippedAway(const Widget& widget) const {
    if (!clip_) return false;
    const Rect rect = widget.rectIn(nullptr);
    const Vec2 overhang = rect.size() * OVERHANG;
    return glm::any(glm::lessThan(rect.max + overhang, clip_->min)) ||
           glm::any(glm::greaterThan(rect.min - overhang, clip_->max));
}

void PanelBatch::append(const WidgetMesh& mesh, const Mat4& world, float alpha) {
    if (calls_.empty() || !join(calls_.back(), mesh)) {
        calls_.push_back({.buffer = &buffer_, .firstQuad = buffer_.quadCount(), .material = mesh.material.get()});
        join(calls_.back(), mesh);
    }
    std::vector<QuadVertex>& vertices = buffer_.edit();
    const Vec3 right = world[0];
    const Vec3 up = world[1];
    const Vec3 origin = world[3];
    for (const WidgetMesh::Vertex& vertex : mesh.vertices) {
        Color32 color = vertex.color;
        color.a = static_cast<uint8_t>(color.a * alpha + 0.5f);
        vertices.push_back({origin + right * vertex.position.x + up * vertex.position.y, vertex.uv, color, mesh.ink});
    }
    calls_.back().quadCount = buffer_.quadCount() - calls_.back().firstQuad;
}

}  // namespace jade
