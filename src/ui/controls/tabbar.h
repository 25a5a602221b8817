#pragma once

#include <vector>

#include "engine/base/callback.h"

namespace jade {

class Toggle;

/// Makes toggles one exclusive group of their own, and reports the one that goes on.
class Tabbar final : public Object {
public:
    static constexpr int NO_SELECTION = -1;

    Callback<void(const Ref<Toggle>&)> selectHandler;
    /// Of the tab last reported; 0 before any was, whichever the constructor selected.
    int selectedIndex = 0;
    Ref<Toggle> selectedItem;

    /// The first selection is not reported.
    explicit Tabbar(const std::vector<Ref<Toggle>>& tabs = {}, int selectIndex = NO_SELECTION);

    int group() const { return group_; }
    const std::vector<Ref<Toggle>>& tabButtons() const { return tabButtons_; }

    void AddTab(const Ref<Toggle>& tab);
    void RemoveTab(const Ref<Toggle>& tab);
    void ClearTab();

    /// Reported like a click, unless the tab is on already. Null, and an index outside the bar, are ignored.
    void SetSelectedItem(const Ref<Toggle>& tab);
    void SetSelectedIndex(int index);

    void Dispose();

private:
    void onStateChanged(const Ref<Toggle>& tab);

    int group_;
    std::vector<Ref<Toggle>> tabButtons_;
};

}  // namespace jade
