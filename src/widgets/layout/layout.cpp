/*
 * Builds a tree of nodes from layout XML. LayoutBuilder descends the elements recursively: each is
 * sized from the room its parent hands down, gets a node and its tag's build step, then builds and
 * places its children, and returns a Box for the caller to move into position. Rows and columns
 * take a path of their own through Line, which sets children one after another. Finish steps are
 * collected on the way and run once the whole tree stands, followed by the numbering of panels and
 * the layer.
 */
#include "widgets/layout/layout.h"

#include "engine/data/bundle.h"
#include "widgets/layout/layout_tags.h"
#include "widgets/layout/layout_values.h"
#include "widgets/panel.h"
#include "widgets/ui_root.h"

namespace jade {
namespace {

constexpr int X = 0;
constexpr int Y = 1;
constexpr int MAX_NESTING = 64;

/// A built element, in the space of its parent node. An unnamed row or column is the nodes of its children.
struct Box {
    // Takes in the node's scale, so it is the space really covered in the parent.
    Rect rect;
    std::vector<Ref<Node>> nodes;

    // Rectangle and nodes move together; otherwise later placing would reckon from a stale
    // rectangle.
    void moveBy(Vec2 offset) {
        rect = {rect.min + offset, rect.max + offset};
        for (const Ref<Node>& node : nodes) node->setLocalPosition(node->localPosition() + Vec3(offset, 0));
    }
};

/// What an element inherits from the one around it.
struct Context {
    // Null for the root alone.
    Ref<Node> node;
    /// What "fill" stands for, before the margins.
    Vec2 room;
    // The depth an element takes when it has no attribute for it.
    int depth = 0;
    int nesting = 0;
    bool inLine = false;
};

/// At the left and bottom, and at the right and top.
struct Margin {
    Vec2 low;
    Vec2 high;

    explicit Margin(const XmlNode& xml) {
        const std::vector<float> n = xml.numbers("margin");
        // Four numbers are left, top, right and bottom. Fewer give the first to left and right and
        // the last to bottom and top, so a single number goes all round.
        if (n.size() == 4) {
            low = {n[0], n[3]};
            high = {n[2], n[1]};
        } else if (!n.empty()) {
            low = high = {n.front(), n.back()};
        }
    }
    Vec2 total() const { return low + high; }
};

bool isLine(const XmlNode& xml) {
    return xml.name() == "row" || xml.name() == "column";
}

bool fills(const XmlNode& xml, int axis) {
    // A missing size has no words and so does not fill, even where passesRoomOn would hand the
    // room on.
    const auto words = readWords(xml, "size");
    return words.size() == 2 && words[axis] == "fill";
}

/// Without a size, these pass the rectangle around them on.
bool passesRoomOn(const XmlNode& xml, const Context& context) {
    if (xml.name() == "panel" || xml.name() == "layout") return true;
    return xml.name() == "node" && !context.inLine && !xml.has("at") && !xml.has("xy");
}

Vec2 readSize(const XmlNode& xml, const Context& context) {
    // Margins come off before "fill" is worked out: in a room of 500 with a margin of 10 all
    // round, it means 480. Margins wider than the room leave 0, not a negative size.
    const Vec2 room = glm::max(context.room - Margin(xml).total(), 0.0f);
    const auto words = readWords(xml, "size");
    if (words.empty()) return passesRoomOn(xml, context) ? room : Vec2();
    if (words.size() != 2) xml.fail("size should be a width and a height");
    Vec2 size;
    for (const int axis : {X, Y}) {
        // "auto" leaves the axis at 0, which later steps take as not given.
        if (words[axis] != "auto") size[axis] = words[axis] == "fill" ? room[axis] : toNumber(xml, words[axis]);
    }
    return size;
}

/// A label that sizes itself keeps to the side that it is put at, whatever text it gets.
Pivot defaultPivot(const XmlNode& xml, Vec2 size) {
    if (xml.name() == "layout") return Pivot::TopLeft;
    if (xml.name() != "label") return Pivot::Center;
    const Pivot at = readPivot(xml, "at", Pivot::Center);
    const Pivot align = readPivot(xml, "align", size.x > 0 ? Pivot::Center : at);
    // A label with a width but no height gets longer downwards, so its pivot is moved to the first
    // row of three and keeps its column: value 5 becomes 2.
    const bool growsDown = size.x > 0 && size.y <= 0;
    return growsDown ? static_cast<Pivot>(static_cast<int>(align) % 3) : align;
}

void placeIn(const Rect& frame, const XmlNode& xml, Box& box) {
    // "xy" is an offset from the parent's origin and overrules "at", "pos" and the margin.
    if (xml.has("xy")) return box.moveBy(xml.vec2("xy"));
    const Margin margin(xml);
    const Pivot at = readPivot(xml, "at", Pivot::Center);
    const Vec2 target = pointOf({frame.min + margin.low, frame.max - margin.high}, at) + xml.vec2("pos");
    // The same point of box and frame are brought together. In a frame from -100 to 100 with a
    // margin of 10, a box from -20 to 20 put at the right has its edge moved from 20 to 90, a
    // shift of 70.
    box.moveBy(target - pointOf(box.rect, at));
}

/// The children of a row, left to right, or of a column, top to bottom.
class Line {
public:
    explicit Line(const XmlNode& xml)
        : main_(xml.name() == "row" ? X : Y), gap_(xml.number("gap")), align_(readPivot(xml, "align", Pivot::Center)) {}

