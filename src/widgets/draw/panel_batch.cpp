#include "widgets/draw/panel_batch.h"

#include <algorithm>
#include <numeric>

#include "widgets/panel.h"
#include "widgets/widget.h"

namespace jade {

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

void PanelBatch::draw(float alpha, const std::optional<Rect>& clip, std::vector<QuadDraw>& draws, Canvas::Stats& stats,
                      Texture* mask, const Rect& maskRect) {
    if (refreshEntries(stats) || quadsStale_ || clip != planner_.clip()) {
        build(clip);
        ++stats.batchesBuilt;
    }
    for (QuadDraw& call : calls_) {
        call.alpha = alpha;
        if (clip) call.clip = ClipRect{{clip->min, 0}, {clip->max, 0}};
        call.mask = mask;
        call.maskRect = ClipRect{{maskRect.min, 0}, {maskRect.max, 0}};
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

void PanelBatch::build(const std::optional<Rect>& clip) {
    quadsStale_ = false;
    planner_.begin(clip);
    for (const int index : order_) {
        const Entry& entry = entries_[index];
        planner_.add(entry.widget->mesh_, entry.widget->node()->worldMatrix(), entry.alpha);
    }
    planner_.emit(buffer_, calls_);
}

}  // namespace jade
