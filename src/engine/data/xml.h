#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jade {

struct XmlSource;

struct XmlAttribute {
    std::string_view name;
    std::string_view value;
};

/// An element of an `XmlDocument`, valid while the document (or a copy of it) lives. Lookups that find nothing give an
/// empty node, which is false and has no name, text, attributes or children.
///
/// The typed getters return `fallback` when the attribute is absent and throw an `Error` with file and line when it is
/// malformed.
class XmlNode {
public:
    XmlNode() = default;
    explicit operator bool() const { return node_ != nullptr; }

    std::string_view name() const;
    /// All the text inside the element, that of its descendants included.
    std::string text() const;

    XmlNode parent() const;
    /// The child elements, in order; all of them or those of one name.
    std::vector<XmlNode> children(std::string_view name = {}) const;
    XmlNode child(std::string_view name) const;
    /// The first descendant of that name in document order, or all of them.
    XmlNode find(std::string_view name) const;
    std::vector<XmlNode> findAll(std::string_view name) const;

    std::vector<XmlAttribute> attributes() const;
    std::optional<std::string_view> attribute(std::string_view name) const;
    bool has(std::string_view name) const { return attribute(name).has_value(); }
    /// Throws when the attribute is absent.
    std::string required(std::string_view name) const;

    std::string string(std::string_view name, std::string_view fallback = {}) const;
    int integer(std::string_view name, int fallback = 0) const;
    int64_t integer64(std::string_view name, int64_t fallback = 0) const;
    float number(std::string_view name, float fallback = 0) const;
    /// "yes" or "no"; also "true", "false", "1" and "0".
    bool flag(std::string_view name, bool fallback = false) const;
    /// Numbers separated by blanks or commas.
    std::vector<float> numbers(std::string_view name) const;
    /// A single number stands for every component; components left out after two or more keep the fallback's.
    glm::vec2 vec2(std::string_view name, glm::vec2 fallback = glm::vec2(0)) const;
    glm::vec3 vec3(std::string_view name, glm::vec3 fallback = glm::vec3(0)) const;
    glm::vec4 vec4(std::string_view name, glm::vec4 fallback = glm::vec4(0)) const;
    /// "rrggbb" or "rrggbbaa", with or without a leading "#", as components from 0 to 1.
    glm::vec4 color(std::string_view name, glm::vec4 fallback = glm::vec4(1)) const;
    /// The position of the attribute's value in `choices`.
    size_t choice(std::string_view name, std::initializer_list<std::string_view> choices, size_t fallback = 0) const;

    /// Counted from 1.
    int line() const;
    /// Throws an `Error` that reads "document:line: message".
    [[noreturn]] void fail(std::string_view message) const;

private:
    friend class XmlDocument;
    XmlNode(const XmlSource* source, void* node) : source_(source), node_(node) {}

    [[noreturn]] void failAttribute(std::string_view name, std::string_view expected) const;
    void fillVector(std::string_view name, float* components, size_t count) const;

    const XmlSource* source_ = nullptr;
    void* node_ = nullptr;
};

/// A parsed, read-only XML text. Copies share the parse.
class XmlDocument {
public:
    /// Throws an `Error` that gives `name` and the line when the text is not well-formed.
    static XmlDocument parse(std::string_view text, std::string name);

    XmlNode root() const;
    /// The first element of that name anywhere in the document (the root counts), or all of them.
    XmlNode find(std::string_view name) const { return top().find(name); }
    std::vector<XmlNode> findAll(std::string_view name) const { return top().findAll(name); }

private:
    XmlNode top() const;

    std::shared_ptr<const XmlSource> source_;
};

}  // namespace jade