    int mainAxis() const { return main_; }

    /// The size of the children together.
    Vec2 extent(const std::vector<XmlNode>& children, const std::vector<Box>& boxes) const {
        Vec2 extent;
        for (size_t i = 0; i < children.size(); ++i) {
            const Vec2 outer = boxes[i].rect.size() + Margin(children[i]).total();
            // Gaps stand between children, not at the ends: lengths of 30 and 50 with a gap of 10
            // make 90.
            extent[main_] += outer[main_] + (i > 0 ? gap_ : 0);
            extent[1 - main_] = std::max(extent[1 - main_], outer[1 - main_]);
        }
        return extent;
    }

    void place(const Rect& frame, const std::vector<XmlNode>& children, std::vector<Box>& boxes) const {
        float used = 0;
        for (size_t i = 0; i < children.size(); ++i) {
            const Margin margin(children[i]);
            const float length = boxes[i].rect.size()[main_] + margin.total()[main_];
            Rect cell = frame;
            // A row advances from the left edge. A column goes down from the top, where y is
            // greatest, so its cell starts a whole length lower.
            cell.min[main_] = main_ == X ? frame.min.x + used : frame.max.y - used - length;
            cell.max[main_] = cell.min[main_] + length;
            // The cell is exactly as long as the child with its margins, so "at" makes a
            // difference across the line and none along it.
            const Pivot at = readPivot(children[i], "at", align_);
            const Vec2 target = pointOf({cell.min + margin.low, cell.max - margin.high}, at);
            boxes[i].moveBy(target + children[i].vec2("pos") - pointOf(boxes[i].rect, at));
            used += length + gap_;
        }
    }

private:
    int main_;
    float gap_;
    Pivot align_;
};

class LayoutBuilder {
public:
    Ref<Node> buildRoot(const XmlNode& xml) {
        if (xml.name() != "layout") xml.fail("the root should be <layout>");
        Box box = build(xml, {.room = UIRoot::DESIGN_SIZE});
        box.moveBy(xml.vec2("xy"));
        const Ref<Node> root = box.nodes.front();
        // Finish steps wait until here because they may need nodes that are built after their own
        // element.
        for (const auto& [finish, element] : finishers_) finish(element);
        numberPanels(*root);
        root->setLayerRecursively(UIRoot::LAYER);
        return root;
    }

private:
    /// Builds an element with its origin at that of its parent.
    Box build(const XmlNode& xml, const Context& outer) {
        // Bounds the recursion; the root counts as 0 and each level below adds one.
        if (outer.nesting > MAX_NESTING) xml.fail("the elements are nested too deeply");
        LayoutElement element{.xml = xml, .size = readSize(xml, outer), .depth = xml.integer("depth", outer.depth)};
        element.pivot = readPivot(xml, "pivot", defaultPivot(xml, element.size));
        if (isLine(xml) && !xml.has("name")) {
            // An unnamed line has no node of its own. Its children go straight onto the parent's
            // node, and the box lists them all so that the caller can still move them as one.
            element.node = outer.node;
            return buildLine(element, outer.nesting);
        }
        element.node = createNode(xml, outer.node);
        const LayoutTag& tag = LayoutTag::of(xml);
        // The children of a named line are built first, since its size may come from them and the
        // tag's build step should get the final one.
        if (isLine(xml)) element.size = buildLine(element, outer.nesting).rect.size();
        if (tag.build) tag.build(element);

        const Ref<Widget> widget = element.node->get<Widget>();
        // A widget may have sized itself in its build step, as a label does, so its own rectangle
        // goes before the one from the XML.
        Rect rect = widget ? widget->localRect() : element.rect();
        if (!isLine(xml)) {
            const Rect content = buildChildren(element, rect, outer.nesting);
            // Within a line, an element without a size takes up the extent of its children; with
            // none it would be overlapped by the next one.
            if (outer.inLine && rect.size() == Vec2()) rect = content;
        }
        LayoutTag::applyAttributes(element);
        if (tag.finish) finishers_.emplace_back(tag.finish, element);
        const Vec2 scale = element.node->localScale();
        // A negative scale swaps the corners, so they are sorted again: 0 to 40 at scale -1
        // becomes -40 to 0. Rotation is not accounted for.
        return {{glm::min(rect.min * scale, rect.max * scale), glm::max(rect.min * scale, rect.max * scale)},
                {element.node}};
    }

    static Ref<Node> createNode(const XmlNode& xml, const Ref<Node>& parent) {
        const Ref<Node> node = Node::createDetached(xml.string("name", xml.name()));
        if (parent) node->setParent(parent);
        node->setActive(xml.flag("active", true));
        node->setLocalScale({xml.vec2("scale", Vec2(1)), 1});
        if (xml.has("rotation")) node->setLocalEulerAngles({0, 0, xml.number("rotation")});
        return node;
    }

