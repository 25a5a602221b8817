// Reading the screen, and feeding the pointer and the keyboard through the paths that a window uses.

#include "core/game_main.h"
#include "driver.h"
#include "engine/base/log.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "support/node_paths.h"
#include "widgets/controls/progress_bar.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/controls/toggle.h"
#include "widgets/input/hit_area.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "widgets/sprite.h"
#include "widgets/texture_widget.h"

namespace jade::driver {
namespace {

Vec2 screenPointOf(const Node& node, Vec3 worldPoint) {
    const Ref<Camera> camera = Camera::forLayer(node.layer());
    if (!camera) throw Error("no camera draws {}", node.path());
    return camera->worldToScreen(worldPoint);
}

Vec2 centerOf(const Node& node) {
    const Ref<HitArea> area = node.get<HitArea>();
    if (const std::optional<Vec2> center = area ? area->screenCenter() : std::nullopt) return *center;
    const Ref<Widget> widget = node.get<Widget>();
    return screenPointOf(node, widget ? widget->worldCenter() : node.position());
}

/// Where a tap on the node goes. Throws when that is off the screen, or when something else would take it.
Value locate(Game&, const Row& request) {
    const Ref<Node> node = test::findOne(request.get("path").asText());
    const Vec2 point = centerOf(*node);
    if (!Rect{{}, Screen::size()}.contains(point)) throw Error("{} is off the screen", node->path());
    const Ref<HitArea> hit = HitArea::at(point);
    if (!hit) throw Error("nothing takes a tap on {}", node->path());
    // A caption stands for its button, and a cell for its parts.
    const Node* taker = hit->node();
    const bool passesUp = !node->get<HitArea>() && node->isInside(taker);
    if (!taker->isInside(node.get()) && !passesUp) throw Error("{} is covered by {}", node->path(), taker->path());
    return Value::list(point.x, point.y);
}

/// Every hit area on the screen, covered or not, as x, y and path.
Value targets(Game&, const Row&) {
    ValueList found;
    for (const Ref<HitArea>& area : GameMain::uiRoot->getAllInChildren<HitArea>()) {
        const std::optional<Vec2> point = area->running() ? area->screenCenter() : std::nullopt;
        if (!point || !Rect{{}, Screen::size()}.contains(*point)) continue;
        found.push_back(Value::list(point->x, point->y, area->node()->path()));
    }
    return found;
}

/// The path of what takes a tap at a screen point; null where the map does.
Value taker(Game&, const Row& request) {
    const Ref<HitArea> hit = HitArea::at({request.get("x").as<float>(), request.get("y").as<float>()});
    return hit ? Value(hit->node()->path()) : Value();
}

/// The screen point of a point of the world, and the widget that covers it, if any.
Value project(Game&, const Row& request) {
    const auto world = request.get("world").as<std::vector<float>>();
    const Vec2 point = GameMain::mainCamera->worldToScreen({world.at(0), world.at(1), world.at(2)});
    const Ref<HitArea> hit = HitArea::at(point);
    return Value::list(point.x, point.y, hit ? Value(hit->node()->path()) : Value());
}

Ref<Row> describe(const Node& node) {
    const Ref<Row> facts = Row::of({{"name", node.name()}});
    if (const std::optional<std::string> text = test::plainTextOf(node)) facts->set("text", *text);
    if (const Ref<Sprite> sprite = node.get<Sprite>()) facts->set("sprite", sprite->spriteName());
    if (const Ref<Toggle> toggle = node.get<Toggle>()) {
        facts->set("value", toggle->value());
        if (toggle->group() != Toggle::NO_GROUP) facts->set("group", toggle->group());
    }
    if (const Ref<ProgressBar> bar = node.get<ProgressBar>()) facts->set("value", bar->value());
    if (const Ref<TextureWidget> picture = node.get<TextureWidget>()) {
        facts->set("texture", picture->mainTexture() ? picture->mainTexture()->name() : "");
        if (!picture->textureName.empty()) facts->set("wanted", picture->textureName);
    }
    // A scroll view's window: what of its content shows, and where a drag scrolls it.
    if (const Ref<ScrollView> scroll = node.get<ScrollView>(); scroll && Camera::forLayer(node.layer())) {
        if (const std::optional<Rect> window = scroll->panel()->worldClip()) {
            const float z = node.position().z;
            const glm::ivec2 low = screenPointOf(node, Vec3(window->min, z));
            const glm::ivec2 high = screenPointOf(node, Vec3(window->max, z));
            facts->set("window", Value::list(low.x, low.y, high.x, high.y));
        }
    }
    if (const Ref<Widget> widget = node.get<Widget>(); widget && Camera::forLayer(node.layer())) {
        const auto corners = widget->worldCorners();
        const glm::ivec2 low = screenPointOf(node, corners[0]), high = screenPointOf(node, corners[2]);
        facts->set("rect", Value::list(low.x, low.y, high.x, high.y));
        // Only for what lets the screen under it show through.
        if (const float alpha = widget->finalAlpha(); alpha < 1) facts->set("alpha", alpha);
    }
    return facts;
}

Value find(Game&, const Row& request) {
    ValueList found;
    for (const Ref<Node>& node : test::findAll(request.get("path").asText())) found.emplace_back(describe(*node));
    return found;
}

Ref<Row> describeTree(const Node& node) {
    ValueList children;
    for (const Ref<Node>& child : node.children()) {
        if (test::isShown(*child)) children.emplace_back(describeTree(*child));
    }
    const Ref<Row> facts = describe(node);
    facts->set("children", std::move(children));
    return facts;
}

Value tree(Game&, const Row& request) {
    return describeTree(*test::findOne(request.get("path").asText()));
}

Value pointer(Game&, const Row& request) {
    const std::string& action = request.get("action").asText();
    const Vec2 point(request.get("x").as<float>(), request.get("y").as<float>());
    if (action == "down") {
        Input::postPointerDown(point);
    } else if (action == "up") {
        Input::postPointerUp(point);
    } else {
        Input::postPointerMove(point);
    }
    return {};
}

/// Whether something posted still waits for a frame to take it.
Value pending(Game&, const Row&) {
    return Input::hasPending();
}

Value type(Game&, const Row& request) {
    Input::postText(request.get("text").asText());
    return {};
}

Value key(Game&, const Row& request) {
    Input::postKey(keyNamed(request.get("name").asText()).value());
    return {};
}

}  // namespace

void addWidgetCommands(Commands& commands) {
    commands.insert({{"locate", &locate},
                     {"targets", &targets},
                     {"taker", &taker},
                     {"project", &project},
                     {"find", &find},
                     {"tree", &tree},
                     {"pointer", &pointer},
                     {"pending", &pending},
                     {"type", &type},
                     {"key", &key}});
}

}  // namespace jade::driver
