#pragma once

#include <functional>
#include <map>
#include <span>
#include <vector>

#include "engine/base/callback.h"
#include "widgets/controls/toggle.h"

namespace jade {

class CoreUI;
class Node;
class RideScrollCell;
class Tabbar;

/// The skin lists of a growth panel: a toggle a kind over a scrolled grid of skin cells. Kinds count
/// from 1; a kind without skins hides its toggle and list. The panel keeps the cells' state and calls their Update.
class SkinLists final : public Object {
public:
    using KindTypes = const std::vector<int32_t>& (*)(int32_t kind);
    /// The cells that show without a scroll.
    static constexpr int MAX_SHOWN = 6;

    SkinLists(const std::vector<Ref<Toggle>>& toggles, const std::vector<Ref<Node>>& lists,
              std::span<const char* const> captions, KindTypes typesOf, Callback<void(const Ref<Toggle>&)> onSelect);
    ~SkinLists() override;

    const std::vector<int32_t>& typesOf(int kind) const { return typesOf_(kind); }
    /// The kind whose toggle is on; `fallback` when none is.
    int selectedKind(int fallback) const;
    /// Turns the kind's toggle on, or runs the select handler again when it is on already.
    void choose(int kind);

    /// Copies the template cell of the kind's list once a skin, in table order; no cells for a kind without skins.
    std::vector<Ref<Node>> cloneCells(int kind, CoreUI* host) const;
    /// A cell for every skin of the kind.
    void addCells(int kind, CoreUI* host, Callback<void(int32_t)> onClick);
    void addCell(int32_t type, const Ref<Node>& node, Callback<void(int32_t)> onClick);
    const std::map<int32_t, Ref<RideScrollCell>>& cells() const { return cells_; }
    /// Null for a skin without a cell.
    RideScrollCell* cellOf(int32_t type) const;

    /// Lights the kind's caption and shows its list alone.
    void showKind(int kind) const;
    /// Springs the kind's list to the skin `type` among the skins with cells; it scrolls only past `MAX_SHOWN`.
    void scrollTo(int kind, int32_t type) const;
    void select(int32_t type) const;
    void markInUse(int32_t type) const;
    /// Lights the red point of each kind that holds a skin which is `due`.
    void markKinds(const std::vector<Ref<Node>>& redPoints, const std::function<bool(int32_t)>& due) const;
    /// Gives the cells' icons back.
    void reset() const;

private:
    std::vector<Ref<Toggle>> toggles_;
    std::vector<Ref<Node>> lists_;
    std::span<const char* const> captions_;
    KindTypes typesOf_;
    Ref<Tabbar> tabs_;
    std::map<int32_t, Ref<RideScrollCell>> cells_;
    int cellWidth_ = 0;
};

}  // namespace jade
