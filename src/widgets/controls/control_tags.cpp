// The layout elements of the controls, and the attribute "hit".

#include "widgets/controls/control_tags.h"

#include <sstream>

#include "engine/base/log.h"
#include "widgets/controls/button.h"
#include "widgets/controls/grid.h"
#include "widgets/controls/popup_list.h"
#include "widgets/controls/progress_bar.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/controls/table.h"
#include "widgets/controls/text_input.h"
#include "widgets/controls/toggle.h"
#include "widgets/input/hit_area.h"
#include "widgets/label.h"
#include "widgets/layout/layout_tags.h"
#include "widgets/panel.h"
#include "widgets/sprite.h"

namespace jade {
namespace {

// An empty text gives no pieces and a separator at the very end adds none, but two in a row leave
// an empty piece: "a||b|" split at '|' gives "a", "" and "b".
std::vector<std::string> listOf(const XmlNode& xml, std::string_view attribute, char separator) {
    std::vector<std::string> pieces;
    std::istringstream text(xml.string(attribute));
    for (std::string piece; std::getline(text, piece, separator);) pieces.push_back(piece);
    return pieces;
}

/// A path, or the nearest node of that name.
Ref<Node> nodeBelow(const Node& node, std::string_view name) {
    // The path is tried first, so it wins over a node of the same name deeper down.
    const Ref<Node> found = node.find(name);
    return found ? found : node.findDescendant(name);
}

// A missing node is fine and gives null. A node that is there but carries no T is reported as an
// error of the layout, rather than passed over as if it were missing.
template <class T>
Ref<T> optionalPart(const LayoutElement& element, std::string_view name) {
    const Ref<Node> node = nodeBelow(*element.node, name);
    if (node && !node->get<T>()) element.xml.fail(fmt::format("\"{}\" should be a {}", name, typeName(typeid(T))));
    return node ? node->get<T>() : nullptr;
}

// For parts that a control cannot do without: here a missing node is an error too, besides one of
// the wrong kind.
template <class T>
Ref<T> part(const LayoutElement& element, std::string_view name) {
    const Ref<T> found = optionalPart<T>(element, name);
    if (!found) element.xml.fail(fmt::format("<{}> needs a child \"{}\"", element.xml.name(), name));
    return found;
}

// Climbs to the node that has no parent, which is the element's own node when nothing stands above
// it.
Node* layoutRoot(const LayoutElement& element) {
    Node* root = element.node.get();
    while (root->parent()) root = root->parent();
    return root;
}

// The finishing function of the same tag fetches the control again with `get`, so both halves of
// an entry in the table of tags must mean the same class.
template <class Control>
void buildControl(const LayoutElement& element) {
    element.addFace();
    element.node->add<Control>();
}

// "no" switches off an area that is already there and adds none, "yes" only makes sure there is
// one, and anything else is read as a pair of numbers for its box.
void applyHit(const LayoutElement& element) {
    if (element.xml.string("hit") == "no") {
        if (const Ref<HitArea> area = element.node->get<HitArea>()) area->setEnabled(false);
        return;
    }
    // A widget gives the area its place in the order of drawing.
    const Ref<Panel> panel = element.node->get<Panel>();
    // A panel that clips will do in place of a widget. Only a node with neither is given a widget,
    // and that before the area is added.
    if (!element.node->get<Widget>() && !(panel && panel->clips())) element.addWidget();
    const Ref<HitArea> area = element.node->getOrAdd<HitArea>();
    // The box keeps the centre that the area has now; the attribute gives only the other argument.
    if (element.xml.string("hit") != "yes") area->setBox(area->rect().center(), element.xml.vec2("hit"));
}

void finishButton(const LayoutElement& element) {
    const Ref<Button> button = element.node->get<Button>();
    // The name is looked up among the nodes below, so this has to wait until the children exist.
    // The face is set before the button is switched off, so that the widget to be dimmed is
    // already known.
    if (element.xml.has("face")) button->setFace(part<Widget>(element, element.xml.string("face")));
    if (!element.xml.flag("interactable", true)) button->setInteractable(false);
}

void finishToggle(const LayoutElement& element) {
    const XmlNode& xml = element.xml;
    const Ref<Toggle> toggle = element.node->get<Toggle>();
    // "Checkmark" is picked up unasked and may be missing, whereas each name in the two lists
    // below has to lead to a widget.
    if (const Ref<Widget> mark = optionalPart<Widget>(element, "Checkmark")) toggle->addMark(mark);
    for (const std::string& name : listOf(xml, "marks", ' ')) toggle->addMark(part<Widget>(element, name));
    for (const std::string& name : listOf(xml, "off-marks", ' ')) toggle->addMark(part<Widget>(element, name), false);
    // The group number is passed together with the top of the tree that the toggle stands in.
    toggle->setGroup(xml.integer("group"), layoutRoot(element));
    toggle->setStartsActive(xml.flag("on"));
}

void finishInput(const LayoutElement& element) {
    const Ref<TextInput> input = element.node->get<TextInput>();
    input->characterLimit = element.xml.integer("limit");
    input->digitsOnly = element.xml.flag("digits");
    // The label is required. The placeholder and the caret may be missing, and the placeholder may
    // be any node, with no check for a widget.
    input->setLabel(part<Label>(element, "Label"));
    input->setPlaceholder(nodeBelow(*element.node, "Placeholder"));
    input->setCaret(optionalPart<Widget>(element, "Caret"));
    // Set last, when the limit, the digits rule and the label are already in place.
    input->setValue(element.xml.string("value"));
}

void finishProgress(const LayoutElement& element) {
    const XmlNode& xml = element.xml;
    const Ref<ProgressBar> bar = element.node->get<ProgressBar>();
    bar->setForeground(optionalPart<Sprite>(element, "Foreground"));
    // The position of the word is cast to the enum, so the words must keep the order of
    // `Direction`: "left" is 1, `RightToLeft`. This follows `setForeground` because `setDirection`
    // gives the fill only to a sprite it already has. Without the attribute the sprite keeps its
    // own fill.
    if (xml.has("direction")) {
        bar->setDirection(
            static_cast<ProgressBar::Direction>(xml.choice("direction", {"right", "left", "up", "down"})));
    }
    // Looked up by path alone, unlike the other parts: a thumb deeper in the tree is not searched
    // for.
    bar->setThumb(element.node->find("Thumb"));
    bar->setValue(xml.number("value"));
    bar->draggable = xml.flag("draggable");
    if (bar->draggable) element.node->getOrAdd<HitArea>();
}

void finishPopup(const LayoutElement& element) {
    const Ref<PopupList> popup = element.node->get<PopupList>();
    const Ref<Widget> background = part<Widget>(element, "List/Background");
    // The results of these two calls are dropped on purpose. They make a layout without the
    // template row fail here, and not when the list is first opened.
    part<Label>(element, "List/Item/Label");
    part<Widget>(element, "List/Item");
    popup->setParts(part<Label>(element, "Label"), part<Panel>(element, "List")->node());
    if (const Ref<Sprite> sprite = background.as<Sprite>()) popup->uiAtlasName = sprite->uiAtlasName;
    // The items come before the value, because the first of them is the default: "red|green"
    // without a value starts as "red".
    popup->items = listOf(element.xml, "items", '|');
    popup->setValue(element.xml.string("value", popup->items.empty() ? "" : popup->items.front()));
}

// The panel has to be there before `finishScroll` adds the view, which looks it up as it awakes.
void buildScroll(const LayoutElement& element) {
    element.addPanel(true);
    element.node->add<HitArea>();
}

/// The view is added only now, since it takes the place of its node for its home.
void finishScroll(const LayoutElement& element) {
    using Movement = ScrollView::Movement;
    const XmlNode& xml = element.xml;
    const Ref<ScrollView> view = element.node->add<ScrollView>();
    // The words must keep the order of the values of `Movement`. The view's own setting serves as
    // the fallback index.
    view->movement = static_cast<Movement>(
        xml.choice("direction", {"horizontal", "vertical", "both"}, static_cast<size_t>(view->movement)));
    view->disableDragIfFits = !xml.flag("drag-if-fits", true);
    view->overscroll = xml.flag("overscroll", true);
    view->momentum = xml.flag("momentum", true);
    if (!xml.has("bar")) return;

    Ref<Node> found;
    // A bar usually stands beside the view and not in it, so the search widens one ancestor at a
    // time and ends at the first that has the name below it.
    for (Node* node = element.node.get(); node && !found; node = node->parent()) {
        found = nodeBelow(*node, xml.string("bar"));
    }
    const Ref<ProgressBar> bar = found ? found->get<ProgressBar>() : nullptr;
    if (!bar) xml.fail(fmt::format("there is no <progress> \"{}\"", xml.string("bar")));
    // One bar serves one axis. A view that moves both ways gets it as its vertical bar.
    view->movement == Movement::Horizontal ? view->setScrollBars(bar, nullptr) : view->setScrollBars(nullptr, bar);
}

/// One of the nine points; the top-left corner unless given.
Vec2 pointIn(const XmlNode& xml, std::string_view attribute) {
    // The index of the word is cast to `Pivot`, so the list must stay in the order of that enum.
    return pivotOffset(static_cast<Pivot>(xml.choice(attribute, {"top-left", "top", "top-right", "left", "center",
                                                                 "right", "bottom-left", "bottom", "bottom-right"})));
}

void setUpArranger(Arranger& arranger, const XmlNode& xml) {
    arranger.sorting =
        static_cast<Arranger::Sorting>(xml.choice("sort", {"none", "alphabetic", "horizontal", "vertical", "custom"}));
    arranger.hideInactive = xml.flag("hide-inactive", true);
    arranger.pivot = pointIn(xml, "align");
}

void buildGrid(const LayoutElement& element) {
    setUpGrid(*element.node->add<Grid>(), element.xml);
}

void buildTable(const LayoutElement& element) {
    setUpTable(*element.node->add<Table>(), element.xml);
}

void arrange(const LayoutElement& element) {
    // Runs as the finishing step, when the children to be placed exist. Grids and tables are both
    // found through their base class.
    element.node->get<Arranger>()->Reposition();
}

// The initializers do the work: they register the tags during static initialization, with no call
// from elsewhere. Each pair holds the building step, then the finishing step.
const bool registered[] = {
    LayoutTag::addAttribute("hit", applyHit),
    LayoutTag::add("button", {buildControl<Button>, finishButton}),
    LayoutTag::add("toggle", {buildControl<Toggle>, finishToggle}),
    LayoutTag::add("input", {buildControl<TextInput>, finishInput}),
    LayoutTag::add("progress", {buildControl<ProgressBar>, finishProgress}),
    LayoutTag::add("popup", {buildControl<PopupList>, finishPopup}),
    LayoutTag::add("scroll", {buildScroll, finishScroll}),
    LayoutTag::add("grid", {buildGrid, arrange}),
    LayoutTag::add("table", {buildTable, arrange}),
};

}  // namespace

void setUpGrid(Grid& grid, const XmlNode& xml) {
    setUpArranger(grid, xml);
    const Vec2 cell = xml.vec2("cell", {grid.cellWidth, grid.cellHeight});
    grid.cellWidth = cell.x;
    grid.cellHeight = cell.y;
    // "rows" decides when both attributes are given. With rows="3" lines run downwards, so seven
    // children form columns of 3, 3 and 1.
    grid.arrangement = xml.has("rows") ? Grid::Arrangement::Vertical : Grid::Arrangement::Horizontal;
    grid.maxPerLine = xml.integer("rows", xml.integer("columns"));
}

void setUpTable(Table& table, const XmlNode& xml) {
    setUpArranger(table, xml);
    table.columns = xml.integer("columns");
    table.gap = xml.vec2("gap");
    table.cellAlignment = pointIn(xml, "cell-align");
}

}  // namespace jade
