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
    const Change change = refreshEntries(stats);
    if (change == Change::Remade || quadsStale_ || clip != planner_.clip()) {
        build(clip);
        ++stats.batchesBuilt;
    } else if (change == Change::Moved) {
        ++(shift() ? stats.batchesShifted : stats.batchesBuilt);
    }
    for (QuadDraw& call : calls_) {
        call.alpha = alpha;
        if (clip) call.clip = ClipRect{{clip->min, 0}, {clip->max, 0}};
        call.mask = mask;
        call.maskRect = ClipRect{{maskRect.min, 0}, {maskRect.max, 0}};
        draws.push_back(call);
    }
}

namespace {

/// How many entries ahead a walk asks for the nodes of the widgets that it will check, and twice that for the
/// widgets: a large panel's widgets and nodes lie all over memory, and each would otherwise be waited for in turn.
constexpr size_t NODES_AHEAD = 6;

}  // namespace

void PanelBatch::prefetch(size_t entry) const {
    if (entry + 2 * NODES_AHEAD < entries_.size()) {
        const Widget* widget = entries_[entry + 2 * NODES_AHEAD].widget;
        __builtin_prefetch(widget);
        __builtin_prefetch(&widget->color_);
        __builtin_prefetch(&widget->meshEpoch_);
    }
    if (entry + NODES_AHEAD < entries_.size()) {
        // A node's first three lines: what working out its world matrix reads, and the matrix.
        const char* node = reinterpret_cast<const char*>(entries_[entry + NODES_AHEAD].widget->node());
        for (int line = 0; line < 3; ++line) __builtin_prefetch(node + 64 * line);
    }
}

PanelBatch::Change PanelBatch::refreshEntries(Canvas::Stats& stats) {
    Change change = Change::None;
    for (size_t index = 0; index < entries_.size(); ++index) {
        prefetch(index);
        Entry& entry = entries_[index];
        Widget& widget = *entry.widget;
        const float alpha = widget.alpha() * (entry.parent == NO_WIDGET ? 1 : entries_[entry.parent].alpha);
        const uint32_t version = widget.node()->worldVersion();
        if (std::exchange(entry.alpha, alpha) != alpha) change = Change::Remade;
        if (std::exchange(entry.worldVersion, version) != version && !widget.mesh_.vertices.empty()) {
            change = std::max(change, shiftEntry(index) ? Change::Moved : Change::Remade);
        }
        if (widget.refreshMesh()) {
            ++stats.meshesBuilt;
            change = Change::Remade;
        }
    }
    return change;
}

bool PanelBatch::shiftEntry(size_t entry) {
    if (entry >= placements_.size() || shiftOf(entry) == 0) return false;
    const Widget& widget = *entries_[entry].widget;
    // Other shaders than the widgets' own know nothing of shifts.
    if (widget.mesh_.material) return false;
    const Mat4& world = widget.node()->worldMatrix();
    const Placement& placed = placements_[entry];
    if (Vec3(world[0]) != placed.right || Vec3(world[1]) != placed.up) return false;
    // Those of the other entries stand as they are; a batch that is written again sets them all back.
    std::vector<Vec4>& shifts = buffer_.editShifts();
    if (shifts.size() <= entries_.size()) shifts.resize(entries_.size() + 1);
    shifts[shiftOf(entry)] = Vec4(Vec3(world[3]) - placed.origin, 0);
    return true;
}

uint16_t PanelBatch::shiftOf(size_t entry) {
    return entry < UINT16_MAX ? static_cast<uint16_t>(entry + 1) : 0;
}

void PanelBatch::plan(const std::optional<Rect>& clip) {
    planner_.begin(clip);
    for (const int index : order_) {
        const Entry& entry = entries_[index];
        planner_.add(entry.widget->mesh_, entry.widget->node()->worldMatrix(), entry.alpha, shiftOf(index));
    }
}

void PanelBatch::build(const std::optional<Rect>& clip) {
    quadsStale_ = false;
    plan(clip);
    write();
}

void PanelBatch::write() {
    planner_.emit(buffer_, calls_);
    placements_.resize(entries_.size());
    for (size_t index = 0; index < entries_.size(); ++index) {
        const Mat4& world = entries_[index].widget->node()->worldMatrix();
        placements_[index] = {world[3], world[0], world[1]};
    }
    if (!buffer_.shifts().empty()) buffer_.editShifts().assign(entries_.size() + 1, Vec4(0));
}

bool PanelBatch::shift() {
    // Moving may have changed what overlaps, and so the calls, or brought a widget into the clip or out of it.
    if (planner_.movesFreely()) return true;
    plan(planner_.clip());
    if (planner_.plansAsEmitted()) return true;
    write();
    return false;
}

}  // namespace jade
