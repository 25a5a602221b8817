/*
 * Turns the elements of a layout into nodes with components, by way of a table from tag name to
 * LayoutTag. Static initialisers fill that table and a second one of attribute steps;
 * LayoutTag::of() then gives the steps for an element. Build steps read the attributes and put
 * widgets and panels on the node through addWidget() and addPanel(), which apply the values that
 * elements share, such as size, depth and alpha. An anchor acts in the finish step instead,
 * because it refers to other nodes. Unknown tags, bad colours or numbers and anchor targets that
 * are not found end in XmlNode::fail().
 */
#include "widgets/layout/layout_tags.h"

#include <map>

#include "engine/base/log.h"
#include "widgets/anchor.h"
#include "widgets/label.h"
#include "widgets/layout/layout_values.h"
#include "widgets/panel.h"
#include "widgets/sprite.h"
#include "widgets/sprite_animation.h"
#include "widgets/texture_widget.h"

namespace jade {
namespace {

constexpr float DEFAULT_EFFECT_DISTANCE = 2;

// A local static is constructed on first use, so LayoutTag::add() works from a static initialiser
// in another source file, whatever order the files are initialised in. The transparent comparison
// lets LayoutTag::of() search by string_view without making a string.
std::map<std::string, LayoutTag, std::less<>>& tags() {
    static std::map<std::string, LayoutTag, std::less<>> table;
    return table;
}

std::map<std::string, LayoutTag::Step>& attributeSteps() {
    static std::map<std::string, LayoutTag::Step> table;
    return table;
}

Color toColor(const XmlNode& xml, std::string_view word) {
    const std::optional<Color> color = parseColor(word);
    if (!color) xml.fail(fmt::format("\"{}\" is no colour", word));
    return *color;
}

void buildRoot(const LayoutElement& element) {
    // The widget comes first, because addPanel() leaves `alpha` to a widget that it finds on the
    // node. The other way round, both would take the attribute.
    element.addWidget();
    if (element.xml.flag("panel", true)) element.addPanel(false);
}

/// Only a widget can fade what is below it.
void buildNode(const LayoutElement& element) {
    if (element.xml.has("alpha")) element.addWidget();
}

void buildWidget(const LayoutElement& element) {
    element.addWidget();
}

void buildPanel(const LayoutElement& element) {
    element.addPanel(element.xml.flag("clip"));
}

void buildSprite(const LayoutElement& element) {
    const XmlNode& xml = element.xml;
    const Ref<Sprite> sprite = element.addWidget<Sprite>();
    sprite->uiAtlasName = xml.string("atlas");
    sprite->setSpriteName(xml.string("sprite"));
    // The index of the word is cast to SpriteFill, so the list has to keep the order of the
    // enumerators: "up" is index 2, which is SpriteFill::Up.
    sprite->setFill(
        static_cast<SpriteFill>(xml.choice("fill", {"right", "left", "up", "down", "clockwise", "counter-clockwise"})));
    sprite->setFillAmount(xml.number("amount", 1));
    const size_t flip = xml.choice("flip", {"no", "x", "y", "xy"});
    // The index doubles as two bits: "x" is 1, "y" is 2, and "xy" is 3, which sets both.
    sprite->setFlip(flip & 1, flip & 2);
    sprite->setGray(xml.flag("gray"));
}

void buildTexture(const LayoutElement& element) {
    const Ref<TextureWidget> texture = element.addWidget<TextureWidget>();
    texture->textureName = element.xml.string("texture");
    texture->setGray(element.xml.flag("gray"));
}

// An axis that the layout leaves open has size 0, and that picks the mode when `overflow` is
// absent: (0, 40) gives ResizeFreely, (200, 0) ResizeHeight and (200, 40) Shrink. The words must
// follow the order of the Overflow enumerators, as the index is cast both ways.
Overflow readOverflow(const LayoutElement& element) {
    const Overflow bySize = element.size.x <= 0   ? Overflow::ResizeFreely
                            : element.size.y <= 0 ? Overflow::ResizeHeight
                                                  : Overflow::Shrink;
    return static_cast<Overflow>(
        element.xml.choice("overflow", {"shrink", "clamp", "grow", "grow-down"}, static_cast<size_t>(bySize)));
}

// An effect is written as a colour and an optional distance, separated by spaces. A gradient of
// one word has the same front and back, so both ends get that colour.
void readTextColors(const XmlNode& xml, Label& label) {
    for (const auto& [name, effect] : {std::pair("shadow", TextEffect::Shadow), {"outline", TextEffect::Outline}}) {
        const auto words = readWords(xml, name);
        if (words.empty()) continue;
        label.setEffect(effect, toColor(xml, words[0]),
                        words.size() > 1 ? toNumber(xml, words[1]) : DEFAULT_EFFECT_DISTANCE);
    }
    if (const auto words = readWords(xml, "gradient"); !words.empty()) {
        label.setGradient(toColor(xml, words.front()), toColor(xml, words.back()));
    }
}

void buildLabel(const LayoutElement& element) {
    const XmlNode& xml = element.xml;
    const Ref<Label> label = element.addWidget<Label>();
    label->setFontSize(xml.integer("font-size", Label::DEFAULT_FONT_SIZE));
    label->setBold(xml.flag("bold"));
    label->setMarkup(xml.flag("markup", true));
    label->setSpacing(xml.vec2("spacing"));
    label->setMaxLines(xml.integer("lines"));
    label->setOverflow(readOverflow(element));
    label->setSize(glm::round(element.size));
    if (xml.has("align")) {
        constexpr std::array BY_COLUMN{TextAlign::Left, TextAlign::Center, TextAlign::Right};
        // Pivots run row by row, three to a row, so the remainder is the column: "right" is 5 and
        // gives 2, "bottom-left" is 6 and gives 0.
        label->setAlignment(BY_COLUMN[static_cast<size_t>(readPivot(xml, "align", Pivot::Center)) % 3]);
    }
    label->setVerticalAlignment(static_cast<VerticalAlign>(xml.choice("valign", {"pivot", "top", "center", "bottom"})));
    readTextColors(xml, *label);
    label->setText(xml.string("text"));
}

void buildFrames(const LayoutElement& element) {
    const Ref<SpriteAnimation> animation = element.node->add<SpriteAnimation>();
    animation->framesPerSecond = element.xml.integer("rate", animation->framesPerSecond);
    animation->loop = element.xml.flag("loop", true);
    animation->snap = element.xml.flag("snap");
    // The prefix comes last: setNamePrefix() shows the first frame at once if the sprite already
    // has its atlas, and it reads `snap` in doing so.
    animation->setNamePrefix(element.xml.required("prefix"));
}

/// The nearest node of that name or path: among the siblings first, then ever further up.
Ref<Node> findAnchorTarget(const LayoutElement& element) {
    const std::optional<std::string_view> path = element.xml.attribute("to");
    for (Node* above = element.node->parent(); above; above = above->parent()) {
        // Without `to`, the first pass returns the parent. The name may also be that of an
        // enclosing node itself.
        if (!path || above->name() == *path) return above;
        if (const Ref<Node> found = above->find(*path)) return found;
        if (const Ref<Node> found = above->findDescendant(*path)) return found;
    }
    element.xml.fail(fmt::format("there is no \"{}\" to anchor to", path.value_or("parent")));
}

// `words` must not be empty. "right -10" gives {1, -10}, and "center" alone gives {0.5, 0}.
Anchor::Point readAnchorPoint(const XmlNode& xml, const std::vector<std::string_view>& words) {
    const float along = words[0] == "center" ? 0.5f : words[0] == "right" || words[0] == "top" ? 1 : 0;
    return {along, words.size() > 1 ? toNumber(xml, words[1]) : 0};
}

// A finish step, since the target may stand later in the document than the anchor.
void finishAnchor(const LayoutElement& element) {
    const XmlNode& xml = element.xml;
    const Ref<Anchor> anchor = element.node->add<Anchor>();
    if (xml.attribute("to") == "screen") {
        anchor->targetScreen();
    } else {
        anchor->setTarget(findAnchorTarget(element));
    }
    if (xml.has("around")) anchor->surround(xml.vec2("around"));
    if (xml.flag("cover")) anchor->cover();
    // Indexed by Anchor::Side, so the names must follow the values of that enumeration.
    constexpr std::array SIDE_NAMES{"left", "bottom", "right", "top"};
    for (const Anchor::Side side : {Anchor::LEFT, Anchor::BOTTOM, Anchor::RIGHT, Anchor::TOP}) {
        const auto words = readWords(xml, SIDE_NAMES[side]);
        if (!words.empty()) anchor->setSide(side, readAnchorPoint(xml, words));
    }
    anchor->apply();
}

// The array exists for its initialisers, which register the tags. "row" and "column" build just as
// "node" does; in this table only the name tells them apart.
const bool registered[] = {
    LayoutTag::add("layout", {.build = buildRoot}),
    LayoutTag::add("node", {.build = buildNode}),
    LayoutTag::add("row", {.build = buildNode}),
    LayoutTag::add("column", {.build = buildNode}),
    LayoutTag::add("widget", {.build = buildWidget}),
    LayoutTag::add("panel", {.build = buildPanel}),
    LayoutTag::add("label", {.build = buildLabel}),
    LayoutTag::add("sprite", {.build = buildSprite}),
    LayoutTag::add("texture", {.build = buildTexture}),
    LayoutTag::add("frames", {.build = buildFrames, .isBehaviour = true}),
    LayoutTag::add("anchor", {.finish = finishAnchor, .isBehaviour = true}),
};

}  // namespace

void LayoutElement::attach(const Ref<Widget>& widget) const {
    widget->setSize(glm::round(size));
    widget->setPivot(pivot);
    widget->setDepth(depth);
    widget->originDepth = depth;
    const Color color = xml.color("color");
    // The two alphas multiply: a colour with alpha 0.5 on an element with `alpha` 0.5 gives 0.25.
    widget->setColor({Vec3(color), color.a * xml.number("alpha", 1)});
    node->attach(widget);
}

Ref<Widget> LayoutElement::addFace() const {
    if (!xml.has("sprite")) return addWidget();
    buildSprite(*this);
    return node->get<Widget>();
}

Ref<Panel> LayoutElement::addPanel(bool clips) const {
    const Ref<Panel> panel = node->add<Panel>();
    // A depth of 0 is left for the builder, which numbers those panels in document order.
    panel->originDepth = xml.integer("depth");
    if (!node->get<Widget>()) panel->setAlpha(xml.number("alpha", 1));
    if (clips) {
        const Vec2 offset = xml.vec2("clip-offset");
        // Panel::clipRect() adds the offset back, so the window ends up on the element's
        // rectangle. With a rectangle from 0 to 100 and an offset of 30, the region is -30 to 70
        // and the window 0 to 100 again.
        panel->setClipRegion(Rect{rect().min - offset, rect().max - offset});
        panel->setClipOffset(offset);
    }
    return panel;
}

// The first registration of a name wins: emplace() leaves an existing entry alone, and the result
// is then false.
bool LayoutTag::add(std::string_view name, const LayoutTag& tag) {
    return tags().emplace(name, tag).second;
}

bool LayoutTag::addAttribute(std::string_view name, Step apply) {
    return attributeSteps().emplace(name, apply).second;
}

const LayoutTag& LayoutTag::of(const XmlNode& xml) {
    const auto found = tags().find(xml.name());
    if (found == tags().end()) xml.fail(fmt::format("unknown widget <{}>", xml.name()));
    return found->second;
}

// The steps run in the alphabetical order of their names, which is the order of the map, and not
// as the attributes stand in the document.
void LayoutTag::applyAttributes(const LayoutElement& element) {
    for (const auto& [name, apply] : attributeSteps()) {
        if (element.xml.has(name)) apply(element);
    }
}

}  // namespace jade
