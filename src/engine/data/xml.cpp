/*
 * Wraps a pugixml tree in light, read-only handles with typed attribute getters.
 * `XmlDocument::parse` builds one `XmlSource`, which the document shares among its copies, while
 * each node holds only raw pointers into it. Getters fetch the raw text with `attribute`, convert
 * it as a whole, and report malformed values through `failAttribute` and `fail`, which add the
 * document name and line. An empty node carries a null pointer, which pugixml treats as a node
 * without content, so lookups can be chained without checks.
 */
#include "engine/data/xml.h"

#include "engine/base/log.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace jade {

// What all handles of one parse point into. `lineBreaks` holds the offsets of the newlines in
// ascending order, as the binary search in `lineAt` requires.
struct XmlSource {
    std::string name;
    pugi::xml_document document;
    std::vector<ptrdiff_t> lineBreaks;

    int lineAt(ptrdiff_t offset) const {
        return 1 +
               static_cast<int>(std::lower_bound(lineBreaks.begin(), lineBreaks.end(), offset) - lineBreaks.begin());
    }
};

namespace {

constexpr std::string_view BLANKS = " \t\r\n";
constexpr std::string_view SEPARATORS = " \t\r\n,";

pugi::xml_node unwrap(void* node) {
    return pugi::xml_node(static_cast<pugi::xml_node_struct*>(node));
}

// An empty `name` matches every element; text and other kinds of node never match.
bool isElement(pugi::xml_node node, std::string_view name) {
    return node.type() == pugi::node_element && (name.empty() || name == node.name());
}

/// The node after `node` in document order, staying below `top`. A loop, so that deep nesting cannot exhaust the stack.
pugi::xml_node nextBelow(pugi::xml_node node, pugi::xml_node top) {
    // Goes down first, then sideways, then up to the nearest ancestor with a next sibling.
    // Reaching `top` on the way up ends the walk, so the siblings of `top` are never visited.
    if (node.first_child()) return node.first_child();
    while (node != top && !node.next_sibling()) node = node.parent();
    return node == top ? pugi::xml_node() : node.next_sibling();
}

std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(BLANKS);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

// Converts the text only if all of it, apart from surrounding blanks, is one value: "12px" stops
// early and "" has no digits, so both give nothing, as does a number out of range for `T`. `base`
// is passed on for integers, such as 16 for colours.
template <class T, class... Base>
std::optional<T> parseWhole(std::string_view text, Base... base) {
    text = trimmed(text);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    // `from_chars` accepts "inf" and "nan" for floats, hence the check for finite values.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::string_view XmlNode::name() const {
    return unwrap(node_).name();
}

std::string XmlNode::text() const {
    std::string text;
    const pugi::xml_node top = unwrap(node_);
    // Elements have an empty value in pugixml, so only the text nodes add anything.
    for (pugi::xml_node node = top.first_child(); node; node = nextBelow(node, top)) text += node.value();
    return text;
}

XmlNode XmlNode::parent() const {
    const pugi::xml_node parent = unwrap(node_).parent();
    // The parent of the root element is the document node, which is no element, so the root's
    // parent comes out empty.
    return isElement(parent, {}) ? XmlNode(source_, parent.internal_object()) : XmlNode();
}

std::vector<XmlNode> XmlNode::children(std::string_view name) const {
    std::vector<XmlNode> found;
    for (const pugi::xml_node node : unwrap(node_).children()) {
        if (isElement(node, name)) found.push_back({source_, node.internal_object()});
    }
    return found;
}

XmlNode XmlNode::child(std::string_view name) const {
    // The source is passed on even when nothing is found, so that `fail` on the empty node can
    // still name the document; its line is then 0.
    return {source_, unwrap(node_).find_child([name](auto node) { return isElement(node, name); }).internal_object()};
}

XmlNode XmlNode::find(std::string_view name) const {
    return {source_, unwrap(node_).find_node([name](auto node) { return isElement(node, name); }).internal_object()};
}

std::vector<XmlNode> XmlNode::findAll(std::string_view name) const {
    std::vector<XmlNode> found;
    const pugi::xml_node top = unwrap(node_);
    for (pugi::xml_node node = top.first_child(); node; node = nextBelow(node, top)) {
        if (isElement(node, name)) found.push_back({source_, node.internal_object()});
    }
    return found;
}

std::vector<XmlAttribute> XmlNode::attributes() const {
    std::vector<XmlAttribute> all;
    for (const pugi::xml_attribute attribute : unwrap(node_).attributes()) {
        all.push_back({attribute.name(), attribute.value()});
    }
    return all;
}

std::optional<std::string_view> XmlNode::attribute(std::string_view name) const {
    for (const pugi::xml_attribute attribute : unwrap(node_).attributes()) {
        // The first match wins if a name occurs twice. The view points into the parsed document
        // and is valid only as long as that is.
        if (name == attribute.name()) return attribute.value();
    }
    return std::nullopt;
}

std::string XmlNode::required(std::string_view name) const {
    const auto value = attribute(name);
    if (!value) fail(fmt::format("<{}> needs the attribute \"{}\"", this->name(), name));
    return std::string(*value);
}

std::string XmlNode::string(std::string_view name, std::string_view fallback) const {
    return std::string(attribute(name).value_or(fallback));
}

int XmlNode::integer(std::string_view name, int fallback) const {
    const auto text = attribute(name);
    // An absent attribute takes the fallback, while one that is present but blank or malformed
    // leaves `value` empty and throws.
    const auto value = text ? parseWhole<int>(*text) : fallback;
    if (!value) failAttribute(name, "an integer");
    return *value;
}

int64_t XmlNode::integer64(std::string_view name, int64_t fallback) const {
    const auto text = attribute(name);
    const auto value = text ? parseWhole<int64_t>(*text) : fallback;
    if (!value) failAttribute(name, "an integer");
    return *value;
}

float XmlNode::number(std::string_view name, float fallback) const {
    const auto text = attribute(name);
    const auto value = text ? parseWhole<float>(*text) : fallback;
    if (!value) failAttribute(name, "a number");
    return *value;
}

bool XmlNode::flag(std::string_view name, bool fallback) const {
    // Words for false sit at even positions and words for true at odd ones, so the remainder is
    // the answer: "true" is at 3, and 3 % 2 is 1. Keep that alternation when adding words.
    return choice(name, {"no", "yes", "false", "true", "0", "1"}, fallback ? 1 : 0) % 2 == 1;
}

std::vector<float> XmlNode::numbers(std::string_view name) const {
    const std::string_view text = attribute(name).value_or("");
    std::vector<float> values;
    // Runs of separators count as one, so "1, 2" gives two values. After the last value `end` is
    // `npos`, from which the search finds nothing, and the loop ends.
    for (size_t start = text.find_first_not_of(SEPARATORS); start != std::string_view::npos;) {
        const size_t end = text.find_first_of(SEPARATORS, start);
        const auto value = parseWhole<float>(text.substr(start, end - start));
        if (!value) failAttribute(name, "numbers");
        values.push_back(*value);
        start = text.find_first_not_of(SEPARATORS, end);
    }
    return values;
}

// Overwrites `components`, which holds the fallback on entry. For three components "2" gives 2, 2,
// 2, while "1 5" over 0, 0, 9 gives 1, 5, 9. An attribute that is present but holds no number
// throws.
void XmlNode::fillVector(std::string_view name, float* components, size_t count) const {
    if (!has(name)) return;
    const std::vector<float> values = numbers(name);
    if (values.empty() || values.size() > count) failAttribute(name, fmt::format("1 to {} numbers", count));
    if (values.size() == 1) {
        std::fill_n(components, count, values.front());
    } else {
        std::copy(values.begin(), values.end(), components);
    }
}

glm::vec2 XmlNode::vec2(std::string_view name, glm::vec2 fallback) const {
    // `fallback` is a copy and doubles as the result; its components lie next to each other, so
    // the address of `x` serves as an array.
    fillVector(name, &fallback.x, 2);
    return fallback;
}

glm::vec3 XmlNode::vec3(std::string_view name, glm::vec3 fallback) const {
    fillVector(name, &fallback.x, 3);
    return fallback;
}

glm::vec4 XmlNode::vec4(std::string_view name, glm::vec4 fallback) const {
    fillVector(name, &fallback.x, 4);
    return fallback;
}

glm::vec4 XmlNode::color(std::string_view name, glm::vec4 fallback) const {
    const auto text = attribute(name);
    if (!text) return fallback;
    const std::string_view digits = text->substr(text->starts_with('#') ? 1 : 0);
    const auto value = parseWhole<uint32_t>(digits, 16);
    if (!value || (digits.size() != 6 && digits.size() != 8)) failAttribute(name, "a colour, rrggbb or rrggbbaa");
    // Six digits get an opaque alpha: "ff8000" becomes ff8000ff, which yields 1, about 0.5, 0 and
    // 1.
    const uint32_t rgba = digits.size() == 6 ? *value << 8 | 0xff : *value;
    return glm::vec4(rgba >> 24, rgba >> 16 & 0xff, rgba >> 8 & 0xff, rgba & 0xff) / 255.0f;
}

size_t XmlNode::choice(std::string_view name, std::initializer_list<std::string_view> choices, size_t fallback) const {
    const auto text = attribute(name);
    if (!text) return fallback;
    const auto found = std::find(choices.begin(), choices.end(), *text);
    if (found == choices.end()) failAttribute(name, fmt::format("one of {}", fmt::join(choices, ", ")));
    return static_cast<size_t>(found - choices.begin());
}

int XmlNode::line() const {
    return node_ ? source_->lineAt(unwrap(node_).offset_debug()) : 0;
}

void XmlNode::fail(std::string_view message) const {
    throw Error("{}:{}: {}", source_ ? source_->name : "XML", line(), message);
}

void XmlNode::failAttribute(std::string_view name, std::string_view expected) const {
    fail(fmt::format("{}=\"{}\" of <{}> should be {}", name, string(name), this->name(), expected));
}

XmlDocument XmlDocument::parse(std::string_view text, std::string name) {
    auto source = std::make_shared<XmlSource>();
    source->name = std::move(name);
    // Collected before parsing, so that a syntax error can be given a line as well.
    for (size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1)) {
        source->lineBreaks.push_back(static_cast<ptrdiff_t>(at));
    }
    const pugi::xml_parse_result result =
        source->document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) throw Error("{}:{}: {}", source->name, source->lineAt(result.offset), result.description());
    XmlDocument document;
    document.source_ = std::move(source);
    return document;
}

XmlNode XmlDocument::root() const {
    // An empty name takes the first element of any name.
    return top().child({});
}

XmlNode XmlDocument::top() const {
    // A default-constructed document has no source and gives an empty node.
    return source_ ? XmlNode(source_.get(), source_->document.internal_object()) : XmlNode();
}

}  // namespace jade