    /// Builds the behaviours among the children, and gives the others.
    std::vector<XmlNode> takeBehaviours(const LayoutElement& element) {
        std::vector<XmlNode> others;
        for (const XmlNode& child : element.xml.children()) {
            const LayoutTag& tag = LayoutTag::of(child);
            if (!tag.isBehaviour) {
                others.push_back(child);
                continue;
            }
            // The copy keeps the node and size of the surrounding element and swaps in the child's
            // XML, so the behaviour ends up on that node.
            LayoutElement behaviour = element;
            behaviour.xml = child;
            if (tag.build) tag.build(behaviour);
            if (tag.finish) finishers_.emplace_back(tag.finish, behaviour);
        }
        return others;
    }

    static Context contextInside(const LayoutElement& element, Vec2 room, int nesting) {
        // A panel's depth is among panels; its widgets start afresh.
        const bool isPanel = element.xml.has("depth") && !isLine(element.xml) && element.node->get<Panel>();
        return {element.node, room, isPanel ? 0 : element.depth, nesting + 1, isLine(element.xml)};
    }

    /// Gives the box around the frame and the children.
    Rect buildChildren(const LayoutElement& element, const Rect& frame, int nesting) {
        const Context context = contextInside(element, frame.size(), nesting);
        Rect content = frame;
        for (const XmlNode& child : takeBehaviours(element)) {
            Box box = build(child, context);
            // Children are placed against the fixed frame, not the growing content, so one child
            // does not shift the next.
            placeIn(frame, child, box);
            content = {glm::min(content.min, box.rect.min), glm::max(content.max, box.rect.max)};
        }
        return content;
    }

    Box buildLine(const LayoutElement& element, int nesting) {
        const Line line(element.xml);
        const std::vector<XmlNode> children = takeBehaviours(element);
        std::vector<Box> boxes = buildLineChildren(line, children, contextInside(element, element.size, nesting));

        // Chosen for each axis: a given size wins, and 0 falls back to the children. A size of 300
        // by 0 around children of 200 by 40 gives 300 by 40.
        const Vec2 size = glm::mix(line.extent(children, boxes), element.size, glm::greaterThan(element.size, Vec2()));
        Box whole{rectAround(size, element.pivot)};
        line.place(whole.rect, children, boxes);
        for (const Box& box : boxes) whole.nodes.insert(whole.nodes.end(), box.nodes.begin(), box.nodes.end());
        // Filling children were built last and so stand last among the siblings. Sending each node
        // to the end in turn restores the order of the XML: A, B, F becomes A, F, B when F was
        // written in the middle.
        for (const Ref<Node>& node : whole.nodes) {
            if (element.node->children().back() != node) node->setSiblingIndex(-1);
        }
        return whole;
    }

    /// Those that fill the line share what the others leave, so they are built last.
    std::vector<Box> buildLineChildren(const Line& line, const std::vector<XmlNode>& children, Context context) {
        const int main = line.mainAxis();
        std::vector<Box> boxes(children.size());
        std::vector<size_t> filling;
        for (size_t i = 0; i < children.size(); ++i) {
            if (fills(children[i], main)) {
                filling.push_back(i);
            } else {
                boxes[i] = build(children[i], context);
            }
        }
        // Boxes not yet built count as 0, but their margins and gaps are already in the extent.
        // With a room of 300, a gap of 10, one child of 80 and two filling ones with margins of 5,
        // this leaves 300 - 120 = 180.
        const float left = context.room[main] - line.extent(children, boxes)[main];
        for (const size_t i : filling) {
            // The margin is added back because readSize takes it off again: a share of 90 is
            // handed on as 100 and comes out as 90. A negative share ends up as 0 there.
            context.room[main] = left / static_cast<float>(filling.size()) + Margin(children[i]).total()[main];
            boxes[i] = build(children[i], context);
        }
        return boxes;
    }

    static void numberPanels(const Node& root) {
        int depth = 0;
        for (const Ref<Panel>& panel : root.getAllInChildren<Panel>()) {
            // A panel without a depth goes one above the highest so far: 0, 5, 0 become 1, 5, 6.
            if (panel->originDepth == 0) panel->originDepth = depth + 1;
            depth = std::max(depth, panel->originDepth);
            panel->setDepth(panel->originDepth);
        }
    }

    // Holds copies of the elements, as the originals are gone by the time the steps run.
    std::vector<std::pair<LayoutTag::Step, LayoutElement>> finishers_;
};

Ref<Object> decodeLayout(Bundle& bundle, const std::string& entry) {
    return buildLayout(bundle.text(entry), entry);
}

// Exists for its initialiser, which registers the decoder during static initialisation.
const bool registered = Bundle::registerDecoder<Node>(".layout", &decodeLayout);

}  // namespace

Ref<Node> buildLayout(std::string_view xml, const std::string& name) {
    const XmlDocument document = XmlDocument::parse(xml, name);
    return LayoutBuilder().buildRoot(document.root());
}

}  // namespace jade
