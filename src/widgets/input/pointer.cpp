/*
 * Turns the pointer's input into calls on the handlers of nodes. Once a frame a single router
 * compares the input with what it last saw, finds the node under the pointer through the hit
 * areas, and passes on drags, releases, hovering, the wheel and presses, in that order. A press
 * fixes which handlers hear of the drag and the release that follow. The functions of `Pointer`
 * mostly read or drive that router.
 */
#include "widgets/input/pointer.h"

#include "engine/base/log.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "widgets/input/hit_area.h"

namespace jade {
namespace {

// In screen heights. A press that strays further than the first is a drag. Where drags mean nothing, it is still a
// click up to the second.
constexpr float DRAG_DISTANCE = 0.01f;
constexpr float CLICK_DISTANCE = 0.04f;

using Handlers = std::vector<Handle<PointerHandler>>;

// Gathers the handlers before any is called, so that a hook may change the node's components
// without upsetting the walk. With `evenHidden` it is enough that a handler is enabled; otherwise
// it has to be running.
Handlers handlersOn(const Node* node, bool evenHidden = false) {
    Handlers handlers;
    if (!node) return handlers;
    for (const Ref<Component>& component : node->components()) {
        const Ref<PointerHandler> handler = component.as<PointerHandler>();
        if (handler && (evenHidden ? handler->enabled() : handler->running())) handlers.emplace_back(handler);
    }
    return handlers;
}

bool usesDrags(const Handlers& handlers) {
    return std::any_of(handlers.begin(), handlers.end(), [](const Handle<PointerHandler>& handler) {
        return handler->keepsDrags() || handler->catchesDrags();
    });
}

/// The node's own handlers and, unless one of them uses drags, the nearest above that catches them.
Handlers dragHandlersOf(const Node* node) {
    Handlers handlers = handlersOn(node);
    if (!node || usesDrags(handlers)) return handlers;
    // One catcher is enough: the search ends at the first, so an outer one does not hear of a drag
    // that an inner one takes.
    while ((node = node->parent())) {
        for (const Handle<PointerHandler>& handler : handlersOn(node)) {
            if (!handler->catchesDrags()) continue;
            handlers.push_back(handler);
            return handlers;
        }
    }
    return handlers;
}

/// Each is told, whatever those before it did to the scene, unless they destroyed it.
template <class... Args>
void tell(const Handlers& handlers, void (PointerHandler::*hook)(Args...), Args... args) {
    for (const Ref<PointerHandler> handler : handlers) {
        if (!handler || handler->isDestroyed()) continue;
        // Taken before the call, since the hook may part the handler from its node and the report
        // needs the path.
        const Ref<Node> node = handler->node();
        try {
            (*handler.*hook)(args...);
        } catch (...) {
            reportException("pointer on " + node->path());
        }
    }
}

class Router {
public:
    void beginFrame();
    void select(const Ref<Node>& node);

    Handle<Node> under;
    Handle<Node> pressed;
    Handle<Node> selected;
    bool overWidget = false;
    Vec2 position{-1};
    Vec3 worldPosition;

private:
    void look();
    void hover(const Ref<Node>& node);
    void press();
    void drag(const Ref<Node>& wasUnder);
    void release();

