#pragma once

#include <string_view>

#include "engine/data/xml.h"
#include "widgets/widget.h"

namespace jade {

/// An element of a layout while it is being built. The tree is detached until all is done.
struct LayoutElement {
    XmlNode xml;
    /// Named and under its parent. For a behaviour, the node of the enclosing element.
    Ref<Node> node;
    /// From `size`, with "fill" worked out; 0 along an axis that it leaves open.
    Vec2 size;
    Pivot pivot = Pivot::Center;
    /// From `depth`, or else the enclosing element's.
    int depth = 0;

    /// In the node's space. The children are placed in the rectangle of the node's widget, or else in this one.
    Rect rect() const { return rectAround(size, pivot); }

    /// Adds a widget with the element's size, pivot, depth, `color` and `alpha`.
    template <class T = Widget>
    Ref<T> addWidget() const {
        const Ref<T> widget = make<T>();
        attach(widget);
        return widget;
    }
    /// What a control looks like: a sprite when the element names one, or else a bare widget.
    Ref<Widget> addFace() const;
    /// Adds a panel with the element's `depth`, `alpha` and, when it clips, its rectangle and `clip-offset`.
    Ref<Panel> addPanel(bool clips) const;

private:
    void attach(const Ref<Widget>& widget) const;
};

/// How one kind of element is built. tools/pack/layout_schema.py lists the attributes that each may have.
/// The components must be `Cloned`, since what is shown is a clone of the built tree.
struct LayoutTag {
    using Step = void (*)(const LayoutElement& element);

    /// Adds the components, before the children exist.
    Step build = nullptr;
    /// Runs when the whole layout is built and placed, inner elements first: the time to look other nodes up.
    Step finish = nullptr;
    /// Makes no node, but acts on that of the enclosing element.
    bool isBehaviour = false;

    /// For a static initialiser: `const bool registered = LayoutTag::add("button", {.build = buildButton});`
    static bool add(std::string_view name, const LayoutTag& tag);
    /// Runs `apply`, once its children are built, on every element with a node that has this attribute.
    static bool addAttribute(std::string_view name, Step apply);

    /// Throws when the element's name is not registered.
    static const LayoutTag& of(const XmlNode& xml);
    static void applyAttributes(const LayoutElement& element);
};

}  // namespace jade
