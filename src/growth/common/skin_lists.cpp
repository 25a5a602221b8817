/*
 * Keeps toggles, lists and captions in step, where index i of each belongs to kind i + 1, and
 * holds the skin cells of all kinds in one map keyed by skin type. Cells come about in two steps,
 * cloning the nodes and wrapping each in a RideScrollCell; addCells does both, while cloneCells
 * and addCell let the owner do them apart. Selecting, marking and resetting then run over the
 * whole map, whichever kind is on show.
 */
#include "growth/common/skin_lists.h"

#include <algorithm>

#include "core/text/text.h"
#include "growth/common/growth_cells.h"
#include "growth/common/ride_scroll_cell.h"
#include "ui/controls/tabbar.h"
#include "widgets/controls/grid.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/label.h"

namespace jade {
namespace {

constexpr auto CAPTION_SELECTED = "[e1eaf1]{0}[-]", CAPTION_UNSELECTED = "[6486b5]{0}[-]";

}  // namespace

SkinLists::SkinLists(const std::vector<Ref<Toggle>>& toggles, const std::vector<Ref<Node>>& lists,
                     std::span<const char* const> captions, KindTypes typesOf,
                     Callback<void(const Ref<Toggle>&)> onSelect)
    : toggles_(toggles), lists_(lists), captions_(captions), typesOf_(typesOf), tabs_(make<Tabbar>(toggles)) {
    // Read once from the first list and used by scrollTo for every kind, so there must be at least
    // one list and the grids must share a cell width.
    cellWidth_ = static_cast<int>(lists_.front()->getInChildren<Grid>()->cellWidth);
    tabs_->selectHandler = std::move(onSelect);
}

SkinLists::~SkinLists() = default;

int SkinLists::selectedKind(int fallback) const {
    // The lowest kind wins if several toggles are on; the toggle at index 2 gives kind 3.
    for (size_t i = 0; i < toggles_.size(); ++i) {
        if (toggles_[i]->value()) return static_cast<int>(i) + 1;
    }
    return fallback;
}

void SkinLists::choose(int kind) {
    // kind must lie between 1 and the number of toggles, as the index is not checked.
    const Ref<Toggle>& toggle = toggles_[kind - 1];
    if (!toggle->value()) return tabs_->SetSelectedItem(toggle);
    if (tabs_->selectHandler) tabs_->selectHandler(toggle);
}

std::vector<Ref<Node>> SkinLists::cloneCells(int kind, CoreUI* host) const {
    const std::vector<int32_t>& types = typesOf(kind);
    toggles_[kind - 1]->node()->setActive(!types.empty());
    lists_[kind - 1]->setActive(!types.empty());
    if (types.empty()) return {};
    const Ref<Node> grid = lists_[kind - 1]->getInChildren<Grid>()->node();
    return GrowthCells::cloneCells(grid, static_cast<int>(types.size()), host);
}

void SkinLists::addCells(int kind, CoreUI* host, Callback<void(int32_t)> onClick) {
    const std::vector<Ref<Node>> nodes = cloneCells(kind, host);
    const std::vector<int32_t>& types = typesOf(kind);
    // Node i belongs to types[i], since the copies follow table order; a kind without skins gives
    // no nodes and the loop does not run.
    for (size_t i = 0; i < nodes.size(); ++i) addCell(types[i], nodes[i], onClick);
}

void SkinLists::addCell(int32_t type, const Ref<Node>& node, Callback<void(int32_t)> onClick) {
    // A second cell for the same type replaces the first, so a skin has one cell at most.
    cells_[type] = make<RideScrollCell>(node, type, std::move(onClick));
}

RideScrollCell* SkinLists::cellOf(int32_t type) const {
    const auto found = cells_.find(type);
    return found == cells_.end() ? nullptr : found->second.get();
}

void SkinLists::showKind(int kind) const {
    for (int k = 1; k <= std::ssize(toggles_); ++k) {
        const Ref<Label> label = toggles_[k - 1]->node()->at<Label>("Label");
        label->setText(formatText(k == kind ? CAPTION_SELECTED : CAPTION_UNSELECTED, captions_[k - 1]));
        // A kind without skins keeps its list hidden even when it is the one chosen.
        lists_[k - 1]->setActive(k == kind && !typesOf(k).empty());
    }
}

void SkinLists::scrollTo(int kind, int32_t type) const {
    std::vector<int32_t> shown;
    for (const int32_t skin : typesOf(kind)) {
        // Skins without a cell take no place in the grid: of skins 11, 12 and 13 with no cell for
        // 12, skin 13 stands at place 2.
        if (cells_.contains(skin)) shown.push_back(skin);
    }
    const auto found = std::ranges::find(shown, type);
    // Places count from 1. A type that is not found takes the last place, such as 8 of 8, or 0
    // when no cell is shown.
    const auto place = static_cast<int>(found == shown.end() ? shown.size() : found - shown.begin() + 1);
    GrowthCells::scrollToPlace(lists_[kind - 1]->getInChildren<Grid>()->node(), cellWidth_, place, MAX_SHOWN);
    if (const Ref<ScrollView> scroll = lists_[kind - 1]->get<ScrollView>()) {
        scroll->setEnabled(std::ssize(typesOf(kind)) > MAX_SHOWN);
    }
}

void SkinLists::select(int32_t type) const {
    // Each cell is told, chosen or not, so the former choice goes out without being remembered; a
    // type without a cell clears them all.
    for (const auto& [id, cell] : cells_) cell->UpdateSelected(id == type);
}

void SkinLists::markInUse(int32_t type) const {
    for (const auto& [id, cell] : cells_) cell->UpdateUnrealState(id == type);
}

void SkinLists::markKinds(const std::vector<Ref<Node>>& redPoints, const std::function<bool(int32_t)>& due) const {
    for (size_t i = 0; i < redPoints.size(); ++i) {
        // any_of over an empty list is false, so a kind without skins has its red point turned
        // off.
        redPoints[i]->setActive(std::ranges::any_of(typesOf(static_cast<int>(i) + 1), due));
    }
}

void SkinLists::reset() const {
    for (const auto& [id, cell] : cells_) cell->Reset();
}

}  // namespace jade
