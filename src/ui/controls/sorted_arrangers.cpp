/*
 * Provides a grid and a table that order their children by an id stored on each child, and
 * registers a layout tag for both. The tag's first function adds and configures the component, and
 * its second one lays the children out.
 */
#include "ui/controls/sorted_arrangers.h"

#include "engine/platform/input.h"
#include "widgets/controls/control_tags.h"
#include "widgets/layout/layout_tags.h"

namespace jade {
namespace {

template <class SortFields>
void SortById(std::vector<Ref<Node>>& children) {
    const auto idOf = [](const Ref<Node>& child) {
        const Ref<SortFields> fields = child->get<SortFields>();
        return fields ? fields->id : 0;
    };
    // The sort is stable, so children with equal ids keep their order: ids 2, none, 1, none become
    // none, none, 1, 2.
    std::stable_sort(children.begin(), children.end(), [&](const auto& a, const auto& b) { return idOf(a) < idOf(b); });
}

template <class T, auto setUp>
void buildSorted(const LayoutElement& element) {
    const Ref<T> arranger = element.node->add<T>();
    setUp(*arranger, element.xml);
    // Without a "sort" attribute the order by id applies; with one, the choice made by setUp
    // stands.
    if (!element.xml.has("sort")) arranger->sorting = Arranger::Sorting::Custom;
}

void arrange(const LayoutElement& element) {
    element.node->get<Arranger>()->Reposition();
}

// Exists for its initialiser, which registers the tags during static initialisation.
const bool registered[] = {
    LayoutTag::add("sorted-grid", {buildSorted<MyGrid, setUpGrid>, arrange}),
    LayoutTag::add("sorted-table", {buildSorted<MyTable, setUpTable>, arrange}),
};

}  // namespace

void MyGrid::Sort(std::vector<Ref<Node>>& children) {
    SortById<MyGridSortFields>(children);
}

void MyGrid::update() {
    if (Input::keyWentDown(Key::A)) Reposition();
}

void MyTable::Sort(std::vector<Ref<Node>>& children) {
    SortById<MyTableSortFields>(children);
}

}  // namespace jade