    Handle<Node> hovered_;
    /// Those that were told of the press.
    Handlers holders_;
    bool held_ = false;
    bool dragging_ = false;
    // Both distances are in screen heights. The farthest never shrinks during a press, so coming
    // back to the start does not undo a drag.
    float clickDistance_ = 0;
    float farthest_ = 0;
    Vec2 pressPosition_;
    Vec2 dragPosition_;
};

Router router;

// The comma makes a value of the call, so that it runs at static initialisation. The router is
// defined above it and so already exists.
const bool registered = (Input::addListener(unowned([] { router.beginFrame(); })), true);

void Router::beginFrame() {
    const bool moved = position != Input::pointerPosition();
    if (!moved && !Input::pointerWentDown() && !Input::pointerWentUp() && Input::wheel() == 0) return;

    const Ref<Node> wasUnder = under;
    look();
    // The drag comes before the release so that the last movement still counts. Hovering stands
    // still while the pointer is held, and the release comes before it so that it catches up in
    // the same frame.
    if (held_ && moved) drag(wasUnder);
    if (Input::pointerWentUp()) release();
    if (!held_) hover(under);
    if (Input::wheel() != 0) tell(dragHandlersOf(under.get()), &PointerHandler::wheeled, Input::wheel());
    if (Input::pointerWentDown()) press();
}

void Router::look() {
    position = Input::pointerPosition();
    const Ref<HitArea> area = HitArea::at(position);
    under = area ? area->node() : nullptr;
    overWidget = static_cast<bool>(area);
    // There is a value here, because `HitArea::at` only returns areas for which the same
    // conversion succeeded. With no area the last world position stays.
    if (area) worldPosition = Pointer::toWorld(*area->node(), position).value();
}

void Router::hover(const Ref<Node>& node) {
    if (hovered_ == node) return;
    const Ref<Node> left = std::exchange(hovered_, node);
    tell(handlersOn(left.get()), &PointerHandler::hovered, false);
    tell(handlersOn(node.get()), &PointerHandler::hovered, true);
}

void Router::select(const Ref<Node>& node) {
    if (selected == node) return;
    const Ref<Node> left = std::exchange(selected, node);
    // A node that was hidden while selected still hears that it no longer is.
    tell(handlersOn(left.get(), true), &PointerHandler::selected, false);
    // A hook just told may have selected something else. That choice stands, and this node is then
    // not told that it is selected.
    if (selected == node) tell(handlersOn(node.get()), &PointerHandler::selected, true);
}

void Router::press() {
    held_ = true;
    dragging_ = false;
    farthest_ = 0;
    pressPosition_ = dragPosition_ = position;
    pressed = under;
    select(pressed);
    // Gathered after the selection, whose hooks may have changed what runs on the node.
    holders_ = dragHandlersOf(pressed.get());
    clickDistance_ = usesDrags(holders_) ? DRAG_DISTANCE : CLICK_DISTANCE;
    tell(holders_, &PointerHandler::pressed, true);
}

void Router::drag(const Ref<Node>& wasUnder) {
    farthest_ = std::max(farthest_, glm::distance(position, pressPosition_) / static_cast<float>(Screen::height()));
    // `dragPosition_` stays at the press until this is passed, so the first `dragged` covers the
    // whole way: pressed at x 100 and first past the limit at 115, it reports 15.
    if (farthest_ <= DRAG_DISTANCE) return;
    if (!std::exchange(dragging_, true)) tell(holders_, &PointerHandler::dragStarted);
    if (under != wasUnder) {
        tell(handlersOn(wasUnder.get()), &PointerHandler::draggedOver, false);
        tell(handlersOn(under.get()), &PointerHandler::draggedOver, true);
    }
    Handlers running = holders_;
    // Only `dragged` leaves out holders that no longer run. They stay in `holders_`, so that they
    // still hear the end of the drag and of the press.
    std::erase_if(running, [](const Handle<PointerHandler>& handler) { return !handler || !handler->running(); });
    tell(running, &PointerHandler::dragged, position - std::exchange(dragPosition_, position));
}

void Router::release() {
    const Handlers holders = std::exchange(holders_, {});
    // Settled before the hooks run, as they may change what is under the pointer. On a screen 1000
    // high, a stray of 30 is 0.03: a drag, yet still a click on the same node if no holder uses
    // drags, as the limit is then 0.04. With 0.01 as the limit, whatever became a drag is no
    // click.
    const bool isClick = !dragging_ || (farthest_ <= clickDistance_ && under == pressed);
    if (dragging_) tell(holders, &PointerHandler::dragEnded);
    tell(holders, &PointerHandler::pressed, false);
    held_ = false;

    const Ref<Node> node = std::exchange(pressed, nullptr);
    const Ref<HitArea> area = node ? node->get<HitArea>() : nullptr;
    // The hooks above may have hidden the node or switched off its hit area; then there is no
    // click.
    if (isClick && area && area->running()) Pointer::click(node);
}

}  // namespace

bool Pointer::isOverWidget() {
    return router.overWidget;
}

Ref<Node> Pointer::hoveredObject() {
    return router.under;
}

Ref<Node> Pointer::pressedObject() {
    return router.pressed;
}

Ref<Node> Pointer::selectedObject() {
    return router.selected;
}

void Pointer::select(const Ref<Node>& node) {
    router.select(node);
}

Vec2 Pointer::lastEventPosition() {
    return router.position;
}

Vec3 Pointer::lastWorldPosition() {
    return router.worldPosition;
}

std::optional<Vec3> Pointer::toWorld(const Node& node, Vec2 screenPoint) {
    const Ref<Camera> camera = Camera::forLayer(node.layer());
    if (!camera) return std::nullopt;
    // A screen point lacks a depth, so it takes that of the node's position as the camera sees it.
    return camera->screenToWorld({screenPoint, camera->worldToScreen(node.position()).z});
}

Vec2 Pointer::toLocal(const Node& node, Vec2 screenPoint) {
    const std::optional<Vec3> point = toWorld(node, screenPoint);
    return point ? Vec2(node.toLocal(*point)) : Vec2();
}

void Pointer::click(const Ref<Node>& node) {
    // Reaches only the running handlers of this very node, none above it, and asks for no hit
    // area, so code can click a node directly.
    tell(handlersOn(node.get()), &PointerHandler::clicked);
}

}  // namespace jade
