/*
 * Ties toggles into one exclusive group and tells a handler which one went on. Clicks and
 * selections from code take the same path: the toggle changes, onStateChanged records the tab and
 * its index, and then the handler runs.
 */
#include "ui/controls/tabbar.h"

#include "widgets/controls/toggle.h"

namespace jade {
namespace {

// Each bar takes the next number, so the toggles of two bars do not switch each other off.
int nextGroup = 1;

}  // namespace

Tabbar::Tabbar(const std::vector<Ref<Toggle>>& tabs, int selectIndex) : group_(nextGroup++) {
    // Grouped first, so that the selection switches off a tab that the layout had on.
    for (const Ref<Toggle>& tab : tabs) tab->setGroup(group_);
    // Selects before AddTab connects the listener, which is why this selection goes unreported and
    // selectedIndex stays 0.
    if (selectIndex >= 0 && selectIndex < std::ssize(tabs)) SetSelectedItem(tabs[selectIndex]);
    for (const Ref<Toggle>& tab : tabs) AddTab(tab);
}

void Tabbar::AddTab(const Ref<Toggle>& tab) {
    tab->setGroup(group_);
    tab->onChange.connect(this, &Tabbar::onStateChanged);
    tabButtons_.push_back(tab);
}

// Leaves a tab of another bar untouched. The selection fields are not adjusted, though later tabs
// move down by one index.
void Tabbar::RemoveTab(const Ref<Toggle>& tab) {
    const auto found = std::find(tabButtons_.begin(), tabButtons_.end(), tab);
    if (found == tabButtons_.end()) return;
    tab->setGroup(Toggle::NO_GROUP);
    tab->onChange.disconnectAll(this);
    // Has to be the last use of the tab: ClearTab passes a reference to an element of this very
    // vector, and erasing ends that element.
    tabButtons_.erase(found);
}

void Tabbar::ClearTab() {
    while (!tabButtons_.empty()) RemoveTab(tabButtons_.back());
}

void Tabbar::SetSelectedItem(const Ref<Toggle>& tab) {
    if (!tab) return;
    // Stored first: the handler may select another tab, or dispose the bar.
    const Ref<Toggle> selected = selectedItem = tab;
    selected->setValue(true);
}

void Tabbar::SetSelectedIndex(int index) {
    if (index >= 0 && index < std::ssize(tabButtons_)) SetSelectedItem(tabButtons_[index]);
}

void Tabbar::Dispose() {
    ClearTab();
    selectHandler.reset();
    selectedItem.reset();
}

void Tabbar::onStateChanged(const Ref<Toggle>& tab) {
    // A change of selection also makes the old tab report that it went off; only the one that went
    // on counts.
    if (!tab->value()) return;
    const auto found = std::find(tabButtons_.begin(), tabButtons_.end(), tab);
    // Recorded before the handler runs, so the handler can read the new index and item from the
    // bar.
    selectedIndex = found == tabButtons_.end() ? NO_SELECTION : static_cast<int>(found - tabButtons_.begin());
    selectedItem = tab;
    selectHandler(tab);
}

}  // namespace jade
