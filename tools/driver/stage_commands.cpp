// Starting the game, running scripts in it, and taking its picture.

#include "assets/loading/load_mgr.h"
#include "core/constants/game_layer.h"
#include "core/lua/lua_mgr.h"
#include "core/lua/lua_registry.h"
#include "driver.h"
#include "engine/anim/animation.h"
#include "engine/data/files.h"
#include "engine/render/renderer.h"
#include "support/ui.h"

namespace jade::driver {
namespace {

Value start(Game& game, const Row&) {
    game.application.startGame();
    return {};
}

/// In place of `start`: the scene, the shared atlases and the scripted UI, from the packed content, without a server.
Value stage(Game&, const Row&) {
    test::registerScriptedUI();
    return {};
}

class LayoutView final : public CoreUI {
public:
    explicit LayoutView(std::string layout) : layout_(std::move(layout)) { isNeedAtlas = true; }

private:
    std::string getUIResource() override { return layout_; }

    std::string layout_;
};

/// Shows a layout as it is written, with no code behind it.
Value layout(Game&, const Row& request) {
    const Ref<CoreUI> view = make<LayoutView>(request.get("name").asText());
    view->Open();
    test::settle();
    return view->isOpened;
}

/// Stands a model over a widget, and plays one of its clips.
Value figure(Game&, const Row& request) {
    Ref<Node> model;
    GameMain::loadMgr->LoadResource(request.get("url").asText(), LoadType::PREFAB,
                                    unowned([&](LoadTask& task) { model = task.getResource<Node>(); }));
    test::finishLoads();
    const Ref<Node> copy = model->clone(GameMain::RootUIActor);
    copy->setLayerRecursively(GameLayer::UI3D);
    copy->setLocalEulerAngles(CoreUI::UI_ROTATION);
    copy->setLocalScale(Vec3(request.get("scale").as<float>()));
    const Vec3 anchor = test::find(request.get("over").asText())->position();
    copy->setLocalPosition(CoreUI::GetCamera3DPosition(copy->position(), anchor));
    return copy->at<Animation>("")->play(request.get("clip").asText());
}

/// Opens a real window, which from then on is drawn and takes input in every frame.
Value show(Game& game, const Row&) {
    game.window.offscreen = false;
    game.application.openWindow(game.window);
    return {};
}

/// What JSON cannot hold is given by the name of its type.
Value plain(const Value& value) {
    switch (value.kind()) {
        case Value::Kind::List: {
            ValueList items;
            for (const Value& item : value.asList()) items.push_back(plain(item));
            return items;
        }
        case Value::Kind::Row: {
            const Ref<Row> row = make<Row>();
            for (const auto& [name, cell] : *value.objectIf<Row>()) row->set(name, plain(cell));
            return row;
        }
        case Value::Kind::Object:
        case Value::Kind::Record:
        case Value::Kind::Function: return value.toString();
        default: return value;
    }
}

Value lua(Game&, const Row& request) {
    return plain(LuaMgr::DoString(request.get("code").asText(), "journey"));
}

/// The names that scripts find on a bound class, its bases' included.
Value members(Game&, const Row& request) {
    ValueList names;
    for (const LuaMember* member : lua::membersOf(request.get("name").asText())) names.push_back(member->name);
    return names;
}

/// Rendering stays off until the first picture.
Value picture(Game& game, const Row& request) {
    if (!game.application.window()) game.application.openWindow(game.window);
    const Image image = Renderer::capture();
    files::write(request.get("file").asText(), image.encodePng());
    return Row::of({{"drawCalls", Renderer::stats().drawCalls}, {"triangles", Renderer::stats().triangles}});
}

}  // namespace

void addStageCommands(Commands& commands) {
    commands.insert({{"start", &start},
                     {"stage", &stage},
                     {"layout", &layout},
                     {"figure", &figure},
                     {"show", &show},
                     {"lua", &lua},
                     {"members", &members},
                     {"picture", &picture}});
}

}  // namespace jade::driver
