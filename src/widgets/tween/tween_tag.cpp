// The layout element <tween>.

#include "widgets/layout/layout_tags.h"
#include "widgets/panel.h"
#include "widgets/tween/tweener.h"

namespace jade {
namespace {

// The order is that of the names given to xml.choice in makeOfKind, whose result is compared with
// these values.
enum Kind { POSITION, SCALE, ROTATION, ALPHA, WIDTH };

/// `read` gives the value of the attribute "from" or "to".
template <class T, class Reader>
Ref<Tweener> makeTweener(Reader read) {
    const Ref<T> tweener = make<T>();
    tweener->from = read("from");
    tweener->to = read("to");
    return tweener;
}

/// A plain node gets a widget without extent, through which all below it fades.
float alphaOf(const Ref<Node>& node) {
    if (const Ref<Widget> widget = node->get<Widget>()) return widget->alpha();
    if (const Ref<Panel> panel = node->get<Panel>()) return panel->alpha();
    node->add<Widget>()->setSize(0, 0);
    return 1;
}

Ref<Tweener> makeOfKind(const XmlNode& xml, const Ref<Node>& node) {
    const Vec3 position = node->localPosition();
    const Vec3 scale = node->localScale();
    switch (xml.choice("kind", {"position", "scale", "rotation", "alpha", "width"})) {
        case POSITION:
            // An absolute end replaces x and y; otherwise it is an offset from the node's present
            // position. At (10, 20, 5), an end of (30, 40) gives (30, 40, 5) or (40, 60, 5).
            return makeTweener<PositionTween>([&](const char* end) {
                return xml.flag("absolute") ? Vec3(xml.vec2(end, position), position.z)
                                            : position + Vec3(xml.vec2(end), 0);
            });
        case SCALE:
            return makeTweener<ScaleTween>([&](const char* end) { return Vec3(xml.vec2(end, scale), scale.z); });
        case ROTATION:
            return makeTweener<RotationTween>(
                [&](const char* end) { return Vec3(0, 0, xml.number(end, node->localEulerAngles().z)); });
        // The default is worked out whether or not the attribute is there, so the node has a
        // widget or a panel by the time AlphaTween writes to one.
        case ALPHA: return makeTweener<AlphaTween>([&](const char* end) { return xml.number(end, alphaOf(node)); });
        default:
            // The reader below takes the widget's width as its default, so the widget has to be
            // there first.
            if (!node->get<Widget>()) xml.fail("a width tween needs an element with a size");
            return makeTweener<WidthTween>(
                [&](const char* end) { return xml.number(end, static_cast<float>(node->get<Widget>()->width())); });
    }
}

void addTweener(const LayoutElement& element) {
    const XmlNode& xml = element.xml;
    const std::optional<Ease> ease = easeNamed(xml.string("ease", "linear"));
    if (!ease) xml.fail("there is no ease \"" + xml.string("ease") + '"');

    const Ref<Tweener> tweener = makeOfKind(xml, element.node);
    tweener->ease = *ease;
    tweener->duration = xml.number("duration", tweener->duration);
    tweener->delay = xml.number("delay");
    // The names stand in the order of Tweener::Style: "ping-pong" is choice 2, PingPong.
    tweener->style = static_cast<Tweener::Style>(xml.choice("loop", {"no", "yes", "ping-pong"}));
    tweener->setEnabled(xml.flag("play", true));
    // Attached last, when its ends, timing and enabled state are set, as start already shows a
    // value worked out from them.
    element.node->attach(tweener);
}

const bool registered = LayoutTag::add("tween", {.finish = addTweener, .isBehaviour = true});

}  // namespace
}  // namespace jade
