#pragma once

#include <span>
#include <vector>

#include "engine/scene/node.h"
#include "widgets/controls/arranger.h"
#include "widgets/fields.h"

namespace jade {

/// One of the login dialog's three views, bound to its node of the dialog's layout.
class LoginView : public Fields {
public:
    bool isOpen() const { return node()->activeSelf(); }
    virtual void Close() { node()->setActive(false); }

    /// It has come into view, or gone.
    Signal<> onShownChanged;

private:
    void onEnable() override { onShownChanged(); }
    void onDisable() override { onShownChanged(); }
};

/// The cells of a grid or table: clones of its first child, which stays hidden. They are kept and used again.
template <class Cell>
class LoginCells {
public:
    /// Shows `count` cells, hides the others, and has the list placed anew.
    std::span<const Ref<Cell>> show(Arranger& list, size_t count) {
        while (cells_.size() < count) cells_.push_back(bindFields<Cell>(list.node()->child(0)->clone(list.node())));
        for (size_t i = 0; i < cells_.size(); ++i) cells_[i]->node()->setActive(i < count);
        list.Reposition();
        return std::span(cells_).first(count);
    }

private:
    std::vector<Ref<Cell>> cells_;
};

}  // namespace jade
