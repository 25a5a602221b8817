#pragma once

#include "engine/base/callback.h"
#include "widgets/input/pointer.h"

namespace jade {

/// The pointer's doings on any node, as signals:
///
///     PointerListener::of(fields->closeBg)->onClick.connect(this, &Foo::onClose);
///
/// A listener takes the signal's arguments or none.
class PointerListener final : public PointerHandler {
public:
    /// The node's listener, added when it has none. A node with a widget that has no hit area gets one too.
    static Ref<PointerListener> of(const Ref<Node>& node);

    /// With the node, for a method that serves several.
    Signal<Ref<Node>> onClick;
    /// True on the way down, in, and at gaining the focus.
    Signal<bool> onPress;
    Signal<bool> onHover;
    Signal<bool> onSelect;

    Signal<> onDragStart;
    /// With the way gone since the last, in screen pixels.
    Signal<Vec2> onDrag;
    Signal<> onDragEnd;
    /// A pointer that is held came onto this node, or left it.
    Signal<> onDragOver;
    Signal<> onDragOut;

private:
    void hovered(bool over) override { onHover(over); }
    void pressed(bool down) override { onPress(down); }
    void clicked() override;
    void selected(bool selected) override { onSelect(selected); }
    void dragStarted() override { onDragStart(); }
    void dragged(Vec2 delta) override { onDrag(delta); }
    void dragEnded() override { onDragEnd(); }
    void draggedOver(bool over) override { over ? onDragOver() : onDragOut(); }
};

}  // namespace jade
